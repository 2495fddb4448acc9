/*
 * Holds what the station's window shows and decides when the engine works the station out again.
 * Choosing an item stores it in m_state and then runs the group's handler, which reads it back,
 * changes m_settings and asks for a recalculation. Inside an action that request only raises a
 * flag, and endAction makes the run; outside one it runs at once. The engine writes its results
 * back through the setters at the end, which update m_state first and then call written().
 */
#include "station/stationcontroller.h"

#include <array>
#include <utility>

#include "engine/calculation.h"

namespace station
{

using engine::Control;

// The engine is handed m_settings and this controller, so m_settings and m_state must stay
// declared before m_engine in the class: members are built in declaration order, whatever this
// list says.
StationController::StationController(engine::NumberSeparators separators)
    : m_engine(m_settings, *this, std::move(separators))
{
}

// Works on a copy, so making a report leaves the stored mode and averaging indices in m_settings
// as they were.
model::StationSettings StationController::reportStation() const
{
    model::StationSettings station = m_settings;
    station.ModeIndex = itemIndex(Control::ModeChoices);
    station.AveragingOptionIndex = itemIndex(Control::AveragingChoices);
    return station;
}

engine::ViewState StationController::view() const
{
    // The values fill ViewState by position, so swapping two of the flags or the two heights would
    // still compile.
    return { isVisible(Control::HfBands), isVisible(Control::VhfChartPanel),
        isVisible(Control::HfChartPanel), m_vhfTowerHeightM, m_hfTowerHeightM };
}

engine::RunOutcome StationController::recalculate()
{
    return m_engine.Recalculate(view());
}

void StationController::keepDishHalfBeamWidth()
{
    auto &s = m_settings;
    // Written as a negated comparison so that a frequency that is not a number is turned away
    // along with zero and negative ones, before the division below.
    if (!s.ParabolicSelected || !(s.FrequencyMHz > 0.0L))
        return;
    // 300 divided by the frequency in MHz is the wavelength in metres: 150 MHz gives 2 m.
    const engine::DishFigures dish
        = engine::dishFigures(s.DishDiameterCm, s.DishEfficiency, 300.0L / s.FrequencyMHz);
    s.HalfBeamWidthDeg = dish.beamWidthDeg / 2.0L;
}

// Due runs are made while the depth is still 1, so whatever their handlers ask for is flagged for
// the next round of runDue instead of running nested. An inner action only lowers the depth and
// returns false. Each call must pair with one beginAction.
bool StationController::endAction()
{
    if (m_actionDepth == 1)
        runDue();
    return --m_actionDepth == 0;
}

void StationController::requestRecalculation()
{
    if (inAction()) {
        m_recalculationDue = true;
        return;
    }
    // The outcome may select an HF band, whose handler comes back here for a second run. That ends
    // because selectItem does nothing once the band is already selected.
    applyRunOutcome(recalculate());
    if (m_workedOut)
        m_workedOut();
}

void StationController::requestVhfTowerChart()
{
    if (m_recalculationDue)
        m_vhfChartDue = true;
    else
        drawVhfTowerChart();
}

void StationController::requestHfTowerChart()
{
    if (m_recalculationDue)
        m_hfChartDue = true;
    else
        drawHfTowerChart();
}

void StationController::runDue()
{
    // An outcome selects at most a band, whose run selects it again: a few rounds settle it.
    for (int round = 0; round < 4 && runsDue(); ++round) {
        // The flag is cleared before the run, so a request raised while the outcome is applied
        // survives into the next round. For example, round one selects a new band and its handler
        // sets the flag again; round two yields the same band, nothing changes and the loop ends.
        const bool recalculation = std::exchange(m_recalculationDue, false);
        std::optional<engine::RunOutcome> outcome;
        if (recalculation)
            outcome = recalculate();
        // Charts come after the recalculation, so they are drawn over its figures.
        if (std::exchange(m_vhfChartDue, false))
            drawVhfTowerChart();
        if (std::exchange(m_hfChartDue, false))
            drawHfTowerChart();
        if (outcome) {
            applyRunOutcome(*outcome);
            if (m_workedOut)
                m_workedOut();
        }
    }
}

// The tri-band beam and the G5RV hold their HF band: selecting it runs the band's handler (which
// recalculates) when the band changes, with the same outcome as a click on the band.
void StationController::applyRunOutcome(const engine::RunOutcome &outcome)
{
    if (outcome.hfBandItem)
        selectItem(Control::HfBands, *outcome.hfBandItem);
}

void StationController::updateLowGainAntenna()
{
    applyRunOutcome(m_engine.UpdateLowGainAntenna());
}

// The one table of the groups whose handlers the controller runs.
StationController::GroupHandler StationController::handlerOf(Control group)
{
    // The lambdas capture nothing and so convert to plain function pointers. A group without a
    // case gives nullptr, which runsHandlerOf reports as false. The four power groups share one
    // handler and are told apart by the argument.
    switch (group) {
    case Control::VhfShfBands:
        return [](StationController &c, Control) { c.applyVhfShfBand(); };
    case Control::HfBands:
        return [](StationController &c, Control) { c.applyHfBand(); };
    case Control::RangeTabs:
        return [](StationController &c, Control) { c.chooseRangeTab(); };
    case Control::YagiVerticalChoices:
        return [](StationController &c, Control) { c.applyYagiVerticalChoice(); };
    case Control::YagiCatalogueList:
        return [](StationController &c, Control) { c.applyYagiCatalogueRow(); };
    case Control::ModeChoices:
        return [](StationController &c, Control) { c.applyTransmissionModeChoice(); };
    case Control::AveragingChoices:
        return [](StationController &c, Control) { c.applyAveragingChoice(); };
    case Control::DensityUnitChoices:
        return [](StationController &c, Control) { c.applyDensityUnitChoice(); };
    case Control::PowerThousands:
    case Control::PowerHundreds:
    case Control::PowerTens:
    case Control::PowerUnits:
        return [](StationController &c, Control digit) { c.applyPowerDigit(digit); };
    default:
        return nullptr;
    }
}

bool StationController::runsHandlerOf(Control group)
{
    return handlerOf(group) != nullptr;
}

void StationController::selectItem(Control group, int item)
{
    if (itemIndex(group) == item)
        return;
    // Stored before the handler runs, because handlers read the item through itemIndex.
    m_state.setItem(group, item);
    written();
    if (item >= 0)
        itemChosen(group, item);
}

void StationController::itemChosen(Control group, int item)
{
    // Unlike selectItem, an unchanged item still runs its handler; only the write is skipped. A
    // load relies on this to apply power digits that were already selected.
    if (itemIndex(group) != item) {
        m_state.setItem(group, item);
        written();
    }
    if (const GroupHandler handler = handlerOf(group))
        handler(*this, group);
}

namespace
{

