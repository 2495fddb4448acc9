#include "ui/controls/panel.h"

#include <QKeyEvent>

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/focuswatch.h"
#include "ui/controls/keyboardfocus.h"
#include "ui/controls/stacking.h"
#include "ui/controls/textfit.h"
#include "ui/controls/userinput.h"

namespace ui {

Panel::Panel(const QString &name, QWidget *parent)
    : QWidget(parent), ControlState(this, engine::ControlKind::Panel)
{
    setObjectName(name);
    watchFocus(
        this,
        [this] {
            if (onEnter)
                onEnter();
        },
        [this] {
            if (onExit)
                onExit();
        });
    applyColors();
}

void Panel::setBevelOuter(Bevel bevel)
{
    m_bevelOuter = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel)
{
    m_bevelInner = bevel;
    update();
}

void Panel::setCaptionAlignment(Qt::Alignment alignment)
{
    m_captionAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Panel::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    update();
}

bool Panel::userClick()
{
    return sendMouseClick(this, rect().center());
}

bool Panel::userDoubleClick()
{
    return sendMouseDoubleClick(this, rect().center());
}

int Panel::captionFlags() const
{
    return (m_captionAlignment | Qt::AlignVCenter).toInt()
           | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

QRect Panel::captionRect() const
{
    const int edge = scaled(1);
    QRect box = insideBevel(insideBevel(rect(), m_bevelOuter, edge), m_bevelInner, edge);
    const int padding = scaled(1, 0);
    box.adjust(padding, 0, -padding, 0);

    // A caption gives way to the controls laid over its ends (indicators
    // placed on a caption panel), so that it is not drawn under them.
    if (caption().isEmpty())
        return box;
    const QRect band = inkRect(font(), shownCaption(), box, captionFlags());
    for (const QWidget *sibling : siblingsInFront(this)) {
        // Only controls laid on the panel count, not a larger one (an overlay)
        // that covers part of it, nor one that covers the whole caption and
        // so hides the panel rather than an end of its caption.
        const QRect over = sibling->geometry().translated(-pos());
        if (!over.intersects(band) || over.height() > 2 * height()
            || (over.left() <= band.left() && over.right() >= band.right()))
            continue;
        if (over.center().x() >= box.center().x())
            box.setRight(std::min(box.right(), over.left() - 1));
        else
            box.setLeft(std::max(box.left(), over.right() + 1));
    }
    return box;
}

QList<ShownText> Panel::shownTexts() const
{
    if (caption().isEmpty())
        return {};
    return {{shownCaption(), captionRect(), font(), captionFlags(), true}};
}

void Panel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), color().toQColor());
    const int edge = scaled(1);
    QRect inner = drawBevel(painter, rect(), m_bevelOuter, edge);
    inner = drawBevel(painter, inner, m_bevelInner, edge);

    const QString text = shownCaption();
    if (!text.isEmpty()) {
        painter.setPen(fontColor().toQColor());
        drawFittingText(painter, captionRect(), captionFlags(), text);
    }
    if (showsFocusFrame(*this))
        drawFocusFrame(painter, inner, color().toQColor(), scale());
}

void Panel::keyPressEvent(QKeyEvent *event)
{
    if (!isActivationKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (onClick)
        onClick();
    else if (onDoubleClick)
        onDoubleClick();
}

void Panel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && onClick)
        onClick();
}

void Panel::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
    if (event->button() == Qt::LeftButton && onDoubleClick)
        onDoubleClick();
}

void Panel::applyColors()
{
    update();
}

} // namespace ui
