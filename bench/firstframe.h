#pragma once

// The one way both start-up programs (the window's probe and the floor program) decide that
// the first frame is complete, so that the two figures compare: once shown, the window is
// exposed and painted by the platform as a person would see it, and the event loop then runs
// until nothing is left posted (the charts lay out their axes and repaint there).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

namespace bench
{

// Spins the event loop until the shown `window` is exposed (at most a second, for a platform
// that never says so), then until nothing is posted; the milliseconds since `clock` started.
inline double completeFrame(QWidget &window, const QElapsedTimer &clock)
{
    QElapsedTimer waited;
    waited.start();
    while (window.windowHandle() && !window.windowHandle()->isExposed() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The expose paints the window; what a chart posts on the way (its axes' layout, then its
    // repaint) takes a turn or two more.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace bench
