#pragma once

// The station report: the station as it stands, worked out for every band of its range and both
// exposure categories, at a distance the user names, with today's FCC exemption test, as a
// dated record. Built from the pure calculation only, so that every output (text, CSV, HTML,
// PDF, the report window, printing, the command line and the scenario runner) shows the same
// figures.

#include <optional>
#include <string>
#include <vector>

#include "core/exposurechecks.h"

#include "engine/numberformat.h"
#include "model/stationsettings.h"
#include "report/identity.h"
#include "report/reportmodel.h"
#include "report/textlookup.h"

namespace report
{

enum class LengthUnit { Metres, Feet };

// A distance from the antenna as the user gave it. Feet are exact: 0.3048 m to the foot.
struct ReportDistance {
    long double value = 3.0L;
    LengthUnit unit = LengthUnit::Metres;

    long double metres() const;
};

struct ReportRequest {
    ReportDistance distance;
    std::string stationFile; // the station file's name; empty for a station never saved
    std::string programVersion;
    std::string madeAt; // the date and time the report is made
    engine::NumberSeparators separators;
    StationIdentity identity;
    // What the station file could not keep or give, as notes of the report.
    std::vector<std::string> stationFileNotes;
    // The standard to follow in place of the one the station is set to (the station itself is
    // not changed); none: the station's own.
    std::optional<core::StandardId> standard;
    // The reader's language (textlookup.h); none: English.
    TextLookup lookUp = {};
};

StationReport buildStationReport(
    const model::StationSettings &station, const ReportRequest &request);

} // namespace report
