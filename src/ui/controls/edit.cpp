/*
 * Passes each typed character through the owner's filter before the line edit handles it. A key
 * event is turned into one character, and the filter keeps, replaces or discards it; what is left
 * goes to QLineEdit's own key handling. Typing from code needs the reverse mapping, from character
 * to key code, as does a character the filter has put in. Colours and the text's box are worked
 * out from what a line edit draws.
 */
#include "ui/controls/edit.h"

#include <QKeyEvent>
#include <QStyleOptionFrame>

#include "ui/controls/userinput.h"

namespace ui
{

namespace
{

    constexpr char16_t Return = u'\r';
    constexpr char16_t Backspace = u'\b';
    constexpr char16_t Escape = u'\x1b';

    // The character a key types, or a null QChar for keys that type none
    // (arrows, modifiers, function keys).
    QChar typedCharacter(const QKeyEvent &event)
    {
        // Decided by key code before the text is looked at, so Return and keypad Enter both become
        // '\r' and an event without text still counts.
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(Return);
        case Qt::Key_Backspace:
            return QChar(Backspace);
        case Qt::Key_Escape:
            return QChar(Escape);
        default:
            break;
        }
        const QString text = event.text();
        return text.isEmpty() ? QChar() : text.front();
    }

    int keyForCharacter(QChar ch)
    {
        switch (ch.unicode()) {
        case Return:
            return Qt::Key_Return;
        case Backspace:
            return Qt::Key_Backspace;
        case Escape:
            return Qt::Key_Escape;
        default:
            break;
        }
        // Qt's key codes for Latin letters are the capitals' code points.
        const char16_t upper = ch.toUpper().unicode();
        // 'a' and 'A' both give 0x41, which is Qt::Key_A; 'é' becomes 0xC9, past the limit, and
        // gives Key_unknown. The character itself travels as the event's text.
        return upper < 0x7F ? int(upper) : int(Qt::Key_unknown);
    }

} // namespace

Edit::Edit(const QString &name, QWidget *parent)
    : QLineEdit(parent)
    , ControlState(this, engine::ControlKind::Edit)
{
    setObjectName(name);
    setColor(engine::NamedColor::clWindow);
    applyColors();
}

QString Edit::caption() const
{
    return QLineEdit::text();
}

void Edit::setCaption(const QString &caption)
{
    QLineEdit::setText(caption);
}

bool Edit::userType(const QString &text)
{
    // Asked once, before the first key.
    if (!isReachable(this))
        return false;
    for (QChar ch : text)
        sendKey(this, keyForCharacter(ch), QString(ch));
    return true;
}

bool Edit::userPressKey(int key)
{
    return sendKey(this, key);
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    const QChar typed = typedCharacter(*event);
    if (typed.isNull() || !m_keyFilter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = typed;
    m_keyFilter(key);
    if (key.isNull()) {
        // Accepted, so that Qt does not offer the discarded key to the parent widget.
        event->accept();
        return;
    }
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // If the filter turns ',' into '.', the line edit sees key 0x2E with the text "." and the
    // modifiers really held.
    QKeyEvent replaced(QEvent::KeyPress, keyForCharacter(key), event->modifiers(), QString(key),
        event->isAutoRepeat());
    QLineEdit::keyPressEvent(&replaced);
    // Qt decides from the original event whether the parent gets the key, so the answer is copied
    // back.
    event->setAccepted(replaced.isAccepted());
}

void Edit::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased(event->key());
}

void Edit::applyColors()
{
    QPalette pal = palette();
    // A line edit fills its box with Base, not with the window role.
    pal.setColor(QPalette::Base, color().toQColor());
    pal.setColor(QPalette::Text, fontColor().toQColor());
    setPalette(pal);
    update();
}

// The line edit draws its text inside the style's content area, less its
// text margins and its own two pixels at each side and one above and below.
QList<ShownText> Edit::shownTexts() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 1, -2, -1);
    return { { displayText(), area, font(), int(alignment()) | Qt::TextSingleLine } };
}

} // namespace ui
