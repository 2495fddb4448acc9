// The circular-aperture page: the dish and power figures it recomputes, the
// above-limit points of the correction curve, the six-zone scan and the
// page's read-outs. The station is the 9.5 m, 55 % dish at 432 MHz with
// 1500 W, 1 dB of loss and a 20 % transmission factor; its figures (gain
// 1015.86, boundary 259.92 m, 0.28515 W/m² there) were worked by hand.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "fakewindow.h"
#include "nearfieldreference.h"

namespace {

using engine::Control;
using engine::Engine;
using engine::NamedColor;

// Panel99 to Panel104 belong to zones 1 to 6 in this order, which matches the arrays returned by
// innerEdges, outerEdges and insideFlags.
constexpr std::array<Control, 6> ZonePanels = {
    Control::Panel99,  Control::Panel100, Control::Panel101,
    Control::Panel102, Control::Panel103, Control::Panel104,
};

// Holds one station, one window and an engine working on both. Tests change the station, run
// ScanApertureNearField and read the results back from the same two objects.
class ApertureScan : public ::testing::Test {
protected:
    // Runs before each test, and the table-driven tests also call it at the top of their loops so
    // that no case inherits results from the one before.
    void SetUp() override
    {
        // Assigned in place, not replaced by new objects, because the engine was built on these
        // two and has to go on seeing them.
        s = model::StationSettings{};
        w = enginetest::FakeWindow{};
        s.FrequencyMHz = 432.0L;
        s.DishDiameterCm = 950.0L;
        s.ApertureDiameterCm = 950.0L;
        s.DishEfficiency = 0.55L;
        s.TransmitterPowerW = 1500.0L;
        s.TransmissionLossVhfDb = 1.0L;
        s.TransmissionLossHfDb = 0.5L;
        s.VhfRangeSelected = true;
        s.OverallTransmissionFactor = 0.2L;
        s.RadiationLimitWm2 = 2.16L; // general public at 432 MHz
        s.ParabolicSelected = true;
        s.IsMetric = true;
        s.ApertureChartShown = true;
    }

    // Sets the limit to a multiple of the density the page finds at the
    // boundary (which does not depend on the limit).
    void limitTimesBoundaryDensity(long double ratio)
    {
        // The trial run works on a copy of the station and a window of its own, so the fixture's
        // station and window keep what the test has put there.
        model::StationSettings probe = s;
        enginetest::FakeWindow scratch;
        Engine(probe, scratch).ScanApertureNearField();
        // A ratio of 25 gives 25 × 0.285146 = 7.1286 W/m². The density depends on the dish and the
        // frequency, so call this after those have been set; otherwise the ratio belongs to
        // another station.
        s.RadiationLimitWm2 = ratio * probe.FarFieldPowerDensityWm2;
    }

    // Gathers the separate station fields into zone order, so index k is zone k + 1. The edges are
    // fractions of the boundary distance, and the long double values are returned unrounded for
    // exact comparison.
    std::array<long double, 6> innerEdges() const
    {
        return {s.ChartZone1InnerNorm, s.ChartZone2InnerNorm, s.ChartZone3InnerNorm,
                s.ChartZone4InnerNorm, s.ChartZone5InnerNorm, s.ChartZone6InnerNorm};
    }
    std::array<long double, 6> outerEdges() const
    {
        return {s.ChartZone1OuterNorm, s.ChartZone2OuterNorm, s.ChartZone3OuterNorm,
                s.ChartZone4OuterNorm, s.ChartZone5OuterNorm, s.ChartZone6OuterNorm};
    }
    // Whether a zone's flag was still set when the scan ended. A set flag does not mean an open
    // zone: in SixZones, zones 2 to 6 are closed and keep theirs.
    std::array<bool, 6> insideFlags() const
    {
        return {s.ChartZone1Inside, s.ChartZone2Inside, s.ChartZone3Inside,
                s.ChartZone4Inside, s.ChartZone5Inside, s.ChartZone6Inside};
    }

