#pragma once

// The standards a report can follow: their names on the command line and in the runner, the
// edition each stands for, and which of them a station is set to.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/exposurechecks.h"
#include "model/stationsettings.h"

namespace report
{

struct StandardName {
    core::StandardId id;
    std::string_view name;
};

// Every standard with a table of its own, in the order the report lists them.
inline constexpr std::array<StandardName, 6> StandardNames = { {
    { core::StandardId::Arpansa2002, "arpansa-rps3" },
    { core::StandardId::ArpansaRpsS1, "arpansa-rps-s1" },
    { core::StandardId::Icnirp1998Ceu, "icnirp-1998" },
    { core::StandardId::Icnirp2020, "icnirp-2020" },
    { core::StandardId::Fcc, "fcc" },
    { core::StandardId::SafetyCode6, "sc6" },
} };

// "icnirp-2020" → Icnirp2020; nothing for any other word.
std::optional<core::StandardId> parseStandardName(std::string_view name);

// The name of a standard ("sc6"); empty for the user-stepped limit, which has none.
std::string_view standardName(core::StandardId standard);

// "arpansa-rps3, arpansa-rps-s1, …": every name, for a usage message.
std::string standardNameList();

// The standard the station is set to, as the window reads it: its four indicators with the
// edition the station keeps (ARPANSA RPS 3 or RPS S-1, ICNIRP 1998 or 2020, Safety Code 6).
core::StandardId stationStandard(const model::StationSettings &station);

// The standards the window has always had, whose figures the calculation library works out
// as the window does: ARPANSA RPS 3, ICNIRP 1998 (CEU), FCC and the user-stepped limit.
constexpr bool isWindowStandard(core::StandardId standard)
{
    return standard == core::StandardId::Arpansa2002 || standard == core::StandardId::Icnirp1998Ceu
        || standard == core::StandardId::Fcc || standard == core::StandardId::Variable;
}

// The edition as the report names it, a superseded one with what replaced it.
std::string standardEdition(core::StandardId standard);

// The edition in a few words, for a table cell: "ICNIRP 2020", "Safety Code 6 (2015)".
std::string standardShortName(core::StandardId standard);

// The station as it would be under one of the window's standards: its four indicators set to
// that standard, ARPANSA's instantaneous levels kept only under ARPANSA RPS 3. A standard of
// today's editions leaves the station as it is: the report works those out from its own
// tables.
model::StationSettings underStandard(model::StationSettings station, core::StandardId standard);

} // namespace report
