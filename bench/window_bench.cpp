// The window's own costs, offscreen: start-up to the first painted window, and
// the slowest clicks (a range switch, a band, a power digit) including their
// repaint. Run with QT_QPA_PLATFORM=offscreen (set here when unset).

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "engine/controlid.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/tabset.h"
#include "ui/tform1.h"

namespace {

using engine::Control;

// Start-up as the program does it: create, show, activate (SetUp), paint.
void BM_StartupToFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        ui::TForm1 form;
        form.show();
        form.windowActivated();
        benchmark::DoNotOptimize(form.grab());
        state.PauseTiming();
        form.close();
        state.ResumeTiming();
    }
}

struct Started {
    Started()
    {
        form.show();
        form.windowActivated();
        QCoreApplication::processEvents();
    }
    ui::TForm1 form;
};

void clickAndPaint(benchmark::State &state, const std::function<void(ui::TForm1 &, int)> &click)
{
    Started started;
    int i = 0;
    for (auto _ : state) {
        click(started.form, i++);
        started.form.repaint();
    }
}

void BM_RangeSwitchWithRepaint(benchmark::State &state)
{
    clickAndPaint(state, [](ui::TForm1 &form, int i) {
        form.controls().as<ui::TabSet>(Control::TabSet2).userClickTab(i % 2);
    });
}

void BM_BandClickWithRepaint(benchmark::State &state)
{
    clickAndPaint(state, [](ui::TForm1 &form, int i) {
        form.controls().as<ui::RadioGroup>(Control::RadioGroup1).userSelectItem(i % 12);
    });
}

void BM_PowerDigitWithRepaint(benchmark::State &state)
{
    clickAndPaint(state, [](ui::TForm1 &form, int i) {
        form.controls().as<ui::RadioGroup>(Control::RadioGroup5).userSelectItem(i % 10);
    });
}

} // namespace

BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RangeSwitchWithRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BandClickWithRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerDigitWithRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The window reads and writes its files in the working folder.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