    // The station and the window have to be declared before the engine, since members are
    // initialised in order of declaration and the engine is built from both.
    model::StationSettings s;
    enginetest::FakeWindow w;
    Engine e{s, w};
};

TEST_F(ApertureScan, RecomputesTheDishWithoutGroundReflection)
{
    // A reflection factor of 2.56 would stand out in the results: multiplied into the density it
    // would turn 0.285 into 0.730 W/m².
    s.UseGroundReflection = true;
    s.GroundReflectionFactor = 2.56L;
    // These four are deliberately wrong. The gain and the boundary must be overwritten by the run,
    // while the wavelength and the half-gain distance must come through unchanged.
    s.WavelengthM = 9.0L;
    s.HalfGainExclusionDistanceM = 1.5L;
    s.AntennaGainLinear = 1.0L;
    s.FarFieldBoundaryM = 1.0L;

    e.ScanApertureNearField();

    // The wavelength is 300 / 432 m. The dBd gain below is the dBi gain less 2.15, and the beam
    // width is 70 × 0.6944 / 9.5 degrees.
    EXPECT_NEAR(static_cast<double>(s.ChartWavelengthM), 0.69444444, 1e-8);
    EXPECT_NEAR(static_cast<double>(s.AntennaGainLinear), 1015.86180007, 1e-7);
    EXPECT_NEAR(static_cast<double>(s.AntennaGainDbi), 30.06834630, 1e-8);
    EXPECT_NEAR(static_cast<double>(s.DishGainDbd), 27.91834630, 1e-8);
    EXPECT_NEAR(static_cast<double>(s.DishBeamWidthDeg), 5.11695906, 1e-8);
    EXPECT_NEAR(static_cast<double>(s.TransmitterPowerDbw), 31.76091259, 1e-8);
    EXPECT_NEAR(static_cast<double>(s.PowerAtFeedDbw), 30.76091259, 1e-8);
    // 1500 W less 1 dB of loss; the average power on the next line is 20 % of it, 0.2 × 1191.49 =
    // 238.30 W.
    EXPECT_NEAR(static_cast<double>(s.PowerAtFeedW), 1191.49235209, 1e-7);
    EXPECT_NEAR(static_cast<double>(s.AveragePowerAtFeedW), 238.29847042, 1e-7);
    EXPECT_NEAR(static_cast<double>(s.AveragePowerAtFeedDbw), 23.77121255, 1e-8);
    // Twice the diameter squared over the wavelength: 2 × 9.5² / 0.69444 = 259.92 m.
    EXPECT_NEAR(static_cast<double>(s.FarFieldBoundaryM), 259.92, 1e-9);
    // Gain times average power, spread over a sphere at the boundary: 1015.86 × 238.298 / (4π ×
    // 259.92²).
    EXPECT_NEAR(static_cast<double>(s.FarFieldPowerDensityWm2), 0.285145566630, 1e-11);
    EXPECT_NEAR(static_cast<double>(s.ExclusionDistanceM), 94.43785943, 1e-7);
    // Not the page's to change.
    EXPECT_EQ(s.WavelengthM, 9.0L);
    EXPECT_EQ(s.HalfGainExclusionDistanceM, 1.5L);
}

TEST_F(ApertureScan, LimitCrossedOnceInsideTheBoundary)
{
    e.ScanApertureNearField();

    // Above the limit from the aperture out to 0.3520, below from 0.3521.
    EXPECT_TRUE(s.ChartCrossingRecorded);
    // The limit is 2.16 / 0.285146 = 7.57508 times the boundary density. The correction is 7.57673
    // at 0.3520, still above, and 7.57273 at 0.3521, the first point below, which is the one
    // recorded.
    EXPECT_NEAR(static_cast<double>(s.ChartCrossingNorm), 0.3521, 1e-12);
    EXPECT_NEAR(static_cast<double>(s.ChartCrossingCorrection), 7.572728363, 1e-8);
    // The crossing in metres: 0.3521 × 259.92 = 91.517832.
    EXPECT_NEAR(static_cast<double>(s.ChartExclusionDistanceM), 91.517832, 1e-6);

    const auto &red = w.series(Control::PointSeries1);
    EXPECT_EQ(w.seriesWrites(Control::PointSeries1), 1);
    EXPECT_EQ(red.color, NamedColor::clRed);
    ASSERT_EQ(red.points.size(), 3520u);
    EXPECT_NEAR(red.points.front().x, 0.0001, 1e-12);
    EXPECT_NEAR(red.points.back().x, 0.3520, 1e-12);
    for (const auto &p : red.points) {
        EXPECT_EQ(p.color, NamedColor::clRed);
        // The plotted height is the correction itself, not a density. It is compared with a
        // tolerance because the points are stored in double.
        EXPECT_NEAR(p.y, static_cast<double>(Engine::nearFieldCorrection(p.x)), 1e-11);
    }

    // The zone runs to the aperture: no zone, but the level of its outer edge.
    for (long double edge : innerEdges())
        EXPECT_EQ(edge, 0.0L);
    for (long double edge : outerEdges())
        EXPECT_EQ(edge, 0.0L);
    // The inward scan notes the level and position where it first finds the density above the
    // limit. That is 0.3520, one step nearer the aperture than the crossing recorded by the
    // outward scan.
    EXPECT_NEAR(static_cast<double>(s.ChartZone1EdgeCorrection), 7.576732063, 1e-8);
    EXPECT_NEAR(static_cast<double>(s.ChartZone1OuterCopy), 0.3520, 1e-12);
    const auto &line = w.series(Control::LineSeries1);
    EXPECT_EQ(w.seriesWrites(Control::LineSeries1), 1);
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_EQ(line.points[0].x, 0.0);
    EXPECT_EQ(line.points[1].x, 1.0);
    for (const auto &p : line.points) {
        EXPECT_EQ(p.y, static_cast<double>(s.ChartZone1EdgeCorrection));
        EXPECT_EQ(p.color, NamedColor::clGreen);
    }

    EXPECT_EQ(w.caption(Control::Panel97), "259.92 Metres");
    EXPECT_EQ(w.caption(Control::Panel98), "0.28515 W/sqM");
    EXPECT_EQ(w.fontColor(Control::Panel98), NamedColor::clBlack);
    // This is the correction at the crossing, 0.3521; the level at zone 1's edge, 7.57673, goes to
    // the green line instead.
    EXPECT_EQ(w.caption(Control::Panel96), "7.57273");
    EXPECT_EQ(w.caption(Control::Panel95), "0 to 92 Metres");
    EXPECT_EQ(w.caption(Control::Label18), "259.92 Metres");
    for (Control panel : ZonePanels)
        EXPECT_FALSE(w.isVisible(panel));
}

// At 25 times the boundary density the curve rises above the limit and falls back repeatedly on
// the way in. The zones are numbered from the boundary inwards, so zone 1 is the farthest from the
// dish.
TEST_F(ApertureScan, SixZones)
{
    limitTimesBoundaryDensity(25.0L);

    e.ScanApertureNearField();

    // Fractions of the boundary; times 259.92 m they give the labels. Zone 2, for instance, runs
    // from 0.0305 to 0.0435, or 7.93 to 11.31 m.
    const double inner[6] = {0.0611, 0.0305, 0.0203, 0.0152, 0.0122, 0.0101};
    const double outer[6] = {0.1737, 0.0435, 0.0257, 0.0183, 0.0142, 0.0116};
    const char *labels[6] = {
        "15.88 - 45.15 Metres", "7.93 - 11.31 Metres", "5.28 - 6.68 Metres",
        "3.95 - 4.76 Metres",   "3.17 - 3.69 Metres",  "2.63 - 3.02 Metres",
    };
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(static_cast<double>(innerEdges()[k]), inner[k], 1e-9);
        EXPECT_NEAR(static_cast<double>(outerEdges()[k]), outer[k], 1e-9);
        // Only zone 1 clears its flag on leaving.
        EXPECT_EQ(insideFlags()[k], k != 0);
        EXPECT_TRUE(w.isVisible(ZonePanels[k]));
        EXPECT_EQ(w.caption(ZonePanels[k]), labels[k]);
    }
    // The correction at 0.1737, the first point of the inward scan above 25. It is a little over
    // the ratio because the edge is a grid point, not the exact crossing.
    EXPECT_NEAR(static_cast<double>(s.ChartZone1EdgeCorrection), 25.00616196, 1e-7);
    EXPECT_NEAR(static_cast<double>(s.ChartZone1OuterCopy), 0.1737, 1e-9);
    EXPECT_EQ(w.caption(Control::Panel95), "See Display");
    EXPECT_EQ(w.fontColor(Control::Panel98), NamedColor::clBlack);
}

