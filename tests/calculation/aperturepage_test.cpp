// The circular-aperture page: the dish and power figures it works out itself, the above-limit
// points of the correction curve and the six-zone scan. The station is the 9.5 m, 55 % dish at
// 432 MHz with 1500 W, 1 dB of loss and a 20 % transmission factor; its figures (gain 1015.86,
// boundary 259.92 m, 0.28515 W/m² there) were worked by hand.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/calculation.h"
#include "nearfieldreference.h"

namespace
{

using engine::AperturePage;
using engine::AperturePageInput;
using engine::nearFieldCorrection;

// The limit is the one figure the tests vary through the argument; those that need another change
// overwrite a field of the returned copy.
AperturePageInput station(long double limit)
{
    AperturePageInput in;
    in.apertureDiameterCm = 950.0L;
    in.efficiency = 0.55L;
    in.frequencyMHz = 432.0L;
    in.transmitterPowerW = 1500.0L;
    // Selects the 1 dB loss over the 0.5 dB one below. The two are kept different so that a mix-up
    // would show in the power at the feed.
    in.vhfRange = true;
    in.feedLossVhfDb = 1.0L;
    in.feedLossHfDb = 0.5L;
    in.overallTransmissionFactor = 0.2L;
    in.limitWm2 = limit;
    return in;
}

// The density at the boundary does not depend on the limit.
long double boundaryDensity()
{
    // The limit of 1 is arbitrary, as only the density is read. Tests multiply this value by a
    // ratio to place the limit at a chosen height on the correction curve.
    return engine::scanAperturePage(station(1.0L)).farFieldDensityWm2;
}

TEST(AperturePage, DishAndPowerWithoutGroundReflection)
{
    // The average power is 1500 W less 1 dB, times 0.2: 238.30 W. Times the gain 1015.86 and
    // spread over a sphere of 259.92 m radius, it gives 0.28515 W/m². The same product falls to
    // 2.16 W/m² at 94.44 m, the exclusion distance, where the near-field correction plays no part.
    const AperturePage page = engine::scanAperturePage(station(2.16L));
    EXPECT_NEAR(static_cast<double>(page.wavelengthM), 0.69444444, 1e-8);
    EXPECT_NEAR(static_cast<double>(page.dish.gainLinear), 1015.86180007, 1e-7);
    EXPECT_NEAR(static_cast<double>(page.dish.gainDbi), 30.06834630, 1e-8);
    EXPECT_NEAR(static_cast<double>(page.dish.gainDbd), 27.91834630, 1e-8);
    EXPECT_NEAR(static_cast<double>(page.dish.beamWidthDeg), 5.11695906, 1e-8);
    EXPECT_NEAR(static_cast<double>(page.power.transmitterPowerDbw), 31.76091259, 1e-8);
    EXPECT_NEAR(static_cast<double>(page.power.powerAtFeedDbw), 30.76091259, 1e-8);
    EXPECT_NEAR(static_cast<double>(page.power.powerAtFeedW), 1191.49235209, 1e-7);
    EXPECT_NEAR(static_cast<double>(page.power.averagePowerAtFeedW), 238.29847042, 1e-7);
    EXPECT_NEAR(static_cast<double>(page.power.averagePowerAtFeedDbw), 23.77121255, 1e-8);
    EXPECT_NEAR(static_cast<double>(page.dish.farFieldBoundaryM), 259.92, 1e-9);
    EXPECT_NEAR(static_cast<double>(page.farFieldDensityWm2), 0.285145566630, 1e-11);
    EXPECT_NEAR(static_cast<double>(page.exclusionDistanceM), 94.43785943, 1e-7);
}

TEST(AperturePage, LimitCrossedOnceInsideTheBoundary)
{
    // The limit corresponds to a correction of 2.16 / 0.285146 = 7.5751. The curve gives 7.5767 at
    // 0.3520 and 7.5727 at 0.3521, so the crossing falls between these neighbouring points.
    const AperturePage page = engine::scanAperturePage(station(2.16L));

    // Above the limit from the aperture out to 0.3520, below from 0.3521.
    EXPECT_TRUE(page.crossingRecorded);
    EXPECT_NEAR(static_cast<double>(page.crossingNorm), 0.3521, 1e-12);
    EXPECT_NEAR(static_cast<double>(page.crossingCorrection), 7.572728363, 1e-8);
    // The position is a fraction of the boundary distance: 0.3521 · 259.92 m = 91.518 m.
    EXPECT_NEAR(static_cast<double>(page.crossingDistanceM), 91.517832, 1e-6);
    // One point for each step of 0.0001 up to 0.3520. An ASSERT, because front() and back() on an
    // empty vector would be undefined.
    ASSERT_EQ(page.abovePoints.size(), 3520u);
    EXPECT_NEAR(page.abovePoints.front().x, 0.0001, 1e-12);
    EXPECT_NEAR(page.abovePoints.back().x, 0.3520, 1e-12);
    // The position is stored as a double, so recomputing the correction from it can differ
    // slightly from the stored value; hence a tolerance and not equality.
    for (const AperturePage::Point &p : page.abovePoints)
        EXPECT_NEAR(p.correction,
            static_cast<double>(nearFieldCorrection(static_cast<long double>(p.x))), 1e-11);

    // The zone runs to the aperture: no zone, but the level of its outer edge.
    for (const engine::NearFieldZone &zone : page.zones) {
        EXPECT_EQ(zone.innerNorm, 0.0L);
        EXPECT_EQ(zone.outerNorm, 0.0L);
    }
    // Edge level and position belong to the last point above the limit, 0.3520, whereas the
    // crossing belongs to the first point below it, 0.3521.
    EXPECT_NEAR(static_cast<double>(page.zone1EdgeCorrection), 7.576732063, 1e-8);
    EXPECT_NEAR(static_cast<double>(page.zone1OuterCopy), 0.3520, 1e-12);
}

TEST(AperturePage, SixZones)
{
    // A limit of 25 times the boundary density puts the threshold at a correction of 25, which the
    // oscillating curve passes several times near the aperture. That gives separate zones, with
    // numbers rising towards the aperture.
    const AperturePage page = engine::scanAperturePage(station(25.0L * boundaryDensity()));
    const double inner[6] = { 0.0611, 0.0305, 0.0203, 0.0152, 0.0122, 0.0101 };
    const double outer[6] = { 0.1737, 0.0435, 0.0257, 0.0183, 0.0142, 0.0116 };
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(static_cast<double>(page.zones[k].innerNorm), inner[k], 1e-9);
        EXPECT_NEAR(static_cast<double>(page.zones[k].outerNorm), outer[k], 1e-9);
        // Only zone 1 clears its flag on leaving.
        EXPECT_EQ(page.insideZone[k], k != 0);
    }
    // Just above the threshold of 25: the edge is the last scanned point still over the limit, not
    // an interpolated position.
    EXPECT_NEAR(static_cast<double>(page.zone1EdgeCorrection), 25.00616196, 1e-7);
    EXPECT_NEAR(static_cast<double>(page.zone1OuterCopy), 0.1737, 1e-9);
}

