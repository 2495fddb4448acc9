// The engine's runs as the window makes them: the engine gets what it needs to know of the
// window (which band list and tower charts are shown, the tower heights) with the run, and the
// window applies what the run asks of it afterwards.

#include <cmath>

#include "ui/reportwindow.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;

namespace {

// The tower-height track bars run from −150 (top) to 0, in tenths of a metre.
long double towerHeightM(const ControlRegistry &controls, Control trackBar)
{
    return std::fabs(static_cast<long double>(controls.at(trackBar).position())) / 10.0L;
}

} // namespace

// The tri-band beam and the G5RV hold their HF band: selecting it runs the band's handler (which
// recalculates) when the band changes, with the same outcome as a click on the band.
void TForm1::applyRunOutcome(const engine::RunOutcome &outcome)
{
    if (outcome.hfBandItem)
        setItemIndex(Control::HfBands, *outcome.hfBandItem);
}

void TForm1::Recalculate()
{
    m_station.setVhfTowerHeightM(towerHeightM(m_controls, Control::VhfTowerHeightBar));
    m_station.setHfTowerHeightM(towerHeightM(m_controls, Control::HfTowerHeightBar));
    if (m_actionDepth > 0) {
        m_station.recalculateLater();
        return;
    }
    applyRunOutcome(m_station.recalculate());
    if (m_reportWindow)
        m_reportWindow->stationChanged();
}

void TForm1::runDue()
{
    // A run's outcome may select a band, whose handler asks for another run.
    for (int round = 0; round < 4 && m_station.runsDue(); ++round) {
        const std::optional<engine::RunOutcome> outcome = m_station.runDue();
        if (!outcome)
            continue;
        applyRunOutcome(*outcome);
        if (m_reportWindow)
            m_reportWindow->stationChanged();
    }
}

void TForm1::UpdateLowGainAntenna()
{
    applyRunOutcome(m_engine.UpdateLowGainAntenna());
}

void TForm1::DrawVhfTowerChart()
{
    m_station.setVhfTowerHeightM(towerHeightM(m_controls, Control::VhfTowerHeightBar));
    if (m_station.recalculationDue())
        m_station.drawVhfTowerChartLater();
    else
        m_station.drawVhfTowerChart();
}

void TForm1::DrawHfTowerChart()
{
    m_station.setHfTowerHeightM(towerHeightM(m_controls, Control::HfTowerHeightBar));
    if (m_station.recalculationDue())
        m_station.drawHfTowerChartLater();
    else
        m_station.drawHfTowerChart();
}

} // namespace ui
