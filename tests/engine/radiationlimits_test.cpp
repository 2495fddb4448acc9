// Reference levels by standard, category and frequency. Expected values are
// worked by hand from the exposure guideline tables (ARPANSA RPS3 time-averaged
// and 1 µs RMS levels; FCC 47 CFR 1.1310 in mW/cm² × 10), not from the code.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "fakewindow.h"

namespace {

using engine::Control;

// Local to this file and separate from engine::Standard. None stands for settings in which no
// standard flag is set.
enum class Standard { Arpansa, Ceu, Fcc, Variable, None };

struct Selection {
    Standard standard;
    bool generalPublic;
    bool instantaneous;
};

// The two flags are generalPublic and then instantaneous. Both are plain bools, so a swapped pair
// would compile and test the wrong table.
constexpr Selection ArpansaPublic{Standard::Arpansa, true, false};
constexpr Selection ArpansaControlled{Standard::Arpansa, false, false};
constexpr Selection ArpansaPublicInst{Standard::Arpansa, true, true};
constexpr Selection ArpansaControlledInst{Standard::Arpansa, false, true};
constexpr Selection CeuPublic{Standard::Ceu, true, false};
constexpr Selection CeuControlled{Standard::Ceu, false, false};
constexpr Selection FccPublic{Standard::Fcc, true, false};
constexpr Selection FccControlled{Standard::Fcc, false, false};

// Writes all four standard flags on each call, so at most one is true and None clears them all.
// Nothing is recalculated here; the caller has to run UpdateRadiationLimits afterwards.
void select(model::StationSettings &s, Selection sel, long double frequencyMHz)
{
    s.StandardArpansa = sel.standard == Standard::Arpansa;
    s.StandardCeu = sel.standard == Standard::Ceu;
    s.StandardFcc = sel.standard == Standard::Fcc;
    s.StandardVariable = sel.standard == Standard::Variable;
    s.IsGeneralPublic = sel.generalPublic;
    s.InstantaneousSelected = sel.instantaneous;
    s.FrequencyMHz = frequencyMHz;
}

// The tolerance is relative, 1e-8 of the expected value, because the levels run from about 0.07 to
// 50000 and no single absolute tolerance would suit both ends. An expected value of zero would
// demand an exact match.
void expectRelative(long double actual, double expected, const char *what)
{
    EXPECT_NEAR(static_cast<double>(actual), expected, std::fabs(expected) * 1e-8) << what;
}

TEST(RadiationLimits, LevelsByStandardCategoryAndFrequency)
{
    struct Case {
        const char *name;
        Selection selection;
        long double frequencyMHz;
        // In W/m². The FCC formulas give mW/cm², so their results are multiplied by 10: 900/14² =
        // 4.592 mW/cm² becomes 45.92 W/m².
        double densityWm2;
        double eFieldVm;
        double hFieldAm;
        const char *eLabel;
        const char *hLabel;
    };
    // Many rows sit on a limit or use a formula that can be checked by hand. At 1296 MHz the
    // public density is 1296/200 = 6.48 W/m². At exactly 400 MHz H is 0.0728 and not the 0.0729 of
    // the row below, so a boundary belongs to the upper row. At 3.5 MHz the density is the smaller
    // of E²/377 = 5.71 and 377·H² = 16.36. For the FCC public at 1.34 MHz, 180/1.34² × 10 =
    // 1002.45 W/m², and E = √(377·S) = 614.76 V/m.
    const Case cases[] = {
        // General public, time-averaged.
        {"2 m band", ArpansaPublic, 145.0L, 2.0, 27.4, 0.0729, "E= 27.40 V/m", "H= 0.0729 A/m"},
        {"23 cm band: f/200", ArpansaPublic, 1296.0L, 6.48, 49.32, 0.13104, "E= 49.32 V/m",
         "H= 0.1310 A/m"},
        {"400 MHz opens the f/200 row", ArpansaPublic, 400.0L, 2.0, 27.4, 0.0728, "E= 27.40 V/m",
         "H= 0.0728 A/m"},
        {"2000 MHz opens the last row", ArpansaPublic, 2000.0L, 10.0, 61.4, 0.163,
         "E= 61.40 V/m", "H= 0.1630 A/m"},
        {"3.5 MHz: E²/377 is the smaller", ArpansaPublic, 3.5L, 5.709920424, 46.3965516,
         0.2082857143, "E= 46.40 V/m", "H= 0.2083 A/m"},
        {"0.12 MHz first row", ArpansaPublic, 0.12L, 19.98472149, 86.8, 4.86, "E= 86.80 V/m",
         "H= 4.8600 A/m"},
        {"0.5 MHz: H = 0.729/f", ArpansaPublic, 0.5L, 19.98472149, 86.8, 1.458, "E= 86.80 V/m",
         "H= 1.4580 A/m"},
        {"CEU shares the public table", CeuPublic, 1296.0L, 6.48, 49.32, 0.13104, "E= 49.32 V/m",
         "H= 0.1310 A/m"},
        // Controlled, time-averaged.
        {"controlled 3.5 MHz: E = 614/f", ArpansaControlled, 3.5L, 81.63178693, 175.4285714,
         0.4657142857, "E= 175.40 V/m", "H= 0.4657 A/m"},
        {"controlled 0.5 MHz", ArpansaControlled, 0.5L, 999.9893899, 614.0, 3.26,
         "E= 614.00 V/m", "H= 3.2600 A/m"},
        {"controlled 2 m band", ArpansaControlled, 145.0L, 10.0, 61.4, 0.163, "E= 61.40 V/m",
         "H= 0.1630 A/m"},
        {"controlled 23 cm band: f/40", ArpansaControlled, 1296.0L, 32.4, 110.52, 0.29304,
         "E= 110.50 V/m", "H= 0.2930 A/m"},
        {"controlled 10 GHz", ArpansaControlled, 10000.0L, 50.0, 137.0, 0.364, "E= 137.00 V/m",
         "H= 0.3640 A/m"},
        {"CEU shares the controlled table", CeuControlled, 3.5L, 81.63178693, 175.4285714,
         0.4657142857, "E= 175.40 V/m", "H= 0.4657 A/m"},
        // Instantaneous (1 µs RMS), general public: E rises as f^0.25 over 1–10 MHz.
        {"instantaneous 0.05 MHz", ArpansaPublicInst, 0.05L, 19.98472149, 86.8, 4.86,
         "E= 86.80 V/m", "H= 4.8600 A/m"},
        {"instantaneous 0.12 MHz: 488·f^0.75", ArpansaPublicInst, 0.12L, 26.25851507,
         99.49603098, 4.86, "E= 99.50 V/m", "H= 4.8600 A/m"},
        {"instantaneous 0.5 MHz: 3.47/f^0.178", ArpansaPublicInst, 0.5L, 223.333206,
         290.1665361, 3.925661186, "E= 290.20 V/m", "H= 3.9260 A/m"},
        {"instantaneous 5 MHz: 488·f^0.25", ArpansaPublicInst, 5.0L, 1412.483216, 729.7302052,
         2.605630409, "E= 729.70 V/m", "H= 2.6060 A/m"},
        {"instantaneous 2 m band", ArpansaPublicInst, 145.0L, 2000.0, 868.0, 2.3,
         "E= 868.00 V/m", "H= 2.3000 A/m"},
        {"instantaneous 23 cm band: 5·f", ArpansaPublicInst, 1296.0L, 6480.0, 1562.4, 4.14,
         "E= 1562.00 V/m", "H= 4.1400 A/m"},
        // Instantaneous, controlled: E falls as f^-0.25 over 1–10 MHz.
        {"controlled instantaneous 0.05 MHz", ArpansaControlledInst, 0.05L, 999.9893899, 614.0,
         25.0, "E= 614.00 V/m", "H= 25.0000 A/m"},
        {"controlled instantaneous 0.07 MHz: 1.63/f", ArpansaControlledInst, 0.07L, 999.9893899,
         614.0, 23.28571429, "E= 614.00 V/m", "H= 23.2900 A/m"},
        {"controlled instantaneous 0.5 MHz", ArpansaControlledInst, 0.5L, 11175.1981,
         2052.57148, 10.89313717, "E= 2053.00 V/m", "H= 10.8900 A/m"},
        {"controlled instantaneous 5 MHz: 3452/f^0.25", ArpansaControlledInst, 5.0L,
         14135.63172, 2308.491533, 6.125661194, "E= 2308.00 V/m", "H= 6.1260 A/m"},
        {"controlled instantaneous 10 GHz", ArpansaControlledInst, 10000.0L, 50000.0, 4340.0,
         11.5, "E= 4340.00 V/m", "H= 11.5000 A/m"},
        // FCC general population: E and H follow from S.
        {"FCC public 0.5 MHz", FccPublic, 0.5L, 1000.0, 614.0032573, 1.628655855,
         "E= 614.00 V/m", "H= 1.6290 A/m"},
        {"FCC public exactly 1.34 MHz: 180/f²", FccPublic, 1.34L, 1002.450434, 614.7550844,
         1.630650091, "E= 614.80 V/m", "H= 1.6310 A/m"},
        {"FCC public 2 m band: 2 W/m² without the factor 10", FccPublic, 145.0L, 2.0,
         27.45906044, 0.07283570407, "E= 27.46 V/m", "H= 0.0728 A/m"},
        {"FCC public 70 cm band: f/1500", FccPublic, 432.0L, 2.88, 32.95087252, 0.08740284489,
         "E= 32.95 V/m", "H= 0.0874 A/m"},
        {"FCC public 10 GHz", FccPublic, 10000.0L, 10.0, 61.40032573, 0.1628655855,
         "E= 61.40 V/m", "H= 0.1629 A/m"},
        // FCC occupational.
        {"FCC controlled 2 MHz", FccControlled, 2.0L, 1000.0, 614.0, 1.63, "E= 614.00 V/m",
         "H= 1.6300 A/m"},
        {"FCC controlled 14 MHz: 900/f²", FccControlled, 14.0L, 45.91836735, 131.5714286,
         0.3492857143, "E= 131.60 V/m", "H= 0.3493 A/m"},
        {"FCC controlled 2 m band", FccControlled, 145.0L, 10.0, 61.4, 0.163, "E= 61.40 V/m",
         "H= 0.1630 A/m"},
        {"FCC controlled 70 cm band: f/300", FccControlled, 432.0L, 14.4, 73.68039088,
         0.1954387026, "E= 73.68 V/m", "H= 0.1954 A/m"},
        {"FCC controlled 2400 MHz", FccControlled, 2400.0L, 50.0, 137.2953022, 0.3641785204,
         "E= 137.30 V/m", "H= 0.3642 A/m"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::StationSettings s;
        enginetest::FakeWindow w;
        engine::Engine e(s, w);
        // The selection is made after the engine was built, so the update has to read the current
        // settings and not values taken at construction.
        select(s, c.selection, c.frequencyMHz);

        e.UpdateRadiationLimits();

        // The short texts name the level that failed, since all three checks share the source line
        // inside expectRelative.
        expectRelative(s.RadiationLimitWm2, c.densityWm2, "S");
        expectRelative(s.LimitEFieldVm, c.eFieldVm, "E");
        expectRelative(s.LimitHFieldAm, c.hFieldAm, "H");
        EXPECT_EQ(w.caption(Control::Label60), c.eLabel);
        EXPECT_EQ(w.caption(Control::Label61), c.hLabel);
    }
}

// When no table row applies, the stored levels must survive the update, yet both labels are still
// written from them. A caller therefore cannot tell from the levels alone that nothing was found.
TEST(RadiationLimits, NoApplicableRowKeepsLevelsAndRewritesLabels)
{
    struct Case {
        const char *name;
        Selection selection;
        long double frequencyMHz;
    };
    // Covers frequencies under the lowest row, standards without a table for the chosen switch,
    // and odd input. Comparisons with NaN are false, so NaN falls into no frequency range. 0.099
    // MHz lies just under the 0.1 MHz start of the time-averaged table.
    const Case cases[] = {
        {"FCC below 300 kHz", FccPublic, 0.2L},
        {"FCC controlled below 300 kHz", FccControlled, 0.2L},
        {"time-averaged below 0.1 MHz", ArpansaPublic, 0.05L},
        {"CEU controlled below 0.1 MHz", CeuControlled, 0.099L},
        {"instantaneous below 3 kHz", ArpansaPublicInst, 0.002L},
        {"controlled instantaneous below 3 kHz", ArpansaControlledInst, 0.002L},
        {"CEU has no instantaneous table", Selection{Standard::Ceu, true, true}, 145.0L},
        {"FCC has no instantaneous table", Selection{Standard::Fcc, false, true}, 145.0L},
        {"variable limit", Selection{Standard::Variable, true, false}, 145.0L},
        {"no standard", Selection{Standard::None, true, false}, 145.0L},
        {"NaN frequency", ArpansaPublic, std::nanl("")},
        {"negative frequency", FccControlled, -14.0L},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::StationSettings s;
        enginetest::FakeWindow w;
        engine::Engine e(s, w);
        select(s, c.selection, c.frequencyMHz);
        // Distinct values that none of the table rows tested above expects, set before the update
        // so that an overwritten level is noticed.
        s.RadiationLimitWm2 = 7.5L;
        s.LimitEFieldVm = 12.3L;
        s.LimitHFieldAm = 0.0456L;

        e.UpdateRadiationLimits();

        // Exact comparison is right here: the values must be left as they are, not computed again
        // to something close.
        EXPECT_EQ(s.RadiationLimitWm2, 7.5L);
        EXPECT_EQ(s.LimitEFieldVm, 12.3L);
        EXPECT_EQ(s.LimitHFieldAm, 0.0456L);
        // Built from the kept levels: 12.3 is filled up to two decimals and 0.0456 already has its
        // four. A new window was never given these texts, so the update must have written them.
        EXPECT_EQ(w.caption(Control::Label60), "E= 12.30 V/m");
        EXPECT_EQ(w.caption(Control::Label61), "H= 0.0456 A/m");
    }
}

TEST(RadiationLimits, LabelsFollowTheWindowSeparators)
{
    model::StationSettings s;
    enginetest::FakeWindow w;
    // The first separator is the decimal one. The second does not show, because neither label
    // reaches a thousand.
    engine::Engine e(s, w, engine::NumberSeparators{",", "."});
    select(s, FccControlled, 14.0L);

    e.UpdateRadiationLimits();

    // 1842/14 = 131.571… is rounded to four digits and filled up as usual; nothing but the decimal
    // sign differs from the same case with the default separators.
    EXPECT_EQ(w.caption(Control::Label60), "E= 131,60 V/m");
    EXPECT_EQ(w.caption(Control::Label61), "H= 0,3493 A/m");
}

} // namespace
