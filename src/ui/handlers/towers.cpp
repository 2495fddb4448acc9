// The tower-height charts, whose track bars and head-height toggles the
// station controller answers (station/towers.cpp).

#include "ui/controls/panel.h"
#include "ui/controls/trackbar.h"
#include "ui/dialogs.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

void TForm1::UpdateVhfTowerHeight()
{
    m_station.vhfTowerHeightChanged(towerHeightM(Control::VhfTowerHeightBar));
}

void TForm1::UpdateHfTowerHeight()
{
    m_station.hfTowerHeightChanged(towerHeightM(Control::HfTowerHeightBar));
}

void TForm1::TowerHeightChange()
{
    UpdateVhfTowerHeight();
}

void TForm1::HFTowerHeightChange()
{
    UpdateHfTowerHeight();
}

void TForm1::paintHeadToggle(Control toggle, Control caption)
{
    m_station.paintHeadToggle(toggle, caption);
}

void TForm1::wireChartHandlers()
{
    m_controls.as<TrackBar>(Control::VhfTowerHeightBar).onChange = [this] { TowerHeightChange(); };
    m_controls.as<TrackBar>(Control::HfTowerHeightBar).onChange = [this] { HFTowerHeightChange(); };
    m_controls.as<Panel>(Control::VhfHeadToggle).onClick = [this] {
        m_station.toggleVhfHeadHeight();
    };
    m_controls.as<Panel>(Control::HfHeadToggle).onClick = [this] {
        m_station.toggleHfHeadHeight();
    };
}

} // namespace ui
