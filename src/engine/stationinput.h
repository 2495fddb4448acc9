#pragma once

// Between the station settings and the calculation: what a run reads from the settings (the
// gather) and what it writes back into them (the store). Everything the settings hold about a
// station passes through here, so that the calculation itself never sees them.

#include <optional>

#include "engine/calculation.h"
#include "engine/standardchoice.h"
#include "model/stationsettings.h"

namespace engine
{

// The station's inputs.
StationInput stationInput(
    const model::StationSettings &settings, long double yagiWorkingGainDb = 0.0L);
// Under a standard worked out by the exposure checks, the calculation is given the limit of
// standardchoice.h; the second form takes it as the caller found it (windowLimit()).
StationInput stationInput(const model::StationSettings &settings, long double yagiWorkingGainDb,
    const std::optional<WindowLimit> &checksLimit);

// The figures the settings hold from the last run.
StationFigures stationFigures(const model::StationSettings &settings);

LimitQuery limitQuery(const model::StationSettings &settings);
YagiArrayInput yagiArrayInput(
    const model::StationSettings &settings, long double yagiWorkingGainDb);
LowGainInput lowGainInput(const model::StationSettings &settings);

// Stores what a run worked out and the station keeps.
void storeFigures(model::StationSettings &settings, const StationResult &result);
void storeLimit(model::StationSettings &settings, const ExposureLimit &limit);
void storeYagiArray(model::StationSettings &settings, const YagiArray &array);
// A tower chart as drawn; the VHF-SHF safe distance as its read-out shows it.
void storeTowerChart(
    model::StationSettings &settings, TowerChartKind kind, const TowerChart &chart);

} // namespace engine
