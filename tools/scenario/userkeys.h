#pragma once

// The keys the runner's `key` command presses, by the names scripts give them,
// and their delivery as a user's keys: each is offered to the window's
// shortcuts first (the Alt letters of the buttons), then to the control.

#include <optional>
#include <string>

#include <Qt>

class QWidget;

namespace scenario
{

struct UserKey {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
};

// enter, backspace, escape, tab, backtab, space, up, down, left, right,
// pageup, pagedown, or alt+ and one letter.
std::optional<UserKey> userKey(const std::string &name);

// Presses and releases `key` on `target`, as the platform delivers a key.
void pressUserKey(QWidget *target, const UserKey &key);

// A button clicked by its Alt letter shows itself pressed for a moment and
// clicks when it is let go; waits until every button of `window` is let go.
void waitForAnimatedClicks(QWidget *window);

} // namespace scenario
