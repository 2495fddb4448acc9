// The tower-height charts: a track-bar move redraws its chart and recalculates; the head-height
// toggles redraw their chart only.

#include "station/stationcontroller.h"

namespace station
{

using engine::Control;
using engine::NamedColor;

void StationController::vhfTowerHeightChanged(long double heightM)
{
    m_vhfTowerHeightM = heightM;
    requestVhfTowerChart();
    requestRecalculation();
}

void StationController::hfTowerHeightChanged(long double heightM)
{
    m_hfTowerHeightM = heightM;
    requestHfTowerChart();
    requestRecalculation();
}

// Both toggles flip the one flag the two charts share, but each paints only its own indicator:
// the other chart's indicator is repainted when its range is chosen or a station file is
// loaded. Only the chart is redrawn, so the read-outs that a run writes keep their values until
// the next input.
void StationController::paintHeadToggle(Control toggle, Control caption)
{
    const bool safe = m_settings.UseSafeHeadHeight;
    const NamedColor head = safe ? NamedColor::clGreen : NamedColor::clRed;
    setColor(toggle, head);
    setFontColor(caption, head);
    setCaption(caption, safe ? "Safe Head height" : "Un-safe Head height");
}

void StationController::toggleVhfHeadHeight()
{
    m_settings.UseSafeHeadHeight = !m_settings.UseSafeHeadHeight;
    paintHeadToggle(Control::VhfHeadToggle, Control::VhfHeadCaption);
    requestVhfTowerChart();
}

void StationController::toggleHfHeadHeight()
{
    m_settings.UseSafeHeadHeight = !m_settings.UseSafeHeadHeight;
    paintHeadToggle(Control::HfHeadToggle, Control::HfHeadCaption);
    requestHfTowerChart();
}

} // namespace station
