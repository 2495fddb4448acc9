// The VHF-SHF and HF tower-height charts: read-outs, colours, axes and series.
// Expected numbers are worked by hand from the station geometry (beam edge
// x = r·sin θ, unsafe ground out to tan(90° − atan(x/R))·(x − h)).

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/numberformat.h"
#include "fakewindow.h"

namespace
{

using engine::ChartAxis;
using engine::Control;
using engine::NamedColor;

// Draws the two tower charts with a real engine and a fake window, then compares what the engine
// stored in the settings and what it put on the controls with numbers worked out here. A Station
// holds the inputs of one drawing and a Page names the controls, the draw method and the result
// field of one chart, so the same steps can run on either. The fixture copies the Station into the
// shared settings and calls the page's draw method, after which the test reads settings and window
// back. Settings, window and engine live for a whole test, so a later drawing starts from what the
// earlier one left.
constexpr double Pi = 3.14159265358979323846;

// The inputs that a test varies, in metres and degrees. With the defaults both distances are zero,
// which is a station without a usable beam.
struct Station {
    // −75 stands for a 7.5 m tower; the sign is dropped when the height is worked out.
    int trackBar = -75;
    // When set, 2.5 m is added both to the tower height and to the beam edge: a 10 m tower gives
    // 12.5 m.
    bool headAllowance = false;
    // Chooses the units of captions and chart points. The distances stored in the settings stay in
    // metres either way.
    bool metric = true;
    // θ in the worked examples.
    long double halfBeamDeg = 0.0L;
    // r in the worked examples: the beam edge is r·sin θ, and r also divides the head's height
    // above the antenna for the elevation angle.
    long double halfGainDistanceM = 0.0L;
    // R in the worked examples. It sets the length of the ground and beam edge lines, the bottom
    // axis and the tower's width.
    long double exclusionDistanceM = 0.0L;
};

// One chart's controls, so that a case can run on either page.
struct Page {
    const char *name;
    // A pointer to member, so it needs an engine to be called on; the fixture's draw supplies its
    // own.
    void (engine::Engine::*draw)(long double towerHeightM);
    Control chart;
    Control heightText;
    Control distancePanel;
    // The order matters: tests pick the unsafe ground as series[3] and take the write count from
    // series[0].
    Control series[4]; // ground, beam edge, tower, unsafe ground
    // Where the drawing stores its unsafe distance, read from the fixture's settings after the
    // call.
    long double model::StationSettings::*distanceM;
    double marginM; // added to the unsafe distance
};

// The 0.04 m margin counts only when some ground is unsafe. A tower above the beam edge still gets
// exactly 0, as VhfWorkedExample expects.
const Page Vhf { "VHF-SHF", &engine::Engine::DrawVhfTowerChart, Control::VhfTowerChart,
    Control::VhfTowerHeightText, Control::VhfSafeDistanceReadout,
    { Control::VhfGroundSeries, Control::VhfBeamEdgeSeries, Control::VhfTowerSeries,
        Control::VhfUnsafeGroundSeries },
    &model::StationSettings::VhfSafeDistanceM, 0.04 };
// No margin here, so the same geometry gives a distance 0.04 m shorter than on the VHF page.
const Page Hf { "HF", &engine::Engine::DrawHfTowerChart, Control::HfTowerChart,
    Control::HfTowerHeightText, Control::HfSafeDistanceReadout,
    { Control::HfGroundSeries, Control::HfBeamEdgeSeries, Control::HfTowerSeries,
        Control::HfUnsafeGroundSeries },
    &model::StationSettings::HfSafeDistanceM, 0.0 };

class TowerChartTest : public ::testing::Test
{
protected:
    // Overwrites the six settings a drawing depends on here, so that no value from an earlier
    // drawing in the same test carries over, then calls the page's method with a positive height
    // in metres.
    void draw(const Page &page, const Station &st)
    {
        s.UseSafeHeadHeight = st.headAllowance;
        s.IsMetric = st.metric;
        s.HalfBeamWidthDeg = st.halfBeamDeg;
        s.HalfGainExclusionDistanceM = st.halfGainDistanceM;
        s.ExclusionDistanceM = st.exclusionDistanceM;
        // The track bar's position in tenths of a metre, negative upwards.
        (e.*page.draw)(std::fabs(static_cast<long double>(st.trackBar)) / 10.0L);
    }

