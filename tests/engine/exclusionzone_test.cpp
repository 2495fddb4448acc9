// The on-axis exclusion zone: the near-field correction of a circular aperture
// (AS2772.2), the far-field distances, the two-zone scan of the parabolic
// reflector and the read-outs. Reference values of C and the zone edges were
// worked independently at 40 digits; the rest are the rules applied by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/engine.h"
#include "engine/nearfieldscan.h"
#include "fakewindow.h"
#include "nearfieldreference.h"

namespace {

using engine::Control;
using engine::Engine;

// Limits and densities for NonFiniteInputsEndTheScan, which checks that comparisons with them
// cannot keep the scan running.
constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

TEST(NearFieldCorrection, ReferenceValues)
{
    struct Case {
        const char *name;
        long double x;
        double correction;
    };
    // The correction at the boundary is 0.99765 and not 1, so a limit equal to the far-field
    // density is not reached there. The ExclusionZone cases depend on this when they choose ratios
    // near 1.
    const Case cases[] = {
        {"far-field boundary", 1.0L, 0.9976493743},
        {"half the boundary", 0.5L, 3.889123709},
        {"quarter of the boundary", 0.25L, 14.02431103},
        {"outer edge of the S/25 zone", 0.1737L, 25.00616196},
        {"close to the aperture it tends to 26.1", 1e-6L, 26.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is relative, one part in 10⁹: about 1e-9 at the boundary and 2.6e-8 for
        // the value of 26.1.
        EXPECT_NEAR(static_cast<double>(Engine::nearFieldCorrection(c.x)), c.correction,
                    c.correction * 1e-9);
    }
}

TEST(NearFieldCorrection, PeaksAndTroughsInsideTheBoundary)
{
    // Local extremes on the scan grid of 0.0001.
    struct Case {
        // The search covers the steps from fromStep to toStep, both included, in units of 0.0001.
        // The window must contain just the extreme that is meant: 800 to 1200 searches 0.08 to
        // 0.12 and finds the main peak at step 961.
        const char *name;
        int fromStep;
        int toStep;
        bool maximum;
        double at;
        double correction;
    };
    const Case cases[] = {
        {"main peak", 800, 1200, true, 0.0961, 41.409429},
        {"first trough", 450, 600, false, 0.0515, 20.126823},
        {"second peak", 300, 450, true, 0.0364, 31.375811},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int best = c.fromStep;
        long double bestC = Engine::nearFieldCorrection(best / 10000.0L);
        for (int k = c.fromStep; k <= c.toStep; ++k) {
            // Each position is worked from the whole step number, so no rounding error builds up
            // from point to point as it does when steps are added.
            const long double value = Engine::nearFieldCorrection(k / 10000.0L);
            // The strict comparison keeps the earlier step if two values are equal.
            if (c.maximum ? value > bestC : value < bestC) {
                best = k;
                bestC = value;
            }
        }
        EXPECT_NEAR(best / 10000.0, c.at, 1e-9);
        EXPECT_NEAR(static_cast<double>(bestC), c.correction, 1e-6);
    }
}

// The scans decide in double where the density is clear of the limit by more
// than 1e-9 of it; that needs the double correction at every scanned point to
// be far closer than that to the extended one.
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
        // 10,000 steps inwards end a hair above 0 (6e-17), 10,000 outwards a
        // hair below 1: either scan takes one step more.
        {"inwards from the boundary", engine::NearFieldGrid::inwards(), 1.0L, -0.0001L, 10002},
        {"outwards from the aperture", engine::NearFieldGrid::outwards(), 0.0L, 0.0001L, 10002},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The sizes must agree first, because the loop below pairs grid entry i with a position it
        // builds itself.
        ASSERT_EQ(c.grid.size(), c.points);
        long double x = c.start;
        double worst = 0.0;
        // The position is found by repeated addition in extended precision, not as i × step. The
        // accumulated rounding is what makes the inward walk end a hair above 0 after 10,000 steps
        // and take one more.
        for (std::size_t i = 0; i < c.grid.size(); ++i, x = x + c.step) {
            // There is no correction at or below 0. This passes over the first outward point,
            // which is 0, and the last inward one, about -0.0001.
            if (x <= 0.0L)
                continue;
            const long double exact = Engine::nearFieldCorrection(x);
            worst = std::max(worst, static_cast<double>(std::fabs(c.grid.correction(i) - exact)
                                                        / exact));
        }
        // A thousand times finer than the margin of 1e-9 within which the scans fall back on
        // extended precision, so a decision made in double cannot go the wrong way.
        EXPECT_LT(worst, 1e-12);
    }
}

