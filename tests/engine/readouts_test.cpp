// The station's read-outs as the window shows them: power chain, dish, Yagi array, low-gain
// antenna, limit fields and exclusion zone, in metric and imperial units.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/present/presenters.h"
#include "testengine.h"

namespace
{

using engine::Control;
using engine::NamedColor;
using enginetest::FakeWindow;
using enginetest::TestEngine;

// The average power is the rated power less the feed loss, times the transmission factor and the
// ground reflection factor: 1500 W × 10^(-1 / 10) × 0.2 = 238.3 W, and × 2.56 = 610 W.
TEST(PowerReadouts, FollowRatedPowerLossAndFactors)
{
    struct Case {
        const char *name;
        long double powerW;
        long double factor;
        bool groundReflection;
        const char *rated;
        const char *ratedDbw;
        const char *average;
        const char *averageDbw;
    };
    // The rated power decides the decimals of both read-outs. From 10 W on there are none, so an
    // average of 7.94 W reads "8 Watts", while 5.56 W from a rated 7 W keeps its decimal. Zero
    // power has no logarithm, so its dBW text is a plain 0.00, whether the rated power or only the
    // factor is zero.
    const Case cases[] = {
        { "1500 W, 1 dB, SSB", 1500.0L, 0.2L, false, "1500 Watts", "31.76 dBW", "238 Watts",
            "23.77 dBW" },
        { "ground reflection x2.56", 1500.0L, 0.2L, true, "1500 Watts", "31.76 dBW", "610 Watts",
            "27.85 dBW" },
        { "5 W keeps one decimal", 5.0L, 0.2L, false, "5.0 Watts", "6.99 dBW", "0.8 Watts",
            "-1.00 dBW" },
        { "7 W", 7.0L, 1.0L, false, "7.0 Watts", "8.45 dBW", "5.6 Watts", "7.45 dBW" },
        { "exactly 10 W drops the decimal", 10.0L, 1.0L, false, "10 Watts", "10.00 dBW", "8 Watts",
            "9.00 dBW" },
        { "no power", 0.0L, 0.2L, false, "0.0 Watts", "0.00 dBW", "0.0 Watts", "0.00 dBW" },
        { "no mode chosen yet", 1500.0L, 0.0L, false, "1500 Watts", "31.76 dBW", "0 Watts",
            "0.00 dBW" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        t.s.TransmitterPowerW = c.powerW;
        t.s.OverallTransmissionFactor = c.factor;
        t.s.UseGroundReflection = c.groundReflection;
        // The switch and the factor are separate fields of the state. The test sets both so that
        // they agree, with a factor of 1 when there is no reflection.
        t.s.GroundReflectionFactor = c.groundReflection ? 2.56L : 1.0L;
        t.recalculate();
        EXPECT_EQ(t.w.caption(Control::RatedPowerReadout), c.rated);
        // The main read-outs and their Page counterparts must show the same text, so each expected
        // value is checked twice.
        EXPECT_EQ(t.w.caption(Control::PagePowerReadout), c.rated);
        EXPECT_EQ(t.w.caption(Control::RatedPowerDbwReadout), c.ratedDbw);
        EXPECT_EQ(t.w.caption(Control::PagePowerDbwReadout), c.ratedDbw);
        EXPECT_EQ(t.w.caption(Control::AveragePowerReadout), c.average);
        EXPECT_EQ(t.w.caption(Control::PageAveragePowerReadout), c.average);
        EXPECT_EQ(t.w.caption(Control::AveragePowerDbwReadout), c.averageDbw);
        EXPECT_EQ(t.w.caption(Control::PageAveragePowerDbwReadout), c.averageDbw);
    }
}

TEST(PowerReadouts, EirpLossAndModeOfTheFirstScreen)
{
    // No field is changed before the calculation, so these texts pin down the station that the
    // fixture starts with. The EIRP is the average power times the dish's linear gain: 238.298 W ×
    // 1015.86 = 242,078 W.
    TestEngine t;
    t.recalculate();
    const std::vector<std::pair<Control, std::string>> captions = {
        { Control::AverageEirpReadout, "242,078.3 Watts" },
        { Control::PageAverageEirpReadout, "242,078.3 Watts" },
        { Control::TransmissionLossReadout, "1.0 dB" },
        { Control::PageLossReadout, "1.0 dB" },
        { Control::FormFactorReadout, "20 %" },
        { Control::OverallFactorReadout, "20.0 %" },
        { Control::AveragePeriodReadout, "100.0 %" },
        { Control::FrequencyReadout, "432.000 MHz" },
        { Control::AntennaHeightReadout, "0.0 m" },
    };
    for (const auto &[control, text] : captions)
        EXPECT_EQ(t.w.caption(control), text) << engine::controlName(control);

    // The HF range takes the HF loss; the aperture page always shows the VHF-SHF one.
    TestEngine hf(enginetest::lowGainStation());
    hf.recalculate();
    EXPECT_EQ(hf.w.caption(Control::TransmissionLossReadout), "0.5 dB");
    EXPECT_EQ(hf.w.caption(Control::PageLossReadout), "1.0 dB");
}

TEST(DishReadouts, ByUnitAndBand)
{
    struct Case {
        const char *name;
        bool metric;
        long double frequencyMHz;
        long double diameterCm;
        std::vector<std::pair<Control, std::string>> captions;
    };
    // The figures follow from the wavelength 300 / f in metres. At 432 MHz that is 0.6944 m, so
    // the gain is 0.55 × (π × 9.5 / 0.6944)² = 1015.9 or 30.07 dBi, and the beam width is 70 ×
    // 0.6944 / 9.5 = 5.12°. Values in dBd are 2.15 lower than in dBi.
    const Case cases[] = {
        { "first screen", true, 432.0L, 950.0L,
            { { Control::DishGainDbiReadout, "30.07 dBi" },
                { Control::PageDishGainDbiReadout, "30.07 dBi" },
                { Control::DishGainDbdReadout, "27.92 dBd" },
                { Control::PageDishGainDbdReadout, "27.92 dBd" },
                { Control::DishBeamWidthReadout, "5.12°" },
                { Control::DishDiameterReadout, "9.50 m" },
                { Control::PageDishDiameterReadout, "9.50 m" },
                { Control::DishEfficiencyReadout, "55" },
                { Control::DishLinearGainReadout, "1015.9" },
                { Control::FarFieldBoundaryReadout, "259.92 Metres" },
                { Control::FarFieldDensityReadout, "0.2851 W/sq m" } } },
        // Feet as cm / 12 × 0.3937.
        { "imperial", false, 432.0L, 950.0L,
            { { Control::DishDiameterReadout, "31.17 ft" },
                { Control::FarFieldBoundaryReadout, "852.54 Feet" } } },
        { "1 m at 10 GHz", true, 10368.0L, 100.0L,
            { { Control::DishGainDbiReadout, "38.12 dBi" },
                { Control::DishGainDbdReadout, "35.97 dBd" },
                { Control::DishBeamWidthReadout, "2.03°" } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        t.s.IsMetric = c.metric;
        t.s.FrequencyMHz = c.frequencyMHz;
        t.s.DishDiameterCm = c.diameterCm;
        t.recalculate();
        for (const auto &[control, text] : c.captions)
            EXPECT_EQ(t.w.caption(control), text) << engine::controlName(control);
        EXPECT_TRUE(t.w.isVisible(Control::FarFieldBoundaryReadout));
        EXPECT_TRUE(t.w.isVisible(Control::FarFieldBoundaryLabel));
    }
}

TEST(DishReadouts, ShownInAnotherFamilyToo)
{
    TestEngine t(enginetest::yagiStation());
    // Marks the caption so that the test can tell "not written" from "written as empty". The dBi
    // gain is still calculated and shown for a Yagi station.
    t.w.at(Control::DishLinearGainReadout).caption = "kept";
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::DishGainDbiReadout), "20.53 dBi");
    // The dish's linear gain and far field belong to its own family.
    EXPECT_EQ(t.w.caption(Control::DishLinearGainReadout), "kept");
    EXPECT_FALSE(t.w.isVisible(Control::FarFieldBoundaryReadout));
    EXPECT_FALSE(t.w.isVisible(Control::FarFieldDensityReadout));
}

TEST(YagiReadouts, StackingTable)
{
    struct Case {
        const char *name;
        int stackRow;
        const char *dbd;
        const char *dbi;
        const char *eBeam;
        const char *hBeam;
        const char *linear;
    };
    // The stack row is an index into a table and not the number of antennas: row 3 stands for four
    // and row 15 for 256. Four antennas add 5.70 dB and 256 add 22.80 dB to the single 16.05 dBd.
    // Six antennas narrow only the E plane, to 8.90°, while the H plane stays at the 10.49° of
    // four, so the two beam widths cannot share one value. The largest gain also checks the
    // grouping of thousands.
    const Case cases[] = {
        { "one antenna", 1, "16.05 dBd", "18.20 dBi", "20.22 °", "20.22 °", "66.1" },
        { "four antennas", 3, "21.75 dBd", "23.90 dBi", "10.49 °", "10.49 °", "245.5" },
        { "six antennas widen the H plane", 4, "23.18 dBd", "25.33 dBi", "8.90 °", "10.49 °",
            "341.2" },
        { "256 antennas", 15, "38.85 dBd", "41.00 dBi", "1.46 °", "1.46 °", "12,589.3" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t(enginetest::yagiStation());
        t.s.YagiStackIndex = c.stackRow;
        t.recalculate();
        EXPECT_EQ(t.w.caption(Control::YagiArrayGainDbdReadout), c.dbd);
        EXPECT_EQ(t.w.caption(Control::YagiArrayGainDbiReadout), c.dbi);
        EXPECT_EQ(t.w.caption(Control::YagiEBeamWidthReadout), c.eBeam);
        EXPECT_EQ(t.w.caption(Control::YagiHBeamWidthReadout), c.hBeam);
        EXPECT_EQ(t.w.caption(Control::YagiLinearGainReadout), c.linear);
    }
}

TEST(YagiReadouts, GainEnteredInDbiAndRowsOutsideTheTable)
{
    TestEngine t(enginetest::yagiStation());
    t.s.YagiStackIndex = 1;
    // The entered gain is now read as dBi, and the array gain in dBd has to come out 2.15 lower:
    // 18.20 − 2.15 = 16.05, the same as the single antenna in the stacking table.
    t.s.YagiGainInDbd = false;
    t.s.SingleYagiGain = 18.2L;
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::SingleYagiGainReadout), "18.20 dBi");
    EXPECT_EQ(t.w.caption(Control::YagiArrayGainDbdReadout), "16.05 dBd");
    EXPECT_EQ(t.w.caption(Control::YagiCountReadout), "1");

    // A row outside 1 … 15 keeps the count and the working gain of the engine's last run.
    t.s.YagiStackIndex = 99;
    t.s.SingleYagiGain = 5.0L;
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::YagiArrayGainDbiReadout), "18.20 dBi");
    EXPECT_EQ(t.s.YagiCount, 1.0L);
}

