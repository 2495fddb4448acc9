// The standards worked out by the exposure checks in the window's calculation: the standard in
// force from the settings, the limit the calculation is given (its exclusion distance must be
// the largest distance over the checks), and the transmit pattern of the Variable averaging.

#include <cmath>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "core/exposurechecks.h"
#include "engine/standardchoice.h"
#include "engine/stationinput.h"
#include "engine/transmissionmodes.h"
#include "model/standardedition.h"
#include "testengine.h"

namespace
{

using core::StandardId;
using engine::Control;
using enginetest::TestEngine;
using model::StandardEdition;

// The settings as the window's clicks leave them for a standard.
void choose(model::StationSettings &s, StandardId standard)
{
    // The four flags are assigned outright, so a standard chosen earlier on the same settings is
    // cleared. At most one ends up true: RPS S-1 shares the ARPANSA flag with the 2002 standard,
    // ICNIRP 2020 shares the CEU flag with the 1998 one, and Safety Code 6 sets no flag at all.
    s.StandardArpansa = standard == StandardId::Arpansa2002 || standard == StandardId::ArpansaRpsS1;
    s.StandardCeu = standard == StandardId::Icnirp1998Ceu || standard == StandardId::Icnirp2020;
    s.StandardFcc = standard == StandardId::Fcc;
    s.StandardVariable = standard == StandardId::Variable;
    // AsFlags stays for the standards that their flag alone identifies. It has to be written back
    // as well, or an edition left by an earlier choice would remain beside the new flag.
    StandardEdition edition = StandardEdition::AsFlags;
    if (standard == StandardId::ArpansaRpsS1)
        edition = StandardEdition::ArpansaRpsS1;
    else if (standard == StandardId::Icnirp2020)
        edition = StandardEdition::Icnirp2020;
    else if (standard == StandardId::SafetyCode6)
        edition = StandardEdition::SafetyCode6;
    // The settings hold the edition as a plain 32-bit integer, so they can also carry a code that
    // no enumerator has.
    s.StandardEdition = static_cast<std::int32_t>(edition);
}

// Round trip in two directions: settings written by choose() must read back as the same standard,
// and so must the name that standardName() gives. The list is written by hand, so a new standard
// is covered only once it is added here.
TEST(StandardChoice, EveryStandardIsNamedByItsFlagsAndEdition)
{
    for (StandardId standard : { StandardId::Arpansa2002, StandardId::ArpansaRpsS1,
             StandardId::Icnirp1998Ceu, StandardId::Icnirp2020, StandardId::Fcc,
             StandardId::SafetyCode6, StandardId::Variable }) {
        model::StationSettings s;
        choose(s, standard);
        SCOPED_TRACE(std::string(engine::standardName(standard)));
        EXPECT_EQ(engine::standardInForce(s), standard);
        EXPECT_EQ(engine::standardNamed(engine::standardName(standard)), standard);
        // The superseded flag and the word in the title shown to the user are kept in two places;
        // this holds them together.
        EXPECT_EQ(engine::isSuperseded(standard),
            engine::standardTitle(standard).find("superseded") != std::string_view::npos);
    }
    // An unknown name yields no value rather than the nearest standard.
    EXPECT_FALSE(engine::standardNamed("icnirp"));
    EXPECT_FALSE(engine::standardNamed(""));
}

// An edition counts only beside its own flag. Otherwise the flag decides, and Safety Code 6, which
// has no flag, gives way to any that is set: with the FCC flag on, the result is FCC. With no
// flag, an edition that needs one names nothing.
TEST(StandardChoice, AnEditionOutsideItsStandardIsNotInForce)
{
    struct Case {
        const char *name;
        // There is no column for the Variable flag. It keeps its default, and the two cases that
        // expect no standard depend on that default being off.
        bool arpansa, ceu, fcc;
        StandardEdition edition;
        std::optional<StandardId> expected;
    };
    const Case cases[] = {
        { "RPS S-1 under CEU", false, true, false, StandardEdition::ArpansaRpsS1,
            StandardId::Icnirp1998Ceu },
        { "ICNIRP 2020 under ARPANSA", true, false, false, StandardEdition::Icnirp2020,
            StandardId::Arpansa2002 },
        { "Safety Code 6 beside a flag", false, false, true, StandardEdition::SafetyCode6,
            StandardId::Fcc },
        { "no flag, no edition", false, false, false, StandardEdition::AsFlags, std::nullopt },
        { "no flag, an edition of ARPANSA", false, false, false, StandardEdition::ArpansaRpsS1,
            std::nullopt },
        { "an unknown code", true, false, false, static_cast<StandardEdition>(99),
            StandardId::Arpansa2002 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::StationSettings s;
        s.StandardArpansa = c.arpansa;
        s.StandardCeu = c.ceu;
        s.StandardFcc = c.fcc;
        s.StandardEdition = static_cast<std::int32_t>(c.edition);
        EXPECT_EQ(engine::standardInForce(s), c.expected);
    }
}

// The calculation is given one limit; the exclusion distance it finds must be the largest of
// the check distances for every standard, category and pattern, whatever the antenna.
TEST(StandardChoice, TheWindowsExclusionIsTheLargestCheckDistance)
{
    struct Station {
        const char *name;
        model::StationSettings settings;
    };
    model::StationSettings at36 = enginetest::lowGainStation();
    at36.FrequencyMHz = 3.6L;
    at36.TransmitterPowerW = 100.0L;
    model::StationSettings yagi432 = enginetest::yagiStation();
    yagi432.FrequencyMHz = 432.0L;
    // The three factors are set by hand to agree with each other: 0.4 × 100 / 100 = 0.4. The pass
    // without a transmit pattern starts from these values.
    model::StationSettings cw = enginetest::lowGainStation();
    cw.ModeFormFactor = 0.4L;
    cw.AveragePeriodPercent = 100.0L;
    cw.OverallTransmissionFactor = 0.4L;
    const Station stations[] = {
        { "dipole at 14.2 MHz", enginetest::lowGainStation() },
        { "dipole at 3.6 MHz, 100 W", at36 },
        { "CW dipole", cw },
        { "Yagi stack at 144 MHz", enginetest::yagiStation() },
        { "Yagi stack at 432 MHz", yagi432 },
    };
    struct Pattern {
        long double on, off;
    };
    // Five stations, three standards, two categories and four patterns make 120 runs, hence the
    // long trace text that tells a failing one apart.
    for (const Station &station : stations) {
        for (StandardId standard :
            { StandardId::Icnirp2020, StandardId::ArpansaRpsS1, StandardId::SafetyCode6 }) {
            for (bool generalPublic : { true, false }) {
                // 0/0 stands for no pattern. 7/7 fills a six-minute window completely but only 16
                // minutes of a thirty-minute one (7 + 7 + 2), so the length of the averaging
                // window matters. 0.25/1.75 is 15 seconds in every two minutes.
                for (Pattern p : { Pattern { 0, 0 }, Pattern { 2, 2 }, Pattern { 7, 7 },
                         Pattern { 0.25L, 1.75L } }) {
                    SCOPED_TRACE(std::string(station.name) + ", "
                        + std::string(engine::standardName(standard))
                        + (generalPublic ? ", public, " : ", occupational, ")
                        + std::to_string(static_cast<double>(p.on)) + " on");
                    // A new engine for each combination keeps the limit and distance of one run
                    // from reaching the next.
                    TestEngine t(station.settings);
                    choose(t.s, standard);
                    t.s.IsGeneralPublic = generalPublic;
                    t.s.TransmitMinutesOn = p.on;
                    t.s.TransmitMinutesOff = p.off;
                    // This derives the averaging share and the overall factor from the minutes, so
                    // it belongs after the minutes are set and before the recalculation that uses
                    // them.
                    engine::applyTransmitPattern(t.s);
                    t.recalculate();
                    // The expected result comes straight from the core checks, fed with the
                    // settings as the run left them.
                    const core::StationChecks checks = core::evaluateChecks(standard,
                        generalPublic ? core::Category::GeneralPublic
                                      : core::Category::Occupational,
                        engine::checksInput(t.s, engine::stationFigures(t.s)));
                    // A fatal assertion, because the binding index below is read only for a result
                    // whose status is Ok.
                    ASSERT_EQ(checks.status, core::StationStatus::Ok);
                    // The tolerance is relative: at 10 m it allows 1e-11 m.
                    EXPECT_NEAR(static_cast<double>(t.s.ExclusionDistanceM),
                        static_cast<double>(checks.exclusionDistanceM),
                        1e-12 * static_cast<double>(checks.exclusionDistanceM));
                    // The settings keep the binding check's own levels.
                    const core::CheckResult &binding = checks.checks[checks.bindingIndex];
                    EXPECT_NEAR(static_cast<double>(t.s.RadiationLimitWm2),
                        static_cast<double>(binding.limit.levels.bindingDensityWm2), 1e-12);
                }
            }
        }
    }
}

// Under the four standards of old the new lines stay hidden; only the standard in force is named.
TEST(StandardChoice, TheOldStandardsShowOnlyTheirName)
{
    TestEngine t(enginetest::lowGainStation());
    t.s.StandardArpansa = true;
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::StandardInForceLabel), "ARPANSA RPS 3 (2002), superseded");
    EXPECT_FALSE(t.w.isVisible(Control::BindingCheckLabel));
    EXPECT_FALSE(t.w.isVisible(Control::NearFieldNote));
    // The same engine is kept on purpose: lines hidden by the previous run must come back when the
    // standard changes.
    choose(t.s, StandardId::Icnirp2020);
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::BindingCheckLabel), "Binds: whole body, 30 min, E");
    EXPECT_TRUE(t.w.isVisible(Control::BindingCheckLabel));
    // 400 W of SSB into a dipole at 14.2 MHz: 1.3 m, inside λ/2π = 3.4 m.
    EXPECT_EQ(t.w.caption(Control::NearFieldNote), "Near field: E, H estimate only");
    EXPECT_TRUE(t.w.isVisible(Control::NearFieldNote));
}

