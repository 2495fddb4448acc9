// Start-up probe: the time from main() to the first painted window, as the
// program starts (application, window, placement, SetUp, first paint), printed
// in milliseconds. Run offscreen or under a display, in any folder: a message
// box (the warning of a folder without a station file) is answered at once
// rather than waiting for a person.

#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>

#include "silentdialogs.h"
#include "ui/mainwindow.h"

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    uitest::SilentDialogs dialogs;
    ui::MainWindow form;
    form.setDialogs(&dialogs);
    form.show();
    form.windowActivated();
    form.grab();
    const qint64 painted = clock.nsecsElapsed();
    std::printf("start-up to first paint: %.1f ms (%llu recalculations, %d message boxes)\n",
        static_cast<double>(painted) / 1e6,
        static_cast<unsigned long long>(form.engine().recalculationCount()),
        static_cast<int>(dialogs.messages.size()));
    return 0;
}
