#pragma once

// The report's tables, one row per band: limits and exclusion distances of both categories,
// the far field and near-field zones of a dish, the exposure at the report's distance, and
// under FCC the exemption test.

#include <vector>

#include "report/bandfigures.h"
#include "report/cellwriter.h"
#include "report/reportmodel.h"

namespace report
{

struct BandTableOptions {
    long double distanceM = 3.0L;
    std::string distanceText; // "3.00 m (9.84 ft)"
    int limitDecimals = 2; // of the limit in W/m², as the window shows it
};

std::vector<ReportTable> bandTables(
    const StationBands &bands, const BandTableOptions &options, const CellWriter &cells);

} // namespace report
