// One full Recalculate for the four kinds of station, against a window that
// only keeps visibility, so that the figure is the engine's own.

#include <array>

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "stations.h"

namespace {

using engine::Control;

class QuietWindow : public engine::Window {
public:
    void setCaption(Control, std::string_view) override {}
    void setVisible(Control control, bool visible) override { m_visible[index(control)] = visible; }
    bool isVisible(Control control) const override { return m_visible[index(control)]; }
    void setColor(Control, engine::NamedColor) override {}
    void setFontColor(Control, engine::NamedColor) override {}
    void setEnabled(Control, bool) override {}
    void bringToFront(Control) override {}
    void sendToBack(Control) override {}
    void setItemIndex(Control, int) override {}
    int trackBarPosition(Control) const override { return -75; }
    void setAxisMinimum(Control, engine::ChartAxis, double) override {}
    void setAxisMaximum(Control, engine::ChartAxis, double) override {}
    void setSeries(Control, const engine::SeriesData &data) override
    {
        benchmark::DoNotOptimize(data.points.data());
    }
    void repaintChart(Control) override {}

private:
    static std::size_t index(Control c) { return static_cast<std::size_t>(c); }
    std::array<bool, engine::ControlCount> m_visible{};
};

void runStation(benchmark::State &state, model::StationSettings settings, Control chartPanel)
{
    QuietWindow window;
    window.setVisible(chartPanel, true);
    engine::Engine engine(settings, window);
    for (auto _ : state) {
        engine.Recalculate();
        benchmark::DoNotOptimize(settings.ExclusionDistanceM);
    }
}

void BM_StartupStation(benchmark::State &state)
{
    runStation(state, enginetest::startupStation(), Control::VHFChartDisplay);
}

void BM_ParabolicWithAperturePage(benchmark::State &state)
{
    model::StationSettings s = enginetest::startupStation();
    s.ApertureChartShown = true;
    runStation(state, s, Control::VHFChartDisplay);
}

// A limit low enough for the near field to hold several closed zones, so that
// every scan runs its full length.
void BM_ParabolicAperturePageManyZones(benchmark::State &state)
{
    model::StationSettings s = enginetest::startupStation();
    s.ApertureChartShown = true;
    s.StandardArpansa = false;
    s.StandardVariable = true;
    s.RadiationLimitWm2 = 0.2851L * 25.0L;
    runStation(state, s, Control::VHFChartDisplay);
}

void BM_YagiStation(benchmark::State &state)
{
    runStation(state, enginetest::yagiStation(), Control::VHFChartDisplay);
}

void BM_LowGainHfStation(benchmark::State &state)
{
    runStation(state, enginetest::lowGainStation(), Control::Panel8);
}

} // namespace

BENCHMARK(BM_StartupStation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParabolicWithAperturePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParabolicAperturePageManyZones)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_YagiStation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LowGainHfStation)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
