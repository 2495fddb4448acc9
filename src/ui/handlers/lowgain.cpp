// The low-gain antennas' selectors and steppers, which the station controller
// answers (station/lowgain.cpp).

#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;

void TForm1::wireLowGainHandlers()
{
    auto &c = m_controls;
    c.as<Panel>(Control::DipoleSelector).onClick = [this] { m_station.chooseDipole(); };
    c.as<Panel>(Control::VerticalSelector).onClick = [this] { m_station.chooseVertical(); };
    c.as<Panel>(Control::TriBandSelector).onClick = [this] { m_station.chooseTriBand(); };
    c.as<Panel>(Control::G5rvSelector).onClick = [this] { m_station.chooseG5rv(); };
    c.as<Panel>(Control::VariableGainSelector).onClick = [this] {
        m_station.chooseVariableGain();
    };

    const auto wire = [&c](Control name, auto up, auto down) {
        auto &spin = c.as<SpinButton>(name);
        spin.onUpClick = up;
        spin.onDownClick = down;
    };
    wire(
        Control::VerticalStepper, [this] { m_station.stepVerticalUp(); },
        [this] { m_station.stepVerticalDown(); });
    wire(
        Control::TriBandStepper, [this] { m_station.stepTriBandUp(); },
        [this] { m_station.stepTriBandDown(); });
    wire(
        Control::G5rvStepper, [this] { m_station.stepG5rvUp(); },
        [this] { m_station.stepG5rvDown(); });
    wire(
        Control::VariableGainStepper, [this] { m_station.stepVariableGainUp(); },
        [this] { m_station.stepVariableGainDown(); });
}

} // namespace ui
