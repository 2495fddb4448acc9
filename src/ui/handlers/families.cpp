// Antenna families: the selectors, whose choices the station controller makes
// (station/families.cpp).

#include "ui/controls/panel.h"
#include "ui/mainwindow.h"

namespace ui
{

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

} // namespace ui
