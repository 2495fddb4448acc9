// The main() of the window benchmarks: an offscreen application (unless a platform is named)
// working in an empty temporary folder, since the window reads and writes its files in the
// working folder, and with settings of its own, never the user's.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "isolatedsettings.h"
#include "ui/controls/classicstyle.h"

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::installClassicStyle(application);
    const uitest::IsolatedSettings settings;
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
