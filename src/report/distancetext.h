#pragma once

// A distance as typed on the command line or in a script: a positive number, then "m" or "ft"
// ("3m", "10ft", "2.5 m"; metres without a unit), with a decimal point or a decimal comma.

#include <optional>
#include <string_view>

#include "report/stationreport.h"

namespace report
{

// Nothing for a text that is no such distance, or whose number is not positive.
std::optional<ReportDistance> parseDistance(std::string_view text);

} // namespace report
