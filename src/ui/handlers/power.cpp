// The transmitter power's digit groups and steppers, the feed loss, the antenna
// height, the accessibility switch and the x10 multiplier, which the station
// controller answers (station/power.cpp).

#include <cmath>
#include <string>

#include "engine/controlgroups.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/mainwindow.h"

namespace ui
{

using engine::Control;

void MainWindow::showAntennaAccessibility()
{
    m_station.showAntennaAccessibility();
}

void MainWindow::applyPowerDigit(Control group)
{
    m_station.itemChosen(group, itemIndex(group));
}

} // namespace ui
