#pragma once

// The report's tables, one row for the frequency in use and one per band: limits and exclusion
// distances of both categories, the far field and near-field zones of a dish, the exposure at
// the report's distance, and under FCC the exemption test. A figure the far-field model gives
// where it does not hold (closer than λ/2π, or inside a Yagi's or dish's far-field boundary
// without a near-field model for it) is marked in the row's remark.

#include <vector>

#include "report/bandfigures.h"
#include "report/cellwriter.h"
#include "report/reportmodel.h"

namespace report
{

struct BandTableOptions {
    long double distanceM = 3.0L;
    std::string distanceText; // "3.00 m (9.84 ft)"
    std::string distanceTitle; // in the unit the user gave it: "3.00 m"
    int limitDecimals = 2; // of the limit in W/m², as the window shows it
};

std::vector<ReportTable> bandTables(
    const StationBands &bands, const BandTableOptions &options, const CellWriter &cells);

// The reactive near field's edge λ/2π, in metres.
long double reactiveNearFieldM(long double frequencyMHz);

} // namespace report
