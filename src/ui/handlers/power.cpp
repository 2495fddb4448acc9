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

namespace ui {

using engine::Control;
using engine::NamedColor;

void MainWindow::showAntennaAccessibility()
{
    m_station.showAntennaAccessibility();
}

void MainWindow::applyPowerDigit(Control group)
{
    m_station.itemChosen(group, itemIndex(group));
}

void MainWindow::wirePowerHandlers()
{
    auto &c = m_controls;
    for (Control group : engine::PowerDigitGroups)
        c.as<RadioGroup>(group).onClick = [this, group] { applyPowerDigit(group); };

    auto &power = c.as<SpinButton>(Control::PagePowerStepper);
    power.onUpClick = [this] { m_station.stepPowerUp(); };
    power.onDownClick = [this] { m_station.stepPowerDown(); };
    // The loss stepper of the circular-aperture page is the same input.
    for (Control loss : {Control::TransmissionLossStepper, Control::PageLossStepper}) {
        auto &spin = c.as<SpinButton>(loss);
        spin.onUpClick = [this] { m_station.stepFeedLossUp(); };
        spin.onDownClick = [this] { m_station.stepFeedLossDown(); };
    }
    auto &height = c.as<SpinButton>(Control::AntennaHeightStepper);
    height.onUpClick = [this] { m_station.stepAntennaHeightUp(); };
    height.onDownClick = [this] { m_station.stepAntennaHeightDown(); };

    c.as<Panel>(Control::AccessibilityToggle).onClick = [this] { m_station.toggleAccessibility(); };
    c.as<Panel>(Control::MultiplierToggle).onClick = [this] { m_station.toggleMultiplier(); };
}

} // namespace ui
