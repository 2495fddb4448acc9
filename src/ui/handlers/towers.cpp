// The tower-height track bars: a move redraws its chart and recalculates.

#include "ui/controls/trackbar.h"
#include "ui/dialogs.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;

void TForm1::UpdateVhfTowerHeight()
{
    m_engine.DrawVhfTowerChart();
    m_engine.Recalculate();
}

void TForm1::UpdateHfTowerHeight()
{
    m_engine.DrawHfTowerChart();
    m_engine.Recalculate();
}

void TForm1::TowerHeightChange()
{
    UpdateVhfTowerHeight();
}

void TForm1::HFTowerHeightChange()
{
    UpdateHfTowerHeight();
}

void TForm1::ShowApertureChartPage()
{
    auto &s = m_settings;
    if (s.ParabolicSelected) {
        s.ApertureChartShown = true;
        setVisible(Control::Panel107, true);
    } else {
        m_dialogs->message(this, MessageKind::Information,
                           QStringLiteral("The Circular Aperature Graph is only valid for a "
                                          "Parabolic Reflector.\n\n Please select the Parabolic "
                                          "Reflector option first from VHF-UHF."),
                           MessageButtons::Ok, messageAt(250, 250));
        ShowVhfShfRange();
        m_controls.at(Control::TabSet2).setItemIndex(0);
    }
    m_engine.Recalculate();
}

void TForm1::wireChartHandlers()
{
    m_controls.as<TrackBar>(Control::TowerHeight).onChange = [this] { TowerHeightChange(); };
    m_controls.as<TrackBar>(Control::HFTowerHeight).onChange = [this] { HFTowerHeightChange(); };
}

} // namespace ui
