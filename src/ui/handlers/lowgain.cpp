// The low-gain antennas' selectors and steppers, which the station controller
// answers (station/lowgain.cpp).

#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/mainwindow.h"

namespace ui {

using engine::Control;

// The handlers hold the window's `this`, so they must not be called once the window is gone.
void MainWindow::wireLowGainHandlers()
{
    auto &c = m_controls;
    c.as<Panel>(Control::DipoleSelector).onClick = [this] { m_station.chooseDipole(); };
    c.as<Panel>(Control::VerticalSelector).onClick = [this] { m_station.chooseVertical(); };
    c.as<Panel>(Control::TriBandSelector).onClick = [this] { m_station.chooseTriBand(); };
    c.as<Panel>(Control::G5rvSelector).onClick = [this] { m_station.chooseG5rv(); };
    c.as<Panel>(Control::VariableGainSelector).onClick = [this] {
        m_station.chooseVariableGain();
    };

    // Four of the five selectors have a stepper here, the dipole none. They share one controller
    // call, which tells them apart by the control passed: down on G5rvStepper gives (G5rvStepper,
    // false).
    for (Control stepper : {Control::VerticalStepper, Control::TriBandStepper,
                            Control::G5rvStepper, Control::VariableGainStepper}) {
        auto &spin = c.as<SpinButton>(stepper);
        // `stepper` is captured by value: the loop variable has ended by the time of a click, and
        // a reference would dangle.
        spin.onUpClick = [this, stepper] { m_station.stepLowGainVariant(stepper, true); };
        spin.onDownClick = [this, stepper] { m_station.stepLowGainVariant(stepper, false); };
    }
}

} // namespace ui