// A 9.5 m dish at 432 MHz: 1191.49 W at the feed, 20 % transmission factor.
class ExclusionZone : public ::testing::Test {
protected:
    // The gain, feed power, boundary and boundary density are given as inputs here, not computed
    // by the engine. A test that changes one has to consider whether the others still fit it. The
    // loops call this again to clear the results of the previous case.
    void SetUp() override
    {
        s = model::StationSettings{};
        w = enginetest::FakeWindow{};
        s.ParabolicSelected = true;
        s.IsMetric = true;
        s.AntennaGainLinear = 1015.8618L;
        s.PowerAtFeedW = 1191.4924L;
        s.OverallTransmissionFactor = 0.2L;
        s.FarFieldBoundaryM = 259.92L;
        s.FarFieldPowerDensityWm2 = 0.28514557L;
    }

    // The limit as a multiple of the density at the far-field boundary.
    void limitTimesBoundaryDensity(long double ratio)
    {
        // With the density from SetUp, a ratio of 25 gives 25 × 0.28514557 = 7.1286 W/m².
        s.RadiationLimitWm2 = ratio * s.FarFieldPowerDensityWm2;
    }

    // Works out the expected distance independently of the engine, as the radius at which the
    // radiated power spread over a sphere falls to the limit. It reads the station when called, so
    // the limit must be set first.
    double farFieldDistance() const
    {
        const double eirp = static_cast<double>(s.AntennaGainLinear * s.PowerAtFeedW
                                                * s.OverallTransmissionFactor);
        const double limit = static_cast<double>(s.RadiationLimitWm2);
        return std::sqrt(eirp / (4.0 * std::numbers::pi * limit));
    }

    // Declared ahead of the engine because it is constructed from both of them.
    model::StationSettings s;
    enginetest::FakeWindow w;
    Engine e{s, w};
};

TEST_F(ExclusionZone, FarFieldDistances)
{
    s.RadiationLimitWm2 = 2.16L; // general public at 432 MHz

    e.computeExclusionDistances();

    // 1015.8618 × 1191.4924 × 0.2 = 242,078 W; divided by 4π × 2.16 and square-rooted, that is
    // 94.44 m.
    EXPECT_NEAR(static_cast<double>(s.ExclusionDistanceM), 94.437859, 1e-5);
    // Half the gain shortens the distance by the square root of 2: 94.438 / 1.41421 = 66.778 m.
    EXPECT_NEAR(static_cast<double>(s.HalfGainExclusionDistanceM), 66.777651, 1e-5);
}

