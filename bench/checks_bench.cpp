// The exposure checks of a station: the start-up station's calculation alone, the same with
// every check of one standard on top (what one recalculation will cost under ICNIRP 2020), and
// all checks under every standard and category (the comparison table of the report).

#include <array>

#include <benchmark/benchmark.h>

#include "core/exposurechecks.h"
#include "engine/calculation.h"
#include "engine/standardchoice.h"
#include "engine/stationinput.h"
#include "stations.h"

namespace
{

constexpr std::array<core::StandardId, 7> Standards = { core::StandardId::Arpansa2002,
    core::StandardId::Icnirp1998Ceu, core::StandardId::Fcc, core::StandardId::Variable,
    core::StandardId::Icnirp2020, core::StandardId::ArpansaRpsS1, core::StandardId::SafetyCode6 };

// The station as the window gives it to the checks (engine/standardchoice.h), transmitting
// 2 minutes on, 2 off.
core::StationInput patternedInput(
    const model::StationSettings &settings, const engine::StationFigures &figures)
{
    core::StationInput s = engine::checksInput(settings, figures);
    s.pattern = core::TransmitPattern::onOff(2.0L, 2.0L);
    return s;
}

void BM_StartupCalculation(benchmark::State &state)
{
    const engine::StationInput in = engine::stationInput(enginetest::startupStation());
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::calculateStation(in));
}

void BM_StartupCalculationWithIcnirp2020Checks(benchmark::State &state)
{
    const model::StationSettings settings = enginetest::startupStation();
    const engine::StationInput in = engine::stationInput(settings);
    for (auto _ : state) {
        const engine::StationResult r = engine::calculateStation(in);
        benchmark::DoNotOptimize(r);
        for (core::Category category :
            { core::Category::GeneralPublic, core::Category::Occupational })
            benchmark::DoNotOptimize(core::evaluateChecks(
                core::StandardId::Icnirp2020, category, patternedInput(settings, r.figures)));
    }
}

void checksEverywhere(benchmark::State &state, const model::StationSettings &settings)
{
    const engine::StationResult r = engine::calculateStation(engine::stationInput(settings));
    const core::StationInput station = patternedInput(settings, r.figures);
    for (auto _ : state) {
        for (core::StandardId standard : Standards)
            for (core::Category category :
                { core::Category::GeneralPublic, core::Category::Occupational })
                benchmark::DoNotOptimize(core::evaluateChecks(standard, category, station));
    }
}

void BM_ChecksEveryStandardDish(benchmark::State &state)
{
    checksEverywhere(state, enginetest::startupStation());
}

void BM_ChecksEveryStandardHfDipole(benchmark::State &state)
{
    checksEverywhere(state, enginetest::lowGainStation());
}

} // namespace

BENCHMARK(BM_StartupCalculation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupCalculationWithIcnirp2020Checks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChecksEveryStandardDish)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChecksEveryStandardHfDipole)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
