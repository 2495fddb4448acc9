// The parabolic reflector's steppers, whose steps the station controller makes
// (station/dish.cpp).

#include "ui/controls/spinbutton.h"
#include "ui/mainwindow.h"

namespace ui {

using engine::Control;

void MainWindow::wireDishHandlers()
{
    // The diameter stepper of the circular-aperture page is the same input.
    for (Control diameter : {Control::DishDiameterStepper, Control::PageDishDiameterStepper}) {
        auto &spin = m_controls.as<SpinButton>(diameter);
        spin.onUpClick = [this] { m_station.stepDishDiameter(true); };
        spin.onDownClick = [this] { m_station.stepDishDiameter(false); };
    }
    auto &efficiency = m_controls.as<SpinButton>(Control::DishEfficiencyStepper);
    efficiency.onUpClick = [this] { m_station.stepDishEfficiency(true); };
    efficiency.onDownClick = [this] { m_station.stepDishEfficiency(false); };
}

} // namespace ui