TEST(TransmitPattern, MinutesOnAndOffAreReadFromTheText)
{
    struct Case {
        const char *text;
        std::optional<engine::TransmitMinutes> expected;
    };
    // Accepted are two plain decimals around a single slash, with spaces around them, a comma or a
    // point as decimal mark, and a bare leading or trailing point. The on time must be above zero,
    // while the off time may be zero. Signs, exponents, words and a point without digits are
    // refused.
    const Case cases[] = {
        { "2/2", engine::TransmitMinutes { 2, 2 } },
        { " 0.25 / 0.25 ", engine::TransmitMinutes { 0.25L, 0.25L } },
        { "0,25/0,25", engine::TransmitMinutes { 0.25L, 0.25L } },
        { "7/0", engine::TransmitMinutes { 7, 0 } },
        { ".5/1.", engine::TransmitMinutes { 0.5L, 1 } },
        { "", std::nullopt },
        { "2", std::nullopt },
        { "0/2", std::nullopt },
        { "-1/2", std::nullopt },
        { "2/-1", std::nullopt },
        { "1e3/1", std::nullopt },
        { "2/2/2", std::nullopt },
        { "1..2/2", std::nullopt },
        { "./2", std::nullopt },
        { "2/", std::nullopt },
        { "inf/1", std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = engine::parseTransmitMinutes(c.text);
        // Fatal, so that the expected value is dereferenced below only when it is present too.
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (read) {
            EXPECT_EQ(read->on, c.expected->on);
            EXPECT_EQ(read->off, c.expected->off);
        }
    }
}

// OET-65 Supplement B's time-averaging examples, 6-minute column (the window's averaging group
// is the 6-minute one): 2 on / 2 off 4/6, 5 on / 5 off 5/6, 15 s every 2 minutes 0.125.
TEST(TransmitPattern, TheVariableShareIsTheWorstSixMinutes)
{
    struct Case {
        const char *name;
        long double on, off, formFactor, percent;
    };
    // The worst window starts with a transmission. For 2/2 it holds 2 on, 2 off, 2 on, so 4 of 6
    // minutes. For 5/5 it holds 5 on and 1 off. For 7/7 the transmission outlasts the window. For
    // 0.25/1.75 three cycles fit, giving 0.75 of 6 minutes, or 12.5 percent.
    const Case cases[] = {
        { "SSB 2 on / 2 off", 2, 2, 0.2L, 400.0L / 6.0L },
        { "SSB 7 on / 7 off", 7, 7, 0.2L, 100.0L },
        { "CW 15 s every 2 minutes", 0.25L, 1.75L, 0.4L, 12.5L },
        { "FM 5 on / 5 off", 5, 5, 1.0L, 500.0L / 6.0L },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::StationSettings s;
        s.ModeFormFactor = c.formFactor;
        s.AveragePeriodPercent = 100.0L;
        s.TransmitMinutesOn = c.on;
        s.TransmitMinutesOff = c.off;
        engine::applyTransmitPattern(s);
        EXPECT_NEAR(
            static_cast<double>(s.AveragePeriodPercent), static_cast<double>(c.percent), 1e-12);
        // The overall factor must follow the new share: for the CW case 12.5 × 0.4 / 100 = 0.05.
        EXPECT_NEAR(static_cast<double>(s.OverallTransmissionFactor),
            static_cast<double>(c.percent * c.formFactor / 100.0L), 1e-12);
    }
    // Without a pattern the share stays the stepper's.
    model::StationSettings s;
    // The minutes keep their defaults, which have to mean no pattern for the 37 percent to
    // survive.
    s.AveragePeriodPercent = 37.0L;
    engine::applyTransmitPattern(s);
    EXPECT_EQ(s.AveragePeriodPercent, 37.0L);
}

} // namespace
