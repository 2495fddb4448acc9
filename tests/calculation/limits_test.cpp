// Reference levels by standard, category and frequency. Expected values are worked by hand
// from the exposure guideline tables (ARPANSA RPS3 time-averaged and 1 µs RMS levels; FCC
// 47 CFR 1.1310 Table 1 in mW/cm², × 10 for W/m²), not from the code.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calculation.h"

namespace
{

using engine::ExposureCategory;
using engine::LimitQuery;
using engine::Standard;
using engine::StandardSelection;

// Builds a query with exactly one standard selected. The frequency comes last here but first in
// LimitQuery, so the order matters in the braces below.
LimitQuery query(Standard standard, bool generalPublic, bool instantaneous, long double f)
{
    return { f, StandardSelection::of(standard), generalPublic, instantaneous };
}

void expectRelative(long double actual, double expected, const char *what)
{
    EXPECT_NEAR(static_cast<double>(actual), expected, std::fabs(expected) * 1e-8) << what;
}

TEST(ExposureLimit, LevelsByStandardCategoryAndFrequency)
{
    // Names for the two flags, so that a table row can be read without counting positions. They
    // have to match the meaning of generalPublic and instantaneous in the query.
    constexpr bool Public = true;
    constexpr bool Controlled = false;
    constexpr bool Inst = true;
    constexpr bool Avg = false;
    struct Case {
        const char *name;
        Standard standard;
        bool generalPublic;
        bool instantaneous;
        long double frequencyMHz;
        double densityWm2;
        double eFieldVm;
        double hFieldAm;
    };
    // At 1296 MHz the public density is 1296 / 200 = 6.48 W/m² and E is 1.37 · √1296 = 49.32 V/m.
    // At 3.5 MHz E is 86.8 / √3.5 = 46.397 V/m and E² / 377 = 5.710 W/m², below the 16.36 that H²
    // · 377 would give. At 400 MHz H is 0.0728 and not the 0.0729 of the 2 m band, which shows
    // that the higher row applies from its lower edge on.
    const Case cases[] = {
        // General public, time-averaged.
        { "2 m band", Standard::Arpansa, Public, Avg, 145.0L, 2.0, 27.4, 0.0729 },
        { "23 cm band: f/200", Standard::Arpansa, Public, Avg, 1296.0L, 6.48, 49.32, 0.13104 },
        { "400 MHz opens the f/200 row", Standard::Arpansa, Public, Avg, 400.0L, 2.0, 27.4,
            0.0728 },
        { "2000 MHz opens the last row", Standard::Arpansa, Public, Avg, 2000.0L, 10.0, 61.4,
            0.163 },
        { "3.5 MHz: E²/377 is the smaller", Standard::Arpansa, Public, Avg, 3.5L, 5.709920424,
            46.3965516, 0.2082857143 },
        { "0.12 MHz first row", Standard::Arpansa, Public, Avg, 0.12L, 19.98472149, 86.8, 4.86 },
        { "0.5 MHz: H = 0.729/f", Standard::Arpansa, Public, Avg, 0.5L, 19.98472149, 86.8, 1.458 },
        { "CEU shares the public table", Standard::Ceu, Public, Avg, 1296.0L, 6.48, 49.32,
            0.13104 },
        // Controlled, time-averaged.
        { "controlled 3.5 MHz: E = 614/f", Standard::Arpansa, Controlled, Avg, 3.5L, 81.63178693,
            175.4285714, 0.4657142857 },
        { "controlled 0.5 MHz", Standard::Arpansa, Controlled, Avg, 0.5L, 999.9893899, 614.0,
            3.26 },
        { "controlled 2 m band", Standard::Arpansa, Controlled, Avg, 145.0L, 10.0, 61.4, 0.163 },
        { "controlled 23 cm band: f/40", Standard::Arpansa, Controlled, Avg, 1296.0L, 32.4, 110.52,
            0.29304 },
        { "controlled 10 GHz", Standard::Arpansa, Controlled, Avg, 10000.0L, 50.0, 137.0, 0.364 },
        { "CEU shares the controlled table", Standard::Ceu, Controlled, Avg, 3.5L, 81.63178693,
            175.4285714, 0.4657142857 },
        // Instantaneous (1 µs RMS), general public: E rises as f^0.25 over 1–10 MHz.
        { "instantaneous 0.05 MHz", Standard::Arpansa, Public, Inst, 0.05L, 19.98472149, 86.8,
            4.86 },
        { "instantaneous 0.12 MHz: 488·f^0.75", Standard::Arpansa, Public, Inst, 0.12L, 26.25851507,
            99.49603098, 4.86 },
        { "instantaneous 0.5 MHz: 3.47/f^0.178", Standard::Arpansa, Public, Inst, 0.5L, 223.333206,
            290.1665361, 3.925661186 },
        { "instantaneous 5 MHz: 488·f^0.25", Standard::Arpansa, Public, Inst, 5.0L, 1412.483216,
            729.7302052, 2.605630409 },
        { "instantaneous 2 m band", Standard::Arpansa, Public, Inst, 145.0L, 2000.0, 868.0, 2.3 },
        { "instantaneous 23 cm band: 5·f", Standard::Arpansa, Public, Inst, 1296.0L, 6480.0, 1562.4,
            4.14 },
        // Instantaneous, controlled: E falls as f^-0.25 over 1–10 MHz.
        { "controlled instantaneous 0.05 MHz", Standard::Arpansa, Controlled, Inst, 0.05L,
            999.9893899, 614.0, 25.0 },
        { "controlled instantaneous 0.07 MHz: 1.63/f", Standard::Arpansa, Controlled, Inst, 0.07L,
            999.9893899, 614.0, 23.28571429 },
        { "controlled instantaneous 0.5 MHz", Standard::Arpansa, Controlled, Inst, 0.5L, 11175.1981,
            2052.57148, 10.89313717 },
        { "controlled instantaneous 5 MHz: 3452/f^0.25", Standard::Arpansa, Controlled, Inst, 5.0L,
            14135.63172, 2308.491533, 6.125661194 },
        { "controlled instantaneous 10 GHz", Standard::Arpansa, Controlled, Inst, 10000.0L, 50000.0,
            4340.0, 11.5 },
        // FCC: E and H follow from S where the table gives S alone.
        { "FCC public 0.5 MHz", Standard::Fcc, Public, Avg, 0.5L, 1000.0, 614.0032573,
            1.628655855 },
        { "FCC controlled 2 MHz", Standard::Fcc, Controlled, Avg, 2.0L, 1000.0, 614.0, 1.63 },
        { "FCC controlled 14 MHz", Standard::Fcc, Controlled, Avg, 14.0L, 45.91836735, 131.5714286,
            0.3492857143 },
        { "FCC controlled 2400 MHz", Standard::Fcc, Controlled, Avg, 2400.0L, 50.0, 137.2953022,
            0.3641785204 },
    };
    // All three quantities are checked in every row, because a wrong row can agree in one and
    // differ in another: at 400 MHz S and E equal those of the 2 m band.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto limit = engine::exposureLimit(
            query(c.standard, c.generalPublic, c.instantaneous, c.frequencyMHz));
        // An empty result means that no table applies. The ASSERT stops the test before the
        // dereferences below.
        ASSERT_TRUE(limit);
        // The short label is added to the failure message, since the trace names the row but not
        // the quantity.
        expectRelative(limit->densityWm2, c.densityWm2, "S");
        expectRelative(limit->eFieldVm, c.eFieldVm, "E");
        expectRelative(limit->hFieldAm, c.hFieldAm, "H");
    }
}