TEST(AperturePage, NothingAboveTheLimitKeepsTheEarlierLevel)
{
    // At 50 times the boundary density the limit lies above every scanned point, so there is no
    // zone to find.
    AperturePageInput in = station(50.0L * boundaryDensity());
    // Results of an imagined earlier scan, passed in so that the test can tell kept values from
    // newly written ones.
    in.previousZone1EdgeCorrection = 12.5L;
    in.previousZone1OuterCopy = 0.25L;
    const AperturePage page = engine::scanAperturePage(in);
    EXPECT_TRUE(page.abovePoints.empty());
    // The first point is already below the limit.
    EXPECT_NEAR(static_cast<double>(page.crossingNorm), 0.0001, 1e-15);
    // The correction at 0.0001 is about 26.1, well under the threshold of 50, so the crossing is
    // recorded at the very first step.
    EXPECT_NEAR(static_cast<double>(page.crossingCorrection), 26.1, 1e-5);
    // Compared exactly, because the value must be handed through and not computed again.
    EXPECT_EQ(page.zone1EdgeCorrection, 12.5L);
    EXPECT_EQ(page.zone1OuterCopy, 0.25L);
}

TEST(AperturePage, BelowOneWattThereIsNoPower)
{
    AperturePageInput in = station(2.16L);
    in.transmitterPowerW = 0.5L;
    const AperturePage page = engine::scanAperturePage(in);
    EXPECT_TRUE(page.power.noPower);
    // A tiny positive figure replaces the entered 0.5 W, so its decibel value stays finite at −100
    // dBW. The power at the feed is a true zero, and density and distance follow from that.
    EXPECT_EQ(page.power.transmitterPowerW, 1e-10L);
    EXPECT_EQ(page.power.powerAtFeedW, 0.0L);
    EXPECT_EQ(page.farFieldDensityWm2, 0.0L);
    EXPECT_EQ(page.exclusionDistanceM, 0.0L);
    EXPECT_TRUE(page.abovePoints.empty());
}

