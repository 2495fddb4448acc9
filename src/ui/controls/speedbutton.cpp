/*
 * Adapts a tool button to the program's controls: the caption is kept untranslated while its
 * translation becomes the button's text, and colours reach the style through the palette.
 * shownTexts() rebuilds from the style's own metrics where that text is drawn, so it has to change
 * together with the drawing.
 */
#include "ui/controls/speedbutton.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>

#include "ui/controls/keyboardfocus.h"
#include "ui/controls/userinput.h"

namespace ui
{

SpeedButton::SpeedButton(const QString &name, QWidget *parent)
    : QToolButton(parent)
    , ControlState(this, engine::ControlKind::SpeedButton)
{
    setObjectName(name);
    setAutoRaise(true);
    // With Qt's default, icon only, the caption would vanish as soon as the button has a picture.
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A flat button takes no focus when clicked.
    setFocusPolicy(Qt::TabFocus);
    applyColors();
}

QString SpeedButton::caption() const
{
    return m_caption;
}

void SpeedButton::setCaption(const QString &caption)
{
    m_caption = caption;
    QToolButton::setText(shownText(caption));
}

bool SpeedButton::userClick()
{
    return sendMouseClick(this, rect().center());
}

// The style draws the caption inside the button's frame, after the picture
// (and four pixels) when there is one.
QList<ShownText> SpeedButton::shownTexts() const
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    QRect area = style()
                     ->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this)
                     .adjusted(frame, frame, -frame, -frame);
    // The room taken is the icon size set on the button, not the picture's own size: with a
    // 2-pixel frame and 16-pixel icons the text starts 2 + 16 + 4 = 22 pixels in.
    if (!icon().isNull())
        area.setLeft(area.left() + iconSize().width() + 4);
    const int alignment = icon().isNull()
        ? Qt::AlignCenter
        : static_cast<int>((Qt::AlignLeft | Qt::AlignVCenter).toInt());
    return { { text(), area, font(), alignment | Qt::TextShowMnemonic | Qt::TextSingleLine } };
}

void SpeedButton::keyPressEvent(QKeyEvent *event)
{
    // The base class sees only the keys that the helper did not take.
    if (!clickOnEnterKey(*this, *event))
        QToolButton::keyPressEvent(event);
}

void SpeedButton::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Button, color().toQColor());
    pal.setColor(QPalette::Window, color().toQColor());
    pal.setColor(QPalette::ButtonText, fontColor().toQColor());
    setPalette(pal);
    update();
}

} // namespace ui