    // The frequency of a band item, when the item names a band.
    template <std::size_t N>
    void bandFrequency(const std::array<long double, N> &bands, int item, long double &frequency)
    {
        // An item of −1 or past the end leaves the frequency as it was.
        if (item >= 0 && static_cast<std::size_t>(item) < N)
            frequency = bands[static_cast<std::size_t>(item)];
    }

} // namespace

void StationController::applyVhfShfBand()
{
    auto &s = m_settings;
    const int item = itemIndex(Control::VhfShfBands);
    bandFrequency(engine::VhfShfBandsMHz, item, s.FrequencyMHz);
    // The band sets the frequency in either range, but its index and the limits only in its own.
    // The frequency has to be set first, since the limits are taken at it.
    if (s.VhfRangeSelected) {
        s.VhfBandIndex = item;
        m_engine.UpdateRadiationLimits();
    }
    setVisible(Control::YagiCatalogueList, false);
    s.UserFrequencyEntered = false;
    requestRecalculation();
}

void StationController::applyHfBand()
{
    auto &s = m_settings;
    const int item = itemIndex(Control::HfBands);
    bandFrequency(engine::HfBandsMHz, item, s.FrequencyMHz);
    if (s.HfRangeSelected) {
        s.HfBandIndex = item;
        m_engine.UpdateRadiationLimits();
    }
    m_engine.showHfBandFrequency();
    s.UserFrequencyEntered = false;
    requestRecalculation();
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
    // The third field tells the two ends of the axis apart: true for the minimum, false for the
    // maximum.
    m_state.requestAxis({ chart, axis, true, value });
    written();
}

void StationController::setAxisMaximum(Control chart, engine::ChartAxis axis, double value)
{
    m_state.requestAxis({ chart, axis, false, value });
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
