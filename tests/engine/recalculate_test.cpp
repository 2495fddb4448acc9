// The recalculation pipeline: its guard, the visibility rules that belong to no single
// read-out, the order in which read-outs are written, the chart calls, the band a low-gain
// antenna asks the window to select, and that no input makes it fail or show NAN or INF.

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "testengine.h"

namespace
{

using engine::Control;
using enginetest::TestEngine;

TEST(Recalculate, FrequencyNotPositiveKeepsEverything)
{
    for (long double f : { 0.0L, -14.2L, std::numeric_limits<long double>::quiet_NaN() }) {
        SCOPED_TRACE(static_cast<double>(f));
        TestEngine t;
        t.recalculate();
        const model::StationSettings before = t.s;
        const auto calls = t.w.log.size();
        t.s.FrequencyMHz = f;
        const engine::RunOutcome outcome = t.recalculate();
        EXPECT_FALSE(outcome.hfBandItem);
        EXPECT_EQ(t.w.log.size(), calls);
        EXPECT_EQ(t.s.WavelengthM, before.WavelengthM);
        EXPECT_EQ(t.s.ExclusionDistanceM, before.ExclusionDistanceM);
        EXPECT_EQ(t.w.caption(Control::FrequencyReadout), "432.000 MHz");
    }
}

TEST(Recalculate, NoteLabelsHideForATypedFrequency)
{
    TestEngine t;
    t.s.UserFrequencyEntered = true;
    t.s.FrequencyMHz = 14.1L;
    t.recalculate();
    EXPECT_FALSE(t.w.isVisible(Control::FccThresholdNote));
    EXPECT_FALSE(t.w.isVisible(Control::RegulatoryNote));
    EXPECT_EQ(t.w.caption(Control::FrequencyReadout), "14.100 MHz");
    t.s.UserFrequencyEntered = false;
    t.recalculate();
    EXPECT_TRUE(t.w.isVisible(Control::FccThresholdNote));
    EXPECT_TRUE(t.w.isVisible(Control::RegulatoryNote));
}

TEST(Recalculate, CeuGeneralPublicLeavesAnEmptyVisibleNote)
{
    TestEngine t;
    t.s.StandardArpansa = false;
    t.s.StandardCeu = true;
    t.w.at(Control::RegulatoryNote).caption = "old note";
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::RegulatoryNote), "");
    EXPECT_TRUE(t.w.isVisible(Control::RegulatoryNote));
    // The antenna-height group belongs to ARPANSA only.
    EXPECT_FALSE(t.w.isVisible(Control::AntennaHeightReadout));
    EXPECT_FALSE(t.w.isVisible(Control::AccessibilityLabel));
}

TEST(Recalculate, PreambleVisibility)
{
    TestEngine t;
    t.s.StandardArpansa = false;
    t.s.StandardVariable = true;
    t.s.RadiationLimitWm2 = 3.0L;
    t.view.hfBandListShown = true;
    t.recalculate();
    EXPECT_TRUE(t.w.isVisible(Control::HfFrequencyReadout));
    EXPECT_TRUE(t.w.isVisible(Control::LimitStepper));
    // The variable limit is never overwritten by the tables.
    EXPECT_EQ(t.s.RadiationLimitWm2, 3.0L);
    EXPECT_EQ(t.w.caption(Control::RadiationLimitReadout), "3.00 W/m²");
}

// The limit read-out is written before the family's branch updates the limit; the dish and
// Yagi branches write it again, the low-gain branch does not.
TEST(Recalculate, LimitReadoutOfTheLowGainFamilyIsTheOneBeforeTheRun)
{
    TestEngine t(enginetest::lowGainStation());
    t.s.RadiationLimitWm2 = 5.0L;
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::RadiationLimitReadout), "5.00 W/m²");
    EXPECT_EQ(t.s.RadiationLimitWm2, 2.0L); // 10–400 MHz, general public

    TestEngine dish;
    dish.s.RadiationLimitWm2 = 5.0L;
    dish.recalculate();
    EXPECT_EQ(dish.w.caption(Control::RadiationLimitReadout), "2.16 W/m²");
}

TEST(Recalculate, LowGainFamilyKeepsTheLastBeamHalfWidth)
{
    TestEngine t;
    t.recalculate();
    const long double dishHalfWidth = t.s.HalfBeamWidthDeg;
    EXPECT_EQ(dishHalfWidth, t.s.DishBeamWidthDeg / 2.0L);
    t.s.ParabolicSelected = false;
    t.s.LowGainSelected = true;
    t.recalculate();
    EXPECT_EQ(t.s.HalfBeamWidthDeg, dishHalfWidth);
    EXPECT_TRUE(t.w.isVisible(Control::ExclusionZoneReadout));
    EXPECT_FALSE(t.w.isVisible(Control::InnerZoneReadout));
    EXPECT_FALSE(t.w.isVisible(Control::OuterZoneReadout));
}

TEST(Recalculate, DishZoneReadoutsByTheScan)
{
    // A stepped limit of 25 × the density at the boundary: two closed zones.
    TestEngine t;
    t.s.StandardArpansa = false;
    t.s.StandardVariable = true;
    t.s.RadiationLimitWm2 = 25.0L * 0.285145566630L;
    t.recalculate();
    EXPECT_TRUE(t.w.isVisible(Control::InnerZoneReadout));
    EXPECT_TRUE(t.w.isVisible(Control::OuterZoneReadout));
    EXPECT_FALSE(t.w.isVisible(Control::ExclusionZoneReadout));
    EXPECT_EQ(t.w.caption(Control::OuterZoneReadout), "15.88 to 45.15 Metres");
    EXPECT_EQ(t.w.caption(Control::InnerZoneReadout), "7.93 to 11.31 Metres");
}

