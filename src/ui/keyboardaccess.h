#pragma once

// The window for keyboard users: which controls take the focus with Tab, in
// what order, and which letters work with Alt.
//
// The order reads the window group by group: the strip along the top, then the
// main area's left column (bands, power), its right column (mode, antenna,
// tower chart, limits) and its bottom row of buttons; inside each group top to
// bottom, left to right. An overlay (a chooser, the frequency entry, the data
// buttons, the Yagi list, the disclaimer, the circular-aperture page) follows
// the control that opens it. Tab passes over controls that a page or overlay in
// front covers, and a covered button's Alt letter rests until it is uncovered.
// In the row of standards Tab stops at the four standards only; Left and Right
// walk the whole row, the edition toggles and Safety Code 6 included.

class QWidget;

namespace ui
{

class ControlRegistry;

// Sets the focus policies and the Tab order of the window's controls, and
// starts watching the overlays for the buttons they cover.
void setUpKeyboardAccess(const ControlRegistry &controls, QWidget *form);

// The same focus policies for the controls of a part built after the window
// (each of its controls that takes the focus lies in the Tab order already).
void setUpKeyboardAccessOfPart(QWidget *part);

// Whether Tab may stop at `widget`: it takes the focus by Tab, is shown and
// enabled, and no control in front of it covers its middle.
bool takesTabStop(const QWidget *widget);

} // namespace ui
