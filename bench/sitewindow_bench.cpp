// The site window while an antenna is dragged, offscreen: one step of a drag (the edit, the site
// report made again, the view's plan grid worked out again, the tables filled) and the plan
// repainted, on the four antennas of the site fixture. A step within one frame (16 ms) keeps the
// drag smooth.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "silentdialogs.h"
#include "ui/site/sitewindow.h"
#include "ui/tform1.h"

namespace
{

void BM_DragAnAntennaOneStep(benchmark::State &state)
{
    uitest::SilentDialogs dialogs;
    ui::TForm1 form;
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
    int step = 0;
    for (auto _ : state) {
        const long double x = 0.05L * static_cast<long double>(step++ % 40);
        window.edit(
            QStringLiteral("Move antenna"), [x](site::Site &s) { s.antennas[0].xM = x; }, 1);
        benchmark::DoNotOptimize(window.planView().grab());
    }
    state.counters["cells"] = static_cast<double>(
        window.planView().grid().request.columns * window.planView().grid().request.rows);
}

} // namespace

BENCHMARK(BM_DragAnAntennaOneStep)->Unit(benchmark::kMillisecond);
