#pragma once

// What assistive technology reads for each control of the window: the label
// beside a read-out, indicator or spin button, a title where the layout gives
// none, and the state that only a colour shows.

namespace ui
{

class ControlRegistry;

void nameControlsForAssistiveTechnology(const ControlRegistry &controls);

} // namespace ui
