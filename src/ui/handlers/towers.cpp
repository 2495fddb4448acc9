// The tower-height charts and the circular-aperture page: a track-bar move
// redraws its chart and recalculates; the head-height toggles redraw their
// chart only; the aperture page opens for the parabolic reflector alone.

#include "ui/controls/panel.h"
#include "ui/controls/trackbar.h"
#include "ui/dialogs.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

void TForm1::UpdateVhfTowerHeight()
{
    DrawVhfTowerChart();
    Recalculate();
}

void TForm1::UpdateHfTowerHeight()
{
    DrawHfTowerChart();
    Recalculate();
}

void TForm1::TowerHeightChange()
{
    UpdateVhfTowerHeight();
}

void TForm1::HFTowerHeightChange()
{
    UpdateHfTowerHeight();
}

// Both toggles flip the one flag the two charts share, but each paints only
// its own indicator: the other chart's indicator is repainted when its range
// is chosen or a station file is loaded. Only the chart is redrawn, so the
// read-outs that Recalculate writes keep their values until the next input.
void TForm1::paintHeadToggle(Control toggle, Control caption)
{
    const bool safe = m_settings.UseSafeHeadHeight;
    const NamedColor head = safe ? NamedColor::clGreen : NamedColor::clRed;
    setColor(toggle, head);
    setFontColor(caption, head);
    setCaption(caption, safe ? "Safe Head height" : "Un-safe Head height");
}

void TForm1::Panel80Click()
{
    m_settings.UseSafeHeadHeight = !m_settings.UseSafeHeadHeight;
    paintHeadToggle(Control::VhfHeadToggle, Control::VhfHeadCaption);
    DrawVhfTowerChart();
}

void TForm1::Panel87Click()
{
    m_settings.UseSafeHeadHeight = !m_settings.UseSafeHeadHeight;
    paintHeadToggle(Control::HfHeadToggle, Control::HfHeadCaption);
    DrawHfTowerChart();
}

void TForm1::ShowApertureChartPage()
{
    auto &s = m_settings;
    if (s.ParabolicSelected) {
        s.ApertureChartShown = true;
        setVisible(Control::AperturePage, true);
    } else {
        m_dialogs->message(this, MessageKind::Information,
                           QStringLiteral("The Circular Aperature Graph is only valid for a "
                                          "Parabolic Reflector.\n\n Please select the Parabolic "
                                          "Reflector option first from VHF-UHF."),
                           MessageButtons::Ok, messageAt(250, 250));
        ShowVhfShfRange();
        // Runs the range tabs' handler for the first tab, which shows UnitButton and
        // the frequency entry again.
        setItemIndex(Control::RangeTabs, 0);
    }
    Recalculate();
}

void TForm1::wireChartHandlers()
{
    m_controls.as<TrackBar>(Control::VhfTowerHeightBar).onChange = [this] { TowerHeightChange(); };
    m_controls.as<TrackBar>(Control::HfTowerHeightBar).onChange = [this] { HFTowerHeightChange(); };
    m_controls.as<Panel>(Control::VhfHeadToggle).onClick = [this] { Panel80Click(); };
    m_controls.as<Panel>(Control::HfHeadToggle).onClick = [this] { Panel87Click(); };
}

} // namespace ui