TEST_F(ExclusionZone, ZonesAndTrimmedDistance)
{
    // A marker that cannot be a real fraction of the boundary. Cases carrying it expect the
    // distance from farFieldDistance instead of a zone edge.
    constexpr double FarField = -1.0; // d keeps the far-field value
    struct Case {
        const char *name;
        long double ratio; // S / PDff
        double zone1Inner, zone1Outer, zone2Inner, zone2Outer;
        bool insideZone1, insideZone2;
        double lastPosition; // where the scan stopped
        bool lastPointAboveLimit;
        double distanceOverBoundary;
        bool twoZonesShown;
        const char *panel64;
    };
    // The ratios are placed between the extremes of the curve: main peak 41.41, first trough
    // 20.13, second peak 31.38. At 25 two zones close, at 21 the inner one never does, at 35 the
    // main peak alone is above, and 45 clears everything. At 0.9 even the boundary is above the
    // limit.
    const Case cases[] = {
        {"two closed zones", 25.0L, 0.0611, 0.1737, 0.0305, 0.0435, false, true, 0.0305, false,
         0.1737, true, "15.88 to 45.15 Metres"},
        // Above the limit at the last point, next to the aperture: the outer
        // edge of zone 1 is the distance to keep clear.
        {"the inner zone reaches the aperture", 21.0L, 0.0551, 0.1954, 0, 0, false, true, 0.0,
         true, 0.1954, false, "50.79 Metres"},
        {"only the main peak exceeds", 35.0L, 0.0738, 0.1316, 0, 0, false, false, 0.0, false,
         0.1316, false, "19.18 to 34.21 Metres"},
        {"never above the limit", 45.0L, 0, 0, 0, 0, false, false, 0.0, false, FarField, false,
         " No restriction"},
        {"above from the boundary to the aperture", 0.9L, 0, 0, 0, 0, false, false, 0.0, true,
         FarField, false, "273.98 Metres"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        limitTimesBoundaryDensity(c.ratio);

        e.scanParabolicNearField();

        EXPECT_NEAR(static_cast<double>(s.Zone1InnerNorm), c.zone1Inner, 1e-9);
        EXPECT_NEAR(static_cast<double>(s.Zone1OuterNorm), c.zone1Outer, 1e-9);
        EXPECT_NEAR(static_cast<double>(s.Zone2InnerNorm), c.zone2Inner, 1e-9);
        EXPECT_NEAR(static_cast<double>(s.Zone2OuterNorm), c.zone2Outer, 1e-9);
        // Zone 1's flag is cleared when the scan leaves the zone, but zone 2's stays set. In the
        // first case it is still true although zone 2 has closed, so an open zone 2 is recognised
        // by its edges of 0.
        EXPECT_EQ(s.ScanAboveLimit, c.insideZone1);
        EXPECT_EQ(s.ScanAboveLimit2, c.insideZone2);
        // The scan position ends within a step below the last point (or at it).
        EXPECT_NEAR(static_cast<double>(s.NormalisedDistance), c.lastPosition, 1e-4);
        // Shows whether the scan ended inside a zone. With two closed zones it stops at 0.0305,
        // the inner edge of zone 2, where the density is already below the limit.
        EXPECT_EQ(s.NearFieldPowerDensityWm2 > s.RadiationLimitWm2, c.lastPointAboveLimit);
        EXPECT_EQ(s.NearFieldPowerDensityWm2,
                  s.FarFieldPowerDensityWm2 * s.NearFieldCorrection);

        // The far-field distance is the boundary over the square root of the ratio. At 25 that is
        // 259.92 / 5 = 51.98 m, which is cut back to zone 1's outer edge, 0.1737 × 259.92 = 45.15
        // m. At 0.9 it is 273.98 m, beyond the boundary, and is kept.
        const double expected = c.distanceOverBoundary == FarField
                                    ? farFieldDistance()
                                    : c.distanceOverBoundary * 259.92;
        EXPECT_NEAR(static_cast<double>(s.ExclusionDistanceM), expected, 1e-6);
        // The half-gain distance is not cut back: it follows the far-field value even where the
        // main distance has been reduced to a zone edge.
        EXPECT_NEAR(static_cast<double>(s.HalfGainExclusionDistanceM),
                    farFieldDistance() / std::sqrt(2.0), 1e-6);

        // The scan itself switches between the pair of zone panels and the single one, so this
        // holds before showExclusionReadouts has written any text.
        EXPECT_EQ(w.isVisible(Control::Panel63), c.twoZonesShown);
        EXPECT_EQ(w.isVisible(Control::Panel31), c.twoZonesShown);
        EXPECT_EQ(w.isVisible(Control::Panel64), !c.twoZonesShown);

        e.showExclusionReadouts();
        EXPECT_EQ(w.caption(Control::Panel64), c.panel64);
    }
}

TEST_F(ExclusionZone, FarFieldDistanceShorterThanTheZoneIsKept)
{
    // Just the feed power is lowered; the boundary density keeps its value, so the scan still
    // finds zone 1 out to 45.15 m. The far-field distance is now 4.76 m, and the zone edge must
    // not lengthen it.
    s.PowerAtFeedW = 10.0L;
    limitTimesBoundaryDensity(25.0L);

    e.scanParabolicNearField();

    EXPECT_LT(farFieldDistance(), 0.1737 * 259.92);
    EXPECT_NEAR(static_cast<double>(s.ExclusionDistanceM), farFieldDistance(), 1e-9);
}

TEST_F(ExclusionZone, TransmitterBelowOneWattHasNoRestriction)
{
    s.PowerAtFeedW = 0.0L;
    // Set along with the feed power, because scanParabolicNearField takes the boundary density
    // from the station as it is given.
    s.FarFieldPowerDensityWm2 = 0.0L;
    s.RadiationLimitWm2 = 2.16L;

    e.scanParabolicNearField();
    e.showExclusionReadouts();

    EXPECT_EQ(s.Zone1OuterNorm, 0.0L);
    EXPECT_EQ(s.Zone2OuterNorm, 0.0L);
    EXPECT_EQ(s.ExclusionDistanceM, 0.0L);
    EXPECT_EQ(w.caption(Control::Panel64), " No restriction");
}

// A search goes on while the density is definitely above or below the limit. Comparisons with NaN
// are false both ways and equal infinities or zeros are a tie, so those cases stop at once. An
// infinite limit, or an infinite density against a finite limit, always gives an answer and runs
// to the end.
TEST_F(ExclusionZone, NonFiniteInputsEndTheScan)
{
    struct Case {
        const char *name;
        long double limit;
        long double boundaryDensity;
        bool stopsAtFirstPoint; // otherwise it runs to the aperture
    };
    const Case cases[] = {
        {"NaN limit", NaN, 0.285L, true},
        {"NaN boundary density", 2.16L, NaN, true},
        {"infinite limit", Inf, 0.285L, false},
        {"infinite boundary density", 2.16L, Inf, false},
        {"both infinite", Inf, Inf, true},
        {"zero limit", 0.0L, 0.285L, false},
        {"both zero", 0.0L, 0.0L, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        s.RadiationLimitWm2 = c.limit;
        s.FarFieldPowerDensityWm2 = c.boundaryDensity;

        e.scanParabolicNearField();
        e.showExclusionReadouts();

        if (c.stopsAtFirstPoint) {
            // The position is still exactly 1, the boundary, since no step was taken.
            EXPECT_EQ(s.NormalisedDistance, 1.0L);
        } else {
            // The scan has stepped to the aperture or just past it. The density never changed
            // sides on the way, so no zone was closed.
            EXPECT_LE(s.NormalisedDistance, 0.0L);
            EXPECT_EQ(s.Zone1OuterNorm, 0.0L);
        }
        EXPECT_FALSE(w.caption(Control::Panel64).empty());
    }
}

// No scan runs here: the edges, densities and distance are put into the station directly, so the
// texts are tested for combinations that a real scan need not produce.
TEST(ExclusionZoneReadouts, TextByRule)
{
    struct Case {
        const char *name;
        bool metric;
        bool parabolic;
        long double zone1Inner, zone1Outer, zone2Inner, zone2Outer;
        long double lastPointDensity; // against a limit of 2 W/m²
        long double boundaryDensity;
        long double distanceM;
        const char *panel64;
        const char *panel31;
        const char *panel63;
    };
    // With the boundary at 100 m an edge of 0.0611 reads 6.11 m, or 20.04 feet at 3.28 feet to the
    // metre. The Yagi cases lie on either side of the shortest distance shown: 0.2 m is displayed
    // in metres, but as 0.66 feet it is not, while 0.31 m gives 1.02 feet and is.
    const Case cases[] = {
        {"two closed zones", true, true, 0.0611L, 0.1737L, 0.0305L, 0.0435L, 1.5L, 0.08L, 17.37L,
         "6.11 to 17.37 Metres", "6.11 to 17.37 Metres", "3.05 to 4.35 Metres"},
        {"two closed zones, imperial", false, true, 0.0611L, 0.1737L, 0.0305L, 0.0435L, 1.5L,
         0.08L, 17.37L, "20.04 to 56.97 Feet", "20.04 to 56.97 Feet", "10.00 to 14.27 Feet"},
        {"no zone", true, true, 0, 0, 0, 0, 0.5L, 0.02L, 9.0L, " No restriction",
         "0.00 to 0.00 Metres", "0.00 to 0.00 Metres"},
        {"no zone, 2 W/m² at the boundary shows d", true, true, 0, 0, 0, 0, 1.9L, 2.0L,
         123.456L, "123.46 Metres", "0.00 to 0.00 Metres", "0.00 to 0.00 Metres"},
        {"inner zone reaches the aperture", true, true, 0.0551L, 0.1954L, 0, 0, 2.5L, 0.0952L,
         19.54L, "19.54 Metres", "5.51 to 19.54 Metres", "0.00 to 0.00 Metres"},
        {"same, imperial", false, true, 0.0551L, 0.1954L, 0, 0, 2.5L, 0.0952L, 19.54L,
         "64.09 Feet", "18.07 to 64.09 Feet", "0.00 to 0.00 Feet"},
        {"zone 1 reaches the aperture", true, true, 0, 0, 0, 0, 2.5L, 0.5L, 31.4159L,
         "31.42 Metres", "0.00 to 0.00 Metres", "0.00 to 0.00 Metres"},
        {"inner edge within 1 cm of the aperture", true, true, 0.00004L, 0.0003L, 0, 0, 1.0L,
         0.5L, 0.03L, " No restriction", "0.00 to 0.03 Metres", "0.00 to 0.00 Metres"},
        {"within 1 cm compares metres in imperial too", false, true, 0.00004L, 0.0003L, 0, 0,
         1.0L, 0.5L, 0.03L, " No restriction", "0.01 to 0.10 Feet", "0.00 to 0.00 Feet"},
        {"Yagi 0.09 m", true, false, 0, 0, 0, 0, 1.0L, 5000.0L, 0.09L, " No restriction",
         "0.00 to 0.00 Metres", "0.00 to 0.00 Metres"},
        {"Yagi 0.09 m, imperial", false, false, 0, 0, 0, 0, 1.0L, 5000.0L, 0.09L,
         " No restriction", "0.00 to 0.00 Feet", "0.00 to 0.00 Feet"},
        {"Yagi 0.2 m", true, false, 0, 0, 0, 0, 1.0L, 5000.0L, 0.2L, "0.20 Metres",
         "0.00 to 0.00 Metres", "0.00 to 0.00 Metres"},
        {"Yagi 0.2 m is under a foot", false, false, 0, 0, 0, 0, 1.0L, 5000.0L, 0.2L,
         " No restriction", "0.00 to 0.00 Feet", "0.00 to 0.00 Feet"},
        {"Yagi 0.31 m, imperial", false, false, 0, 0, 0, 0, 1.0L, 5000.0L, 0.31L, "1.02 Feet",
         "0.00 to 0.00 Feet", "0.00 to 0.00 Feet"},
        {"low gain after a parabolic scan shows d", true, false, 0.0611L, 0.1737L, 0.0305L,
         0.0435L, 2.5L, 5000.0L, 5.0L, "5.00 Metres", "6.11 to 17.37 Metres",
         "3.05 to 4.35 Metres"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new station, window and engine for each case, since this test has no fixture to reset
        // them.
        model::StationSettings s;
        enginetest::FakeWindow w;
        Engine e(s, w);
        s.IsMetric = c.metric;
        s.ParabolicSelected = c.parabolic;
        // A round figure, so the expected edges in metres are the fractions times 100.
        s.FarFieldBoundaryM = 100.0L;
        s.Zone1InnerNorm = c.zone1Inner;
        s.Zone1OuterNorm = c.zone1Outer;
        s.Zone2InnerNorm = c.zone2Inner;
        s.Zone2OuterNorm = c.zone2Outer;
        s.RadiationLimitWm2 = 2.0L;
        s.NearFieldPowerDensityWm2 = c.lastPointDensity;
        s.FarFieldPowerDensityWm2 = c.boundaryDensity;
        s.ExclusionDistanceM = c.distanceM;

        e.showExclusionReadouts();

        EXPECT_EQ(w.caption(Control::Panel64), c.panel64);
        EXPECT_EQ(w.caption(Control::Panel31), c.panel31);
        EXPECT_EQ(w.caption(Control::Panel63), c.panel63);
    }
}

// The scan decides most points in double; every decision and stored value must
// still be the one of the plain extended-precision scan.
TEST_F(ExclusionZone, FastScanMatchesExtendedPrecisionScan)
{
    std::vector<long double> limits;
    // From just above the correction at the boundary to beyond the main peak of 41.41, so the
    // comparison covers two zones, one and none.
    for (long double ratio = 1.0L; ratio <= 45.0L; ratio += 0.37L)
        limits.push_back(ratio * 0.28514557L);
    // Limits met exactly at a scanned point: the search stops there.
    for (int n : {0, 1, 100, 4321, 9000, 9500}) {
        const long double x = enginetest::backwardPosition(n);
        // Multiplied in the same way as the scan's own density, so that limit and density are
        // equal to the last bit and not merely close.
        limits.push_back(0.28514557L * Engine::nearFieldCorrection(x));
    }

    for (long double limit : limits) {
        SCOPED_TRACE(static_cast<double>(limit / 0.28514557L));
        SetUp();
        s.RadiationLimitWm2 = limit;
        // Edges left by an earlier run, kept where an exact tie stops a search.
        s.Zone1InnerNorm = 0.123L;
        s.Zone1OuterNorm = 0.456L;
        s.Zone2InnerNorm = 0.0123L;
        s.Zone2OuterNorm = 0.0456L;

        // The reference has to be computed before the scan: it takes the old edges from the
        // station as its starting values, and scanParabolicNearField may overwrite them.
        const auto ref = enginetest::referenceBackwardScan(
            s.FarFieldPowerDensityWm2, limit,
            {{s.Zone1InnerNorm, s.Zone1OuterNorm}, {s.Zone2InnerNorm, s.Zone2OuterNorm}});
        e.scanParabolicNearField();

        // Exact equality is intended from here on. Deciding a point in double may save time but
        // must not shift an edge by even one grid step.
        EXPECT_EQ(s.Zone1InnerNorm, ref.zones[0].innerNorm);
        EXPECT_EQ(s.Zone1OuterNorm, ref.zones[0].outerNorm);
        EXPECT_EQ(s.Zone2InnerNorm, ref.zones[1].innerNorm);
        EXPECT_EQ(s.Zone2OuterNorm, ref.zones[1].outerNorm);
        EXPECT_EQ(s.ScanAboveLimit, ref.zones[0].inside);
        EXPECT_EQ(s.ScanAboveLimit2, ref.zones[1].inside);
        // The end position carries the rounding of all the steps taken, so equality also shows
        // that both scans stopped after the same number of them.
        EXPECT_EQ(s.NormalisedDistance, ref.endPosition);
        ASSERT_TRUE(ref.lastEvaluated);
        // The correction is worked out again in extended precision for the last point examined;
        // the station must hold this value, not the double one from the grid.
        const long double lastC = Engine::nearFieldCorrection(*ref.lastEvaluated);
        EXPECT_EQ(s.NearFieldCorrection, lastC);
        EXPECT_EQ(s.NearFieldPowerDensityWm2, s.FarFieldPowerDensityWm2 * lastC);
    }
}

} // namespace
