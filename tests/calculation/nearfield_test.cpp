// The on-axis near field of a dish: the correction of a circular aperture (AS2772.2), the
// far-field exclusion distances and the two-zone scan. Reference values of C and the zone edges
// were worked independently at 40 digits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/calc/nearfieldscan.h"
#include "engine/calculation.h"
#include "nearfieldreference.h"

namespace
{

using engine::DishNearField;
using engine::DishNearFieldInput;
using engine::nearFieldCorrection;

constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

TEST(NearFieldCorrection, ReferenceValues)
{
    struct Case {
        const char *name;
        long double x;
        double correction;
    };
    const Case cases[] = {
        { "far-field boundary", 1.0L, 0.9976493743 },
        { "half the boundary", 0.5L, 3.889123709 },
        { "quarter of the boundary", 0.25L, 14.02431103 },
        { "outer edge of the S/25 zone", 0.1737L, 25.00616196 },
        { "close to the aperture it tends to 26.1", 1e-6L, 26.1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(
            static_cast<double>(nearFieldCorrection(c.x)), c.correction, c.correction * 1e-9);
    }
}

TEST(NearFieldCorrection, PeaksAndTroughsInsideTheBoundary)
{
    // Local extremes on the scan grid of 0.0001.
    struct Case {
        const char *name;
        int fromStep;
        int toStep;
        bool maximum;
        double at;
        double correction;
    };
    const Case cases[] = {
        { "main peak", 800, 1200, true, 0.0961, 41.409429 },
        { "first trough", 450, 600, false, 0.0515, 20.126823 },
        { "second peak", 300, 450, true, 0.0364, 31.375811 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int best = c.fromStep;
        long double bestC = nearFieldCorrection(best / 10000.0L);
        for (int k = c.fromStep; k <= c.toStep; ++k) {
            const long double value = nearFieldCorrection(k / 10000.0L);
            if (c.maximum ? value > bestC : value < bestC) {
                best = k;
                bestC = value;
            }
        }
        EXPECT_NEAR(best / 10000.0, c.at, 1e-9);
        EXPECT_NEAR(static_cast<double>(bestC), c.correction, 1e-6);
    }
}

// The scans decide in double where the density is clear of the limit by more than 1e-9 of it;
// that needs the double correction at every scanned point to be far closer than that to the
// extended one.
TEST(NearFieldCorrection, GridAgreesWithExtendedPrecision)
{
    struct Case {
        const char *name;
        const engine::NearFieldGrid &grid;
        long double start;
        long double step;
        std::size_t points;
    };
    const Case cases[] = {
        // 10,000 steps inwards end a hair above 0 (6e-17), 10,000 outwards a hair below 1:
        // either scan takes one step more.
        { "inwards from the boundary", engine::NearFieldGrid::inwards(), 1.0L, -0.0001L, 10002 },
        { "outwards from the aperture", engine::NearFieldGrid::outwards(), 0.0L, 0.0001L, 10002 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.grid.size(), c.points);
        long double x = c.start;
        double worst = 0.0;
        for (std::size_t i = 0; i < c.grid.size(); ++i, x = x + c.step) {
            if (x <= 0.0L)
                continue;
            const long double exact = nearFieldCorrection(x);
            worst = std::max(worst,
                static_cast<double>(
                    std::fabs(static_cast<long double>(c.grid.correction(i)) - exact) / exact));
        }
        EXPECT_LT(worst, 1e-12);
    }
}

// A 9.5 m dish at 432 MHz: 1191.49 W at the feed, 20 % transmission factor.
constexpr long double Gain = 1015.8618L;
constexpr long double PowerW = 1191.4924L;
constexpr long double Factor = 0.2L;
constexpr long double BoundaryM = 259.92L;
constexpr long double BoundaryDensity = 0.28514557L;

double farFieldDistance(long double limit, long double powerW = PowerW)
{
    return std::sqrt(static_cast<double>(Gain * powerW * Factor)
        / (4.0 * std::numbers::pi * static_cast<double>(limit)));
}

DishNearField scan(
    long double limit, long double boundaryDensity = BoundaryDensity, long double powerW = PowerW)
{
    DishNearFieldInput in;
    in.farFieldBoundaryM = BoundaryM;
    in.farFieldDensityWm2 = boundaryDensity;
    in.limitWm2 = limit;
    in.farFieldExclusionM = engine::exclusionDistanceM(Gain, powerW, Factor, limit);
    return engine::scanDishNearField(in);
}

TEST(ExclusionDistance, FarFieldAndHalfGain)
{
    EXPECT_NEAR(static_cast<double>(engine::exclusionDistanceM(Gain, PowerW, Factor, 2.16L)),
        94.437859, 1e-5);
    EXPECT_NEAR(static_cast<double>(engine::exclusionDistanceM(Gain / 2.0L, PowerW, Factor, 2.16L)),
        66.777651, 1e-5);
    // The density there is the limit again.
    EXPECT_NEAR(static_cast<double>(engine::farFieldDensityWm2(PowerW, Factor, Gain, 94.437859L)),
        2.16, 1e-6);
}

TEST(DishNearField, ZonesAndTrimmedDistance)
{
    constexpr double FarField = -1.0; // d keeps the far-field value
    struct Case {
        const char *name;
        long double ratio; // S / PDff
        double zone1Inner, zone1Outer, zone2Inner, zone2Outer;
        bool insideZone1, insideZone2;
        double lastPosition; // where the scan stopped
        bool lastPointAboveLimit;
        double distanceOverBoundary;
    };
    const Case cases[] = {
        { "two closed zones", 25.0L, 0.0611, 0.1737, 0.0305, 0.0435, false, true, 0.0305, false,
            0.1737 },
        // Above the limit at the last point, next to the aperture.
        { "the inner zone reaches the aperture", 21.0L, 0.0551, 0.1954, 0, 0, false, true, 0.0,
            true, 0.1954 },
        { "only the main peak exceeds", 35.0L, 0.0738, 0.1316, 0, 0, false, false, 0.0, false,
            0.1316 },
        { "never above the limit", 45.0L, 0, 0, 0, 0, false, false, 0.0, false, FarField },
        { "above from the boundary to the aperture", 0.9L, 0, 0, 0, 0, false, false, 0.0, true,
            FarField },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const long double limit = c.ratio * BoundaryDensity;
        const DishNearField nf = scan(limit);

        EXPECT_NEAR(static_cast<double>(nf.zone1.innerNorm), c.zone1Inner, 1e-9);
        EXPECT_NEAR(static_cast<double>(nf.zone1.outerNorm), c.zone1Outer, 1e-9);
        EXPECT_NEAR(static_cast<double>(nf.zone2.innerNorm), c.zone2Inner, 1e-9);
        EXPECT_NEAR(static_cast<double>(nf.zone2.outerNorm), c.zone2Outer, 1e-9);
        EXPECT_EQ(nf.aboveInZone1, c.insideZone1);
        EXPECT_EQ(nf.aboveInZone2, c.insideZone2);
        EXPECT_EQ(nf.twoZones(), c.zone2Inner != 0.0);
        // The scan position ends within a step below the last point (or at it).
        EXPECT_NEAR(static_cast<double>(nf.normalisedDistance), c.lastPosition, 1e-4);
        EXPECT_EQ(nf.densityWm2 > limit, c.lastPointAboveLimit);
        EXPECT_EQ(nf.densityWm2, BoundaryDensity * nf.correction);

        const double expected = c.distanceOverBoundary == FarField
            ? farFieldDistance(limit)
            : c.distanceOverBoundary * 259.92;
        EXPECT_NEAR(static_cast<double>(nf.exclusionDistanceM), expected, 1e-6);
    }
}

TEST(DishNearField, FarFieldDistanceShorterThanTheZoneIsKept)
{
    const long double limit = 25.0L * BoundaryDensity;
    const DishNearField nf = scan(limit, BoundaryDensity, 10.0L);
    EXPECT_LT(farFieldDistance(limit, 10.0L), 0.1737 * 259.92);
    EXPECT_NEAR(static_cast<double>(nf.exclusionDistanceM), farFieldDistance(limit, 10.0L), 1e-9);
}

TEST(DishNearField, NoPowerHasNoZone)
{
    const DishNearField nf = scan(2.16L, 0.0L, 0.0L);
    EXPECT_EQ(nf.zone1.outerNorm, 0.0L);
    EXPECT_EQ(nf.zone2.outerNorm, 0.0L);
    EXPECT_EQ(nf.exclusionDistanceM, 0.0L);
}

TEST(DishNearField, NonFiniteInputsEndTheScan)
{
    struct Case {
        const char *name;
        long double limit;
        long double boundaryDensity;
        bool stopsAtFirstPoint; // otherwise it runs to the aperture
    };
    const Case cases[] = {
        { "NaN limit", NaN, 0.285L, true },
        { "NaN boundary density", 2.16L, NaN, true },
        { "infinite limit", Inf, 0.285L, false },
        { "infinite boundary density", 2.16L, Inf, false },
        { "both infinite", Inf, Inf, true },
        { "zero limit", 0.0L, 0.285L, false },
        { "both zero", 0.0L, 0.0L, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DishNearField nf = scan(c.limit, c.boundaryDensity);
        if (c.stopsAtFirstPoint) {
            EXPECT_EQ(nf.normalisedDistance, 1.0L);
        } else {
            EXPECT_LE(nf.normalisedDistance, 0.0L);
            EXPECT_EQ(nf.zone1.outerNorm, 0.0L);
        }
    }
}

// The scan decides most points in double; every decision and stored value must still be the
// one of the plain extended-precision scan.
TEST(DishNearField, FastScanMatchesExtendedPrecisionScan)
{
    std::vector<long double> limits;
    for (long double ratio = 1.0L; ratio <= 45.0L; ratio += 0.37L)
        limits.push_back(ratio * BoundaryDensity);
    // Limits met exactly at a scanned point: the search stops there.
    for (int n : { 0, 1, 100, 4321, 9000, 9500 })
        limits.push_back(BoundaryDensity * nearFieldCorrection(calctest::backwardPosition(n)));
    // Limits at the density of a peak or trough of C (x = 0.0961, 0.0515, 0.0364), exactly and
    // a hair from it, inside and just outside the margin the double decisions keep: whole runs
    // of points are passed at once where every one of them is clear of the limit, nowhere else.
    for (int n : { 9039, 9485, 9636 })
        for (long double hair : { -3e-9L, -5e-10L, 0.0L, 5e-10L, 3e-9L })
            limits.push_back(BoundaryDensity * nearFieldCorrection(calctest::backwardPosition(n))
                * (1.0L + hair));

    for (long double limit : limits) {
        SCOPED_TRACE(static_cast<double>(limit / BoundaryDensity));
        // Edges left by an earlier scan, kept where an exact tie stops a search.
        const engine::NearFieldZone before1 { 0.123L, 0.456L };
        const engine::NearFieldZone before2 { 0.0123L, 0.0456L };
        const auto ref = calctest::referenceBackwardScan(BoundaryDensity, limit,
            { { before1.innerNorm, before1.outerNorm }, { before2.innerNorm, before2.outerNorm } });
        const DishNearField nf = engine::scanDishNearField(
            { BoundaryM, BoundaryDensity, limit, 1.0L, before1, before2, 0.0L, 0.0L });

        EXPECT_EQ(nf.zone1.innerNorm, ref.zones[0].innerNorm);
        EXPECT_EQ(nf.zone1.outerNorm, ref.zones[0].outerNorm);
        EXPECT_EQ(nf.zone2.innerNorm, ref.zones[1].innerNorm);
        EXPECT_EQ(nf.zone2.outerNorm, ref.zones[1].outerNorm);
        EXPECT_EQ(nf.aboveInZone1, ref.zones[0].inside);
        EXPECT_EQ(nf.aboveInZone2, ref.zones[1].inside);
        EXPECT_EQ(nf.normalisedDistance, ref.endPosition);
        ASSERT_TRUE(ref.lastEvaluated);
        const long double lastC = nearFieldCorrection(*ref.lastEvaluated);
        EXPECT_EQ(nf.correction, lastC);
        EXPECT_EQ(nf.densityWm2, BoundaryDensity * lastC);
    }
}

} // namespace
