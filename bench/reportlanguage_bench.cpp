// The station report of the first screen's dish, built as a document over the whole VHF-SHF
// range: in English as built (no lookup), and in German through the program's translation,
// every word looked up whole, by its figures or in its parts. The English one runs first, before
// the German translation is installed for the rest of the run.

#include <QLocale>

#include <benchmark/benchmark.h>

#include "report/stationreport.h"
#include "stations.h"
#include "ui/translations.h"

namespace
{

report::ReportRequest dishRequest()
{
    report::ReportRequest request;
    request.separators = { ",", "." };
    return request;
}

void BM_ReportBuiltInEnglish(benchmark::State &state)
{
    const model::StationSettings station = enginetest::startupStation();
    const report::ReportRequest request = dishRequest();
    for (auto _ : state)
        benchmark::DoNotOptimize(report::buildStationReport(station, request));
}

void BM_ReportBuiltInGerman(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
    const model::StationSettings station = enginetest::startupStation();
    report::ReportRequest request = dishRequest();
    if (!ui::reportTextLookup())
        state.SkipWithError("no German translation found");
    // A lookup of its own for each report, as the window's every refresh has.
    for (auto _ : state) {
        request.lookUp = ui::reportTextLookup();
        benchmark::DoNotOptimize(report::buildStationReport(station, request));
    }
}

} // namespace

BENCHMARK(BM_ReportBuiltInEnglish)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportBuiltInGerman)->Unit(benchmark::kMicrosecond);
