#include "ui/controls/panel.h"

#include <optional>

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/classicstyle.h"
#include "ui/controls/focuswatch.h"
#include "ui/controls/keyboardfocus.h"
#include "ui/controls/stacking.h"
#include "ui/controls/textfit.h"
#include "ui/controls/userinput.h"

namespace ui
{

Panel::Panel(const QString &name, QWidget *parent)
    : QAbstractButton(parent)
    , ControlState(this, engine::ControlKind::Panel)
{
    setObjectName(name);
    // A panel is no Tab stop until the window makes it one.
    setFocusPolicy(Qt::NoFocus);
    // The ground of what it holds, not a button face: the texts laid on it take
    // their colours from the window roles, as on any other container.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    watchFocus(
        this, [this] { emit focusEntered(); }, [this] { emit focusLeft(); });
    applyColors();
}

bool Panel::takesClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked))
        || isSignalConnected(QMetaMethod::fromSignal(&Panel::doubleClicked));
}

void Panel::setCaption(const QString &caption)
{
    if (caption == this->caption())
        return;
    m_shownCaption = shownText(caption);
    ControlState::setCaption(caption);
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
    // captionFlags adds the vertical part, so only the horizontal bits are kept: right and top
    // together store right.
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
    return static_cast<int>((m_captionAlignment | Qt::AlignVCenter).toInt()
        | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine));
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
    // Where the caption's letters lie is measured only once a control that
    // could stand over them is found: most panels have none. A single line
    // lies well within two lines' height of the middle of the box, however
    // wide it is.
    std::optional<QRect> band;
    const int reach = 2 * QFontMetrics(font()).height();
    const auto besideLine = [&](const QRect &over) {
        return !m_wordWrap
            && (over.bottom() < box.center().y() - reach || over.top() > box.center().y() + reach);
    };
    for (const QWidget *sibling : siblingsInFront(this)) {
        // Only controls laid on the panel count, not a larger one (an overlay)
        // that covers part of it, nor one that covers the whole caption and
        // so hides the panel rather than an end of its caption.
        const QRect over = sibling->geometry().translated(-pos());
        if (over.height() > 2 * height() || besideLine(over))
            continue;
        if (!band)
            band = inkRect(font(), shownCaption(), box, captionFlags());
        if (!over.intersects(*band)
            || (over.left() <= band->left() && over.right() >= band->right()))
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
    return { { shownCaption(), captionRect(), font(), captionFlags(), true } };
}

void Panel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    PanelOption option;
    option.initFrom(this);
    option.face = color().toQColor();
    option.outer = m_bevelOuter;
    option.inner = m_bevelInner;
    option.edge = scaled(1);
    option.text = shownCaption();
    if (!option.text.isEmpty()) {
        option.textRect = captionRect();
        option.textFlags = captionFlags();
        option.textColor = fontColor().toQColor();
    }
    style()->drawControl(ClassicStyle::CE_Panel, &option, &painter, this);
    if (showsFocusFrame(*this)) {
        const QRect inner = insideBevel(
            insideBevel(rect(), m_bevelOuter, option.edge), m_bevelInner, option.edge);
        drawFocusFrame(painter, *this, inner, option.face, scale());
    }
}

// Space, Return and Enter act at once, as a click, or as the double click on a
// panel that takes only that.
void Panel::keyPressEvent(QKeyEvent *event)
{
    if (!isActivationKey(*event)) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked)))
        click();
    else
        emit doubleClicked();
}

// Every press and release belongs to the panel, not to the control beneath it.
void Panel::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
    event->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

// The second press of a double click is no second click.
void Panel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void Panel::applyColors()
{
    update();
}

} // namespace ui
