// The station report in the window, offscreen, each action timed with the repaint that shows it:
//  - a click in the main window while the report window is open: the main window's own run and
//    repaint, then the report made again and repainted (once the clicks pause); and apart, what
//    it leaves for the window's idle time (the report below the view);
//  - the same with a screen reader that reads every heading and table cell after each refresh;
//  - a range switch with the report window open: the report's tables gain and lose rows and
//    columns;
//  - opening the report window (Ctrl+R's command) on the dish's station, again and the first
//    time in a run (once the event loop has waited for input after start-up, as a user's first
//    Ctrl+R always comes after that), and what the window made ahead then costs;
//  - printing the main window to a PDF file: the window's picture and the report's pages.
// Run with QT_QPA_PLATFORM=offscreen (set here when unset); the window runs in a fresh
// temporary folder, with no station or placement file.

#include <functional>
#include <memory>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QPrinter>
#include <QTextBrowser>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "engine/controlid.h"
#include "silentdialogs.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/tabset.h"
#include "ui/mainwindow.h"
#include "ui/reportdocument.h"
#include "ui/reportwindow.h"

namespace
{

using engine::Control;

// Every print job goes to one PDF file.
class PdfPrinting : public uitest::SilentDialogs
{
public:
    bool printerSetup(QWidget *, QPrinter &printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::current().filePath(QStringLiteral("print.pdf")));
        return true;
    }
};

struct Window {
    Window()
    {
        form.setDialogs(&dialogs);
        form.show();
        form.windowActivated();
        QCoreApplication::processEvents();
    }
    // The event loop waits for input, as it does once start-up is over, for a while: the report
    // window is made ahead then.
    void untilIdle()
    {
        QEventLoop loop;
        QTimer::singleShot(IdleMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    static constexpr int IdleMs = 300;
    void openReport()
    {
        form.stationReportAction()->trigger();
        QCoreApplication::processEvents();
    }

    PdfPrinting dialogs;
    ui::MainWindow form;
};

// The `i`th of a run of actions in the main window.
using Action = std::function<void(ui::MainWindow &, int)>;

// The action, the main window's repaint, then the report made again and repainted (as its timer
// does once the clicks pause). The window is idle before the next action: the report below the
// view is brought up to date then (timedBelowTheView() times that).
void timedWithTheReportOpen(benchmark::State &state, const Action &action)
{
    Window w;
    w.openReport();
    auto *view = w.form.reportWindow()->findChild<QTextBrowser *>();
    int i = 0;
    for (auto _ : state) {
        action(w.form, i++);
        benchmark::DoNotOptimize(w.form.grab());
        w.form.reportWindow()->refresh();
        benchmark::DoNotOptimize(w.form.reportWindow()->grab());
        state.PauseTiming();
        while (ui::reportViewWaits(*view))
            QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// What the action leaves for the window's idle time: the report below the view brought up to
// date, as a screen reader's first question or the next refresh would too.
void timedBelowTheView(benchmark::State &state, const Action &action)
{
    Window w;
    w.openReport();
    auto *view = w.form.reportWindow()->findChild<QTextBrowser *>();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        action(w.form, i++);
        w.form.reportWindow()->refresh();
        benchmark::DoNotOptimize(w.form.reportWindow()->grab());
        state.ResumeTiming();
        ui::settleReportView(*view);
    }
}

// A power digit: a few figures change.
void clickAThousand(ui::MainWindow &form, int i)
{
    form.controls().as<ui::RadioGroup>(Control::PowerThousands).userSelectItem(i % 2);
}

// VHF-SHF and HF in turn: the report's tables gain and lose rows and columns, a table comes and
// goes.
void switchRange(ui::MainWindow &form, int i)
{
    form.controls().as<ui::TabSet>(Control::RangeTabs).userClickTab((i + 1) % 2);
}

void BM_ClickWithTheReportOpen(benchmark::State &state)
{
    timedWithTheReportOpen(state, clickAThousand);
}

void BM_ClickWithTheReportOpenBelowTheView(benchmark::State &state)
{
    timedBelowTheView(state, clickAThousand);
}

void BM_RangeSwitchWithTheReportOpen(benchmark::State &state)
{
    timedWithTheReportOpen(state, switchRange);
}

void BM_RangeSwitchWithTheReportOpenBelowTheView(benchmark::State &state)
{
    timedBelowTheView(state, switchRange);
}

// The same click without the report window, for comparison.
void BM_ClickWithoutTheReport(benchmark::State &state)
{
    Window w;
    auto &thousands = w.form.controls().as<ui::RadioGroup>(Control::PowerThousands);
    int i = 0;
    for (auto _ : state) {
        thousands.userSelectItem(i++ % 2 == 0 ? 0 : 1);
        benchmark::DoNotOptimize(w.form.grab());
    }
}

// The report made again and repainted, alone.
void BM_ReportWindowRefresh(benchmark::State &state)
{
    Window w;
    w.openReport();
    for (auto _ : state) {
        w.form.reportWindow()->refresh();
        benchmark::DoNotOptimize(w.form.reportWindow()->grab());
    }
}

// The view's headings and tables are made again on the first question after a refresh.
void BM_ReportWindowRefreshReadByAScreenReader(benchmark::State &state)
{
    Window w;
    w.openReport();
    QAccessibleInterface *view
        = QAccessible::queryAccessibleInterface(w.form.reportWindow()->findChild<QTextBrowser *>());
    for (auto _ : state) {
        w.form.reportWindow()->refresh();
        benchmark::DoNotOptimize(w.form.reportWindow()->grab());
        for (int i = 0; i < view->childCount(); ++i) {
            QAccessibleInterface *node = view->child(i);
            benchmark::DoNotOptimize(node->text(QAccessible::Name));
            for (int c = 0; c < node->childCount(); ++c)
                benchmark::DoNotOptimize(node->child(c)->text(QAccessible::Name));
        }
    }
}

void BM_OpenTheReportWindow(benchmark::State &state)
{
    Window w;
    w.openReport();
    for (auto _ : state) {
        state.PauseTiming();
        w.form.reportWindow()->close();
        state.ResumeTiming();
        w.openReport();
        benchmark::DoNotOptimize(w.form.reportWindow()->grab());
    }
}

// The first time in a run, after start-up.
void BM_OpenTheReportWindowFirstTime(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        w->untilIdle();
        state.ResumeTiming();
        w->openReport();
        benchmark::DoNotOptimize(w->form.reportWindow()->grab());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

// What the event loop's first wait after start-up does: the report window made, hidden, with
// its report.
void BM_MakeTheReportWindowAhead(benchmark::State &state)
{
    Window w;
    for (auto _ : state) {
        auto *report = new ui::ReportWindow(w.form);
        report->refresh();
        report->layOutAhead();
        state.PauseTiming();
        delete report;
        state.ResumeTiming();
    }
}

void BM_PrintTheWindowWithItsReport(benchmark::State &state)
{
    Window w;
    for (auto _ : state)
        w.form.printWindow();
}

} // namespace

BENCHMARK(BM_ClickWithTheReportOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickWithTheReportOpenBelowTheView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeSwitchWithTheReportOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeSwitchWithTheReportOpenBelowTheView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickWithoutTheReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportWindowRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportWindowRefreshReadByAScreenReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheReportWindow)->Unit(benchmark::kMillisecond);
// Each run waits for the window to go idle: a fixed count keeps the benchmark short.
BENCHMARK(BM_OpenTheReportWindowFirstTime)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MakeTheReportWindowAhead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintTheWindowWithItsReport)->Unit(benchmark::kMillisecond);
