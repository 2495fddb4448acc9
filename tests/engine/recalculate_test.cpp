// The recalculation pipeline: its guard, visibility rules, branch order,
// chart calls, and that no input makes it fail.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "fakewindow.h"
#include "stations.h"

namespace {

using engine::Control;
using enginetest::FakeWindow;

TEST(Recalculate, FrequencyNotPositiveKeepsEverything)
{
    for (long double f : {0.0L, -14.2L, std::numeric_limits<long double>::quiet_NaN()}) {
        SCOPED_TRACE(static_cast<double>(f));
        model::StationSettings s = enginetest::startupStation();
        FakeWindow w;
        engine::Engine e(s, w);
        e.Recalculate();
        const long double wavelength = s.WavelengthM;
        const auto calls = w.log.size();
        s.FrequencyMHz = f;
        e.Recalculate();
        EXPECT_EQ(w.log.size(), calls);
        EXPECT_EQ(s.WavelengthM, wavelength);
        EXPECT_EQ(w.caption(Control::Panel29), "432.000 MHz");
    }
}

TEST(Recalculate, NoteLabelsHideForATypedFrequency)
{
    model::StationSettings s = enginetest::startupStation();
    FakeWindow w;
    engine::Engine e(s, w);
    s.UserFrequencyEntered = true;
    s.FrequencyMHz = 14.1L;
    e.Recalculate();
    EXPECT_FALSE(w.isVisible(Control::Label21));
    EXPECT_FALSE(w.isVisible(Control::Label59));
    EXPECT_EQ(w.caption(Control::Panel29), "14.100 MHz");
    s.UserFrequencyEntered = false;
    e.Recalculate();
    EXPECT_TRUE(w.isVisible(Control::Label21));
    EXPECT_TRUE(w.isVisible(Control::Label59));
}

TEST(Recalculate, CeuGeneralPublicLeavesAnEmptyVisibleNote)
{
    model::StationSettings s = enginetest::startupStation();
    s.StandardArpansa = false;
    s.StandardCeu = true;
    FakeWindow w;
    w.at(Control::Label59).caption = "old note";
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_EQ(w.caption(Control::Label59), "");
    EXPECT_TRUE(w.isVisible(Control::Label59));
    // The antenna-height group belongs to ARPANSA only.
    EXPECT_FALSE(w.isVisible(Control::Panel25));
    EXPECT_FALSE(w.isVisible(Control::Label22));
}

TEST(Recalculate, PreambleVisibility)
{
    model::StationSettings s = enginetest::startupStation();
    s.StandardArpansa = false;
    s.StandardVariable = true;
    s.RadiationLimitWm2 = 3.0L;
    FakeWindow w;
    w.setVisible(Control::RadioGroup8, true);
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_TRUE(w.isVisible(Control::Panel35));
    EXPECT_TRUE(w.isVisible(Control::RadUpDn));
    // The variable limit is never overwritten by the tables.
    EXPECT_EQ(s.RadiationLimitWm2, 3.0L);
    EXPECT_EQ(w.caption(Control::Panel9), "3.00 W/m²");
}

TEST(Recalculate, LowGainFamilyKeepsTheLastBeamHalfWidth)
{
    model::StationSettings s = enginetest::startupStation();
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    const long double dishHalfWidth = s.HalfBeamWidthDeg;
    EXPECT_EQ(dishHalfWidth, s.DishBeamWidthDeg / 2.0L);
    s.ParabolicSelected = false;
    s.LowGainSelected = true;
    e.Recalculate();
    EXPECT_EQ(s.HalfBeamWidthDeg, dishHalfWidth);
    EXPECT_TRUE(w.isVisible(Control::Panel64));
    EXPECT_FALSE(w.isVisible(Control::Panel63));
    EXPECT_FALSE(w.isVisible(Control::Panel31));
}

TEST(Recalculate, TowerChartIsDrawnOnlyWhenItsPanelIsShown)
{
    model::StationSettings s = enginetest::startupStation();
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_EQ(w.chart(Control::Chart2).repaints, 0);
    EXPECT_EQ(w.seriesWrites(Control::Series1), 0);

    w.setVisible(Control::VHFChartDisplay, true);
    e.Recalculate();
    EXPECT_EQ(w.chart(Control::Chart2).repaints, 1);
    EXPECT_EQ(w.seriesWrites(Control::Series1), 1);
    EXPECT_EQ(w.seriesWrites(Control::Series5), 0);

    // Below 10 W with a positive distance the chart is drawn twice.
    s.TransmitterPowerW = 5.0L;
    e.Recalculate();
    EXPECT_EQ(w.seriesWrites(Control::Series1), 3);
}

TEST(Recalculate, AperturePageIsScannedOnlyWhileShown)
{
    model::StationSettings s = enginetest::startupStation();
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_EQ(w.seriesWrites(Control::LineSeries1), 0);
    s.ApertureChartShown = true;
    e.Recalculate();
    EXPECT_EQ(w.seriesWrites(Control::LineSeries1), 1);
    EXPECT_FALSE(w.caption(Control::Label18).empty());
}

// Every real field set to a hostile value, in every family and range: the
// run ends and writes no out-of-range integer (the sanitizers watch this).
TEST(Recalculate, HostileValuesNeverFail)
{
    const long double values[] = {std::numeric_limits<long double>::quiet_NaN(),
                                  std::numeric_limits<long double>::infinity(),
                                  -std::numeric_limits<long double>::infinity(),
                                  std::numeric_limits<long double>::max(),
                                  -1e30L,
                                  0.0L,
                                  -0.0L,
                                  std::numeric_limits<long double>::denorm_min()};
    for (int family = 0; family < 3; ++family) {
        for (long double v : values) {
            model::StationSettings s = family == 0   ? enginetest::startupStation()
                                       : family == 1 ? enginetest::yagiStation()
                                                     : enginetest::lowGainStation();
            s.ApertureChartShown = true;
            s.VhfRangeSelected = true;
            s.HfRangeSelected = true;
#define ZR_HOSTILE(name) s.name = v;
#define ZR_SKIP(name)
            ZR_STATION_FIELDS(ZR_HOSTILE, ZR_SKIP, ZR_SKIP, ZR_SKIP)
#undef ZR_HOSTILE
#undef ZR_SKIP
            s.FrequencyMHz = std::isnan(v) ? 432.0L : std::fabs(v);
            FakeWindow w;
            w.setVisible(Control::VHFChartDisplay, true);
            w.setVisible(Control::Panel8, true);
            engine::Engine e(s, w);
            e.Recalculate();
            e.Recalculate();
        }
    }
    SUCCEED();
}

} // namespace