TEST_F(ApertureScan, ZonesCloserThanOneMetreAreNotLabelled)
{
    s.DishDiameterCm = 300.0L;
    s.ApertureDiameterCm = 300.0L; // boundary 25.92 m
    limitTimesBoundaryDensity(25.0L);
    // Shown beforehand, so the test proves that the scan hides a panel left over from an earlier
    // run, not merely that it leaves a hidden one alone.
    w.at(Control::Panel100).visible = true;

    e.ScanApertureNearField();

    EXPECT_TRUE(w.isVisible(Control::Panel99));
    EXPECT_EQ(w.caption(Control::Panel99), "1.58 - 4.50 Metres");
    // Zone 2 would run from 0.0305 × 25.92 = 0.79 m to 0.0435 × 25.92 = 1.13 m. It stays
    // unlabelled although its outer edge lies beyond 1 m, so the inner edge decides.
    for (std::size_t k = 1; k < 6; ++k)
        EXPECT_FALSE(w.isVisible(ZonePanels[k])) << k + 1;
}

TEST_F(ApertureScan, ImperialReadouts)
{
    s.IsMetric = false;
    limitTimesBoundaryDensity(25.0L);

    e.ScanApertureNearField();

    // 259.92 m × 3.28 = 852.54 feet.
    EXPECT_EQ(w.caption(Control::Panel97), "852.54 Feet");
    EXPECT_EQ(w.caption(Control::Label18), "852.54 Feet");
    EXPECT_EQ(w.caption(Control::Panel99), "52.09 - 148.09 Feet");
    EXPECT_EQ(w.caption(Control::Panel104), "8.61 - 9.89 Feet");
    // Densities and the correction do not change with the unit.
    EXPECT_EQ(w.caption(Control::Panel98), "0.28515 W/sqM");
}

