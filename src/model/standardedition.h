#pragma once

// Which edition of an exposure standard the station is worked out under, as
// StationSettings::StandardEdition holds it. The four standard flags still say
// which indicator is chosen; the edition refines the ARPANSA and CEU choices
// and names Safety Code 6, which has no flag of its own.

#include <cstdint>

namespace model
{

enum class StandardEdition : std::int32_t {
    // The four standards as they have always been worked out: ARPANSA RPS 3
    // (2002), ICNIRP 1998 as in EU 1999/519/EC for CEU, FCC, the variable limit.
    AsFlags = 0,
    // Under the ARPANSA flag: ARPANSA RPS S-1 (2021).
    ArpansaRpsS1 = 1,
    // Under the CEU flag: the ICNIRP 2020 guidelines.
    Icnirp2020 = 2,
    // With none of the four flags set: Health Canada Safety Code 6 (2015).
    SafetyCode6 = 3,
};

} // namespace model
