// Antenna families: the selectors, whose choices the station controller makes
// (station/families.cpp).

#include "ui/controls/panel.h"
#include "ui/mainwindow.h"

namespace ui {

using engine::Control;

void MainWindow::SelectParabolicFamily()
{
    m_station.selectParabolicFamily();
}

void MainWindow::SelectYagiFamily()
{
    m_station.selectYagiFamily();
}

void MainWindow::SelectLowGainFamily()
{
    m_station.selectLowGainFamily();
}

void MainWindow::wireAntennaHandlers()
{
    auto &c = m_controls;
    c.as<Panel>(Control::DishSelector).onClick = [this] { m_station.chooseDish(); };
    c.as<Panel>(Control::YagiSelector).onClick = [this] { m_station.chooseYagi(); };
    c.as<Panel>(Control::LowGainSelector).onClick = [this] { m_station.chooseLowGain(); };
    wireDishHandlers();
    wireYagiHandlers();
    wireLowGainHandlers();
}

} // namespace ui
