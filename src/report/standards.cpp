/*
 * Converts between standards, their names and their edition texts, and reads or changes the
 * standard a station is set to. The name functions all walk StandardNames, so an entry added there
 * reaches parsing, naming and the usage list together. The edition texts are switches of their own
 * and need a case for each standard. underStandard() asks stationStandard() first whether there is
 * anything to change.
 */
#include "report/standards.h"

#include "engine/standardchoice.h"

namespace report
{

std::optional<core::StandardId> parseStandardName(std::string_view name)
{
    for (const StandardName &s : StandardNames) {
        if (s.name == name)
            return s.id;
    }
    return std::nullopt;
}

// The view points into the constant table's literals, so it stays valid after the call.
std::string_view standardName(core::StandardId standard)
{
    for (const StandardName &s : StandardNames) {
        if (s.id == standard)
            return s.name;
    }
    return {};
}

std::string standardNameList()
{
    std::string list;
    for (const StandardName &s : StandardNames) {
        if (!list.empty())
            list += ", ";
        list += s.name;
    }
    return list;
}

core::StandardId stationStandard(const model::StationSettings &station)
{
    // The window's own reading: the first indicator set (ARPANSA, CEU, FCC, the stepped limit)
    // with its edition, or Safety Code 6.
    return engine::standardInForce(station).value_or(core::StandardId::Variable);
}

std::string standardEdition(core::StandardId standard)
{
    switch (standard) {
    case core::StandardId::Arpansa2002:
        return "ARPANSA RPS 3 (2002), superseded: replaced by ARPANSA RPS S-1 (2021)";
    case core::StandardId::Icnirp1998Ceu:
        return "ICNIRP 1998 as in EU recommendation 1999/519/EC";
    case core::StandardId::Fcc:
        return "FCC 47 CFR 1.1310 (1996)";
    case core::StandardId::Variable:
        return "user-stepped limit";
    case core::StandardId::Icnirp2020:
        return "ICNIRP guidelines 2020, Health Physics 118(5):483–524";
    case core::StandardId::ArpansaRpsS1:
        return "ARPANSA RPS S-1 (2021), the ICNIRP 2020 reference levels";
    case core::StandardId::SafetyCode6:
        return "Health Canada Safety Code 6 (2015)";
    }
    return {};
}

std::string standardShortName(core::StandardId standard)
{
    switch (standard) {
    case core::StandardId::Arpansa2002:
        return "ARPANSA RPS 3 (2002), superseded";
    case core::StandardId::Icnirp1998Ceu:
        return "ICNIRP 1998 (EU 1999/519/EC)";
    case core::StandardId::Fcc:
        return "FCC 47 CFR 1.1310";
    case core::StandardId::Variable:
        return "user-stepped limit";
    case core::StandardId::Icnirp2020:
        return "ICNIRP 2020";
    case core::StandardId::ArpansaRpsS1:
        return "ARPANSA RPS S-1 (2021)";
    case core::StandardId::SafetyCode6:
        return "Safety Code 6 (2015)";
    }
    return {};
}

model::StationSettings underStandard(model::StationSettings station, core::StandardId standard)
{
    // A station already under the standard comes back untouched, its instantaneous option
    // included.
    if (!isWindowStandard(standard) || stationStandard(station) == standard)
        return station;
    // The standard is one of these four here, so exactly one indicator ends up true: for Fcc,
    // StandardFcc is set and the other three are cleared. Stored figures such as RadiationLimitWm2
    // are not recalculated.
    station.StandardArpansa = standard == core::StandardId::Arpansa2002;
    station.StandardCeu = standard == core::StandardId::Icnirp1998Ceu;
    station.StandardFcc = standard == core::StandardId::Fcc;
    station.StandardVariable = standard == core::StandardId::Variable;
    if (!station.StandardArpansa)
        station.InstantaneousSelected = false;
    return station;
}

} // namespace report
