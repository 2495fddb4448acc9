// Start-up probe: the time from main() to the first painted window, as the
// program starts (application, window, placement, SetUp, first paint), printed
// in milliseconds. Run offscreen or under a display, in an empty folder.

#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>

#include "ui/tform1.h"

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    ui::TForm1 form;
    form.show();
    form.windowActivated();
    form.grab();
    const qint64 painted = clock.nsecsElapsed();
    std::printf("start-up to first paint: %.1f ms\n", static_cast<double>(painted) / 1e6);
    return 0;
}
