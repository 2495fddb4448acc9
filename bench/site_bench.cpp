// The plan grid of a site: 500 × 500 cells at the evaluation height with four antennas (a
// dipole and a vertical on one transmitter, a Yagi stack, a dish), on one thread and on two,
// as the site window redraws it while an antenna is dragged. Setting the calculation up (the
// four stations run as the window runs them) is timed on its own.

#include <benchmark/benchmark.h>

#include "site/siteexposure.h"
#include "sitestations.h"

namespace
{

void BM_SiteSetUp(benchmark::State &state)
{
    const site::Site s = sitetest::fourAntennaSite();
    for (auto _ : state) {
        site::SiteCalculation calc(s);
        benchmark::DoNotOptimize(calc);
    }
}
BENCHMARK(BM_SiteSetUp);

void BM_PlanGrid500(benchmark::State &state)
{
    const site::Site s = sitetest::fourAntennaSite();
    const site::SiteCalculation calc(s);
    site::PlanGridRequest request = site::defaultPlan(s, 500, 500);
    request.threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        site::PlanGrid grid = calc.planGrid(request);
        benchmark::DoNotOptimize(grid.maximum);
    }
    state.counters["cells"]
        = benchmark::Counter(500.0 * 500.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PlanGrid500)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
