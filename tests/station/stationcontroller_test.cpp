// The station controller without a window: its runs write the window state, what a run needs
// of the view comes from that state and the tower heights it holds, runs asked for within an
// action run once, and the figures a run would have left behind are kept without it.

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "engine/antennatables.h"
#include "engine/calculation.h"
#include "engine/defaultstation.h"
#include "station/stationcontroller.h"

namespace
{

using engine::Control;
using station::StationController;

TEST(StationController, ARunWritesTheWindowState)
{
    StationController c;
    c.settings() = engine::defaultStation();
    int writes = 0;
    c.setStateWritten([&writes] { ++writes; });
    c.recalculate();
    EXPECT_EQ(c.state().at(Control::FrequencyReadout).caption, "432.000 MHz");
    EXPECT_GT(writes, 0);
    EXPECT_EQ(c.engine().recalculationCount(), 1u);
}

TEST(StationController, TheRunsViewIsTheState)
{
    StationController c;
    c.setVisible(Control::HfBands, false);
    c.setVisible(Control::VhfChartPanel, true);
    c.setVisible(Control::HfChartPanel, false);
    c.setVhfTowerHeightM(7.5L);
    c.setHfTowerHeightM(12.0L);
    const engine::ViewState view = c.view();
    EXPECT_FALSE(view.hfBandListShown);
    EXPECT_TRUE(view.vhfChartShown);
    EXPECT_FALSE(view.hfChartShown);
    EXPECT_EQ(view.vhfTowerHeightM, 7.5L);
    EXPECT_EQ(view.hfTowerHeightM, 12.0L);
    // The HF frequency read-out goes with the HF band list.
    c.settings() = engine::defaultStation();
    c.setVisible(Control::HfBands, true);
    c.recalculate();
    EXPECT_TRUE(c.isVisible(Control::HfFrequencyReadout));
}

// A controller over the first screen's station in the VHF-SHF range, its band lists as they
// stand after start-up.
struct Started {
    Started()
    {
        c.settings() = engine::defaultStation();
        c.setVisible(Control::HfBands, false);
        c.setVisible(Control::VhfChartPanel, true);
        c.setVisible(Control::HfChartPanel, false);
        c.state().setItem(Control::VhfShfBands, 3);
        c.recalculate();
    }
    StationController c;
};

TEST(StationController, AnActionWorksTheStationOutOnceAtItsEnd)
{
    struct Case {
        const char *name;
        std::function<void(StationController &)> steps;
        std::uint64_t runs;
        const char *frequency;
    };
    const Case cases[] = {
        { "nothing asked", [](StationController &) {}, 0, "432.000 MHz" },
        { "a band", [](StationController &c) { c.itemChosen(Control::VhfShfBands, 1); }, 1,
            "144.000 MHz" },
        { "three bands in one action",
            [](StationController &c) {
                c.itemChosen(Control::VhfShfBands, 1);
                c.selectItem(Control::VhfShfBands, 2);
                c.selectItem(Control::VhfShfBands, 0);
            },
            1, "50.000 MHz" },
        { "the band selected already runs nothing",
            [](StationController &c) { c.selectItem(Control::VhfShfBands, 3); }, 0, "432.000 MHz" },
        { "no band runs nothing",
            [](StationController &c) { c.selectItem(Control::VhfShfBands, -1); }, 0,
            "432.000 MHz" },
        { "a chart alone is drawn without a run",
            [](StationController &c) { c.requestVhfTowerChart(); }, 0, "432.000 MHz" },
        { "runs asked twice",
            [](StationController &c) {
                c.requestRecalculation();
                c.requestHfTowerChart();
                c.requestRecalculation();
            },
            1, "432.000 MHz" },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Started s;
        const std::uint64_t before = s.c.engine().recalculationCount();
        s.c.beginAction();
        k.steps(s.c);
        EXPECT_EQ(s.c.engine().recalculationCount(), before);
        EXPECT_TRUE(s.c.endAction());
        EXPECT_FALSE(s.c.runsDue());
        EXPECT_EQ(s.c.engine().recalculationCount() - before, k.runs);
        EXPECT_EQ(s.c.state().at(Control::FrequencyReadout).caption, k.frequency);
    }
}

// Outside an action a run is made at once; a nested action's end runs nothing.
TEST(StationController, RunsOutsideAnActionAreMadeAtOnce)
{
    Started s;
    const std::uint64_t before = s.c.engine().recalculationCount();
    s.c.itemChosen(Control::VhfShfBands, 0);
    EXPECT_EQ(s.c.engine().recalculationCount(), before + 1);
    s.c.beginAction();
    s.c.beginAction();
    s.c.itemChosen(Control::VhfShfBands, 1);
    EXPECT_FALSE(s.c.endAction());
    EXPECT_EQ(s.c.engine().recalculationCount(), before + 1);
    EXPECT_TRUE(s.c.endAction());
    EXPECT_EQ(s.c.engine().recalculationCount(), before + 2);
}

// The G5RV is built for one HF band, which its gain's update selects: the band's handler asks for
// the one run the action makes.
TEST(StationController, TheLowGainAntennasBandIsSelected)
{
    StationController c;
    c.settings() = engine::defaultStation();
    auto &s = c.settings();
    s.VhfRangeSelected = false;
    s.HfRangeSelected = true;
    s.ParabolicSelected = false;
    s.LowGainSelected = true;
    s.DipoleSelected = false;
    s.G5rvSelected = true;
    s.G5rvBandIndex = 0;
    c.state().setItem(Control::HfBands, 4);
    c.beginAction();
    c.updateLowGainAntenna();
    c.requestRecalculation();
    c.endAction();
    const int band = engine::G5rvVariants[0].hfBandItem;
    EXPECT_EQ(c.itemIndex(Control::HfBands), band);
    EXPECT_EQ(s.HfBandIndex, band);
    EXPECT_EQ(s.FrequencyMHz, engine::HfBandsMHz[static_cast<std::size_t>(band)]);
    EXPECT_EQ(c.engine().recalculationCount(), 1u);
}

// Start-up's defaults as one action: the first screen's station, its items selected, worked out
// twice (once with the defaults as far as they are set, as the notes it leaves need, once at the
// end).
TEST(StationController, StartUpSetsTheFirstScreensStation)
{
    StationController c;
    c.setVhfTowerHeightM(7.5L);
    c.setHfTowerHeightM(7.5L);
    c.beginAction();
    c.setUpDefaults();
    c.endAction();
    const model::StationSettings &d = engine::defaultStation();
    EXPECT_EQ(c.settings().FrequencyMHz, d.FrequencyMHz);
    EXPECT_EQ(c.settings().TransmitterPowerW, d.TransmitterPowerW);
    EXPECT_EQ(c.itemIndex(Control::VhfShfBands), d.VhfBandIndex);
    EXPECT_EQ(c.itemIndex(Control::ModeChoices), d.ModeIndex);
    EXPECT_EQ(c.itemIndex(Control::PowerThousands), 1);
    EXPECT_EQ(c.itemIndex(Control::PowerHundreds), 5);
    EXPECT_EQ(c.state().at(Control::UnitButton).caption, "Metric");
    EXPECT_EQ(c.state().at(Control::FrequencyReadout).caption, "432.000 MHz");
    EXPECT_EQ(c.engine().recalculationCount(), 2u);
}

// The low-gain family keeps the half beam width of the dish run last; the HF range keeps the
// dish's at the HF band without running the dish there.
TEST(StationController, TheDishsHalfBeamWidthAtTheNewBandIsKept)
{
    struct Case {
        const char *name;
        bool parabolic;
        long double frequencyMHz;
    };
    const Case cases[] = {
        { "dish at 14.2 MHz", true, 14.2L },
        { "dish at 3.6 MHz", true, 3.6L },
        { "low-gain family: unchanged", false, 14.2L },
        { "no frequency: unchanged", true, 0.0L },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        StationController run;
        run.settings() = engine::defaultStation();
        run.recalculate();
        StationController kept;
        kept.settings() = run.settings();
        const long double before = kept.settings().HalfBeamWidthDeg;
        for (StationController *c : { &run, &kept }) {
            c->settings().ParabolicSelected = k.parabolic;
            c->settings().LowGainSelected = !k.parabolic;
            c->settings().FrequencyMHz = k.frequencyMHz;
        }
        run.recalculate();
        kept.keepDishHalfBeamWidth();
        if (k.parabolic && k.frequencyMHz > 0.0L)
            EXPECT_EQ(kept.settings().HalfBeamWidthDeg, run.settings().HalfBeamWidthDeg);
        else
            EXPECT_EQ(kept.settings().HalfBeamWidthDeg, before);
    }
}

} // namespace
