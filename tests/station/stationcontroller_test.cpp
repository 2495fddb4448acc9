// The station controller without a window: its runs write the window state, what a run needs
// of the view comes from that state and the tower heights it holds, runs asked for within an
// action run once, and the figures a run would have left behind are kept without it.

#include <gtest/gtest.h>

#include "engine/defaultstation.h"
#include "station/stationcontroller.h"

namespace {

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

TEST(StationController, RunsAskedForWaitAndRunOnce)
{
    StationController c;
    c.settings() = engine::defaultStation();
    EXPECT_FALSE(c.runsDue());
    EXPECT_FALSE(c.runDue());
    c.recalculateLater();
    c.recalculateLater();
    c.drawVhfTowerChartLater();
    EXPECT_TRUE(c.recalculationDue());
    const auto outcome = c.runDue();
    EXPECT_TRUE(outcome);
    EXPECT_EQ(c.engine().recalculationCount(), 1u);
    EXPECT_FALSE(c.runsDue());
    // A chart alone is drawn without a run.
    c.drawHfTowerChartLater();
    EXPECT_FALSE(c.runDue());
    EXPECT_EQ(c.engine().recalculationCount(), 1u);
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
        {"dish at 14.2 MHz", true, 14.2L},
        {"dish at 3.6 MHz", true, 3.6L},
        {"low-gain family: unchanged", false, 14.2L},
        {"no frequency: unchanged", true, 0.0L},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        StationController run;
        run.settings() = engine::defaultStation();
        run.recalculate();
        StationController kept;
        kept.settings() = run.settings();
        const long double before = kept.settings().HalfBeamWidthDeg;
        for (StationController *c : {&run, &kept}) {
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
