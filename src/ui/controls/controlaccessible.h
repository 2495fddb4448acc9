#pragma once

// What assistive technology (a screen reader) learns of the controls that draw
// themselves: panels, labels, memos, radio groups, spin buttons, tab strips
// and track bars.
// Each is presented in the role it plays (a panel that takes clicks as a
// button, a read-out as text), named by ControlState::accessibleName(), with
// its hint as the description and the actions it takes from the keyboard.
// Push buttons, radio items, edit boxes and lists keep Qt's own presentation.

namespace ui
{

// Makes Qt present the window's own controls as above; safe to call again.
// Call it before the first control is made: Qt keeps the presentation it
// first gives a widget.
void installControlAccessibility();

} // namespace ui