TEST(LowGainReadouts, SelectorsCaptionsAndGain)
{
    // One engine goes through all the steps below, so each step starts from the state left by the
    // one before. The flag of the previous antenna has to be cleared before the next is set,
    // because the test assigns the flags directly and they are independent fields.
    TestEngine t(enginetest::lowGainStation());
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::LowGainGainDbiReadout), "2.15 dBi");
    EXPECT_EQ(t.w.caption(Control::LowGainGainDbdReadout), "0.00 dBd");
    // White marks the selected antenna and sky blue one that is not selected.
    EXPECT_EQ(t.w.color(Control::DipoleSelector), NamedColor::clWhite);
    EXPECT_EQ(t.w.color(Control::G5rvSelector), NamedColor::clSkyBlue);

    t.s.DipoleSelected = false;
    t.s.VerticalSelected = true;
    t.s.VerticalTypeIndex = 2;
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::VerticalSelector), "¾ w vertical");
    EXPECT_EQ(t.w.caption(Control::LowGainGainDbiReadout), "4.00 dBi");
    EXPECT_EQ(t.w.color(Control::VerticalSelector), NamedColor::clWhite);

    // The variable antenna keeps the gain set by hand and leaves the selectors alone.
    t.s.VerticalSelected = false;
    t.s.VariableGainSelected = true;
    t.s.LowGainGainDbi = 1.234L;
    // Yellow is a colour that the presenter does not use in the steps above, so finding it again
    // proves that the selector was not repainted.
    t.w.at(Control::VerticalSelector).color = NamedColor::clYellow;
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::LowGainGainDbiReadout), "1.23 dBi");
    EXPECT_EQ(t.w.color(Control::VerticalSelector), NamedColor::clYellow);

    // A variant outside its table keeps the caption and the gain.
    t.s.VariableGainSelected = false;
    t.s.G5rvSelected = true;
    // Twelve is outside the table of variants. The hand-set gain of 3.3 dBi and the caption
    // written below must both survive the calculation.
    t.s.G5rvBandIndex = 12;
    t.s.LowGainGainDbi = 3.3L;
    t.w.at(Control::G5rvSelector).caption = "G5RV 3.5 MHz";
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::G5rvSelector), "G5RV 3.5 MHz");
    EXPECT_EQ(t.w.caption(Control::LowGainGainDbiReadout), "3.30 dBi");
}

