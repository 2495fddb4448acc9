/*
 * Turns a script's key name into a Qt key with its modifiers, sends it to a widget, and waits for
 * the button animation that an Alt letter can start. The wait belongs after the press, since the
 * click itself comes only when the button is let go.
 */
#include "userkeys.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QtTest/qtestkeyboard.h>

namespace scenario
{

std::optional<UserKey> userKey(const std::string &name)
{
    static const std::map<std::string, Qt::Key> keys = {
        { "enter", Qt::Key_Return },
        { "backspace", Qt::Key_Backspace },
        { "escape", Qt::Key_Escape },
        { "tab", Qt::Key_Tab },
        { "backtab", Qt::Key_Backtab },
        { "space", Qt::Key_Space },
        { "up", Qt::Key_Up },
        { "down", Qt::Key_Down },
        { "left", Qt::Key_Left },
        { "right", Qt::Key_Right },
        { "pageup", Qt::Key_PageUp },
        { "pagedown", Qt::Key_PageDown },
    };
    // Shift+Tab reaches Qt as Key_Backtab with Shift still held, so `backtab` carries that
    // modifier.
    if (const auto it = keys.find(name); it != keys.end())
        return UserKey { it->second,
            it->second == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier };
    const std::string alt = "alt+";
    // Exactly one letter may follow: `alt+f` has 5 characters and gives Key_F with Alt, while
    // `alt+` and `alt+fx` give nothing.
    if (name.size() == alt.size() + 1 && name.compare(0, alt.size(), alt) == 0
        && std::isalpha(static_cast<unsigned char>(name.back())) != 0) {
        // Qt's codes for letters are their capitals.
        const int letter = std::toupper(static_cast<unsigned char>(name.back()));
        return UserKey { static_cast<Qt::Key>(letter), Qt::AltModifier };
    }
    return std::nullopt;
}

void pressUserKey(QWidget *target, const UserKey &key)
{
    QTest::keyClick(target, key.key, key.modifiers);
}

void waitForAnimatedClicks(QWidget *window)
{
    QElapsedTimer clock;
    clock.start();
    // Looks the buttons up anew each round, as handled events may add or delete some.
    const auto anyDown = [window] {
        const auto buttons = window->findChildren<QAbstractButton *>();
        return std::any_of(
            buttons.begin(), buttons.end(), [](const QAbstractButton *b) { return b->isDown(); });
    };
    // Letting go needs the event loop to run; after 1000 ms the wait ends even with a button still
    // down.
    while (anyDown() && clock.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace scenario
