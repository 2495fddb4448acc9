// The chart's value axes: whatever ranges one action sets, Qt Charts never
// holds more than a bounded number of ticks, not even for a moment (it makes
// one label per tick the moment a range or a step is set), and each axis is
// laid out once per action with the last range asked for.

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

#include "engine/controlid.h"
#include "ui/charts/chart.h"

namespace
{

using engine::ChartAxis;

// A plot as tall as a large screen holds no more labels than this.
constexpr double MostTicks = 60.0;

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A tower chart at its design size, with the watch on both axes.
class ChartAxes : public ::testing::Test
{
protected:
    ChartAxes()
    {
        window.resize(500, 200);
        ui::AxisDesign bottom;
        bottom.maximum = 15.0;
        chart->setAxisDesign(ChartAxis::Bottom, bottom);
        ui::AxisDesign left;
        left.maximum = 15.0;
        left.tickInterval = 0.5;
        chart->setAxisDesign(ChartAxis::Left, left);
        chart->setGeometry(0, 0, 405, 160);
        window.show();
        settle();
        for (QAbstractAxis *axis : chart->chart()->axes()) {
            auto *value = qobject_cast<QValueAxis *>(axis);
            // Every moment Qt sees a new range or step, the ticks it then lays out.
            const auto watch = [this, value] { mostTicks = std::max(mostTicks, ticks(*value)); };
            QObject::connect(value, &QValueAxis::rangeChanged, value, watch);
            QObject::connect(value, &QValueAxis::tickIntervalChanged, value, watch);
            QObject::connect(value, &QValueAxis::tickTypeChanged, value, watch);
        }
    }

    static double ticks(const QValueAxis &axis)
    {
        if (axis.tickType() != QValueAxis::TicksDynamic)
            return axis.tickCount();
        return (axis.max() - axis.min()) / axis.tickInterval() + 1.0;
    }

    double ticksNow(ChartAxis which) const
    {
        const Qt::Orientation orientation
            = which == ChartAxis::Bottom ? Qt::Horizontal : Qt::Vertical;
        return ticks(*qobject_cast<QValueAxis *>(chart->chart()->axes(orientation).front()));
    }

    void setRanges(double bottom, double left)
    {
        chart->setAxisMaximum(ChartAxis::Bottom, bottom);
        chart->setAxisMinimum(ChartAxis::Left, 0.0);
        chart->setAxisMaximum(ChartAxis::Left, left);
    }

    QWidget window;
    ui::Chart *chart = new ui::Chart(QStringLiteral("Chart2"), &window);
    double mostTicks = 0.0;
};

TEST_F(ChartAxes, JumpsOfAnySizeNeverLayOutMoreThanABoundedNumberOfTicks)
{
    struct Case {
        const char *name;
        double bottom;
        double left;
    };
    // Each from the state the row before left.
    const Case cases[] = {
        { "a thousand times wider", 15000.0, 15000.0 },
        { "a thousand times narrower", 15.0, 15.0 },
        { "a million times wider", 1.5e7, 3.0e7 },
        { "back to metres", 4.2, 2.1 },
        { "wider than any distance", 1e300, 1e300 },
        { "the largest double", std::numeric_limits<double>::max(), 1e-300 },
        { "a tiny range", 1e-9, 1e-12 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mostTicks = 0.0;
        setRanges(c.bottom, c.left);
        settle();
        EXPECT_LE(mostTicks, MostTicks);
        EXPECT_LE(ticksNow(ChartAxis::Bottom), MostTicks);
        EXPECT_LE(ticksNow(ChartAxis::Left), MostTicks);
        EXPECT_EQ(chart->axisRange(ChartAxis::Bottom), std::make_pair(0.0, c.bottom));
        EXPECT_EQ(chart->axisRange(ChartAxis::Left), std::make_pair(0.0, c.left));
    }
}

TEST_F(ChartAxes, ManyRangesInOneActionReachQtOnceWithTheLastOne)
{
    const std::uint64_t changesBefore = chart->axisChangeCount();
    // A load draws the chart some thirty times over, the exclusion zone
    // growing as the power digits come in.
    for (int draw = 1; draw <= 30; ++draw)
        setRanges(draw * 100.0, draw * 10.0);
    // The range asked for last is the chart's at once, for whoever reads it.
    EXPECT_EQ(chart->axisRange(ChartAxis::Bottom), std::make_pair(0.0, 3000.0));
    settle();
    // A range and a step for each axis, at the most.
    EXPECT_LE(chart->axisChangeCount() - changesBefore, 4u);
    EXPECT_EQ(chart->axisRequestCount(), 90u);
    const auto *bottom = qobject_cast<QValueAxis *>(chart->chart()->axes(Qt::Horizontal).front());
    EXPECT_EQ(bottom->max(), 3000.0);
    // Labels at round values.
    EXPECT_EQ(std::fmod(bottom->tickInterval(),
                  std::pow(10.0, std::floor(std::log10(bottom->tickInterval())))),
        0.0);
}

TEST_F(ChartAxes, ARangeQtWouldRefuseKeepsTheLastOne)
{
    setRanges(20.0, 10.0);
    const double refused[] = { std::nan(""), std::numeric_limits<double>::infinity(), -5.0 };
    for (const double value : refused) {
        chart->setAxisMaximum(ChartAxis::Bottom, value);
        settle();
        EXPECT_EQ(chart->axisRange(ChartAxis::Bottom), std::make_pair(0.0, 20.0)) << value;
    }
}

} // namespace
