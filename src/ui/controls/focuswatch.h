#pragma once

// Keyboard focus entering or leaving a control together with its children:
// moving the focus between two children of the same control is neither.

#include <functional>

#include <Qt>

class QWidget;

namespace ui
{

// Runs `entered` when the focus moves from outside `owner` to `owner` or one of
// its descendants, and `left` when it moves from there to anywhere else. The
// watch ends as the control `owner` goes: the focus leaving it while Qt tears
// down what is left of the widget runs nothing.
void watchFocus(QWidget *owner, std::function<void()> entered, std::function<void()> left);

// Why the focus last moved: Tab, Shift+Tab, an Alt letter, a click, code...
// Read from `entered` and `left` to tell a user's keyboard move from others.
Qt::FocusReason lastFocusReason();

} // namespace ui
