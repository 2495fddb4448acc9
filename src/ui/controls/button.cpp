/*
 * Adapts Qt's push button to the program's controls. The caption is kept as it was set, while the
 * button's text holds the form shownText() returns, and it is that text which mnemonics and
 * shownTexts() work from.
 */
#include "ui/controls/button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>

#include "ui/controls/keyboardfocus.h"
#include "ui/controls/userinput.h"

namespace ui
{

Button::Button(const QString &name, QWidget *parent)
    : Button(name, parent, engine::ControlKind::Button)
{
}

Button::Button(const QString &name, QWidget *parent, engine::ControlKind kind)
    : QPushButton(parent)
    , ControlState(this, kind)
{
    setObjectName(name);
    // An auto-default button in a dialog would also take Enter while the focus is elsewhere.
    setAutoDefault(false);
    applyColors();
}

QString Button::caption() const
{
    return m_caption;
}

void Button::setCaption(const QString &caption)
{
    m_caption = caption;
    QPushButton::setText(shownText(caption));
}

QString Button::shownCaption() const
{
    return QPushButton::text();
}

bool Button::userClick()
{
    return sendMouseClick(this, rect().center());
}

void Button::setMnemonicActive(bool active)
{
    // A text of "&Save" gives Alt+S; the empty sequence removes the shortcut.
    setShortcut(active ? QKeySequence::mnemonic(text()) : QKeySequence());
}

// The style draws the caption centred in the button's content area.
QList<ShownText> Button::shownTexts() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return { { text(), area, font(),
        Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine } };
}

void Button::keyPressEvent(QKeyEvent *event)
{
    // The base class sees just the keys that clickOnEnterKey() did not take.
    if (!clickOnEnterKey(*this, *event))
        QPushButton::keyPressEvent(event);
}

} // namespace ui
