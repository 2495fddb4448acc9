// The site window while an antenna is dragged, offscreen, on the four antennas of the site
// fixture: one step of a drag (the edit, the site report made again on its coarser grid, the
// view's plan grid worked out again at a quarter of its cells) and the plan repainted; and the
// drag's end (the report, the whole plan grid, the results and the tables). A step within one
// frame (16 ms) keeps the drag smooth. And an edit of a site of 3000 antennas and 3000 points
// until the window is back in its event loop, its exact figures worked out on a thread of their
// own meanwhile.

#include <QCoreApplication>
#include <QDir>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include "largesite.h"
#include "silentdialogs.h"
#include "ui/mainwindow.h"
#include "ui/site/sitewindow.h"

namespace
{

// The main window, silent, with its site window open on a site file.
struct OpenSite {
    uitest::SilentDialogs dialogs;
    ui::MainWindow form;
    ui::SiteWindow *window = nullptr;

    explicit OpenSite(const QString &path)
    {
        form.setDialogs(&dialogs);
        form.show();
        form.windowActivated();
        window = &ui::openSiteWindow(form, path);
        window->resize(1400, 800);
        QCoreApplication::processEvents();
    }
};

// state.range(0): 1 measures the drag's end after each step as well.
void BM_DragAnAntenna(benchmark::State &state)
{
    OpenSite open(QStringLiteral(ZONERAD_SITE_FIXTURE));
    ui::SiteWindow &window = *open.window;
    if (window.site().antennas.size() != 4) {
        state.SkipWithError("the site fixture did not open");
        return;
    }
    const bool end = state.range(0) == 1;
    int step = 0;
    for (auto _ : state) {
        const long double x = 0.05L * static_cast<long double>(step++ % 40);
        window.edit(
            QStringLiteral("Move antenna"), [x](site::Site &s) { s.antennas[0].xM = x; },
            end ? step : 1);
        if (end)
            window.endDrag();
        benchmark::DoNotOptimize(window.planView().grab());
    }
    state.counters["cells"] = static_cast<double>(
        window.planView().grid().request.columns * window.planView().grid().request.rows);
}

// An edit of the large site's first antenna (its height in the antennas' table) until the
// window is back in its event loop; the figures the edit leads to may still be under way.
void BM_EditALargeSite(benchmark::State &state)
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("large.zsite"));
    if (!uitest::saveLargeSite(QStringLiteral(ZONERAD_SITE_FIXTURE), path, 3000, 3000)) {
        state.SkipWithError("the large site was not saved");
        return;
    }
    OpenSite open(path);
    ui::SiteWindow &window = *open.window;
    if (window.site().antennas.size() != 3000 || window.site().points.size() != 3000) {
        state.SkipWithError("the large site did not open");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        window.antennaTable().item(0, ui::AntennaHeight)->setText(QString::number(10 + step++ % 5));
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_EditALargeSite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DragAnAntenna)->ArgName("withEnd")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
