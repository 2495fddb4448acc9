// The exposure standards, the category and the instantaneous option, the variable limit, the
// ground reflection and the density unit, which the station controller answers
// (station/standards.cpp, station/category.cpp).

#include <utility>

#include "ui/controls/button.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/mainwindow.h"

namespace ui {

using engine::Control;

void MainWindow::paintStandardChoice()
{
    m_station.paintStandardChoice();
}

void MainWindow::wireStandardHandlers()
{
    using station::StationController;
    auto &c = m_controls;
    const std::pair<Control, void (StationController::*)()> clicks[] = {
        {Control::ArpansaIndicator, &StationController::chooseArpansa},
        {Control::CeuIndicator, &StationController::chooseCeu},
        {Control::FccIndicator, &StationController::chooseFcc},
        {Control::VariableLimitIndicator, &StationController::chooseVariableLimit},
        {Control::SafetyCode6Indicator, &StationController::chooseSafetyCode6},
        {Control::ArpansaEditionToggle, &StationController::toggleArpansaEdition},
        {Control::CeuEditionToggle, &StationController::toggleCeuEdition},
        {Control::GroundReflectionToggle, &StationController::toggleGroundReflection},
        {Control::DensityUnitButton, &StationController::openDensityUnits},
        {Control::CategoryToggle, &StationController::toggleCategory},
        {Control::InstantaneousToggle, &StationController::toggleInstantaneous},
    };
    for (const auto &[name, command] : clicks)
        c.as<Panel>(name).onClick = [this, command = command] { (m_station.*command)(); };
    auto &stepper = c.as<SpinButton>(Control::LimitStepper);
    stepper.onUpClick = [this] { m_station.stepLimitUp(); };
    stepper.onDownClick = [this] { m_station.stepLimitDown(); };
    c.as<Panel>(Control::RadiationLimitReadout).onDoubleClick = [this] {
        m_station.toggleLimitDecimals();
    };
    c.as<RadioGroup>(Control::DensityUnitChoices).onClick = [this] {
        chooseItem(Control::DensityUnitChoices);
    };
    c.as<Button>(Control::DensityUnitCloseButton).onClick = [this] {
        m_station.closeDensityUnits();
    };
}

} // namespace ui
