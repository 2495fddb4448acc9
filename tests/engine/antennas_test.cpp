// Dish, Yagi and low-gain antenna figures and their far-field boundaries.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "fakewindow.h"
#include "stations.h"

namespace {

using engine::Control;
using engine::NamedColor;
using enginetest::FakeWindow;

// EXPECT_NEAR works in double; the explicit cast makes the narrowing from the settings' long
// double visible.
double d(long double v)
{
    return static_cast<double>(v);
}

TEST(ParabolicDish, StartupDishReadouts)
{
    model::StationSettings s = enginetest::startupStation();
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_NEAR(d(s.WavelengthM), 0.69444, 1e-5);
    EXPECT_NEAR(d(s.AntennaGainLinear), 1015.86, 1e-2);
    EXPECT_EQ(w.caption(Control::Panel6), "30.07 dBi");
    EXPECT_EQ(w.caption(Control::Panel118), "30.07 dBi");
    EXPECT_EQ(w.caption(Control::Panel3), "27.92 dBd");
    EXPECT_EQ(w.caption(Control::Panel116), "27.92 dBd");
    EXPECT_EQ(w.caption(Control::Panel5), "5.12°");
    EXPECT_EQ(w.caption(Control::Panel4), "9.50 m");
    EXPECT_EQ(w.caption(Control::Panel115), "9.50 m");
    EXPECT_EQ(w.caption(Control::Panel7), "55");
    EXPECT_EQ(w.caption(Control::Panel34), "1015.9");
    // Far field of the dish.
    EXPECT_NEAR(d(s.FarFieldBoundaryM), 259.92, 1e-2);
    EXPECT_NEAR(d(s.FarFieldPowerDensityWm2), 0.2851, 1e-4);
    EXPECT_EQ(w.caption(Control::Panel47), "259.92 Metres");
    EXPECT_EQ(w.caption(Control::Panel49), "0.2851 W/sq m");
    EXPECT_TRUE(w.isVisible(Control::Panel47));
    EXPECT_TRUE(w.isVisible(Control::Label7));
}

TEST(ParabolicDish, ImperialAndTenGigahertz)
{
    model::StationSettings s = enginetest::startupStation();
    s.IsMetric = false;
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_EQ(w.caption(Control::Panel4), "31.17 ft");
    // 852.54 is 259.92 m at 3.28 feet per metre, while the 31.17 ft above agrees with 3.2808.
    // Using one factor for both would change a caption.
    EXPECT_EQ(w.caption(Control::Panel47), "852.54 Feet");

    // The engine works on the caller's settings, so changes made here reach the next run without a
    // new engine. For 1 m at 10368 MHz, λ is 0.02894 m, which gives 38.12 dBi and 70 × λ = 2.03°.
    s.IsMetric = true;
    s.FrequencyMHz = 10368.0L;
    s.DishDiameterCm = 100.0L;
    e.Recalculate();
    EXPECT_EQ(w.caption(Control::Panel6), "38.12 dBi");
    EXPECT_EQ(w.caption(Control::Panel3), "35.97 dBd");
    EXPECT_EQ(w.caption(Control::Panel5), "2.03°");
}

TEST(ParabolicDish, DishValuesFollowEvenInAnotherFamily)
{
    model::StationSettings s = enginetest::yagiStation();
    FakeWindow w;
    // A caption set beforehand tells a panel the run leaves alone from one it clears or rewrites.
    w.at(Control::Panel34).caption = "kept";
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_FALSE(w.caption(Control::Panel6).empty());
    EXPECT_EQ(w.caption(Control::Panel34), "kept");
    // The EIRP uses the array gain, not the dish gain computed first.
    EXPECT_EQ(s.AntennaGainDbi, s.YagiArrayGainDbi);
    EXPECT_FALSE(w.isVisible(Control::Panel47));
    EXPECT_FALSE(w.isVisible(Control::Panel49));
}

// Expected captions are compared as whole strings, so the space before the degree sign and the
// thousands comma are part of the check. stackRow is a row of the stacking table, not a number of
// antennas: row 3 is four antennas and row 15 is 256.
struct YagiCase {
    const char *name;
    int stackRow;
    const char *dbd;
    const char *dbi;
    const char *eBeam;
    const char *hBeam;
    const char *linear;
};

TEST(YagiArray, StackingTableGainsAndBeamWidths)
{
    // Against the single antenna's 16.05 dBd, four add 5.70 dB and 256 add 22.80 dB, which is 2.85
    // dB for each doubling. Six (7.13 dB) and twelve (9.88 dB) do not fit that step, so a formula
    // by doubling cannot replace the table. These two rows are also the ones whose E and H beam
    // widths differ.
    const YagiCase cases[] = {
        {"one antenna", 1, "16.05 dBd", "18.20 dBi", "20.22 °", "20.22 °", "66.1"},
        {"four antennas", 3, "21.75 dBd", "23.90 dBi", "10.49 °", "10.49 °", "245.5"},
        {"six antennas widen the H plane", 4, "23.18 dBd", "25.33 dBi", "8.90 °", "10.49 °",
         "341.2"},
        {"twelve antennas add 9.88 dB", 6, "25.93 dBd", "28.08 dBi", "6.48 °", "7.64 °",
         "642.7"},
        {"256 antennas", 15, "38.85 dBd", "41.00 dBi", "1.46 °", "1.46 °", "12,589.3"},
    };
    for (const YagiCase &c : cases) {
        SCOPED_TRACE(c.name);
        model::StationSettings s = enginetest::yagiStation();
        s.YagiStackIndex = c.stackRow;
        // A new station and window for each case, because some values survive a run and could hide
        // a wrong result.
        FakeWindow w;
        engine::Engine e(s, w);
        e.Recalculate();
        EXPECT_EQ(w.caption(Control::Panel42), c.dbd);
        EXPECT_EQ(w.caption(Control::Panel41), c.dbi);
        EXPECT_EQ(w.caption(Control::Panel40), c.eBeam);
        EXPECT_EQ(w.caption(Control::Panel43), c.hBeam);
        EXPECT_EQ(w.caption(Control::Panel18), c.linear);
    }
}

TEST(YagiArray, GainEnteredInDbiAndOutOfTableRows)
{
    model::StationSettings s = enginetest::yagiStation();
    s.YagiStackIndex = 1;
    s.YagiGainInDbd = false;
    s.SingleYagiGain = 18.2L;
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_EQ(w.caption(Control::Panel38), "18.20 dBi");
    EXPECT_EQ(w.caption(Control::Panel42), "16.05 dBd");
    EXPECT_EQ(w.caption(Control::Panel39), "1");

    // A row outside 1 … 15 keeps the count and the working gain.
    s.YagiStackIndex = 99;
    // The new gain makes the keeping visible: had the run taken it in, the panel would read 5.00
    // dBi instead of the earlier 18.20 dBi.
    s.SingleYagiGain = 5.0L;
    e.Recalculate();
    EXPECT_EQ(w.caption(Control::Panel41), "18.20 dBi");
    EXPECT_EQ(s.YagiCount, 1.0L);
}

TEST(FarField, SquareApertureOfYagiAndDipole)
{
    model::StationSettings s = enginetest::yagiStation();
    s.YagiStackIndex = 1;
    s.SingleYagiGain = 13.0L;
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    // The factor is the linear gain over a dipole divided by 8: 13 dBd is 19.953, which gives
    // 2.4941. The dipole below, at 0 dBd, gives 1 / 8 = 0.125.
    EXPECT_NEAR(d(s.ApertureFactor), 2.4941, 1e-4);
    EXPECT_NEAR(d(s.EquivalentApertureM), 3.0947, 1e-4);
    EXPECT_NEAR(d(s.FarFieldBoundaryM), 9.194, 1e-3);

    model::StationSettings dipole = enginetest::lowGainStation();
    FakeWindow w2;
    engine::Engine e2(dipole, w2);
    e2.Recalculate();
    EXPECT_NEAR(d(dipole.ApertureFactor), 0.125, 1e-12);
    EXPECT_NEAR(d(dipole.EquivalentApertureM), 0.2176, 1e-4);
    EXPECT_NEAR(d(dipole.FarFieldBoundaryM), 0.00448, 1e-5);
    EXPECT_FALSE(w2.isVisible(Control::Panel47));
}

TEST(LowGainAntenna, DipoleVerticalAndVariable)
{
    model::StationSettings s = enginetest::lowGainStation();
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_EQ(w.caption(Control::Panel81), "2.15 dBi");
    EXPECT_EQ(w.caption(Control::Panel73), "0.00 dBd");
    EXPECT_EQ(w.color(Control::DipoleSelect), NamedColor::clWhite);
    EXPECT_EQ(w.color(Control::G5RVselect), NamedColor::clSkyBlue);

    // The selections are separate flags, so the old one is cleared by hand before the next is set;
    // otherwise two antennas would be selected at once.
    s.DipoleSelected = false;
    s.VerticalSelected = true;
    s.VerticalTypeIndex = 2;
    e.Recalculate();
    EXPECT_EQ(w.caption(Control::VerticalPanelSelect), "¾ w vertical");
    EXPECT_EQ(w.caption(Control::Panel81), "4.00 dBi");
    EXPECT_EQ(s.AntennaGainDbi, 4.0L);

    // The variable antenna keeps the gain the user set.
    s.VerticalSelected = false;
    s.VariableGainSelected = true;
    // Three decimals on purpose: the caption rounds to 1.23, and the setting must still hold 1.234
    // afterwards, so the rounded text is not written back.
    s.LowGainGainDbi = 1.234L;
    e.Recalculate();
    EXPECT_EQ(w.caption(Control::Panel81), "1.23 dBi");
    EXPECT_EQ(s.LowGainGainDbi, 1.234L);
}

// The G5RV and the tri-band beam select their HF band: the band's handler
// recalculates from inside the run, and the outer run finishes on the new band.
TEST(LowGainAntenna, BandSelectingAntennaReentersTheRunOnTheNewBand)
{
    // Indexed by the item of the band radio group: item 1 is 3.5 MHz, item 5 is 18.3 MHz and item
    // 8 is 28.5 MHz.
    static constexpr long double HfBandsMHz[] = {1.8L, 3.5L,  7.2L,  10.3L, 14.2L,
                                                 18.3L, 21.2L, 24.6L, 28.5L};
    // index counts within the antenna's own list of variants, not within the bands above: G5RV
    // index 0 is 3.5 MHz, which is band item 1.
    struct Case {
        const char *name;
        bool g5rv;
        int index;
        const char *caption;
        const char *gain;
        const char *frequency;
    } cases[] = {
        {"G5RV 3.5 MHz", true, 0, "G5RV  3.5 MHz", "1.50 dBi", "3.500 MHz"},
        {"G5RV 18.3 MHz", true, 4, "G5RV 18.3 MHz", "4.20 dBi", "18.300 MHz"},
        {"tri-band 28 MHz", false, 2, "3el Tri Band 28 MHz", "8.00 dBi", "28.500 MHz"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::StationSettings s = enginetest::lowGainStation();
        s.DipoleSelected = false;
        (c.g5rv ? s.G5rvSelected : s.TriBandSelected) = true;
        (c.g5rv ? s.G5rvBandIndex : s.TriBandIndex) = c.index;
        FakeWindow w;
        engine::Engine e(s, w);
        int innerRuns = 0;
        // Plays the part of the band's handler. The frequency is set before the nested run, which
        // would otherwise work on the old band. A failed ASSERT_EQ leaves only this lambda, not
        // the test.
        w.onItemChanged = [&](Control group, int item) {
            ASSERT_EQ(group, Control::RadioGroup8);
            s.FrequencyMHz = HfBandsMHz[item];
            ++innerRuns;
            e.Recalculate();
        };
        e.Recalculate();
        // One nested run exactly: none would mean the band was not selected, and more would mean
        // that the inner run selects it again and recurses.
        EXPECT_EQ(innerRuns, 1);
        EXPECT_EQ(w.caption(c.g5rv ? Control::G5RVselect : Control::TriBandSelect), c.caption);
        EXPECT_EQ(w.caption(Control::Panel81), c.gain);
        EXPECT_EQ(w.caption(Control::Panel29), c.frequency);
        // Read after the outer run has ended, so a wavelength computed from the frequency before
        // the switch would show here. At 18.3 MHz it is 16.39 m.
        EXPECT_EQ(s.WavelengthM, 300.0L / s.FrequencyMHz);
    }
}

TEST(LowGainAntenna, OutOfTableVariantKeepsCaptionAndGain)
{
    model::StationSettings s = enginetest::lowGainStation();
    s.DipoleSelected = false;
    s.G5rvSelected = true;
    s.G5rvBandIndex = 12;
    // 3.3 dBi differs from the 1.50 dBi of the 3.5 MHz variant named in the caption, so falling
    // back to that variant for index 12 would be noticed.
    s.LowGainGainDbi = 3.3L;
    FakeWindow w;
    w.at(Control::G5RVselect).caption = "G5RV 3.5 MHz";
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_EQ(w.caption(Control::G5RVselect), "G5RV 3.5 MHz");
    EXPECT_EQ(w.caption(Control::Panel81), "3.30 dBi");
}

} // namespace
