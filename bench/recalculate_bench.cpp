// One full Recalculate for the four kinds of station, against a window that
// does nothing, so that the figure is the engine's own; and the pure
// calculation of a station over every band of its range, without any read-out.

#include <vector>

#include <benchmark/benchmark.h>

#include "engine/calculation.h"
#include "engine/engine.h"
#include "engine/stationinput.h"
#include "model/standardedition.h"
#include "stations.h"

namespace
{

using engine::Control;

class QuietWindow : public engine::Window
{
public:
    void setCaption(Control, std::string_view) override { }
    void setVisible(Control, bool) override { }
    void setColor(Control, engine::NamedColor) override { }
    void setFontColor(Control, engine::NamedColor) override { }
    void setEnabled(Control, bool) override { }
    void bringToFront(Control) override { }
    void sendToBack(Control) override { }
    void setAxisMinimum(Control, engine::ChartAxis, double) override { }
    void setAxisMaximum(Control, engine::ChartAxis, double) override { }
    void setSeries(Control, const engine::SeriesData &data) override
    {
        benchmark::DoNotOptimize(data.points.data());
    }
    void repaintChart(Control) override { }
};

// The tower chart of the station's range is shown, with the tower at 7.5 m.
void runStation(benchmark::State &state, model::StationSettings settings)
{
    QuietWindow window;
    engine::Engine engine(settings, window);
    const engine::ViewState view { false, settings.VhfRangeSelected, settings.HfRangeSelected, 7.5L,
        7.5L };
    for (auto _ : state) {
        engine.Recalculate(view);
        benchmark::DoNotOptimize(settings.ExclusionDistanceM);
    }
}

void BM_StartupStation(benchmark::State &state)
{
    runStation(state, enginetest::startupStation());
}

void BM_ParabolicWithAperturePage(benchmark::State &state)
{
    model::StationSettings s = enginetest::startupStation();
    s.ApertureChartShown = true;
    runStation(state, s);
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
    runStation(state, s);
}

void BM_YagiStation(benchmark::State &state)
{
    runStation(state, enginetest::yagiStation());
}

void BM_LowGainHfStation(benchmark::State &state)
{
    runStation(state, enginetest::lowGainStation());
}

// The same stations under ICNIRP 2020, whose checks are worked out on every run.
model::StationSettings underIcnirp2020(model::StationSettings s)
{
    s.StandardArpansa = false;
    s.StandardCeu = true;
    s.StandardEdition = static_cast<std::int32_t>(model::StandardEdition::Icnirp2020);
    return s;
}

void BM_StartupStationIcnirp2020(benchmark::State &state)
{
    runStation(state, underIcnirp2020(enginetest::startupStation()));
}

void BM_LowGainHfStationIcnirp2020(benchmark::State &state)
{
    runStation(state, underIcnirp2020(enginetest::lowGainStation()));
}

// The calculation alone for every band of the station's range, both categories: what a
// report over the range asks of it.
void calculateRange(benchmark::State &state, const model::StationSettings &station)
{
    const engine::StationInput base = engine::stationInput(station);
    const std::vector<long double> bands = station.HfRangeSelected
        ? std::vector<long double>(engine::HfBandsMHz.begin(), engine::HfBandsMHz.end())
        : std::vector<long double>(engine::VhfShfBandsMHz.begin(), engine::VhfShfBandsMHz.end());
    for (auto _ : state) {
        for (long double f : bands) {
            for (bool generalPublic : { true, false }) {
                engine::StationInput in = base;
                in.frequencyMHz = f;
                in.generalPublic = generalPublic;
                benchmark::DoNotOptimize(engine::calculateStation(in));
            }
        }
    }
}

void BM_CalculateDishOverTheRange(benchmark::State &state)
{
    calculateRange(state, enginetest::startupStation());
}

void BM_CalculateDipoleOverTheRange(benchmark::State &state)
{
    calculateRange(state, enginetest::lowGainStation());
}

} // namespace

BENCHMARK(BM_StartupStation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParabolicWithAperturePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParabolicAperturePageManyZones)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_YagiStation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LowGainHfStation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupStationIcnirp2020)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LowGainHfStationIcnirp2020)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculateDishOverTheRange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculateDipoleOverTheRange)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
