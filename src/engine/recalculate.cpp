// Recalculate: gather the station's inputs, calculate every figure (calculation.h), store what
// the settings keep, then present. The presentation writes the window in the order of the
// calculation's steps, as it always has: several read-outs are written more than once in a run
// and the last write stands, so the order below is part of what the window shows.

#include "engine/engine.h"

#include <cmath>

#include "engine/present/presenters.h"
#include "engine/standardchoice.h"
#include "engine/stationinput.h"

namespace engine
{

namespace
{

    DisplayUnits displayUnits(const model::StationSettings &s)
    {
        return { s.IsMetric, s.SDesignatorIndex, s.LimitDisplayDecimals };
    }

    // The band the low-gain antenna in use is built for, which the window then selects.
    RunOutcome lowGainOutcome(const LowGainAntenna &antenna)
    {
        if (antenna.variant && antenna.variant->hfBandItem >= 0)
            return { antenna.variant->hfBandItem };
        return {};
    }

    // The visibility that belongs to no single computation.
    void showPreamble(const Readouts &r, const StationInput &in, const ViewState &view)
    {
        Window &w = r.window();
        w.setVisible(Control::HfFrequencyReadout, view.hfBandListShown);
        w.setVisible(Control::LimitStepper, in.standard.variable);
        if (!in.instantaneous) {
            w.bringToFront(Control::FormFactorCaption);
            w.bringToFront(Control::FormFactorReadout);
        }
        if ((in.standard.ceu && in.generalPublic) || (in.generalPublic && in.standard.variable))
            w.setCaption(Control::RegulatoryNote, "");
        for (Control c : { Control::AntennaHeightReadout, Control::AntennaHeightStepper,
                 Control::AccessibilityToggle, Control::AccessibilityLabel })
            w.setVisible(c, in.standard.arpansa);
    }

    void showFamilyBranches(const Readouts &r, const StationInput &in, const StationResult &result)
    {
        Window &w = r.window();
        const StationFigures &f = result.figures;
        // Each branch shows the limit fields after its update of the limit; under the variable
        // standard nothing updates them.
        const bool limitUpdated = !in.standard.variable;
        if (in.family.parabolic) {
            if (limitUpdated)
                showLimitFields(r, f.limit);
            showDishGainLinear(r, *result.dishGainLinear);
            showRadiationLimit(r, f.limit.densityWm2);
            showExclusionZoneVisibility(r, *result.dishTwoZones);
        }
        if (in.family.lowGain) {
            showLowGainAntenna(r, in.lowGain.type, *result.lowGainBranch);
            if (limitUpdated)
                showLimitFields(r, f.limit);
            w.setVisible(Control::ExclusionZoneReadout, true);
            w.setVisible(Control::InnerZoneReadout, false);
            w.setVisible(Control::OuterZoneReadout, false);
        }
        if (in.family.yagi) {
            if (limitUpdated)
                showLimitFields(r, f.limit);
            showYagiExclusion(r, *result.yagiExclusionM);
            showRadiationLimit(r, f.limit.densityWm2);
            showYagiLinearGain(r, f.yagi.gainDbi);
            w.setVisible(Control::ExclusionZoneReadout, true);
            w.setVisible(Control::InnerZoneReadout, false);
            w.setVisible(Control::OuterZoneReadout, false);
        }
    }

    // The tower charts belong to the view, not to the calculation: a chart is drawn, with the
    // figures of the run, while its range is active and its chart shown, for a transmitter below 10
    // W or a positive exclusion distance (once more, after a repaint, when both hold); the settings
    // keep the chart as drawn.
    constexpr long double TowerChartPowerBelowW = 10.0L;

