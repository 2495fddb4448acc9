// The tower-height charts, whose track bars and head-height toggles the
// station controller answers (station/towers.cpp).

#include "ui/controls/panel.h"
#include "ui/controls/trackbar.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"

namespace ui
{

using engine::Control;

void MainWindow::UpdateVhfTowerHeight()
{
    m_station.vhfTowerHeightChanged(towerHeightM(Control::VhfTowerHeightBar));
}

void MainWindow::UpdateHfTowerHeight()
{
    m_station.hfTowerHeightChanged(towerHeightM(Control::HfTowerHeightBar));
}

void MainWindow::vhfTowerBarMoved()
{
    UpdateVhfTowerHeight();
}

void MainWindow::hfTowerBarMoved()
{
    UpdateHfTowerHeight();
}

void MainWindow::paintHeadToggle(Control toggle, Control caption)
{
    m_station.paintHeadToggle(toggle, caption);
}

} // namespace ui
