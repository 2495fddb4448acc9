// Start-up probe: the time from main() to the first complete frame of the window, as the
// program starts (application, window, placement, SetUp, first paint), printed in
// milliseconds. Run offscreen or under a display, in any folder: a message box (the warning
// of a folder without a station file) is answered at once rather than waiting for a person.
// bench/startup-vs-floor.sh runs it beside the floor program (startup_floor.cpp).

#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>

#include "firstframe.h"
#include "silentdialogs.h"
#include "ui/controls/classicstyle.h"
#include "ui/fontconfigurationwarmup.h"
#include "ui/mainwindow.h"

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    ui::FontConfigurationWarmUp fontConfiguration;
    QApplication application(argc, argv);
    ui::installClassicStyle(application);
    fontConfiguration.finish();
    uitest::SilentDialogs dialogs;
    ui::MainWindow form;
    form.setDialogs(&dialogs);
    form.show();
    form.windowActivated();
    const double painted = bench::completeFrame(form, clock);
    std::printf("start-up to first paint: %.1f ms (%llu recalculations, %d message boxes)\n",
        painted, static_cast<unsigned long long>(form.engine().recalculationCount()),
        static_cast<int>(dialogs.messages.size()));
    return 0;
}
