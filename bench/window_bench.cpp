// The window's own costs, offscreen: start-up to the first painted window, and
// single user actions (a range switch, a band, a power digit, a family, Get Data) each
// with the repaint that shows its result, some also with the station report's window open. Each
// action also reports, as counters per action, how many times Recalculate ran and how many
// chart-axis minima and maxima were asked for and changed in Qt Charts. Run with
// QT_QPA_PLATFORM=offscreen (set here when unset); the window runs in a fresh temporary folder,
// with no station or placement file at first, and no dialog ever waits for an answer.

#include <functional>
#include <memory>

#include <QDir>

#include <benchmark/benchmark.h>

#include "engine/controlid.h"
#include "settleandpaint.h"
#include "silentdialogs.h"
#include "ui/charts/chart.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/tabset.h"
#include "ui/mainwindow.h"
#include "ui/reportwindow.h"

namespace
{

using engine::Control;

using bench::settleAndPaint;

struct Started {
    Started()
    {
        form.setDialogs(&dialogs);
        form.show();
        form.windowActivated();
        settleAndPaint(form);
    }
    uitest::SilentDialogs dialogs;
    ui::MainWindow form;
};

// What the window has done so far, summed over its three charts.
struct Costs {
    Costs() = default;
    explicit Costs(ui::MainWindow &form)
        : recalculations(static_cast<double>(form.engine().recalculationCount()))
    {
        for (Control name :
            { Control::ApertureChart, Control::VhfTowerChart, Control::HfTowerChart }) {
            const ui::Chart *chart = form.controls().chart(name);
            axisRequests += static_cast<double>(chart->axisRequestCount());
            axisChanges += static_cast<double>(chart->axisChangeCount());
        }
    }
    double recalculations = 0;
    double axisRequests = 0;
    double axisChanges = 0;
};

// The counters per action (per iteration), from the costs before the first one.
void reportCosts(benchmark::State &state, const Costs &before, const Costs &after)
{
    const auto perAction = [](double count) {
        return benchmark::Counter(count, benchmark::Counter::kAvgIterations);
    };
    state.counters["recalculations"] = perAction(after.recalculations - before.recalculations);
    state.counters["axisRequests"] = perAction(after.axisRequests - before.axisRequests);
    state.counters["axisChanges"] = perAction(after.axisChanges - before.axisChanges);
}

// Start-up as the program does it: create, show, activate (SetUp), paint.
void BM_StartupToFirstPaint(benchmark::State &state)
{
    Costs total {};
    for (auto _ : state) {
        auto started = std::make_unique<Started>();
        state.PauseTiming();
        const Costs costs(started->form);
        total.recalculations += costs.recalculations;
        total.axisRequests += costs.axisRequests;
        total.axisChanges += costs.axisChanges;
        started->form.close();
        started.reset();
        state.ResumeTiming();
    }
    reportCosts(state, Costs {}, total);
}

void clickAndPaint(benchmark::State &state, const std::function<void(Started &, int)> &click)
{
    Started started;
    const Costs before(started.form);
    int i = 0;
    for (auto _ : state) {
        click(started, i++);
        settleAndPaint(started.form);
    }
    reportCosts(state, before, Costs(started.form));
}

void BM_RangeSwitchWithRepaint(benchmark::State &state)
{
    clickAndPaint(state, [](Started &w, int i) {
        w.form.controls().as<ui::TabSet>(Control::RangeTabs).userClickTab((i + 1) % 2);
    });
}

void BM_BandClickWithRepaint(benchmark::State &state)
{
    clickAndPaint(state, [](Started &w, int i) {
        w.form.controls().as<ui::RadioGroup>(Control::VhfShfBands).userSelectItem(i % 12);
    });
}

void BM_PowerDigitWithRepaint(benchmark::State &state)
{
    clickAndPaint(state, [](Started &w, int i) {
        w.form.controls().as<ui::RadioGroup>(Control::PowerHundreds).userSelectItem(i % 10);
    });
}

// The dish and the Yagi array in turn (the VHF-SHF range offers both).
void BM_FamilyClickWithRepaint(benchmark::State &state)
{
    clickAndPaint(state, [](Started &w, int i) {
        w.form.controls()
            .as<ui::Panel>(i % 2 == 0 ? Control::YagiSelector : Control::DishSelector)
            .userClick();
    });
}

// The same actions while the station report's window is open beside the main window: the
// report is made again for each.
void withTheReportOpen(benchmark::State &state, const std::function<void(Started &, int)> &click)
{
    Started started;
    started.form.showStationReport();
    settleAndPaint(started.form);
    const Costs before(started.form);
    int i = 0;
    for (auto _ : state) {
        click(started, i++);
        settleAndPaint(started.form);
        if (started.form.reportWindow())
            benchmark::DoNotOptimize(started.form.reportWindow()->grab());
    }
    reportCosts(state, before, Costs(started.form));
}

void BM_BandClickWithTheReportOpen(benchmark::State &state)
{
    withTheReportOpen(state, [](Started &w, int i) {
        w.form.controls().as<ui::RadioGroup>(Control::VhfShfBands).userSelectItem(i % 12);
    });
}

void BM_RangeSwitchWithTheReportOpen(benchmark::State &state)
{
    withTheReportOpen(state, [](Started &w, int i) {
        w.form.controls().as<ui::TabSet>(Control::RangeTabs).userClickTab((i + 1) % 2);
    });
}

// Two stations saved side by side: the start-up one (VHF-SHF, dish) and the
// same after a switch to the HF range (low-gain dipole).
struct TwoStations {
    QString vhf = QDir::current().absoluteFilePath(QStringLiteral("bench-vhf.zrd"));
    QString hf = QDir::current().absoluteFilePath(QStringLiteral("bench-hf.zrd"));

