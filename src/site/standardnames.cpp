/*
 * Translates between core::StandardId and its texts by a linear search of one constant table, so
 * an id with a row there survives the trip through standardName and back through standardFromName.
 * An id without a row gets a fixed fallback text, while an unknown name gives nothing. The
 * returned views point at string literals and stay valid for the whole run.
 */
#include "site/standardnames.h"

#include <array>

namespace site
{

namespace
{

    struct NamedStandard {
        core::StandardId id;
        std::string_view name;
        std::string_view title;
    };

    constexpr std::array<NamedStandard, 6> Standards = { {
        { core::StandardId::Arpansa2002, "arpansa-rps3", "ARPANSA RPS 3 (2002)" },
        { core::StandardId::ArpansaRpsS1, "arpansa-rps-s1", "ARPANSA RPS S-1 (2021)" },
        { core::StandardId::Icnirp1998Ceu, "icnirp-1998", "ICNIRP 1998 (EU 1999/519/EC)" },
        { core::StandardId::Icnirp2020, "icnirp-2020", "ICNIRP 2020" },
        { core::StandardId::Fcc, "fcc", "FCC 47 CFR 1.1310" },
        { core::StandardId::SafetyCode6, "sc6", "Health Canada Safety Code 6 (2015)" },
    } };

} // namespace

std::optional<core::StandardId> standardFromName(std::string_view name)
{
    for (const NamedStandard &s : Standards)
        if (s.name == name)
            return s.id;
    return std::nullopt;
}

std::string_view standardName(core::StandardId standard)
{
    for (const NamedStandard &s : Standards)
        if (s.id == standard)
            return s.name;
    // Not a row of the table, so standardFromName does not read this text back.
    return "variable";
}

std::string_view standardTitle(core::StandardId standard)
{
    for (const NamedStandard &s : Standards)
        if (s.id == standard)
            return s.title;
    return "a limit set by hand";
}

std::string_view standardNameList()
{
    // Written out separately from Standards: a row added or renamed there must be repeated here.
    return "arpansa-rps3, arpansa-rps-s1, icnirp-1998, icnirp-2020, fcc, sc6";
}

} // namespace site