// These inputs lead to divisions by zero, infinities or comparisons with NaN. The test asks only
// that the scan ends and its list stays bounded; it doesn't fix the resulting figures.
TEST(AperturePage, DegenerateInputsEndTheScan)
{
    constexpr long double Inf = std::numeric_limits<long double>::infinity();
    constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char *name;
        long double diameterCm, frequencyMHz, limit, factor;
    };
    // Each row spoils one input and leaves the others at the station's values, so a failure points
    // to a single cause.
    const Case cases[] = {
        { "no dish: boundary 0", 0.0L, 432.0L, 2.16L, 0.2L },
        { "frequency 0", 950.0L, 0.0L, 2.16L, 0.2L },
        { "NaN limit", 950.0L, 432.0L, NaN, 0.2L },
        { "infinite limit", 950.0L, 432.0L, Inf, 0.2L },
        { "zero limit", 950.0L, 432.0L, 0.0L, 0.2L },
        { "transmission factor 0", 950.0L, 432.0L, 2.16L, 0.0L },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AperturePageInput in = station(c.limit);
        in.apertureDiameterCm = c.diameterCm;
        in.frequencyMHz = c.frequencyMHz;
        in.overallTransmissionFactor = c.factor;
        // Steps of 0.0001 up to 1 give 10000 positions, and the bound leaves room for one more.
        EXPECT_LE(engine::scanAperturePage(in).abovePoints.size(), 10001u);
    }
}

