// The station report in the window, offscreen, each action timed with the repaint that shows it:
//  - a click in the main window while the report window is open: the main window's own run and
//    repaint, then the report made again and repainted (once the clicks pause); and apart, what
//    it leaves for the window's idle time (the report below the view);
//  - the same with a screen reader that reads every heading and table cell after each refresh;
//  - opening the report window (Ctrl+R's command) on the dish's station, again and the first
//    time in a run;
//  - printing the main window to a PDF file: the window's picture and the report's pages.
// Run with QT_QPA_PLATFORM=offscreen (set here when unset); the window runs in a fresh
// temporary folder, with no station or placement file.

#include <memory>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include "engine/controlid.h"
#include "silentdialogs.h"
#include "ui/controls/radiogroup.h"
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
    void openReport()
    {
        form.stationReportAction()->trigger();
        QCoreApplication::processEvents();
    }

    PdfPrinting dialogs;
    ui::MainWindow form;
};

void BM_ClickWithTheReportOpen(benchmark::State &state)
{
    Window w;
    w.openReport();
    auto &thousands = w.form.controls().as<ui::RadioGroup>(Control::PowerThousands);
    int i = 0;
    for (auto _ : state) {
        thousands.userSelectItem(i++ % 2 == 0 ? 0 : 1);
        benchmark::DoNotOptimize(w.form.grab());
        w.form.reportWindow()->refresh(); // as its timer does once the clicks pause
        benchmark::DoNotOptimize(w.form.reportWindow()->grab());
        // The window idle before the next click: the report below the view is brought up to
        // date then (BM_ClickWithTheReportOpenBelowTheView times it).
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// What the click leaves for the window's idle time: the report below the view brought up to
// date, as a screen reader's first question or the next refresh would too.
void BM_ClickWithTheReportOpenBelowTheView(benchmark::State &state)
{
    Window w;
    w.openReport();
    auto &thousands = w.form.controls().as<ui::RadioGroup>(Control::PowerThousands);
    auto *view = w.form.reportWindow()->findChild<QTextBrowser *>();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        thousands.userSelectItem(i++ % 2 == 0 ? 0 : 1);
        w.form.reportWindow()->refresh();
        benchmark::DoNotOptimize(w.form.reportWindow()->grab());
        state.ResumeTiming();
        ui::settleReportView(*view);
    }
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

// The first time in a run: the window made, and the report imported whole.
void BM_OpenTheReportWindowFirstTime(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        state.ResumeTiming();
        w->openReport();
        benchmark::DoNotOptimize(w->form.reportWindow()->grab());
        state.PauseTiming();
        w.reset();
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
BENCHMARK(BM_ClickWithoutTheReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportWindowRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportWindowRefreshReadByAScreenReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheReportWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheReportWindowFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintTheWindowWithItsReport)->Unit(benchmark::kMillisecond);
