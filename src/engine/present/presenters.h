#pragma once

// The presenters: each turns figures into the read-outs, captions, colours, visibility and chart
// series of one part of the window. Recalculate (recalculate.cpp) calls them in the order the
// window has always been written; several read-outs are written more than once in a run, and
// the last write is the one that stands.

#include <optional>

#include "core/exposurechecks.h"
#include "engine/calculation.h"
#include "engine/present/readouts.h"
#include "engine/standardchoice.h"

namespace engine
{

// ---- station read-outs (present/station.cpp)
void showAntennaHeight(const Readouts &r, long double heightM);
void showDishReadouts(
    const Readouts &r, const DishFigures &dish, long double diameterCm, long double efficiency);
void showDishGainLinear(const Readouts &r, long double gainLinear);
void showYagiLinearGain(const Readouts &r, long double arrayGainDbi);
void showYagiReadouts(const Readouts &r, const YagiArrayInput &input, const YagiArray &array);
void showRadiationLimit(const Readouts &r, long double limitWm2);
void showLimitFields(const Readouts &r, const ExposureLimit &limit);
void showModeReadouts(const Readouts &r, long double formFactor,
    long double overallTransmissionFactor, long double averagePeriodPercent);
void showPowerChain(const Readouts &r, const PowerChain &power, const PowerChainInput &input);
void showAverageEirp(const Readouts &r, long double eirpW);
void showLowGainAntenna(const Readouts &r, LowGainType type, const LowGainAntenna &antenna);
void showLowGainGain(const Readouts &r, const LowGainAntenna &antenna);
// The Yagi branch's first text of the exclusion read-out, always in metres.
void showYagiExclusion(const Readouts &r, long double exclusionM);
void showExclusionZoneVisibility(const Readouts &r, bool twoZones);
void showExclusionReadouts(const Readouts &r, const StationFigures &figures, bool parabolic);
void showFarFieldReadouts(const Readouts &r, const StationFigures &figures, bool parabolic);
void showFrequency(const Readouts &r, long double frequencyMHz);
void showHfBandFrequency(const Readouts &r, long double frequencyMHz);

// ---- category captions and regulatory notes (present/notes.cpp)
void showCategoryCaptions(
    const Readouts &r, const StandardSelection &standard, bool generalPublic, bool instantaneous);
void showFccEvaluationNote(const Readouts &r, const FccEvaluation &fcc, bool generalPublic);
void showExposureNotes(const Readouts &r, const RegulatoryNotes &notes, bool arpansa);

// ---- charts (present/towerchart.cpp, present/aperturepage.cpp)
void drawTowerChart(const Readouts &r, TowerChartKind kind, const TowerChart &chart);
void showAperturePage(const Readouts &r, const AperturePage &page, long double limitWm2);

// ---- the standard in force and the exposure checks (present/checks.cpp)
struct StandardChecksView {
    std::optional<core::StandardId> standard;
    // Under a standard worked out by checks: the binding check's levels, and the checks of the
    // station (nothing where they could not be worked out).
    std::optional<WindowLimit> limit;
    const core::StationChecks *checks = nullptr;
    bool twoStretchesShown = false;
};
void showStandardChecks(const Readouts &r, const StandardChecksView &view);

} // namespace engine