TEST_F(ApertureScan, ExclusionZoneReadout)
{
    struct Case {
        const char *name;
        long double ratio; // S / PDff
        bool metric;
        long double diameterCm;
        long double frequencyMHz;
        const char *panel95;
        NamedColor boundaryColour;
    };
    // A ratio of 7.575 lies between the corrections at 0.3520 and 0.3521, so the crossing is at
    // 0.3521: 91.52 m × 3.28 = 300.18, shown as 300 feet. A ratio of 0.99 is just under the 0.9976
    // found at the boundary, so the density there is still above the limit.
    const Case cases[] = {
        {"crossed inside the boundary, imperial", 7.575L, false, 950.0L, 432.0L, "0 to 300 Feet",
         NamedColor::clBlack},
        {"never above the limit", 50.0L, true, 950.0L, 432.0L, " Nil", NamedColor::clBlack},
        {"never above, imperial", 50.0L, false, 950.0L, 432.0L, " Nil", NamedColor::clBlack},
        // 30 m at 10 GHz: boundary 60 km, so the first point lies 6 m out.
        {"never above, large boundary", 50.0L, true, 3000.0L, 10000.0L, "0 to 6 Metres",
         NamedColor::clBlack},
        // Above the limit at the boundary: the zone goes on beyond it.
        {"above at the boundary", 0.5L, true, 950.0L, 432.0L, "> than 260 Metres",
         NamedColor::clRed},
        {"above at the boundary, imperial", 0.5L, false, 950.0L, 432.0L, "> than 853 Feet",
         NamedColor::clRed},
        {"just above at the boundary", 0.99L, true, 950.0L, 432.0L, "> than 260 Metres",
         NamedColor::clRed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        s.IsMetric = c.metric;
        s.DishDiameterCm = c.diameterCm;
        s.ApertureDiameterCm = c.diameterCm;
        s.FrequencyMHz = c.frequencyMHz;
        // Has to follow the changes of diameter and frequency, because the trial run takes the
        // boundary density from the station as it stands now.
        limitTimesBoundaryDensity(c.ratio);

        e.ScanApertureNearField();

        EXPECT_EQ(w.caption(Control::Panel95), c.panel95);
        EXPECT_EQ(w.fontColor(Control::Panel98), c.boundaryColour);
    }
}

TEST_F(ApertureScan, NothingAboveTheLimitKeepsTheEarlierLevel)
{
    limitTimesBoundaryDensity(50.0L);
    // Two values as an earlier run could have left them. Zone 1 is never entered at 50 times the
    // boundary density, since the curve peaks at 41.41, so both must survive exactly.
    s.ChartZone1EdgeCorrection = 12.5L;
    s.ChartZone1OuterCopy = 0.25L;
    w.setSeries(Control::PointSeries1, engine::SeriesData{NamedColor::clBlue, std::nullopt, {}});

    e.ScanApertureNearField();

    const auto &red = w.series(Control::PointSeries1);
    EXPECT_TRUE(red.points.empty());
    EXPECT_EQ(red.color, NamedColor::clBlue); // the series keeps its colour
    // The first point is already below the limit.
    EXPECT_NEAR(static_cast<double>(s.ChartCrossingNorm), 0.0001, 1e-15);
    EXPECT_EQ(w.caption(Control::Panel96), "26.10000");
    EXPECT_EQ(s.ChartZone1EdgeCorrection, 12.5L);
    EXPECT_EQ(s.ChartZone1OuterCopy, 0.25L);
    // The green line is still drawn when nothing exceeds the limit, at the level that was kept.
    EXPECT_EQ(w.series(Control::LineSeries1).points.at(0).y, 12.5);
}

// The first run leaves the inside flags of zones 2 to 6 set. A second run that started from them
// would see zones already entered and could report different edges.
TEST_F(ApertureScan, RepeatedRunGivesTheSameReadouts)
{
    limitTimesBoundaryDensity(25.0L);
    e.ScanApertureNearField();
    // A copy, because the second run overwrites the station it is compared with.
    const model::StationSettings first = s;
    std::vector<std::string> captions;
    const std::vector<Control> shown = {Control::Panel95, Control::Panel96, Control::Panel97,
                                        Control::Panel98, Control::Panel99, Control::Panel104,
                                        Control::Label18};
    for (Control c : shown)
        captions.push_back(w.caption(c));

    e.ScanApertureNearField();

    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(w.caption(shown[i]), captions[i]);
    EXPECT_EQ(s.ChartZone6InnerNorm, first.ChartZone6InnerNorm);
    EXPECT_EQ(s.ExclusionDistanceM, first.ExclusionDistanceM);
}

TEST_F(ApertureScan, DegenerateInputsEndTheScan)
{
    struct Case {
        const char *name;
        long double diameterCm;
        long double frequencyMHz;
        long double limit;
        long double transmissionFactor;
        long double powerW;
    };
    constexpr long double Inf = std::numeric_limits<long double>::infinity();
    constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
    // Zero, infinity and NaN reach the scan through the geometry, the limit and the power. The
    // test asks for no particular figures, just that the run ends, writes the series once and
    // leaves a text.
    const Case cases[] = {
        {"no dish: boundary 0", 0.0L, 432.0L, 2.16L, 0.2L, 1500.0L},
        {"frequency 0", 950.0L, 0.0L, 2.16L, 0.2L, 1500.0L},
        {"NaN limit", 950.0L, 432.0L, NaN, 0.2L, 1500.0L},
        {"infinite limit", 950.0L, 432.0L, Inf, 0.2L, 1500.0L},
        {"zero limit", 950.0L, 432.0L, 0.0L, 0.2L, 1500.0L},
        {"transmission factor 0", 950.0L, 432.0L, 2.16L, 0.0L, 1500.0L},
        {"below 1 W", 950.0L, 432.0L, 2.16L, 0.2L, 0.5L},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        s.ApertureDiameterCm = c.diameterCm;
        s.FrequencyMHz = c.frequencyMHz;
        s.RadiationLimitWm2 = c.limit;
        s.OverallTransmissionFactor = c.transmissionFactor;
        s.TransmitterPowerW = c.powerW;

        e.ScanApertureNearField();

        EXPECT_EQ(w.seriesWrites(Control::PointSeries1), 1);
        // The outward grid has 10,002 points including the aperture itself at 0, where no
        // correction can be worked out. That leaves at most 10,001 to plot.
        EXPECT_LE(w.series(Control::PointSeries1).points.size(), 10001u);
        EXPECT_FALSE(w.caption(Control::Panel95).empty());
    }
}

TEST_F(ApertureScan, BelowOneWattThereIsNoPower)
{
    s.TransmitterPowerW = 0.5L;

    e.ScanApertureNearField();

    // The power in the station itself is replaced by a tiny positive value, while the powers at
    // the feed and the density derived from them are exactly zero.
    EXPECT_EQ(s.TransmitterPowerW, 1e-10L);
    EXPECT_EQ(s.PowerAtFeedW, 0.0L);
    EXPECT_EQ(s.AveragePowerAtFeedW, 0.0L);
    EXPECT_EQ(s.FarFieldPowerDensityWm2, 0.0L);
    EXPECT_EQ(s.ExclusionDistanceM, 0.0L);
    EXPECT_TRUE(w.series(Control::PointSeries1).points.empty());
    EXPECT_EQ(w.caption(Control::Panel95), " Nil");
}

// The scan decides most points in double; every point, edge and stored value
// must still be the one of the plain extended-precision scan.
TEST_F(ApertureScan, FastScanMatchesExtendedPrecisionScan)
{
    // A ratio of 1 makes the limit equal to the boundary density, which is how the next line
    // obtains that density in full precision.
    limitTimesBoundaryDensity(1.0L);
    const long double pdff = s.RadiationLimitWm2;
    std::vector<long double> limits;
    // The ratios run from 1, just above the 0.9976 at the boundary, to 44.66, beyond the main peak
    // of 41.41. They therefore cover a crossing near the boundary, several zones, one zone and
    // none.
    for (long double ratio = 1.0L; ratio <= 45.0L; ratio += 0.37L)
        limits.push_back(ratio * pdff);
    // Limits met exactly at a point of the backward or the forward scan.
    for (int n : {0, 1, 100, 4321, 9000, 9500})
        limits.push_back(pdff * Engine::nearFieldCorrection(enginetest::backwardPosition(n)));
    for (int n : {1, 961, 3521, 10000})
        limits.push_back(pdff * Engine::nearFieldCorrection(enginetest::forwardPosition(n)));

    for (long double limit : limits) {
        SCOPED_TRACE(static_cast<double>(limit / pdff));
        SetUp();
        s.RadiationLimitWm2 = limit;
        // Values left by an earlier run: kept where no crossing or zone 1 is
        // found, or where an exact tie stops a search.
        s.ChartCrossingNorm = 0.777L;
        s.ChartZone1EdgeCorrection = 12.5L;
        s.ChartZone1OuterCopy = 0.25L;
        // The reference scan starts from the same old edges as the station. These numbers must
        // match the assignments below, or edges that are kept would be reported as differences.
        const std::vector<enginetest::ReferenceZone> before(6, {0.123L, 0.456L, false});
        s.ChartZone1InnerNorm = s.ChartZone2InnerNorm = s.ChartZone3InnerNorm = 0.123L;
        s.ChartZone4InnerNorm = s.ChartZone5InnerNorm = s.ChartZone6InnerNorm = 0.123L;
        s.ChartZone1OuterNorm = s.ChartZone2OuterNorm = s.ChartZone3OuterNorm = 0.456L;
        s.ChartZone4OuterNorm = s.ChartZone5OuterNorm = s.ChartZone6OuterNorm = 0.456L;

        e.ScanApertureNearField();
        // Both reference scans use pdff. If the run worked out a density differing in the last
        // bit, the exact comparisons below would be meaningless, so the test stops here.
        ASSERT_EQ(s.FarFieldPowerDensityWm2, pdff);
        const auto forward = enginetest::referenceForwardScan(pdff, limit);
        const auto backward = enginetest::referenceBackwardScan(pdff, limit, before);

        const auto &red = w.series(Control::PointSeries1);
        // Equal sizes are required before the loop, which indexes both lists together.
        ASSERT_EQ(red.points.size(), forward.abovePositions.size());
        for (std::size_t i = 0; i < red.points.size(); ++i) {
            const long double x = forward.abovePositions[i];
            ASSERT_EQ(red.points[i].x, static_cast<double>(x));
            ASSERT_NEAR(red.points[i].y, static_cast<double>(Engine::nearFieldCorrection(x)),
                        1e-11);
        }
        EXPECT_EQ(s.ChartCrossingRecorded, forward.crossingRecorded);
        // An empty value means that no crossing was found. The position left earlier, 0.777, is
        // then kept, while the correction and the distance read 0.
        if (forward.crossingNorm) {
            EXPECT_EQ(s.ChartCrossingNorm, *forward.crossingNorm);
            EXPECT_EQ(s.ChartCrossingCorrection,
                      Engine::nearFieldCorrection(*forward.crossingNorm));
            EXPECT_EQ(s.ChartExclusionDistanceM, s.FarFieldBoundaryM * *forward.crossingNorm);
        } else {
            EXPECT_EQ(s.ChartCrossingNorm, 0.777L);
            EXPECT_EQ(s.ChartCrossingCorrection, 0.0L);
            EXPECT_EQ(s.ChartExclusionDistanceM, 0.0L);
        }

        for (std::size_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_EQ(innerEdges()[k], backward.zones[k].innerNorm);
            EXPECT_EQ(outerEdges()[k], backward.zones[k].outerNorm);
            EXPECT_EQ(insideFlags()[k], backward.zones[k].inside);
        }
        // Zone 1 was entered if this holds a value. Otherwise the level and its position have to
        // be those planted before the run.
        if (backward.zone1Entry) {
            EXPECT_EQ(s.ChartZone1EdgeCorrection,
                      Engine::nearFieldCorrection(*backward.zone1Entry));
            EXPECT_EQ(s.ChartZone1OuterCopy, *backward.zone1Entry);
        } else {
            EXPECT_EQ(s.ChartZone1EdgeCorrection, 12.5L);
            EXPECT_EQ(s.ChartZone1OuterCopy, 0.25L);
        }
        ASSERT_TRUE(backward.lastEvaluated);
        // The stored correction must be the extended-precision one for the last point examined,
        // even where double was enough to decide that point.
        const long double lastC = Engine::nearFieldCorrection(*backward.lastEvaluated);
        EXPECT_EQ(s.NearFieldCorrection, lastC);
        EXPECT_EQ(s.NearFieldPowerDensityWm2, pdff * lastC);
    }
}

} // namespace
