// Antenna gains, beam widths and far-field boundaries, against figures worked by hand from the
// aperture and stacking formulas.

#include <gtest/gtest.h>

#include <string>

#include "engine/calculation.h"

namespace
{

// EXPECT_NEAR compares doubles, while the engine computes in long double. The explicit cast keeps
// the narrowing visible at each check.
double d(long double v)
{
    return static_cast<double>(v);
}

TEST(DishFigures, CircularAperture)
{
    struct Case {
        const char *name;
        long double diameterCm, efficiency, frequencyMHz;
        double gainLinear, gainDbi, gainDbd, beamWidthDeg, boundaryM;
    };
    // For the first row the wavelength is 300 / 432 = 0.69444 m. Then π · 9.5 / 0.69444 = 42.98,
    // squared and times 0.55 gives a gain of 1015.86. The beam width is 70 · 0.69444 / 9.5 =
    // 5.117° and the boundary 2 · 9.5² / 0.69444 = 259.92 m.
    const Case cases[] = {
        { "9.5 m at 55 %, 432 MHz", 950.0L, 0.55L, 432.0L, 1015.8618000687, 30.0683462965,
            27.9183462965, 5.1169590643, 259.92 },
        { "1 m at 55 %, 10 GHz", 100.0L, 0.55L, 10368.0L, 6483.5057821561, 38.1180990250,
            35.9680990250, 2.0254629630, 69.12 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument is the wavelength in metres, with the speed of light rounded to 300.
        // The expected figures rest on the same rounding, so a more exact constant would break
        // them.
        const engine::DishFigures dish
            = engine::dishFigures(c.diameterCm, c.efficiency, 300.0L / c.frequencyMHz);
        EXPECT_EQ(dish.apertureDiameterCm, c.diameterCm);
        // The tolerance scales with the linear gain, which differs more than sixfold between the
        // rows. The decibel and angle figures are small enough for a fixed one.
        EXPECT_NEAR(d(dish.gainLinear), c.gainLinear, c.gainLinear * 1e-9);
        EXPECT_NEAR(d(dish.gainDbi), c.gainDbi, 1e-9);
        EXPECT_NEAR(d(dish.gainDbd), c.gainDbd, 1e-9);
        EXPECT_NEAR(d(dish.beamWidthDeg), c.beamWidthDeg, 1e-9);
        EXPECT_NEAR(d(dish.farFieldBoundaryM), c.boundaryM, 1e-9);
    }
}

TEST(YagiArray, StackingTableGainsAndBeamWidths)
{
    struct Case {
        const char *name;
        int stackRow;
        double count, gainDbd, gainDbi, eBeamDeg, hBeamDeg;
    };
    // Each row adds a stacking gain to 16.05 dBd: four antennas add 5.70 dB. The E-plane width is
    // divided by half that gain: 2.85 dB is a factor of 1.9275, and 20.2154 / 1.9275 = 10.4877°.
    // With six antennas the H plane keeps the width of four, so the two planes differ.
    const Case cases[] = {
        { "one antenna", 1, 1, 16.05, 18.20, 20.2153787270, 20.2153787270 },
        { "four antennas", 3, 4, 21.75, 23.90, 10.4877392706, 10.4877392706 },
        { "six antennas widen the H plane", 4, 6, 23.18, 25.33, 8.8957359236, 10.4877392706 },
        { "twelve antennas add 9.88 dB", 6, 12, 25.93, 28.08, 6.4815948696, 7.6415574421 },
        { "256 antennas", 15, 256, 38.85, 41.00, 1.4644747296, 1.4644747296 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The flag says that 16.05 is in dBd. The last two values are an earlier count and gain; a
        // row found in the table must replace both.
        const engine::YagiArray a = engine::yagiArray({ 16.05L, true, c.stackRow, 1.0L, 0.0L });
        EXPECT_TRUE(a.stackRowFound);
        // Compared exactly, because the counts are small whole numbers that a double holds without
        // rounding.
        EXPECT_EQ(d(a.count), c.count);
        EXPECT_NEAR(d(a.gainDbd), c.gainDbd, 1e-12);
        EXPECT_NEAR(d(a.gainDbi), c.gainDbi, 1e-12);
        EXPECT_NEAR(d(a.eBeamwidthDeg), c.eBeamDeg, 1e-9);
        EXPECT_NEAR(d(a.hBeamwidthDeg), c.hBeamDeg, 1e-9);
    }
}

TEST(YagiArray, GainEnteredInDbiAndRowsOutsideTheTable)
{
    // Row 1 is a single antenna and adds nothing, so only the conversion shows: 18.2 dBi − 2.15 =
    // 16.05 dBd. The tolerance is finer than the spacing of doubles at this size, so the values
    // must agree exactly after the cast.
    const engine::YagiArray inDbi = engine::yagiArray({ 18.2L, false, 1, 1.0L, 0.0L });
    EXPECT_NEAR(d(inDbi.gainDbi), 18.2, 1e-15);
    EXPECT_NEAR(d(inDbi.gainDbd), 16.05, 1e-15);

    // A row outside 1 … 15 keeps the count and the gain of the last row that was found.
    for (int row : { 0, 16, 99, -3 }) {
        SCOPED_TRACE(row);
        // The newly entered 5.0 must not show in the result: both gains stay at the earlier 21.0.
        const engine::YagiArray kept = engine::yagiArray({ 5.0L, false, row, 4.0L, 21.0L });
        EXPECT_FALSE(kept.stackRowFound);
        EXPECT_EQ(kept.count, 4.0L);
        EXPECT_EQ(kept.workingGainDb, 21.0L);
        EXPECT_EQ(kept.gainDbi, 21.0L);
    }
}

TEST(LowGainAntenna, GainByTypeAndVariant)
{
    using engine::LowGainType;
    struct Case {
        const char *name;
        LowGainType type;
        int index;
        double gainDbi;
        // Stands in for a missing variant, so that one comparison covers antennas with and without
        // one.
        const char *caption; // "" for none
        // −1 serves twice: for no variant at all, and for a variant tied to no band, as with the
        // verticals.
        int hfBandItem;
    };
    const Case cases[] = {
        { "half-wave dipole", LowGainType::Dipole, 0, 2.15, "", -1 },
        { "¼ w vertical", LowGainType::Vertical, 0, 1.0, "¼ w vertical", -1 },
        { "¾ w vertical", LowGainType::Vertical, 2, 4.0, "¾ w vertical", -1 },
        { "tri-band beam on 21 MHz", LowGainType::TriBand, 1, 7.0, "3el Tri Band 21 MHz", 6 },
        { "G5RV on 3.5 MHz", LowGainType::G5rv, 0, 1.5, "G5RV  3.5 MHz", 1 },
        { "G5RV on 28.5 MHz", LowGainType::G5rv, 7, 5.0, "G5RV 28.5 MHz", 8 },
        { "variable keeps its gain", LowGainType::Variable, 0, 1.234, "", -1 },
        { "an index outside the table keeps the gain", LowGainType::G5rv, 12, 1.234, "", -1 },
        { "a negative index too", LowGainType::Vertical, -1, 1.234, "", -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same index goes into all three selector fields, so the antenna type alone decides
        // which table is read. The final 1.234 is the gain to keep when no table entry applies.
        const engine::LowGainAntenna a
            = engine::lowGainAntenna({ c.type, c.index, c.index, c.index, 1.234L });
        EXPECT_NEAR(d(a.gainDbi), c.gainDbi, 1e-15);
        EXPECT_NEAR(d(a.gainDbd), c.gainDbi - 2.15, 1e-15);
        // Converting the caption to std::string makes this compare text; two char pointers would
        // be compared by address.
        EXPECT_EQ(a.variant ? std::string(a.variant->caption) : "", c.caption);
        EXPECT_EQ(a.variant ? a.variant->hfBandItem : -1, c.hfBandItem);
    }
}

TEST(FarField, SquareApertureOfYagiAndDipole)
{
    // 13 dBi is a linear gain of 19.953, and an eighth of that is the aperture factor 2.494. The
    // boundary follows from the equivalent aperture: 2 · 3.0947² / 2.0833 = 9.194 m.
    const engine::SquareAperture yagi = engine::squareAperture(13.0L, 300.0L / 144.0L);
    EXPECT_NEAR(d(yagi.apertureFactor), 2.4940778937, 1e-9);
    EXPECT_NEAR(d(yagi.equivalentApertureM), 3.0947147061, 1e-9);
    EXPECT_NEAR(d(yagi.farFieldBoundaryM), 9.1941687474, 1e-9);

    // At 0 dB the linear gain is 1, so the aperture factor is exactly 1/8. The low end of the
    // formula is covered this way.
    const engine::SquareAperture dipole = engine::squareAperture(0.0L, 300.0L / 14.2L);
    EXPECT_NEAR(d(dipole.apertureFactor), 0.125, 1e-15);
    EXPECT_NEAR(d(dipole.equivalentApertureM), 0.2175622516, 1e-9);
    EXPECT_NEAR(d(dipole.farFieldBoundaryM), 0.0044808889, 1e-9);
}

} // namespace
