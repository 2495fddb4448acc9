#pragma once

// Lets the window finish what an action left for the event loop (the charts
// take their axis ranges and lay out there), then paints the whole window,
// charts included. (QWidget::repaint() would leave the charts for later: a
// chart view repaints once its scene has told it what changed, a few
// event-loop turns after the change.)

#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace bench
{

inline void settleAndPaint(QWidget &window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
}

} // namespace bench