    void drawTowerCharts(const Readouts &r, model::StationSettings &s, const StationInput &in,
        const StationFigures &f, const ViewState &view)
    {
        const bool belowTenWatts = f.power.transmitterPowerW < TowerChartPowerBelowW;
        const bool positiveExclusion = f.exclusionDistanceM > 0.0L;
        const auto draw
            = [&](bool shown, TowerChartKind kind, long double towerHeightM, Control chartControl) {
                  if (!shown || !(belowTenWatts || positiveExclusion))
                      return;
                  const TowerChart chart
                      = towerChart({ kind, f.exclusionDistanceM, f.halfGainExclusionDistanceM,
                          f.halfBeamWidthDeg, towerHeightM, s.UseSafeHeadHeight });
                  storeTowerChart(s, kind, chart);
                  if (belowTenWatts)
                      drawTowerChart(r, kind, chart);
                  if (positiveExclusion) {
                      r.window().repaintChart(chartControl);
                      drawTowerChart(r, kind, chart);
                  }
              };
        draw(in.vhfRange && view.vhfChartShown, TowerChartKind::VhfShf, view.vhfTowerHeightM,
            Control::VhfTowerChart);
        draw(in.hfRange && view.hfChartShown, TowerChartKind::Hf, view.hfTowerHeightM,
            Control::HfTowerChart);
    }

} // namespace

Engine::Engine(model::StationSettings &settings, Window &window, NumberSeparators separators)
    : m_settings(settings)
    , m_window(window)
    , m_separators(std::move(separators))
{
}

std::string Engine::fixed(long double value, int precision, int decimals) const
{
    return formatFixed(value, precision, decimals, m_separators);
}

std::string Engine::number(long double value, int precision, int decimals) const
{
    return formatNumber(value, precision, decimals, m_separators);
}

RunOutcome Engine::Recalculate(const ViewState &view)
{
    ++m_recalculationCount;
    auto &s = m_settings;
    // Gather and calculate.
    const std::optional<core::StandardId> standard = standardInForce(s);
    const std::optional<WindowLimit> checksLimit
        = standard ? windowLimit(*standard, s, s.FrequencyMHz) : std::nullopt;
    const StationInput in = stationInput(s, m_yagiWorkingGainDb, checksLimit);
    const StationFigures previous = stationFigures(s);
    const long double yagiGainBeforeRun = s.YagiArrayGainDbi;
    const StationResult result = calculateStation(in, previous);
    if (result.status != StationStatus::Calculated)
        return {};
    const StationFigures &f = result.figures;

    // Store. Under a standard worked out by checks the settings keep the binding check's own
    // levels, not the limit the calculation was given.
    storeFigures(s, result);
    m_yagiWorkingGainDb = f.yagi.workingGainDb;
    std::optional<core::StationChecks> checks;
    if (checksLimit) {
        storeLimit(s, checksLimit->levels);
        checks = core::evaluateChecks(*standard,
            in.generalPublic ? core::Category::GeneralPublic : core::Category::Occupational,
            checksInput(s, f));
    }

    // Present.
    const Readouts r(m_window, m_separators, displayUnits(s));
    Window &w = m_window;
    showPreamble(r, in, view);
    showAntennaHeight(r, s.AntennaHeightM);
    showCategoryCaptions(r, in.standard, in.generalPublic, in.instantaneous);
    if (in.standard.ceu)
        w.setVisible(Control::RegulatoryNote, false);

    // Read-outs that do not depend on the family; the Yagi gain and the limit as they stood
    // before this run (the Yagi and dish branches show them again).
    showDishReadouts(r, f.dish, in.dishDiameterCm, in.dishEfficiency);
    showYagiLinearGain(r, yagiGainBeforeRun);
    showRadiationLimit(r, in.limit.densityWm2);
    showModeReadouts(r, s.ModeFormFactor, s.OverallTransmissionFactor, s.AveragePeriodPercent);
    showPowerChain(r, f.power,
        { in.transmitterPowerW, in.vhfRange, in.hfRange, in.feedLossVhfDb, in.feedLossHfDb,
            previous.power.powerAtFeedDbw, in.groundReflection, in.groundReflectionFactor,
            in.overallTransmissionFactor });

    showFamilyBranches(r, in, result);

    showExclusionReadouts(r, f, in.family.parabolic);
    showFarFieldReadouts(r, f, in.family.parabolic);
    showAverageEirp(r, f.averageEirpW);

    if (result.notes.fcc)
        showFccEvaluationNote(r, *result.notes.fcc, in.generalPublic);
    showExposureNotes(r, result.notes, in.standard.arpansa);
    if (in.standard.arpansa || in.standard.fcc)
        w.setVisible(Control::RegulatoryNote, true);

    showYagiReadouts(r, in.yagi, f.yagi);
    drawTowerCharts(r, s, in, f, view);
    if (result.aperturePage)
        showAperturePage(r, *result.aperturePage,
            checksLimit ? checksLimit->levels.densityWm2 : f.limit.densityWm2);
    showStandardChecks(r,
        { standard, checksLimit, checks ? &*checks : nullptr,
            in.family.parabolic && result.dishTwoZones.value_or(false) });

    // The frequency, and the note labels, which a typed frequency hides.
    showFrequency(r, in.frequencyMHz);
    w.setVisible(Control::FccThresholdNote, !s.UserFrequencyEntered);
    w.setVisible(Control::RegulatoryNote, !s.UserFrequencyEntered);

    return result.lowGainBranch ? lowGainOutcome(*result.lowGainBranch) : RunOutcome {};
}

void Engine::UpdateRadiationLimits()
{
    auto &s = m_settings;
    const std::optional<core::StandardId> standard = standardInForce(s);
    if (standard && worksByChecks(*standard)) {
        if (const auto limit = windowLimit(*standard, s, s.FrequencyMHz))
            storeLimit(s, limit->levels);
    } else if (const auto limit = exposureLimit(limitQuery(s))) {
        storeLimit(s, *limit);
    }
    showLimitFields(Readouts(m_window, m_separators, displayUnits(s)),
        { s.RadiationLimitWm2, s.LimitEFieldVm, s.LimitHFieldAm });
}

void Engine::UpdateYagiArray()
{
    const YagiArray array = yagiArray(yagiArrayInput(m_settings, m_yagiWorkingGainDb));
    storeYagiArray(m_settings, array);
    m_yagiWorkingGainDb = array.workingGainDb;
}

RunOutcome Engine::UpdateLowGainAntenna()
{
    auto &s = m_settings;
    if (!s.LowGainSelected)
        return {};
    const LowGainInput input = lowGainInput(s);
    const LowGainAntenna antenna = lowGainAntenna(input);
    s.LowGainGainDbi = antenna.gainDbi;
    s.LowGainGainDbd = antenna.gainDbd;
    showLowGainAntenna(Readouts(m_window, m_separators, displayUnits(s)), input.type, antenna);
    return lowGainOutcome(antenna);
}

void Engine::DrawVhfTowerChart(long double towerHeightM)
{
    auto &s = m_settings;
    const TowerChart chart = towerChart({ TowerChartKind::VhfShf, s.ExclusionDistanceM,
        s.HalfGainExclusionDistanceM, s.HalfBeamWidthDeg, towerHeightM, s.UseSafeHeadHeight });
    storeTowerChart(s, TowerChartKind::VhfShf, chart);
    drawTowerChart(
        Readouts(m_window, m_separators, displayUnits(s)), TowerChartKind::VhfShf, chart);
}

void Engine::DrawHfTowerChart(long double towerHeightM)
{
    auto &s = m_settings;
    const TowerChart chart = towerChart({ TowerChartKind::Hf, s.ExclusionDistanceM,
        s.HalfGainExclusionDistanceM, s.HalfBeamWidthDeg, towerHeightM, s.UseSafeHeadHeight });
    storeTowerChart(s, TowerChartKind::Hf, chart);
    drawTowerChart(Readouts(m_window, m_separators, displayUnits(s)), TowerChartKind::Hf, chart);
}

void Engine::showHfBandFrequency()
{
    engine::showHfBandFrequency(
        Readouts(m_window, m_separators, displayUnits(m_settings)), m_settings.FrequencyMHz);
}

void Engine::showLowGainGain()
{
    auto &s = m_settings;
    s.LowGainGainDbd = s.LowGainGainDbi - DipoleGainDbi;
    engine::showLowGainGain(Readouts(m_window, m_separators, displayUnits(s)),
        { s.LowGainGainDbi, s.LowGainGainDbd, std::nullopt });
}

} // namespace engine
