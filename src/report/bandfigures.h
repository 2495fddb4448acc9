#pragma once

// The station worked out row by row, for each exposure category: every figure of the band
// tables comes from here, and all of them from the calculation (engine/calculation.h).
//
// The first row is the frequency in use, worked out exactly as the main window works it out.
// Then, where the antenna's figures hold there, a row for each band of the range, worked out at
// the edge of the band's allocation (bandallocations.h) where the exclusion distance is
// largest.

#include <optional>
#include <string>
#include <vector>

#include "core/exposurechecks.h"
#include "engine/calculation.h"
#include "model/stationsettings.h"
#include "report/bandallocations.h"

namespace report
{

// One category at one frequency.
struct TierFigures {
    // The limit of the standard and category at the frequency; none when no table of the
    // standard covers it (only a typed frequency can lie outside them all).
    std::optional<engine::ExposureLimit> limit;
    engine::StationResult result;
    // What the exclusion read-out says, in metres: the report shows the same quantity in feet.
    engine::ExclusionReading reading;
    // On the main axis at the report's distance.
    std::optional<engine::PointExposure> atDistance;
    // The density the figures above are compared with: the limit under the window's
    // standards; under one of today's editions, the S-equivalent of the binding check referred
    // to the average power the calculation works with (see stationBands()).
    long double comparedDensityWm2 = 0.0L;
    // Every check of the standard and category with its distance; under the window's standards
    // the one time-averaged check (or ARPANSA's instantaneous one), with the window's figures.
    core::StationChecks checks;
};

// Which bands the antenna's figures hold on.
enum class BandCoverage {
    EveryBand, // a dish (gain from its size), the dipole and the verticals (made for each band)
    OwnBands, // the tri-band beam and the G5RV: the bands of their variants
    InUseOnly, // a Yagi and the variable antenna: gains given for the frequency in use
};

struct BandFigures {
    std::string key; // "inUse", or the band: "14.2", "10368"
    long double frequencyMHz = 0.0L; // the frequency the row is worked out at
    bool inUse = false; // the frequency in use, as the window has it
    bool typed = false; // the frequency in use was typed
    std::optional<BandAllocation> allocation; // of a band row
    bool upperEdge = false; // a band row at the upper edge of its allocation
    // False for a band that the station's tri-band beam or G5RV is not made for: such a row has
    // no figures.
    bool antennaFits = true;
    TierFigures generalPublic;
    TierFigures occupational;
};

struct StationBands {
    core::StandardId standard = core::StandardId::Arpansa2002; // the standard followed
    // The station as it stands. Under one of today's editions its four indicators are all
    // clear and the instantaneous levels off: the standard is `standard`.
    engine::StationInput input;
    long double modeFormFactor = 1.0L; // average power / PEP of the mode
    // The transmit pattern typed with the Variable averaging choice, minutes on and off; none:
    // the averaging choice's share in every averaging period.
    std::optional<core::TransmitPattern> transmitPattern;
    bool dish = false; // the dish is the station's antenna
    bool yagi = false; // the Yagi array is the station's antenna
    BandCoverage coverage = BandCoverage::EveryBand;
    std::vector<BandFigures> bands;
};

// The station under the standard it is set to, or under `standard` (which must then be one of
// today's editions or the standard the station is set to: see underStandard()).
StationBands stationBands(const model::StationSettings &station, long double distanceM);
StationBands stationBands(
    const model::StationSettings &station, core::StandardId standard, long double distanceM);

// The frequency in use alone, under another standard.
BandFigures inUseUnder(const StationBands &bands, const model::StationSettings &station,
    core::StandardId standard, long double distanceM);

// The station's inputs as the calculation takes them.
engine::StationInput reportInput(const model::StationSettings &station);

// How far the exclusion read-out reaches from the antenna, in metres: 0 for no restriction.
long double exclusionReachM(const engine::ExclusionReading &reading);

// The average power at the feed and the average EIRP, without the ground-reflection factor.
long double averagePowerWithoutReflectionW(
    const engine::PowerChain &power, long double overallTransmissionFactor);

} // namespace report
