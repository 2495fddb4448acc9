#pragma once

// The look of the metric/imperial button for the unit in force: its caption names the unit, its
// colour tells the two apart (money green for metric, sky blue for imperial).

#include <QString>

namespace ui
{

class TColorButton;

QString unitButtonCaption(bool metric);
void showUnitButton(TColorButton &button, bool metric);

} // namespace ui
