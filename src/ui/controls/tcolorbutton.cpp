/*
 * Draws a push button in colours of its own: the setters store a colour and ask for a repaint, and
 * the stored colours reach the style through the option it draws from. Hovering swaps the stored
 * face colour itself, so backColor() gives the hover colour while the mouse is inside. The
 * simulated user actions send events, which run these same handlers.
 */
#include "ui/controls/tcolorbutton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyleOptionButton>

#include "ui/controls/keyboardfocus.h"
#include "ui/controls/userinput.h"

namespace ui
{

TColorButton::TColorButton(const QString &name, QWidget *parent)
    : QPushButton(parent)
    , ControlState(this, engine::ControlKind::ColorButton)
{
    setObjectName(name);
    setAutoDefault(false);
}

QString TColorButton::caption() const
{
    return m_caption;
}

QString TColorButton::shownCaption() const
{
    return QPushButton::text();
}

void TColorButton::setCaption(const QString &caption)
{
    m_caption = caption;
    QPushButton::setText(shownText(caption));
}

void TColorButton::setBackColor(ControlColor color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void TColorButton::setForeColor(ControlColor color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    update();
}

void TColorButton::setHoverColor(ControlColor color)
{
    if (color == m_hoverColor)
        return;
    m_hoverColor = color;
    update();
}

bool TColorButton::userClick()
{
    return sendMouseClick(this, rect().center());
}

bool TColorButton::userHoverEnter()
{
    return sendMouseEnter(this);
}

bool TColorButton::userHoverLeave()
{
    return sendMouseLeave(this);
}

void TColorButton::keyPressEvent(QKeyEvent *event)
{
    if (!clickOnEnterKey(*this, *event))
        QPushButton::keyPressEvent(event);
}

// A default or focused button gives up one more pixel on each side. A 100 by 30 button has its
// face at (2, 2), 96 by 26; focused, at (3, 3), 94 by 24; focused and held down, at (3, 3), 96 by
// 26.
QRect TColorButton::faceRect() const
{
    QRect face = rect();
    if (isDefault() || hasFocus())
        face.adjust(1, 1, -1, -1);
    if (isDown())
        return face.adjusted(1, 1, -1, -1).translated(1, 1);
    return face.adjusted(2, 2, -2, -2);
}

QList<ShownText> TColorButton::shownTexts() const
{
    return { { text(), faceRect(), font(), TextFlags, true } };
}

void TColorButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    // Saved before the swap, or leaving would restore the hover colour.
    m_savedBackColor = m_backColor;
    setBackColor(m_hoverColor);
    update();
}

void TColorButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    setBackColor(m_savedBackColor);
    update();
}

void TColorButton::initStyleOption(QStyleOptionButton *option) const
{
    // The base call fills in the whole option, palette included, so the colours must follow it.
    QPushButton::initStyleOption(option);
    option->palette.setColor(QPalette::Button, m_backColor.toQColor());
    option->palette.setColor(QPalette::ButtonText, m_foreColor.toQColor());
}

} // namespace ui
