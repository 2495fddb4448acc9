// The site window while an antenna is dragged, offscreen, on the four antennas of the site
// fixture: one step of a drag (the edit, the site report made again on its coarser grid, the
// view's plan grid worked out again at a quarter of its cells) and the plan repainted; and the
// drag's end (the report, the whole plan grid, the results and the tables). A step within one
// frame (16 ms) keeps the drag smooth.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "silentdialogs.h"
#include "ui/site/sitewindow.h"
#include "ui/mainwindow.h"

namespace
{

// state.range(0): 1 measures the drag's end after each step as well.
void BM_DragAnAntenna(benchmark::State &state)
{
    uitest::SilentDialogs dialogs;
    ui::MainWindow form;
    form.setDialogs(&dialogs);
    form.show();
    form.windowActivated();
    ui::SiteWindow &window = ui::openSiteWindow(form, QStringLiteral(ZONERAD_SITE_FIXTURE));
    window.resize(1400, 800);
    QCoreApplication::processEvents();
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

} // namespace

BENCHMARK(BM_DragAnAntenna)->ArgName("withEnd")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
