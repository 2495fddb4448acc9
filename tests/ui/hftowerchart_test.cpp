// The HF tower chart is built when its panel is first shown, not with the window: what the
// station drew to it while it waited (ranges and series, in their order) is made to it then.

#include <gtest/gtest.h>

#include "ui/charts/chart.h"
#include "windowfixture.h"

namespace
{

using engine::ChartAxis;
using engine::Control;

constexpr Control HfSeries[] = { Control::HfGroundSeries, Control::HfBeamEdgeSeries,
    Control::HfTowerSeries, Control::HfUnsafeGroundSeries };

// What the chart holds and the read-outs on it show, as the state dump reads them.
void expectSameChart(const ui::MainWindow &early, const ui::MainWindow &late)
{
    const ui::Chart *a = early.controls().chart(Control::HfTowerChart);
    const ui::Chart *b = late.controls().chart(Control::HfTowerChart);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (ChartAxis axis : { ChartAxis::Bottom, ChartAxis::Left })
        EXPECT_EQ(b->axisRange(axis), a->axisRange(axis));
    EXPECT_EQ(b->color().name(), a->color().name());
    ASSERT_EQ(b->series().size(), a->series().size());
    for (std::size_t k = 0; k < a->series().size(); ++k) {
        const ui::ChartSeries &s = a->series()[k];
        const ui::ChartSeries &t = b->series()[k];
        SCOPED_TRACE(engine::controlName(s.name).data());
        EXPECT_EQ(t.color.name(), s.color.name());
        EXPECT_EQ(t.penWidth, s.penWidth);
        ASSERT_EQ(t.points.size(), s.points.size());
        for (std::size_t p = 0; p < s.points.size(); ++p) {
            EXPECT_EQ(t.points[p].x, s.points[p].x);
            EXPECT_EQ(t.points[p].y, s.points[p].y);
            EXPECT_EQ(t.points[p].color, s.points[p].color);
        }
    }
    for (Control readout : { Control::HfSafeHeightReadout, Control::HfExclusionReadout,
             Control::HfSafeDistanceReadout }) {
        SCOPED_TRACE(engine::controlName(readout).data());
        const ui::ControlState &x = early.controls().at(readout);
        const ui::ControlState &y = late.controls().at(readout);
        EXPECT_EQ(y.caption(), x.caption());
        EXPECT_EQ(y.fontColor().name(), x.fontColor().name());
        EXPECT_EQ(y.widget()->isVisible(), x.widget()->isVisible());
        EXPECT_EQ(y.widget()->geometry(), x.widget()->geometry());
    }
}

// One window has the chart built before it is shown, the other only when asked for after
// the station has drawn to it while hidden (as the dump asks), or when the HF range shows it.
// A great many redraws while hidden build it as well.
TEST(HfTowerChart, BuiltLateHoldsWhatWasDrawnWhileItWaited)
{
    struct Case {
        const char *name;
        int redraws;
        bool showRange;
    };
    for (const Case &c : { Case { "asked for", 3, false }, Case { "shown by the range", 3, true },
             Case { "after many redraws", 1000, false } }) {
        SCOPED_TRACE(c.name);
        uitest::StartedWindow early([](ui::MainWindow &f) {
            ASSERT_NE(f.controls().chart(Control::HfTowerChart), nullptr);
        });
        uitest::StartedWindow late;
        EXPECT_FALSE(late.form.controls().isBuilt(Control::HfTowerChart));
        for (const ui::MainWindow *f : { &early.form, &late.form })
            EXPECT_FALSE(f->controls().at(Control::HfChartPanel).widget()->isVisible());
        for (int k = 0; k < c.redraws; ++k) {
            for (uitest::StartedWindow *w : { &early, &late })
                w->form.station().hfTowerHeightChanged(5.0 + 0.5 * (k % 40));
        }
        uitest::settle();
        if (c.redraws > 100) {
            EXPECT_TRUE(late.form.controls().isBuilt(Control::HfTowerChart));
        }
        if (c.showRange) {
            for (uitest::StartedWindow *w : { &early, &late })
                uitest::tab(w->form, Control::RangeTabs, 1);
            EXPECT_TRUE(late.form.controls().isBuilt(Control::HfTowerChart));
            EXPECT_TRUE(late.form.controls().at(Control::HfTowerChart).widget()->isVisible());
        }
        expectSameChart(early.form, late.form);
    }
}

} // namespace
