// The engine's runs as the window asks for them: the station controller makes them (within a
// user action, once at its end) with the tower heights the track bars stand at.

#include "ui/mainwindow.h"

namespace ui
{

using engine::Control;

long double MainWindow::towerHeightM(Control trackBar) const
{
    return station::StationController::towerBarHeightM(m_controls.at(trackBar).position());
}

void MainWindow::Recalculate()
{
    m_station.setVhfTowerHeightM(towerHeightM(Control::VhfTowerHeightBar));
    m_station.setHfTowerHeightM(towerHeightM(Control::HfTowerHeightBar));
    m_station.requestRecalculation();
}

void MainWindow::runDue()
{
    m_station.runDue();
}

void MainWindow::UpdateLowGainAntenna()
{
    m_station.updateLowGainAntenna();
}

void MainWindow::DrawVhfTowerChart()
{
    m_station.setVhfTowerHeightM(towerHeightM(Control::VhfTowerHeightBar));
    m_station.requestVhfTowerChart();
}

void MainWindow::DrawHfTowerChart()
{
    m_station.setHfTowerHeightM(towerHeightM(Control::HfTowerHeightBar));
    m_station.requestHfTowerChart();
}

} // namespace ui
