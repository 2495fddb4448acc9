// The tower-height charts, whose track bars and head-height toggles the
// station controller answers (station/towers.cpp).

#include "ui/controls/panel.h"
#include "ui/controls/trackbar.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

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

void MainWindow::wireChartHandlers()
{
    m_controls.as<TrackBar>(Control::VhfTowerHeightBar).onChange = [this] { vhfTowerBarMoved(); };
    m_controls.as<TrackBar>(Control::HfTowerHeightBar).onChange = [this] { hfTowerBarMoved(); };
    m_controls.as<Panel>(Control::VhfHeadToggle).onClick = [this] {
        m_station.toggleVhfHeadHeight();
    };
    m_controls.as<Panel>(Control::HfHeadToggle).onClick = [this] {
        m_station.toggleHfHeadHeight();
    };
}

} // namespace ui