TEST(Recalculate, TowerChartIsDrawnOnlyWhenItsPanelIsShown)
{
    TestEngine t;
    t.recalculate();
    EXPECT_EQ(t.w.chart(Control::VhfTowerChart).repaints, 0);
    EXPECT_EQ(t.w.seriesWrites(Control::VhfGroundSeries), 0);

    t.view.vhfChartShown = true;
    t.recalculate();
    EXPECT_EQ(t.w.chart(Control::VhfTowerChart).repaints, 1);
    EXPECT_EQ(t.w.seriesWrites(Control::VhfGroundSeries), 1);
    EXPECT_EQ(t.w.seriesWrites(Control::HfGroundSeries), 0);
    // The chart's tower is the view's: 7.5 m.
    EXPECT_EQ(t.w.caption(Control::VhfTowerHeightText), "7.5 Metres");

    // Below 10 W with a positive distance the chart is drawn twice.
    t.s.TransmitterPowerW = 5.0L;
    t.recalculate();
    EXPECT_EQ(t.w.seriesWrites(Control::VhfGroundSeries), 3);
}

TEST(Recalculate, AperturePageIsScannedOnlyWhileShown)
{
    TestEngine t;
    t.recalculate();
    EXPECT_EQ(t.w.seriesWrites(Control::EdgeLevelSeries), 0);
    t.s.ApertureChartShown = true;
    t.recalculate();
    EXPECT_EQ(t.w.seriesWrites(Control::EdgeLevelSeries), 1);
    EXPECT_EQ(t.w.caption(Control::ApertureBoundaryLabel), "259.92 Metres");
}

// The G5RV and the tri-band beam are built for one HF band: the run names it, and the window
// selects it afterwards (its band handler then recalculates on the new band).
TEST(Recalculate, BandSelectingAntennaNamesItsBand)
{
    struct Case {
        const char *name;
        bool g5rv;
        int index;
        int band;
        const char *caption;
        const char *gain;
        const char *frequency;
    };
    const Case cases[] = {
        { "G5RV 3.5 MHz", true, 0, 1, "G5RV  3.5 MHz", "1.50 dBi", "3.500 MHz" },
        { "G5RV 18.3 MHz", true, 4, 5, "G5RV 18.3 MHz", "4.20 dBi", "18.300 MHz" },
        { "tri-band 28 MHz", false, 2, 8, "3el Tri Band 28 MHz", "8.00 dBi", "28.500 MHz" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t(enginetest::lowGainStation());
        t.s.DipoleSelected = false;
        (c.g5rv ? t.s.G5rvSelected : t.s.TriBandSelected) = true;
        (c.g5rv ? t.s.G5rvBandIndex : t.s.TriBandIndex) = c.index;
        const engine::RunOutcome outcome = t.recalculate();
        ASSERT_EQ(outcome.hfBandItem, c.band);
        EXPECT_EQ(
            t.w.caption(c.g5rv ? Control::G5rvSelector : Control::TriBandSelector), c.caption);
        EXPECT_EQ(t.w.caption(Control::LowGainGainDbiReadout), c.gain);

        // As the window's band handler then does.
        t.s.FrequencyMHz = engine::HfBandsMHz[static_cast<std::size_t>(*outcome.hfBandItem)];
        t.recalculate();
        EXPECT_EQ(t.w.caption(Control::FrequencyReadout), c.frequency);
        EXPECT_EQ(t.s.WavelengthM, 300.0L / t.s.FrequencyMHz);
    }
    // Other antennas name no band.
    TestEngine dipole(enginetest::lowGainStation());
    EXPECT_FALSE(dipole.recalculate().hfBandItem);
}

// A read-out whose figure is no finite number keeps the text it had, while the read-outs that
// can still be worked out follow the station.
TEST(Recalculate, ReadoutOfANonFiniteFigureKeepsItsText)
{
    TestEngine t;
    t.recalculate();
    ASSERT_EQ(t.w.caption(Control::RatedPowerReadout), "1500 Watts");
    const std::string exclusion = t.w.caption(Control::ExclusionZoneReadout);

    t.s.TransmitterPowerW = std::numeric_limits<long double>::infinity();
    t.s.FrequencyMHz = 144.0L;
    t.recalculate();
    EXPECT_EQ(t.w.caption(Control::RatedPowerReadout), "1500 Watts");
    EXPECT_EQ(t.w.caption(Control::ExclusionZoneReadout), exclusion);
    EXPECT_EQ(t.w.caption(Control::FrequencyReadout), "144.000 MHz");
}

// Every real field set to a hostile value, in every family and range: the run ends, writes no
// out-of-range integer (the sanitizers watch this), and no read-out shows NAN or INF.
TEST(Recalculate, HostileValuesNeverFail)
{
    const long double values[] = { std::numeric_limits<long double>::quiet_NaN(),
        std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::max(), -1e30L, 0.0L, -0.0L,
        std::numeric_limits<long double>::denorm_min() };
    for (int family = 0; family < 3; ++family) {
        for (long double v : values) {
            SCOPED_TRACE(std::to_string(family) + " " + std::to_string(static_cast<double>(v)));
            model::StationSettings s = family == 0 ? enginetest::startupStation()
                : family == 1                      ? enginetest::yagiStation()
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
            TestEngine t(s);
            t.view = { true, true, true, 7.5L, 7.5L };
            t.recalculate();
            t.recalculate();
            for (std::size_t i = 0; i < engine::ControlCount; ++i) {
                const auto control = static_cast<Control>(i);
                const std::string &text = t.w.caption(control);
                EXPECT_EQ(text.find("NAN"), std::string::npos) << engine::controlName(control);
                EXPECT_EQ(text.find("INF"), std::string::npos) << engine::controlName(control);
            }
        }
    }
}

} // namespace
