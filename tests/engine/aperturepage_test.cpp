// The circular-aperture page as the window shows it: the red above-limit points, the level of
// zone 1's outer edge, the zone read-outs and the exclusion-zone text (the scan itself is
// tested with the calculation). The station is the 9.5 m, 55 % dish at 432 MHz with 1500 W,
// 1 dB of loss and a 20 % transmission factor.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/present/presenters.h"
#include "fakewindow.h"

namespace
{

using engine::AperturePageInput;
using engine::Control;
using engine::NamedColor;

// Index k holds the read-out of zone k + 1. ZoneLabels compares this array with its expected
// labels position by position, so the order matters as well as the contents.
constexpr std::array<Control, 6> ZonePanels = {
    Control::ApertureZone1Readout,
    Control::ApertureZone2Readout,
    Control::ApertureZone3Readout,
    Control::ApertureZone4Readout,
    Control::ApertureZone5Readout,
    Control::ApertureZone6Readout,
};

// Only the diameter and the frequency vary between cases. Both take part in the boundary distance,
// which the expected texts fit as 2 D² f / 300 with D in metres: 2 × 9.5² × 432 / 300 = 259.92 m.
// The limit is left unset here, so each caller has to fill it in before the scan that it checks.
AperturePageInput station(long double diameterCm = 950.0L, long double frequencyMHz = 432.0L)
{
    AperturePageInput in;
    in.apertureDiameterCm = diameterCm;
    in.efficiency = 0.55L;
    in.frequencyMHz = frequencyMHz;
    in.transmitterPowerW = 1500.0L;
    in.vhfRange = true;
    in.feedLossVhfDb = 1.0L;
    in.feedLossHfDb = 0.5L;
    in.overallTransmissionFactor = 0.2L;
    return in;
}

// Runs one scan and shows it on a fresh fake window, all in the constructor, so a test only reads
// the members afterwards. A positive ratio takes precedence over limitWm2, which is why callers
// that pass a ratio can give 0 as the absolute limit.
struct Page {
    // The limit as a multiple of the density at the boundary, or in W/m².
    explicit Page(AperturePageInput in, long double ratio = 0.0L, long double limitWm2 = 2.16L,
        bool metric = true)
    {
        // A provisional limit for the first scan, which is run only to obtain the density at the
        // boundary. The real limit is then ratio times that density, so a case can be placed above
        // or below the curve without knowing the density in W/m². With the default station a ratio
        // of 7.575 gives 7.575 × 0.28515 = 2.16 W/m².
        in.limitWm2 = 1.0L;
        in.limitWm2
            = ratio > 0.0L ? ratio * engine::scanAperturePage(in).farFieldDensityWm2 : limitWm2;
        limit = in.limitWm2;
        // The second scan is the one shown. It has to follow the assignment of the final limit,
        // because the points above the limit and the zone edges depend on it.
        scanned = engine::scanAperturePage(in);
        engine::showAperturePage(
            engine::Readouts(w, separators, { metric, 0.0L, 2 }), scanned, limit);
    }
    enginetest::FakeWindow w;
    engine::NumberSeparators separators;
    long double limit = 0.0L;
    engine::AperturePage scanned;
};

TEST(AperturePageReadouts, LimitCrossedOnceInsideTheBoundary)
{
    // Uses the default absolute limit of 2.16 W/m², about 7.575 times the boundary density. The
    // curve crosses that level once, so there is a single zone reaching from the aperture
    // outwards.
    Page p(station());
    auto &w = p.w;
    const auto &red = w.series(Control::AboveLimitSeries);
    // The whole red series has to arrive in one write, not in one write for each point.
    EXPECT_EQ(w.seriesWrites(Control::AboveLimitSeries), 1);
    EXPECT_EQ(red.color, NamedColor::clRed);
    // The x values are fractions of the boundary distance in steps of 0.0001, so 3520 points
    // without a gap end at 0.3520. That is 0.3520 × 259.92 = 91.49 m, while the next step, 0.3521,
    // lies at 91.52 m and rounds to the 92 metres expected in the exclusion text below.
    ASSERT_EQ(red.points.size(), 3520u);
    EXPECT_NEAR(red.points.front().x, 0.0001, 1e-12);
    EXPECT_NEAR(red.points.back().x, 0.3520, 1e-12);
    for (const auto &point : red.points)
        EXPECT_EQ(point.color, NamedColor::clRed);

    const auto &line = w.series(Control::EdgeLevelSeries);
    // Two points are enough for a level line across the full width of the chart, from the aperture
    // at 0 to the boundary at 1. Its height is compared with the scan's own result and not with a
    // literal, so this checks only that the value is handed over unchanged.
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_EQ(line.points[0].x, 0.0);
    EXPECT_EQ(line.points[1].x, 1.0);
    for (const auto &point : line.points) {
        EXPECT_EQ(point.y, static_cast<double>(p.scanned.zone1EdgeCorrection));
        EXPECT_EQ(point.color, NamedColor::clGreen);
    }

    const std::vector<std::pair<Control, std::string>> captions = {
        { Control::ApertureFarFieldReadout, "259.92 Metres" },
        { Control::ApertureFarFieldDensityReadout, "0.28515 W/sqM" },
        { Control::ApertureCorrectionReadout, "7.57273" },
        { Control::ApertureExclusionReadout, "0 to 92 Metres" },
        { Control::ApertureBoundaryLabel, "259.92 Metres" },
    };
    for (const auto &[control, text] : captions)
        EXPECT_EQ(w.caption(control), text) << engine::controlName(control);
    EXPECT_EQ(w.fontColor(Control::ApertureFarFieldDensityReadout), NamedColor::clBlack);
    // With a single crossing the exclusion text already says everything, so none of the six zone
    // read-outs may appear.
    for (Control panel : ZonePanels)
        EXPECT_FALSE(w.isVisible(panel));
}

TEST(AperturePageReadouts, ZoneLabels)
{
    struct Case {
        const char *name;
        long double diameterCm;
        bool metric;
        // The labels run from zone 1, the outermost, inwards to zone 6. A null pointer stands for
        // a read-out that must stay hidden, and its caption is then not checked.
        std::array<const char *, 6> labels; // nullptr: hidden
    };
    const Case cases[] = {
        { "six zones", 950.0L, true,
            { "15.88 - 45.15 Metres", "7.93 - 11.31 Metres", "5.28 - 6.68 Metres",
                "3.95 - 4.76 Metres", "3.17 - 3.69 Metres", "2.63 - 3.02 Metres" } },
        // A 3 m dish: boundary 25.92 m; zones closer than 1 m to the aperture are not labelled.
        { "zones within 1 m are not labelled", 300.0L, true,
            { "1.58 - 4.50 Metres", nullptr, nullptr, nullptr, nullptr, nullptr } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // At 25 times the boundary density the limit cuts the curve near enough to its peaks to
        // leave several separate zones. For the 3 m dish all distances shrink by 25.92 / 259.92,
        // so zone 2 would run from 0.79 m to 1.13 m. It is hidden although its outer edge lies
        // beyond 1 m, so the inner edge decides.
        Page p(station(c.diameterCm), 25.0L, 0.0L, c.metric);
        for (std::size_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_EQ(p.w.isVisible(ZonePanels[k]), c.labels[k] != nullptr);
            if (c.labels[k]) {
                EXPECT_EQ(p.w.caption(ZonePanels[k]), c.labels[k]);
            }
        }
        // Several zones do not fit one "0 to x" text, so the read-out refers to the chart, even
        // for the small dish with only one zone labelled.
        EXPECT_EQ(p.w.caption(Control::ApertureExclusionReadout), "See Display");
    }
}

TEST(AperturePageReadouts, Imperial)
{
    // The same scan as the six-zone case, shown in feet at 3.28 feet to the metre: 259.92 × 3.28 =
    // 852.54. The conversion comes before the rounding, since the rounded 2.63 m of zone 6 would
    // give 8.63 feet and not 8.61.
    Page p(station(), 25.0L, 0.0L, false);
    EXPECT_EQ(p.w.caption(Control::ApertureFarFieldReadout), "852.54 Feet");
    EXPECT_EQ(p.w.caption(Control::ApertureBoundaryLabel), "852.54 Feet");
    EXPECT_EQ(p.w.caption(Control::ApertureZone1Readout), "52.09 - 148.09 Feet");
    EXPECT_EQ(p.w.caption(Control::ApertureZone6Readout), "8.61 - 9.89 Feet");
    // Densities and the correction do not change with the unit.
    EXPECT_EQ(p.w.caption(Control::ApertureFarFieldDensityReadout), "0.28515 W/sqM");
}

TEST(AperturePageReadouts, ExclusionZoneText)
{
    struct Case {
        const char *name;
        // Below 1 the density at the boundary is above the limit, so the zone has no end inside
        // the scan and the density read-out turns red. The far larger ratios of 50 lie above the
        // whole curve, and 7.575 crosses it once.
        long double ratio; // S / PDff
        bool metric;
        long double diameterCm;
        long double frequencyMHz;
        const char *panel95;
        NamedColor boundaryColour;
    };
    const Case cases[] = {
        { "crossed inside the boundary, imperial", 7.575L, false, 950.0L, 432.0L, "0 to 300 Feet",
            NamedColor::clBlack },
        { "never above the limit", 50.0L, true, 950.0L, 432.0L, " Nil", NamedColor::clBlack },
        { "never above, imperial", 50.0L, false, 950.0L, 432.0L, " Nil", NamedColor::clBlack },
        // 30 m at 10 GHz: boundary 60 km, so the first point lies 6 m out.
        { "never above, large boundary", 50.0L, true, 3000.0L, 10000.0L, "0 to 6 Metres",
            NamedColor::clBlack },
        // Above the limit at the boundary: the zone goes on beyond it.
        { "above at the boundary", 0.5L, true, 950.0L, 432.0L, "> than 260 Metres",
            NamedColor::clRed },
        { "above at the boundary, imperial", 0.5L, false, 950.0L, 432.0L, "> than 853 Feet",
            NamedColor::clRed },
        { "just above at the boundary", 0.99L, true, 950.0L, 432.0L, "> than 260 Metres",
            NamedColor::clRed },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The boundary figure is rounded to whole units for the open-ended text: 259.92 m becomes
        // 260 and 852.54 feet becomes 853. In the 30 m case the first step is 0.0001 × 60000 = 6
        // m, which is why a distance appears there although no point is above the limit.
        Page p(station(c.diameterCm, c.frequencyMHz), c.ratio, 0.0L, c.metric);
        EXPECT_EQ(p.w.caption(Control::ApertureExclusionReadout), c.panel95);
        EXPECT_EQ(p.w.fontColor(Control::ApertureFarFieldDensityReadout), c.boundaryColour);
    }
}

TEST(AperturePageReadouts, NothingAboveTheLimit)
{
    AperturePageInput in = station();
    // Without a crossing there is no new zone 1 edge, so the green line has to stay at the level
    // carried over from the previous run. A value such as 12.5 shows that it was carried over and
    // not calculated.
    in.previousZone1EdgeCorrection = 12.5L;
    enginetest::FakeWindow w;
    // The series is given a colour other than red before the page is shown. An empty result must
    // clear the points without recolouring the series.
    w.setSeries(
        Control::AboveLimitSeries, engine::SeriesData { NamedColor::clBlue, std::nullopt, {} });
    // An absolute limit this time: 50 W/m² is about 175 times the boundary density of 0.28515
    // W/m², well above the 26.1 that the correction read-out gives below.
    in.limitWm2 = 50.0L;
    const engine::NumberSeparators separators;
    engine::showAperturePage(
        engine::Readouts(w, separators, {}), engine::scanAperturePage(in), in.limitWm2);

    const auto &red = w.series(Control::AboveLimitSeries);
    EXPECT_TRUE(red.points.empty());
    EXPECT_EQ(red.color, NamedColor::clBlue); // the series keeps its colour
    EXPECT_EQ(w.caption(Control::ApertureCorrectionReadout), "26.10000");
    EXPECT_EQ(w.series(Control::EdgeLevelSeries).points.at(0).y, 12.5);
    EXPECT_EQ(w.caption(Control::ApertureExclusionReadout), " Nil");
}

TEST(AperturePageReadouts, BelowOneWattThereIsNoPower)
{
    AperturePageInput in = station();
    // Half a watt would still give about 0.28515 / 3000 = 0.0001 W/m² at the boundary, which five
    // decimals would show as 0.00010. The expected 0.00000 therefore proves that the power was
    // taken as zero and not merely rounded away.
    in.transmitterPowerW = 0.5L;
    in.limitWm2 = 2.16L;
    enginetest::FakeWindow w;
    const engine::NumberSeparators separators;
    engine::showAperturePage(
        engine::Readouts(w, separators, {}), engine::scanAperturePage(in), in.limitWm2);
    EXPECT_TRUE(w.series(Control::AboveLimitSeries).points.empty());
    EXPECT_EQ(w.caption(Control::ApertureExclusionReadout), " Nil");
    EXPECT_EQ(w.caption(Control::ApertureFarFieldDensityReadout), "0.00000 W/sqM");
}

} // namespace