// 47 CFR 1.1310 Table 1, limits for maximum permissible exposure, power density in mW/cm²:
// general population 1.34–30 MHz 180/f², 30–300 MHz 0.2, 300–1500 MHz f/1500, 1.5–100 GHz 1.0;
// occupational 3–30 MHz 900/f², 30–300 MHz 1.0, 300–1500 MHz f/300, 1.5–100 GHz 5.
TEST(ExposureLimit, FccMaximumPermissibleExposureTable)
{
    struct Case {
        const char *name;
        ExposureCategory category;
        long double frequencyMHz;
        // Kept in the unit of the table, so the rows can be compared with it directly; the check
        // converts.
        double mWcm2;
    };
    // Expected values are written as the table's formulas, so 14.2 MHz gives 180 / 201.64 = 0.8927
    // mW/cm². Rows that open a range test that the edge belongs to the upper one. At 300 MHz both
    // public formulas give 0.2, so that row shows the join has no step but not which formula was
    // used.
    const Case cases[] = {
        { "public 14.2 MHz: 180/f²", ExposureCategory::GeneralPublic, 14.2L,
            180.0 / (14.2 * 14.2) },
        { "public 1.34 MHz opens 180/f²", ExposureCategory::GeneralPublic, 1.34L,
            180.0 / (1.34 * 1.34) },
        { "public 29.9 MHz", ExposureCategory::GeneralPublic, 29.9L, 180.0 / (29.9 * 29.9) },
        { "public 30 MHz opens 0.2", ExposureCategory::GeneralPublic, 30.0L, 0.2 },
        { "public 144 MHz", ExposureCategory::GeneralPublic, 144.0L, 0.2 },
        { "public 300 MHz opens f/1500", ExposureCategory::GeneralPublic, 300.0L, 0.2 },
        { "public 432 MHz", ExposureCategory::GeneralPublic, 432.0L, 432.0 / 1500.0 },
        { "public 1500 MHz opens 1.0", ExposureCategory::GeneralPublic, 1500.0L, 1.0 },
        { "public 47 GHz", ExposureCategory::GeneralPublic, 47000.0L, 1.0 },
        { "occupational 3 MHz opens 900/f²", ExposureCategory::Controlled, 3.0L, 100.0 },
        { "occupational 14.2 MHz", ExposureCategory::Controlled, 14.2L, 900.0 / (14.2 * 14.2) },
        { "occupational 144 MHz", ExposureCategory::Controlled, 144.0L, 1.0 },
        { "occupational 432 MHz", ExposureCategory::Controlled, 432.0L, 432.0 / 300.0 },
        { "occupational 10 GHz", ExposureCategory::Controlled, 10368.0L, 5.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This form takes a single standard and a category and has no instantaneous flag. The
        // levels expected from it are the time-averaged ones.
        const auto limit = engine::exposureLimit(Standard::Fcc, c.category, c.frequencyMHz);
        ASSERT_TRUE(limit);
        // 1 mW/cm² is 10 W/m², hence the factor. The tolerance is taken from the unconverted
        // figure, so it amounts to a billionth of the compared value.
        EXPECT_NEAR(static_cast<double>(limit->densityWm2), c.mWcm2 * 10.0, c.mWcm2 * 1e-8);
        // E and H of a plane wave (377 Ω) where the table gives the density alone.
        if (c.frequencyMHz >= 30.0L && c.category == ExposureCategory::GeneralPublic) {
            // For a plane wave E = √(S · 377): at 144 MHz S is 2 W/m², which gives √754 = 27.46
            // V/m.
            EXPECT_NEAR(
                static_cast<double>(limit->eFieldVm), std::sqrt(c.mWcm2 * 10.0 * 377.0), 1e-6);
        }
    }
    // The figure the reference quotes: 8.927 W/m² for the general public at 14.2 MHz.
    EXPECT_NEAR(static_cast<double>(
                    engine::exposureLimit(Standard::Fcc, ExposureCategory::GeneralPublic, 14.2L)
                        ->densityWm2),
        8.927, 5e-4);
}

TEST(ExposureLimit, NoTableApplies)
{
    struct Case {
        const char *name;
        LimitQuery query;
    };
    // The refusals fall into three groups: a frequency below the first row of the table, a
    // standard without a table for the chosen kind of limit, and input that is no usable
    // frequency. 0.099 MHz lies just under the 0.1 MHz edge. NaN fails every ordered comparison,
    // so it must not slip through to a default row.
    const Case cases[] = {
        { "FCC below 300 kHz", query(Standard::Fcc, true, false, 0.2L) },
        { "FCC controlled below 300 kHz", query(Standard::Fcc, false, false, 0.2L) },
        { "time-averaged below 0.1 MHz", query(Standard::Arpansa, true, false, 0.05L) },
        { "CEU controlled below 0.1 MHz", query(Standard::Ceu, false, false, 0.099L) },
        { "instantaneous below 3 kHz", query(Standard::Arpansa, true, true, 0.002L) },
        { "controlled instantaneous below 3 kHz", query(Standard::Arpansa, false, true, 0.002L) },
        { "CEU has no instantaneous table", query(Standard::Ceu, true, true, 145.0L) },
        { "FCC has no instantaneous table", query(Standard::Fcc, false, true, 145.0L) },
        { "variable limit", query(Standard::Variable, true, false, 145.0L) },
        { "no standard", LimitQuery { 145.0L, {}, true, false } },
        { "NaN frequency", query(Standard::Arpansa, true, false, std::nanl("")) },
        { "negative frequency", query(Standard::Fcc, false, false, -14.0L) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The result must be empty and not a zero limit: a caller could take zero for a real level
        // that every exposure exceeds.
        EXPECT_FALSE(engine::exposureLimit(c.query));
    }
}

// A station file may choose several standards: the tables are tried in their fixed order.
TEST(ExposureLimit, SeveralStandardsFallThroughInOrder)
{
    // Two of the four standards are selected, ARPANSA and FCC. At 0.2 MHz the FCC table gives
    // nothing for the public, so a result here shows that one standard without a level doesn't
    // block the other.
    LimitQuery q { 0.2L, { true, false, true, false }, true, false };
    // ARPANSA's public table starts at 0.1 MHz and wins.
    EXPECT_NEAR(static_cast<double>(engine::exposureLimit(q)->eFieldVm), 86.8, 1e-9);
    // Below both tables (ARPANSA from 0.1 MHz, FCC from 0.3 MHz) nothing applies.
    q.frequencyMHz = 0.05L;
    // With both tables out of range the search ends empty; it doesn't fall back to the lowest row
    // of either.
    EXPECT_FALSE(engine::exposureLimit(q));
}

} // namespace
