#pragma once

// The station worked out band by band, for each exposure category: every figure of the band
// tables comes from here, and all of them from the calculation (engine/calculation.h).

#include <optional>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "model/stationsettings.h"

namespace report
{

// One category at one frequency.
struct TierFigures {
    // The limit of the standard and category at the frequency; none when no table of the
    // standard covers it (only a typed frequency can lie outside them all).
    std::optional<engine::ExposureLimit> limit;
    engine::StationResult result;
    engine::ExclusionReading inMetres;
    engine::ExclusionReading inFeet;
    // On the main axis at the report's distance.
    std::optional<engine::PointExposure> atDistance;
};

struct BandFigures {
    std::string key; // "14.2", "10368", or "typed"
    long double frequencyMHz = 0.0L;
    bool typed = false;
    // False for a band that the station's tri-band beam or G5RV is not made for: such a row has
    // no figures.
    bool antennaFits = true;
    TierFigures generalPublic;
    TierFigures occupational;
};

struct StationBands {
    engine::StationInput input; // the station as it stands
    bool dish = false; // the dish is the station's antenna
    std::vector<BandFigures> bands;
};

// Every band of the station's range, and the station's own frequency when it is none of them.
StationBands stationBands(const model::StationSettings &station, long double distanceM);

// The station's inputs as the calculation takes them.
engine::StationInput reportInput(const model::StationSettings &station);

} // namespace report