    // Checks a horizontal line from x = 0 to endX at height y. The colour is expected on the
    // points and not on the series itself; a penWidth of nullopt means that the drawing set none.
    void expectSegment(
        Control series, std::optional<int> penWidth, double endX, double y, NamedColor color)
    {
        SCOPED_TRACE(std::string(engine::controlName(series)));
        const engine::SeriesData &data = w.series(series);
        EXPECT_FALSE(data.color);
        EXPECT_EQ(data.penWidth, penWidth);
        // Stops this helper before the points are indexed. The calling test goes on, because an
        // ASSERT returns just from the function it stands in.
        ASSERT_EQ(data.points.size(), 2u);
        EXPECT_DOUBLE_EQ(data.points[0].x, 0.0);
        EXPECT_NEAR(data.points[1].x, endX, 1e-9);
        for (const engine::ChartPoint &p : data.points) {
            EXPECT_NEAR(p.y, y, 1e-9);
            EXPECT_EQ(p.color, color);
        }
    }

    // at() throws for an axis that was given no maximum, so the test fails instead of comparing
    // with a made-up zero.
    double axisMax(Control chart, ChartAxis axis) { return w.chart(chart).maximum.at(axis); }

    // Must stand before the engine: members are built in the order of declaration, and the engine
    // is constructed from both settings and window. Tests read results from this object after a
    // drawing.
    model::StationSettings s;
    enginetest::FakeWindow w;
    engine::Engine e { s, w };
};

// Tower 7.5 m, θ 2.56°, r 30 m, R 42 m: x = 30·sin 2.56° = 1.340 m, below
// the tower, so no ground is unsafe; the elevation angle asin(−5/30) + 2.56°
// is negative.
const Station VhfExample { -75, false, true, 2.56L, 30.0L, 42.0L };
// Head allowance on, tower 10 m, θ 40°, r 12 m, R 17 m: h = 12.5 m,
// x = 12·sin 40° + 2.5 = 10.2135 m.
const Station HfExample { -100, true, true, 40.0L, 12.0L, 17.0L };

// The safe case: the tower (7.5 m) is above the beam edge (1.34 m), so the distance is 0 and its
// read-out is green while still shown.
TEST_F(TowerChartTest, VhfWorkedExample)
{
    draw(Vhf, VhfExample);
    // Worked out in double, while the settings hold long double, hence the tolerances below.
    const double x = 30.0 * std::sin(2.56 * Pi / 180.0);

    EXPECT_NEAR(static_cast<double>(s.VhfHeadHeightM), 7.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(s.VhfSafeTowerHeightM), x, 1e-12);
    EXPECT_NEAR(static_cast<double>(s.VhfSafeTowerHeightM), 1.340, 5e-4);
    // Compared exactly: a safe tower stores a plain zero, not a small remainder of the formula.
    EXPECT_EQ(s.VhfSafeDistanceM, 0.0L);
    EXPECT_EQ(s.VhfSafeElevationRad, 0.0L);
    EXPECT_FALSE(w.isVisible(Control::VhfElevationReadout));
    EXPECT_TRUE(w.isVisible(Control::VhfSafeDistanceReadout));
    EXPECT_EQ(w.fontColor(Control::VhfSafeDistanceReadout), NamedColor::clGreen);
    EXPECT_EQ(w.fontColor(Control::VhfTowerHeightText), NamedColor::clNavy);

    EXPECT_EQ(w.color(Control::VhfTowerChart), NamedColor::clSkyBlue);
    // The bottom axis leaves 5 % beyond the exclusion distance: 1.05·42 = 44.1 m.
    EXPECT_NEAR(axisMax(Control::VhfTowerChart, ChartAxis::Bottom), 1.05 * 42.0, 1e-9);
    EXPECT_EQ(w.chart(Control::VhfTowerChart).minimum.at(ChartAxis::Left), 0.0);
    // Twice the beam edge, about 2.68 m, although the tower line is at 7.5 m; the VHF axis has no
    // 5 m floor here.
    EXPECT_NEAR(axisMax(Control::VhfTowerChart, ChartAxis::Left), 2.0 * x, 1e-9);
    expectSegment(Control::VhfGroundSeries, 15, 42.0, 0.0, NamedColor::clGreen);
    expectSegment(Control::VhfBeamEdgeSeries, 1, 42.0, x, NamedColor::clRed);
    // The tower is a short horizontal line at its height, 5 % of the exclusion distance wide: 2.1
    // m. On this page it gets no pen width, on the HF page it gets 1.
    expectSegment(Control::VhfTowerSeries, std::nullopt, 0.05 * 42.0, 7.5, NamedColor::clWhite);
    // With no unsafe ground the red line is still written, with both points at the origin.
    expectSegment(Control::VhfUnsafeGroundSeries, 15, 0.0, 0.0, NamedColor::clRed);
}

TEST_F(TowerChartTest, VhfElevationAngleAboveLowTower)
{
    // Tower 2 m: the head is 0.5 m above the antenna, asin(0.5/30) + 2.56°.
    draw(Vhf, { -20, false, true, 2.56L, 30.0L, 42.0L });
    // asin(0.5/30) is 0.955°, which makes 3.51497°, just under the point where two decimals would
    // show 3.52.
    const double degrees = std::asin(0.5 / 30.0) * 180.0 / Pi + 2.56;
    EXPECT_NEAR(static_cast<double>(s.VhfSafeElevationRad), degrees * Pi / 180.0, 1e-12);
    EXPECT_TRUE(w.isVisible(Control::VhfElevationReadout));
    EXPECT_EQ(w.caption(Control::VhfElevationReadout),
        "Safe Antennae elevation angle is 3.51° at current tower height");
}

TEST_F(TowerChartTest, HfWorkedExample)
{
    draw(Hf, HfExample);
    const double x = 12.0 * std::sin(40.0 * Pi / 180.0) + 2.5;

    EXPECT_NEAR(static_cast<double>(s.HfHeadHeightM), 12.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(s.HfSafeTowerHeightM), x, 1e-12);
    EXPECT_NEAR(static_cast<double>(s.HfSafeTowerHeightM), 10.21, 5e-3);
    EXPECT_EQ(s.HfSafeDistanceM, 0.0L);
    EXPECT_TRUE(w.isVisible(Control::HfSafeDistanceReadout));
    EXPECT_EQ(w.fontColor(Control::HfSafeDistanceReadout), NamedColor::clGreen);
    EXPECT_EQ(w.fontColor(Control::HfTowerHeightText), NamedColor::clNavy);

    EXPECT_EQ(w.color(Control::HfTowerChart), NamedColor::clSkyBlue);
    EXPECT_NEAR(axisMax(Control::HfTowerChart, ChartAxis::Bottom), 17.85, 1e-9);
    EXPECT_NEAR(axisMax(Control::HfTowerChart, ChartAxis::Left), 2.0 * x, 1e-9);
    EXPECT_NEAR(axisMax(Control::HfTowerChart, ChartAxis::Left), 20.42, 1e-2);
    expectSegment(Control::HfGroundSeries, 15, 17.0, 0.0, NamedColor::clGreen);
    expectSegment(Control::HfBeamEdgeSeries, 1, 17.0, x, NamedColor::clRed);
    expectSegment(Control::HfTowerSeries, 1, 0.05 * 17.0, 12.5, NamedColor::clWhite);
    expectSegment(Control::HfUnsafeGroundSeries, 15, 0.0, 0.0, NamedColor::clRed);
}

// Compares whole captions, because metric and imperial texts differ in more than the unit: the
// imperial distance has a capital T in Tower, and the imperial VHF height starts with a space.
TEST_F(TowerChartTest, ReadoutTexts)
{
    struct Case {
        const char *name;
        // A reference is enough, since both pages are constants that outlive the cases.
        const Page &page;
        Station station;
        std::vector<std::pair<Control, std::string>> captions;
    };
    // The same stations in feet at 3.28 ft per metre: 7.5 m reads 24.6 and 42 m reads 137.76.
    Station vhfImperial = VhfExample;
    vhfImperial.metric = false;
    Station hfImperial = HfExample;
    hfImperial.metric = false;
    const Case cases[] = {
        { "VHF metric", Vhf, VhfExample,
            { { Control::VhfTowerHeightText, "7.5 Metres" },
                { Control::VhfExclusionReadout, "On Axis Exclusion Zone = 42.00 m" },
                { Control::VhfSafeHeightReadout, "Safe Tower Height = 1.34 m" },
                { Control::VhfSafeDistanceReadout, "Safe distance from tower = 0.00 m" } } },
        { "VHF imperial", Vhf, vhfImperial,
            { { Control::VhfTowerHeightText, "24.6 Feet" },
                { Control::VhfExclusionReadout, "On Axis Exclusion Zone = 137.76 Feet" },
                { Control::VhfSafeHeightReadout, " Safe Tower Height = 4.40 Feet" },
                { Control::VhfSafeDistanceReadout, "Safe distance from Tower = 0.00 Feet" } } },
        { "VHF highest tower with head allowance", Vhf, { -150, true, true, 2.56L, 30.0L, 42.0L },
            { { Control::VhfTowerHeightText, "17.5 Metres" } } },
        { "HF metric", Hf, HfExample,
            { { Control::HfTowerHeightText, "12.5 Metres" },
                { Control::HfExclusionReadout, "On Axis Exclusion Zone = 17.00 m" },
                { Control::HfSafeHeightReadout, "Safe Tower Height = 10.21 m" },
                { Control::HfSafeDistanceReadout, "Safe distance from tower = 0.00 m" } } },
        { "HF imperial", Hf, hfImperial,
            { { Control::HfTowerHeightText, "41.0 Feet" },
                { Control::HfExclusionReadout, "On Axis Exclusion Zone = 55.76 Feet" },
                { Control::HfSafeHeightReadout, "Safe Tower Height = 33.50 Feet" },
                { Control::HfSafeDistanceReadout, "Safe distance from Tower = 0.00 Feet" } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        draw(c.page, c.station);
        for (const auto &[control, text] : c.captions)
            EXPECT_EQ(w.caption(control), text) << engine::controlName(control);
    }
}

// The unsafe case on both pages: the edge is 3.21 m above the tower, so the distance is positive
// and the height and distance read-outs turn red.
TEST_F(TowerChartTest, UnsafeGroundBesideLowTower)
{
    // Tower 2 m, θ 10°: the beam edge x = 30·sin 10° = 5.21 m is above it.
    const Station low { -20, false, true, 10.0L, 30.0L, 42.0L };
    const double x = 30.0 * std::sin(10.0 * Pi / 180.0);
    // tan(90° − atan(x/R)) is R/x, here 42/5.209 = 8.06. Times 3.209 m that gives 25.88 m of
    // unsafe ground, or 25.92 m with the VHF margin.
    const double angleDeg = 90.0 - std::atan(x / 42.0) * 180.0 / Pi;
    const double unsafeM = std::tan(angleDeg * Pi / 180.0) * (x - 2.0);
    for (const Page *page : { &Vhf, &Hf }) {
        SCOPED_TRACE(page->name);
        draw(*page, low);
        const double expected = unsafeM + page->marginM;
        EXPECT_GT(expected, 0.0);
        EXPECT_NEAR(static_cast<double>(s.*page->distanceM), expected, 1e-9);
        EXPECT_EQ(w.fontColor(page->heightText), NamedColor::clRed);
        EXPECT_TRUE(w.isVisible(page->distancePanel));
        EXPECT_EQ(w.fontColor(page->distancePanel), NamedColor::clRed);
        EXPECT_EQ(w.caption(page->distancePanel),
            "Safe distance from tower = "
                + engine::formatFixed(static_cast<long double>(expected), 18, 2) + " m");
        expectSegment(page->series[3], 15, expected, 0.0, NamedColor::clRed);

        // The same stretch of ground in feet.
        draw(*page, { -20, false, false, 10.0L, 30.0L, 42.0L });
        // The margin is added in metres and converted with the rest: 25.915·3.28 = 85.00 ft on the
        // VHF page.
        EXPECT_EQ(w.caption(page->distancePanel),
            "Safe distance from Tower = "
                + engine::formatFixed(static_cast<long double>(expected * 3.28), 18, 2) + " Feet");
        expectSegment(page->series[3], 15, expected * 3.28, 0.0, NamedColor::clRed);
    }
}

// Both axes and the tower's width have lower limits, which differ between metres and feet.
TEST_F(TowerChartTest, HfAxesAndTowerWidthForShortDistances)
{
    struct Case {
        const char *name;
        bool metric;
        long double exclusionM;
        // Normally 1.05·R. At 1.5 m that would be 1.575, so 5 is used, while 2 m keeps its 2.1. In
        // feet, 5 m would give 17.22 but still gets 16.4.
        double bottom;
        // Normally 0.05·R. In metres 0.075 is raised to 0.2 and 0.1 is kept; in feet 0.328 is
        // raised to 0.5 and 0.82 is kept.
        double towerWidth;
    };
    // r = R / 2 at θ 10° keeps x below 2 m (and 5.28 m): left axis 5 m or 16.4 ft.
    const Case cases[] = {
        { "metric 1 m", true, 1.0L, 5.0, 0.2 },
        { "metric 1.5 m: 0.075 wide is too thin", true, 1.5L, 5.0, 0.2 },
        { "metric 2 m", true, 2.0L, 2.1, 0.1 },
        { "imperial 1 m", false, 1.0L, 16.4, 0.5 },
        { "imperial 2 m: 0.328 ft is too thin", false, 2.0L, 16.4, 0.5 },
        { "imperial 5 m is still under the metric threshold", false, 5.0L, 16.4, 0.82 },
        { "imperial 17 m", false, 17.0L, 1.05 * 17.0 * 3.28, 0.05 * 17.0 * 3.28 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        draw(Hf, { -75, false, c.metric, 10.0L, c.exclusionM / 2.0L, c.exclusionM });
        EXPECT_NEAR(axisMax(Control::HfTowerChart, ChartAxis::Bottom), c.bottom, 1e-9);
        EXPECT_NEAR(axisMax(Control::HfTowerChart, ChartAxis::Left), c.metric ? 5.0 : 16.4, 1e-9);
        ASSERT_EQ(w.series(Control::HfTowerSeries).points.size(), 2u);
        EXPECT_NEAR(w.series(Control::HfTowerSeries).points[1].x, c.towerWidth, 1e-9);
    }
}

// Zero, not-a-number and infinite inputs all have to clear an earlier chart, hide its read-outs
// and leave finite numbers behind.
TEST_F(TowerChartTest, NoUsableBeamDrawsEmptyChart)
{
    struct Case {
        const char *name;
        const Page &page;
        Station station;
        // The two control and text pairs are free: each case names whichever read-outs tell most,
        // and zoneText is often a height.
        Control zoneText;
        std::string zone;
        Control heightText;
        std::string height;
    };
    // A bad distance shows as 0.00 in the exclusion read-out. A bad beam width leaves that
    // read-out at its valid 42.00 m and brings the safe height to 0.
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    const Case cases[] = {
        { "VHF without power", Vhf, { -75, false, true, 2.56L, 0.0L, 0.0L },
            Control::VhfSafeHeightReadout, "Safe Tower Height = 0.00 m",
            Control::VhfExclusionReadout, "On Axis Exclusion Zone = 0.00 m" },
        { "VHF with head allowance", Vhf, { -75, true, false, 2.56L, 0.0L, 0.0L },
            Control::VhfSafeHeightReadout, " Safe Tower Height = 8.20 Feet",
            Control::VhfTowerHeightText, "32.8 Feet" },
        { "VHF not-a-number distances", Vhf, { -75, false, true, 2.56L, nan, nan },
            Control::VhfExclusionReadout, "On Axis Exclusion Zone = 0.00 m",
            Control::VhfTowerHeightText, "7.5 Metres" },
        { "VHF infinite distance", Vhf, { -75, false, true, 2.56L, inf, inf },
            Control::VhfSafeHeightReadout, "Safe Tower Height = 0.00 m",
            Control::VhfExclusionReadout, "On Axis Exclusion Zone = 0.00 m" },
        { "VHF not-a-number beam width", Vhf, { -75, false, true, nan, 30.0L, 42.0L },
            Control::VhfExclusionReadout, "On Axis Exclusion Zone = 42.00 m",
            Control::VhfSafeHeightReadout, "Safe Tower Height = 0.00 m" },
        { "HF without power", Hf, { -75, false, true, 40.0L, 0.0L, 0.0L },
            Control::HfExclusionReadout, "On Axis Exclusion Zone = 0.00 m",
            Control::HfTowerHeightText, "7.5 Metres" },
        { "HF with head allowance", Hf, { -75, true, true, 40.0L, 0.0L, 0.0L },
            Control::HfSafeHeightReadout, "Safe Tower Height = 2.50 m", Control::HfTowerHeightText,
            "10.0 Metres" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A drawn chart first (tower 2 m, so VhfElevationReadout is shown), then no beam.
        draw(c.page, { -20, false, true, 10.0L, 30.0L, 42.0L });
        ASSERT_TRUE(w.isVisible(c.page.distancePanel));
        // Read afresh for each case, because the window keeps counting through the whole test. The
        // first series stands for all four, which are written equally often.
        const int writes = w.seriesWrites(c.page.series[0]);

        draw(c.page, c.station);

        for (Control series : c.page.series) {
            EXPECT_TRUE(w.series(series).points.empty()) << engine::controlName(series);
            // One more write shows that the series was emptied by this drawing, and in a single
            // step.
            EXPECT_EQ(w.seriesWrites(series), writes + 1);
        }
        EXPECT_FALSE(w.isVisible(c.page.distancePanel));
        EXPECT_FALSE(w.isVisible(Control::VhfElevationReadout));
        // Back to navy: the first drawing had turned it red.
        EXPECT_EQ(w.fontColor(c.page.heightText), NamedColor::clNavy);
        EXPECT_EQ(w.caption(c.zoneText), c.zone);
        EXPECT_EQ(w.caption(c.heightText), c.height);
        EXPECT_EQ(s.*c.page.distanceM, 0.0L);
        // Goes through all controls, not just those of the page, so a bad number in a caption that
        // no case names is found too.
        for (std::size_t i = 0; i < engine::ControlCount; ++i) {
            const std::string &text = w.caption(static_cast<Control>(i));
            EXPECT_EQ(text.find("NAN"), std::string::npos) << text;
            EXPECT_EQ(text.find("INF"), std::string::npos) << text;
        }
        for (const auto &[axis, value] : w.chart(c.page.chart).maximum)
            EXPECT_TRUE(std::isfinite(value));
        EXPECT_TRUE(std::isfinite(s.VhfSafeTowerHeightM));
        EXPECT_TRUE(std::isfinite(s.HfSafeTowerHeightM));
    }
}

// Without a distance the bottom axis would be 0 wide, so its floor of 16.4 ft applies. The left
// one comes to the same figure from the allowance: 2·2.5 m·3.28 = 16.4 ft.
TEST_F(TowerChartTest, HfEmptyChartKeepsItsAxisFloors)
{
    draw(Hf, { -75, true, false, 40.0L, 0.0L, 0.0L });
    EXPECT_NEAR(axisMax(Control::HfTowerChart, ChartAxis::Bottom), 16.4, 1e-9);
    EXPECT_NEAR(axisMax(Control::HfTowerChart, ChartAxis::Left), 16.4, 1e-9);
}

// Here the angle has no solution, as the arcsine would be taken of −2.5. The rest of the chart
// does not depend on it and is drawn in full.
TEST_F(TowerChartTest, VhfHeadOutOfReachHidesOnlyTheAngle)
{
    // Tower 15 m, r 5 m: (2.5 − 15) / 5 is outside [−1, 1].
    draw(Vhf, { -20, false, true, 10.0L, 30.0L, 42.0L });
    // Makes sure that the read-out was showing, so that its absence later is the work of the
    // second drawing.
    ASSERT_TRUE(w.isVisible(Control::VhfElevationReadout));

    draw(Vhf, { -150, false, true, 10.0L, 5.0L, 8.0L });
    EXPECT_EQ(s.VhfSafeElevationRad, 0.0L);
    EXPECT_FALSE(w.isVisible(Control::VhfElevationReadout));
    EXPECT_TRUE(w.isVisible(Control::VhfSafeDistanceReadout));
    EXPECT_EQ(w.caption(Control::VhfSafeDistanceReadout), "Safe distance from tower = 0.00 m");
    const double x = 5.0 * std::sin(10.0 * Pi / 180.0);
    expectSegment(Control::VhfGroundSeries, 15, 8.0, 0.0, NamedColor::clGreen);
    expectSegment(Control::VhfBeamEdgeSeries, 1, 8.0, x, NamedColor::clRed);
    expectSegment(Control::VhfTowerSeries, std::nullopt, 0.4, 15.0, NamedColor::clWhite);
}

// Three drawings, the middle one in feet, must leave two points in each series and not six.
TEST_F(TowerChartTest, RepeatedDrawsReplaceThePoints)
{
    for (const Page *page : { &Vhf, &Hf }) {
        SCOPED_TRACE(page->name);
        for (int i = 0; i < 3; ++i)
            draw(*page, { -20, true, i != 1, 10.0L, 30.0L, 42.0L });
        for (Control series : page->series) {
            EXPECT_EQ(w.seriesWrites(series), 3) << engine::controlName(series);
            EXPECT_EQ(w.series(series).points.size(), 2u) << engine::controlName(series);
        }
    }
}

} // namespace