TEST(LimitReadouts, FieldsAndDensityInTheWindowSeparators)
{
    // The decimal comma is passed in at construction, so this also checks that the limit fields
    // use the window's separators and not the defaults.
    TestEngine t(enginetest::startupStation(), engine::NumberSeparators { ",", "." });
    // Each standard has a flag of its own, so the one that was on has to be switched off as well.
    t.s.StandardArpansa = false;
    t.s.StandardFcc = true;
    t.s.IsGeneralPublic = false;
    t.s.FrequencyMHz = 14.0L;
    // Only the limits are updated here, without a full recalculation. At 14 MHz the E field is
    // 1842 / 14 = 131.571 V/m, which four significant digits turn into 131.6 and two decimals into
    // 131,60.
    t.e.UpdateRadiationLimits();
    EXPECT_EQ(t.w.caption(Control::LimitEFieldReadout), "E= 131,60 V/m");
    EXPECT_EQ(t.w.caption(Control::LimitHFieldReadout), "H= 0,3493 A/m");

    // No table row: the levels stay, and the labels show them again.
    t.s.FrequencyMHz = 0.2L;
    t.s.LimitEFieldVm = 12.3L;
    t.e.UpdateRadiationLimits();
    EXPECT_EQ(t.w.caption(Control::LimitEFieldReadout), "E= 12,30 V/m");

    struct Case {
        const char *name;
        // Selects the unit: 0 is W/m², 1 is mW/cm² and 2 is uW/cm². The conversions are 2.16 W/m²
        // = 0.216 mW/cm² = 216 uW/cm². The decimals option affects only W/m², since mW/cm² shows
        // three decimals although the option says two. A value that matches no unit, such as 2.5,
        // writes nothing.
        long double unit;
        int decimals;
        const char *text;
    };
    const Case units[] = {
        { "W/m² with two decimals", 0.0L, 2, "2.16 W/m²" },
        { "W/m² with three decimals", 0.0L, 3, "2.160 W/m²" },
        { "mW/cm²", 1.0L, 2, "0.216 mW/cm²" },
        { "uW/cm²", 2.0L, 2, "216 uW/cm²" },
        { "no such unit leaves it", 2.5L, 2, "kept" },
    };
    for (const Case &c : units) {
        SCOPED_TRACE(c.name);
        FakeWindow w;
        w.at(Control::RadiationLimitReadout).caption = "kept";
        const engine::NumberSeparators separators;
        engine::showRadiationLimit(
            engine::Readouts(w, separators, { true, c.unit, c.decimals }), 2.16L);
        EXPECT_EQ(w.caption(Control::RadiationLimitReadout), c.text);
    }
}

