// The charts' own costs, offscreen, each user action timed together with the
// repaint of the window that shows its result:
//  - the circular-aperture page with the limit exceeded (nearly) everywhere
//    inside the boundary, so that up to 10,000 red points are drawn: each
//    control of the page (power, loss, dish diameter) and the opening of the
//    page, the slowest being the figure to keep under 50 ms;
//  - a move of a tower-height track bar, VHF-SHF and HF: within one frame
//    (16 ms).
// Run with QT_QPA_PLATFORM=offscreen (set here when unset); the window runs
// in a fresh temporary folder, with no station or placement file.

#include <algorithm>
#include <optional>

#include <QDir>

#include <benchmark/benchmark.h>

#include "engine/controlid.h"
#include "settleandpaint.h"
#include "silentdialogs.h"
#include "ui/charts/chart.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/tabset.h"
#include "ui/controls/trackbar.h"
#include "ui/mainwindow.h"

namespace
{

using engine::Control;

struct Window {
    Window()
    {
        form.setDialogs(&dialogs);
        form.show();
        form.windowActivated();
        form.resize(815, 576);
        QCoreApplication::processEvents();
    }
    template <typename T> T &control(Control name) { return form.controls().as<T>(name); }
    void tab(int index) { control<ui::TabSet>(Control::RangeTabs).userClickTab(index); }
    void paint() { bench::settleAndPaint(form); }

    uitest::SilentDialogs dialogs;
    ui::MainWindow form;
};

std::size_t redPoints(const ui::MainWindow &form)
{
    for (const ui::ChartSeries &s : form.controls().chart(Control::ApertureChart)->series()) {
        if (s.name == Control::AboveLimitSeries)
            return s.points.size();
    }
    return 0;
}

// 9,999 W into the 9.5 m dish under a stepped limit of 1.89 W/m²: the
// density at the boundary (1.90 W/m²) is just above the limit, so every
// point inside it is red (10,000 of them). One more 0.1 dB of loss takes the
// boundary just below the limit, and about 200 points near it turn back.
void openAperturePageAtBoundaryLimit(Window &w)
{
    for (auto [group, item] : { std::pair { Control::PowerThousands, 9 },
             { Control::PowerHundreds, 9 }, { Control::PowerTens, 9 }, { Control::PowerUnits, 9 } })
        w.control<ui::RadioGroup>(group).userSelectItem(item);
    w.control<ui::Panel>(Control::VariableLimitIndicator).userClick();
    for (int i = 0; i < 27; ++i)
        w.control<ui::SpinButton>(Control::LimitStepper).userClickDown();
    w.tab(2);
    w.paint();
}

// One control of the page, clicked one way and back in turn, so that the
// page keeps flipping between two states and every click draws anew.
void pageAction(benchmark::State &state, Control spin, bool upFirst)
{
    Window w;
    openAperturePageAtBoundaryLimit(w);
    auto &button = w.control<ui::SpinButton>(spin);
    std::size_t most = 0;
    int i = 0;
    for (auto _ : state) {
        if ((i++ % 2 == 0) == upFirst)
            button.userClickUp();
        else
            button.userClickDown();
        w.paint();
        most = std::max(most, redPoints(w.form));
    }
    state.counters["mostRedPoints"] = static_cast<double>(most);
    if (!w.form.settings().ApertureChartShown)
        state.SkipWithError("the aperture page did not open");
}

void BM_AperturePowerStep(benchmark::State &state)
{
    // Down first: at 9,999 W an up click changes nothing.
    pageAction(state, Control::PagePowerStepper, false);
}

void BM_ApertureLossStep(benchmark::State &state)
{
    pageAction(state, Control::PageLossStepper, true);
}

void BM_ApertureDiameterStep(benchmark::State &state)
{
    pageAction(state, Control::PageDishDiameterStepper, true);
}

// Opening the page: the scan and the first drawing of its points.
void BM_ApertureOpenPage(benchmark::State &state)
{
    Window w;
    openAperturePageAtBoundaryLimit(w);
    for (auto _ : state) {
        state.PauseTiming();
        w.tab(0);
        w.paint();
        state.ResumeTiming();
        w.tab(2);
        w.paint();
    }
    state.counters["redPoints"] = static_cast<double>(redPoints(w.form));
}

void trackBarMove(benchmark::State &state, int rangeTab, Control bar)
{
    Window w;
    w.tab(rangeTab == 0 ? 1 : 0);
    w.tab(rangeTab);
    w.paint();
    int i = 0;
    for (auto _ : state) {
        // Low and high towers in turn, so that the unsafe ground comes and goes.
        w.control<ui::TrackBar>(bar).userMoveTo(i++ % 2 == 0 ? -10 : -140);
        w.paint();
    }
}

void BM_VhfTowerTrackBarMove(benchmark::State &state)
{
    trackBarMove(state, 0, Control::VhfTowerHeightBar);
}

void BM_HfTowerTrackBarMove(benchmark::State &state)
{
    trackBarMove(state, 1, Control::HfTowerHeightBar);
}

} // namespace

BENCHMARK(BM_AperturePowerStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApertureLossStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApertureDiameterStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApertureOpenPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VhfTowerTrackBarMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HfTowerTrackBarMove)->Unit(benchmark::kMillisecond);