// The scan decides most points in double; every point, edge and stored value must still be the
// one of the plain extended-precision scan.
TEST(AperturePage, FastScanMatchesExtendedPrecisionScan)
{
    // Serves both as the scale for the limits and as the input of the reference scans, so page and
    // reference start from the same value.
    const long double pdff = boundaryDensity();
    std::vector<long double> limits;
    // Gives 119 thresholds, from a correction of 1 up to 44.66. The uneven step keeps them from
    // lining up with round values of the curve.
    for (long double ratio = 1.0L; ratio <= 45.0L; ratio += 0.37L)
        limits.push_back(ratio * pdff);
    // Limits met exactly at a point of the backward or the forward scan.
    for (int n : { 0, 1, 100, 4321, 9000, 9500 })
        limits.push_back(pdff * nearFieldCorrection(calctest::backwardPosition(n)));
    for (int n : { 1, 961, 3521, 10000 })
        limits.push_back(pdff * nearFieldCorrection(calctest::forwardPosition(n)));

    for (long double limit : limits) {
        SCOPED_TRACE(static_cast<double>(limit / pdff));
        // Values left by an earlier scan: kept where no crossing or zone 1 is found, or where an
        // exact tie stops a search.
        AperturePageInput in = station(limit);
        // These earlier values are chosen to be easy to recognise in a failure message when the
        // scan has kept them.
        in.previousCrossingNorm = 0.777L;
        in.previousZone1EdgeCorrection = 12.5L;
        in.previousZone1OuterCopy = 0.25L;
        in.previousZones.fill({ 0.123L, 0.456L });
        // Must match previousZones above, since the reference starts its backward scan from the
        // same earlier state. The flags start as not inside.
        const std::vector<calctest::ReferenceZone> before(6, { 0.123L, 0.456L, false });

        const AperturePage page = engine::scanAperturePage(in);
        // Everything below relies on this equality. If the density varied with the limit, page and
        // reference would be scanning different curves.
        ASSERT_EQ(page.farFieldDensityWm2, pdff);
        const auto forward = calctest::referenceForwardScan(pdff, limit);
        const auto backward = calctest::referenceBackwardScan(pdff, limit, before);

        // Stops on a length mismatch, before the loop indexes both lists together.
        ASSERT_EQ(page.abovePoints.size(), forward.abovePositions.size());
        for (std::size_t i = 0; i < page.abovePoints.size(); ++i) {
            const long double x = forward.abovePositions[i];
            // Positions must agree exactly once narrowed to double, while the plotted correction
            // on the next line may differ by rounding.
            ASSERT_EQ(page.abovePoints[i].x, static_cast<double>(x));
            ASSERT_NEAR(
                page.abovePoints[i].correction, static_cast<double>(nearFieldCorrection(x)), 1e-11);
        }
        EXPECT_EQ(page.crossingRecorded, forward.crossingRecorded);
        if (forward.crossingNorm) {
            // Exact comparison in long double: the stored crossing must come from the
            // extended-precision values even where the scan decided in double.
            EXPECT_EQ(page.crossingNorm, *forward.crossingNorm);
            EXPECT_EQ(page.crossingCorrection, nearFieldCorrection(*forward.crossingNorm));
            EXPECT_EQ(page.crossingDistanceM, page.dish.farFieldBoundaryM * *forward.crossingNorm);
        } else {
            // Without a crossing the position stays as it was handed in, but its correction and
            // distance are zero. The three are not kept as a set.
            EXPECT_EQ(page.crossingNorm, 0.777L);
            EXPECT_EQ(page.crossingCorrection, 0.0L);
            EXPECT_EQ(page.crossingDistanceM, 0.0L);
        }

        for (std::size_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(k + 1);
            // Covers kept zones too: one that is never found must still hold the bounds given at
            // the start, in page and reference alike.
            EXPECT_EQ(page.zones[k].innerNorm, backward.zones[k].innerNorm);
            EXPECT_EQ(page.zones[k].outerNorm, backward.zones[k].outerNorm);
            EXPECT_EQ(page.insideZone[k], backward.zones[k].inside);
        }
        if (backward.zone1Entry) {
            // The level and its position are written together from the same point, or both left as
            // they were.
            EXPECT_EQ(page.zone1EdgeCorrection, nearFieldCorrection(*backward.zone1Entry));
            EXPECT_EQ(page.zone1OuterCopy, *backward.zone1Entry);
        } else {
            EXPECT_EQ(page.zone1EdgeCorrection, 12.5L);
            EXPECT_EQ(page.zone1OuterCopy, 0.25L);
        }
        // The backward scan can end early, and the page reports the near field at the point where
        // it stopped. Checking that point also catches a scan that gives the right zones but runs
        // too far or too short.
        ASSERT_TRUE(backward.lastEvaluated);
        const long double lastC = nearFieldCorrection(*backward.lastEvaluated);
        EXPECT_EQ(page.nearFieldCorrection, lastC);
        EXPECT_EQ(page.nearFieldDensityWm2, pdff * lastC);
    }
}

} // namespace