// Feeds hand-made figures straight to the presenter, without an engine or a scan. This allows
// combinations such as old zones with a low-gain antenna, and values placed exactly at a rule's
// boundary.
TEST(ExclusionReadouts, TextByRule)
{
    struct Case {
        const char *name;
        bool metric;
        bool parabolic;
        // Zone edges are fractions of the far-field boundary, which the loop sets to 100 m: 0.0611
        // is shown as 6.11 metres, or 6.11 × 3.28 = 20.04 feet.
        long double zone1Inner, zone1Outer, zone2Inner, zone2Outer;
        long double lastPointDensity; // against a limit of 2 W/m²
        long double boundaryDensity;
        long double distanceM;
        // panel64 is the main exclusion text, panel31 is zone 1 and panel63 is zone 2. The last
        // two only print the stored edges and follow none of the rules.
        const char *panel64;
        const char *panel31;
        const char *panel63;
    };
    // For a dish, a last scanned point above the limit of 2 means that the zone reaches the
    // aperture, so the distance is shown alone and not zone 1's range. The distance also appears
    // when the boundary density has reached the limit, with exactly 2.0 counting as reached.
    // Otherwise zone 1's range is shown, or " No restriction" if there is none.
    const Case cases[] = {
        { "two closed zones", true, true, 0.0611L, 0.1737L, 0.0305L, 0.0435L, 1.5L, 0.08L, 17.37L,
            "6.11 to 17.37 Metres", "6.11 to 17.37 Metres", "3.05 to 4.35 Metres" },
        { "two closed zones, imperial", false, true, 0.0611L, 0.1737L, 0.0305L, 0.0435L, 1.5L,
            0.08L, 17.37L, "20.04 to 56.97 Feet", "20.04 to 56.97 Feet", "10.00 to 14.27 Feet" },
        { "no zone", true, true, 0, 0, 0, 0, 0.5L, 0.02L, 9.0L, " No restriction",
            "0.00 to 0.00 Metres", "0.00 to 0.00 Metres" },
        { "no zone, 2 W/m² at the boundary shows d", true, true, 0, 0, 0, 0, 1.9L, 2.0L, 123.456L,
            "123.46 Metres", "0.00 to 0.00 Metres", "0.00 to 0.00 Metres" },
        { "inner zone reaches the aperture", true, true, 0.0551L, 0.1954L, 0, 0, 2.5L, 0.0952L,
            19.54L, "19.54 Metres", "5.51 to 19.54 Metres", "0.00 to 0.00 Metres" },
        { "same, imperial", false, true, 0.0551L, 0.1954L, 0, 0, 2.5L, 0.0952L, 19.54L,
            "64.09 Feet", "18.07 to 64.09 Feet", "0.00 to 0.00 Feet" },
        { "zone 1 reaches the aperture", true, true, 0, 0, 0, 0, 2.5L, 0.5L, 31.4159L,
            "31.42 Metres", "0.00 to 0.00 Metres", "0.00 to 0.00 Metres" },
        { "inner edge within 1 cm of the aperture", true, true, 0.00004L, 0.0003L, 0, 0, 1.0L, 0.5L,
            0.03L, " No restriction", "0.00 to 0.03 Metres", "0.00 to 0.00 Metres" },
        { "within 1 cm compares metres in imperial too", false, true, 0.00004L, 0.0003L, 0, 0, 1.0L,
            0.5L, 0.03L, " No restriction", "0.01 to 0.10 Feet", "0.00 to 0.00 Feet" },
        { "Yagi 0.09 m", true, false, 0, 0, 0, 0, 1.0L, 5000.0L, 0.09L, " No restriction",
            "0.00 to 0.00 Metres", "0.00 to 0.00 Metres" },
        { "Yagi 0.2 m", true, false, 0, 0, 0, 0, 1.0L, 5000.0L, 0.2L, "0.20 Metres",
            "0.00 to 0.00 Metres", "0.00 to 0.00 Metres" },
        { "Yagi 0.2 m is under a foot", false, false, 0, 0, 0, 0, 1.0L, 5000.0L, 0.2L,
            " No restriction", "0.00 to 0.00 Feet", "0.00 to 0.00 Feet" },
        { "Yagi 0.31 m, imperial", false, false, 0, 0, 0, 0, 1.0L, 5000.0L, 0.31L, "1.02 Feet",
            "0.00 to 0.00 Feet", "0.00 to 0.00 Feet" },
        { "low gain after a dish scan shows d", true, false, 0.0611L, 0.1737L, 0.0305L, 0.0435L,
            2.5L, 5000.0L, 5.0L, "5.00 Metres", "6.11 to 17.37 Metres", "3.05 to 4.35 Metres" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All figures that the rules read are set here, and the limit stays at 2 W/m² for the
        // whole table, so the densities in the cases can be compared with it directly.
        engine::StationFigures f;
        f.farFieldBoundaryM = 100.0L;
        f.nearField.zone1 = { c.zone1Inner, c.zone1Outer };
        f.nearField.zone2 = { c.zone2Inner, c.zone2Outer };
        f.limit.densityWm2 = 2.0L;
        f.nearField.densityWm2 = c.lastPointDensity;
        f.farFieldDensityWm2 = c.boundaryDensity;
        f.exclusionDistanceM = c.distanceM;
        FakeWindow w;
        const engine::NumberSeparators separators;
        engine::showExclusionReadouts(
            engine::Readouts(w, separators, { c.metric, 0.0L, 2 }), f, c.parabolic);
        EXPECT_EQ(w.caption(Control::ExclusionZoneReadout), c.panel64);
        EXPECT_EQ(w.caption(Control::OuterZoneReadout), c.panel31);
        EXPECT_EQ(w.caption(Control::InnerZoneReadout), c.panel63);
    }
}

} // namespace
