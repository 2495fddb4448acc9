// The standard a loaded record leaves chosen: exactly one of the four flags, or none under
// Safety Code 6, and an edition only with the standard it belongs to.

#include <gtest/gtest.h>

#include "model/standardedition.h"
#include "model/stationload.h"

namespace
{

using model::StandardEdition;

// Each row starts from a fresh StationSettings, puts in the four flags and the edition code as a
// record would leave them, settles them once and compares the result. The rows pair each rule with
// its exception: ArpansaRpsS1 stays beside the ARPANSA flag but falls back to AsFlags beside CEU.
TEST(StationLoad, TheStandardIsOneFlagOrSafetyCode6)
{
    struct Case {
        const char *name;
        bool ceu, arpansa, fcc, variable;
        StandardEdition edition;
        bool wantCeu, wantArpansa, wantFcc;
        StandardEdition wantEdition;
    };
    // Two rows enter with no flag at all, and only the edition tells them apart: AsFlags must come
    // out with ARPANSA set, SafetyCode6 with all flags still clear.
    const Case cases[] = {
        { "no flag: ARPANSA", false, false, false, false, StandardEdition::AsFlags, false, true,
            false, StandardEdition::AsFlags },
        { "Safety Code 6 keeps no flag", false, false, false, false, StandardEdition::SafetyCode6,
            false, false, false, StandardEdition::SafetyCode6 },
        { "a flag beside Safety Code 6 wins", false, false, true, false,
            StandardEdition::SafetyCode6, false, false, true, StandardEdition::AsFlags },
        { "RPS S-1 under ARPANSA", false, true, false, false, StandardEdition::ArpansaRpsS1, false,
            true, false, StandardEdition::ArpansaRpsS1 },
        { "RPS S-1 under CEU is dropped", true, false, false, false, StandardEdition::ArpansaRpsS1,
            true, false, false, StandardEdition::AsFlags },
        { "ICNIRP 2020 under CEU", true, false, false, false, StandardEdition::Icnirp2020, true,
            false, false, StandardEdition::Icnirp2020 },
        { "ICNIRP 2020, CEU and ARPANSA: ARPANSA, 1998 dropped", true, true, false, false,
            StandardEdition::Icnirp2020, false, true, false, StandardEdition::AsFlags },
        { "an unknown code", false, true, false, false, static_cast<StandardEdition>(7), false,
            true, false, StandardEdition::AsFlags },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::StationSettings s;
        s.StandardCeu = c.ceu;
        s.StandardArpansa = c.arpansa;
        s.StandardFcc = c.fcc;
        s.StandardVariable = c.variable;
        // The settings keep the edition as a plain int32, so a number that matches no enumerator
        // can be stored. The last row uses 7: the ARPANSA flag must survive and the edition must
        // fall back to AsFlags.
        s.StandardEdition = static_cast<std::int32_t>(c.edition);
        model::settleLoadedChoices(s);
        EXPECT_EQ(s.StandardCeu, c.wantCeu);
        EXPECT_EQ(s.StandardArpansa, c.wantArpansa);
        EXPECT_EQ(s.StandardFcc, c.wantFcc);
        // No row expects the variable limit after settling, so it needs no want column.
        EXPECT_FALSE(s.StandardVariable);
        EXPECT_EQ(s.StandardEdition, static_cast<std::int32_t>(c.wantEdition));
    }
}

} // namespace