    explicit TwoStations(Started &w)
    {
        w.dialogs.queueFile(vhf);
        w.form.saveData();
        w.form.controls().as<ui::TabSet>(Control::RangeTabs).userClickTab(1);
        w.dialogs.queueFile(hf);
        w.form.saveData();
        settleAndPaint(w.form);
    }
};

// Get Data, each load switching range: VHF-SHF, HF, VHF-SHF, …
void BM_GetDataAlternatingRanges(benchmark::State &state)
{
    clickAndPaint(state, [stations = std::optional<TwoStations>()](Started &w, int i) mutable {
        if (!stations)
            stations.emplace(w);
        w.dialogs.queueFile(i % 2 == 0 ? stations->vhf : stations->hf);
        w.form.getData();
    });
}

// Get Data of the HF station again and again: no range switch.
void BM_GetDataSameStation(benchmark::State &state)
{
    clickAndPaint(state, [stations = std::optional<TwoStations>()](Started &w, int) mutable {
        if (!stations)
            stations.emplace(w);
        w.dialogs.queueFile(stations->hf);
        w.form.getData();
    });
}

// Five clicks from start-up that widen the exclusion zone about 1,000 times
// (48 GHz, then 9,900 W) and switch range there and back: each chart's axes
// go from a range of metres to one of kilometres. Timed from the first click
// to the last repaint.
void BM_FiveClickExample(benchmark::State &state)
{
    Costs total {};
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Started>();
        const Costs before(w->form);
        state.ResumeTiming();
        auto &controls = w->form.controls();
        controls.as<ui::RadioGroup>(Control::VhfShfBands).userSelectItem(11);
        settleAndPaint(w->form);
        controls.as<ui::RadioGroup>(Control::PowerThousands).userSelectItem(9);
        settleAndPaint(w->form);
        controls.as<ui::RadioGroup>(Control::PowerHundreds).userSelectItem(9);
        settleAndPaint(w->form);
        controls.as<ui::TabSet>(Control::RangeTabs).userClickTab(1);
        settleAndPaint(w->form);
        controls.as<ui::TabSet>(Control::RangeTabs).userClickTab(0);
        settleAndPaint(w->form);
        state.PauseTiming();
        const Costs after(w->form);
        total.recalculations += after.recalculations - before.recalculations;
        total.axisRequests += after.axisRequests - before.axisRequests;
        total.axisChanges += after.axisChanges - before.axisChanges;
        w.reset();
        state.ResumeTiming();
    }
    // Per run of all five clicks.
    reportCosts(state, Costs {}, total);
}

} // namespace

BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RangeSwitchWithRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BandClickWithRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerDigitWithRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FamilyClickWithRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BandClickWithTheReportOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeSwitchWithTheReportOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetDataAlternatingRanges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetDataSameStation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveClickExample)->Unit(benchmark::kMillisecond);
