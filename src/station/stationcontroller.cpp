#include "station/stationcontroller.h"

#include "engine/calculation.h"

namespace station {

using engine::Control;

StationController::StationController(engine::NumberSeparators separators)
    : m_engine(m_settings, *this, std::move(separators))
{
}

engine::ViewState StationController::view() const
{
    return {isVisible(Control::HfBands), isVisible(Control::VhfChartPanel),
            isVisible(Control::HfChartPanel), m_vhfTowerHeightM, m_hfTowerHeightM};
}

engine::RunOutcome StationController::recalculate()
{
    return m_engine.Recalculate(view());
}

void StationController::keepDishHalfBeamWidth()
{
    auto &s = m_settings;
    if (!s.ParabolicSelected || !(s.FrequencyMHz > 0.0L))
        return;
    const engine::DishFigures dish =
        engine::dishFigures(s.DishDiameterCm, s.DishEfficiency, 300.0L / s.FrequencyMHz);
    s.HalfBeamWidthDeg = dish.beamWidthDeg / 2.0L;
}

std::optional<engine::RunOutcome> StationController::runDue()
{
    std::optional<engine::RunOutcome> outcome;
    if (m_recalculationDue) {
        m_recalculationDue = false;
        outcome = recalculate();
    }
    if (m_vhfChartDue) {
        m_vhfChartDue = false;
        drawVhfTowerChart();
    }
    if (m_hfChartDue) {
        m_hfChartDue = false;
        drawHfTowerChart();
    }
    return outcome;
}

void StationController::setCaption(Control control, std::string_view text)
{
    m_state.setCaption(control, text);
    written();
}

void StationController::setVisible(Control control, bool visible)
{
    m_state.setVisible(control, visible);
    written();
}

void StationController::setColor(Control control, engine::NamedColor color)
{
    m_state.setColor(control, color);
    written();
}

void StationController::setFontColor(Control control, engine::NamedColor color)
{
    m_state.setFontColor(control, color);
    written();
}

void StationController::setEnabled(Control control, bool enabled)
{
    m_state.setEnabled(control, enabled);
    written();
}

void StationController::bringToFront(Control control)
{
    m_state.bringToFront(control);
    written();
}

void StationController::sendToBack(Control control)
{
    m_state.sendToBack(control);
    written();
}

void StationController::setAxisMinimum(Control chart, engine::ChartAxis axis, double value)
{
    m_state.requestAxis({chart, axis, true, value});
    written();
}

void StationController::setAxisMaximum(Control chart, engine::ChartAxis axis, double value)
{
    m_state.requestAxis({chart, axis, false, value});
    written();
}

void StationController::setSeries(Control series, const engine::SeriesData &data)
{
    m_state.setSeries(series, data);
    written();
}

void StationController::repaintChart(Control chart)
{
    m_state.requestRepaint(chart);
    written();
}

} // namespace station
