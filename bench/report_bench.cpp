// The station report over every band of a range, both categories: the figures (the calculation
// 24 times for a VHF-SHF dish, whose near-field scans dominate) and the report laid out as text,
// CSV and HTML. Expected well under 5 ms for the whole report.

#include <benchmark/benchmark.h>

#include "report/render.h"
#include "report/stationreport.h"
#include "stations.h"

namespace
{

report::ReportRequest request()
{
    report::ReportRequest r;
    r.programVersion = "1.2.3.4";
    r.madeAt = "2026-05-03 12:00";
    return r;
}

void buildReport(benchmark::State &state, const model::StationSettings &station)
{
    const report::ReportRequest r = request();
    for (auto _ : state)
        benchmark::DoNotOptimize(report::buildStationReport(station, r));
}

void BM_ReportDishOverTheVhfShfRange(benchmark::State &state)
{
    buildReport(state, enginetest::startupStation());
}

void BM_ReportYagiOverTheVhfShfRange(benchmark::State &state)
{
    buildReport(state, enginetest::yagiStation());
}

void BM_ReportDipoleOverTheHfRange(benchmark::State &state)
{
    buildReport(state, enginetest::lowGainStation());
}

// The dish's report built and laid out in each of the three forms.
void BM_ReportDishAsTextCsvAndHtml(benchmark::State &state)
{
    const report::ReportRequest r = request();
    const model::StationSettings station = enginetest::startupStation();
    for (auto _ : state) {
        const report::StationReport built = report::buildStationReport(station, r);
        benchmark::DoNotOptimize(report::renderText(built));
        benchmark::DoNotOptimize(report::renderCsv(built));
        benchmark::DoNotOptimize(report::renderHtml(built));
    }
}

} // namespace

BENCHMARK(BM_ReportDishOverTheVhfShfRange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportYagiOverTheVhfShfRange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportDipoleOverTheHfRange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportDishAsTextCsvAndHtml)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
