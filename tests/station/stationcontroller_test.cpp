// The station controller without a window: its runs write the window state, and what a run
// needs of the view comes from that state and the tower heights it holds.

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

} // namespace
