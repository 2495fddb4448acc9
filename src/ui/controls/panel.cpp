#include "ui/controls/panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/focuswatch.h"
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

void Panel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), color().toQColor());
    QRect inner = drawBevel(painter, rect(), m_bevelOuter);
    inner = drawBevel(painter, inner, m_bevelInner);

    const QString text = caption();
    if (text.isEmpty())
        return;
    painter.setPen(fontColor().toQColor());
    const int flags = (m_captionAlignment | Qt::AlignVCenter).toInt()
                      | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(inner.adjusted(1, 0, -1, 0), flags, text);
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
