// Any bytes a station data file can hold, through the record codec and then the whole engine.
// What is looked for is what a sanitizer or a hang reveals: a crash, undefined behaviour (a
// non-finite real converted to an integer, an index out of a table, an integer overflow) or a
// loop that does not end. The results themselves are not judged here.
//
// The decoded record lands on the first screen's station, as a load at start-up does, with the
// settings of its extension block where it holds a whole one. The
// parts of a load that belong to the window are imitated only as far as the engine sees them:
// the power groups hold items 0-9 (watts = item x place value), the track bars hold positions
// within -150 ... 0, and the HF band a low-gain antenna holds is applied and recalculated, as
// the window's band handler does after a low-gain run.
//
// The station report of the same bytes follows, made as the command line makes it: a report
// that shows NAN or INF anywhere is a finding too (the program aborts, so libFuzzer keeps it).

#include "stationrecordfuzz.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/calculation.h"
#include "engine/engine.h"
#include "model/stationextension.h"
#include "model/stationrecord.h"
#include "model/stationsettings.h"
#include "report/render.h"
#include "report/stationfromfile.h"
#include "report/stationreport.h"
#include "testengine.h"

namespace fuzz
{

namespace
{

    // An item past the last selects the last; no item counts as 0 W.
    std::int32_t powerDigitWatts(int item, std::int32_t placeValue)
    {
        if (item > 9)
            return 9 * placeValue;
        return item > 0 ? item * placeValue : 0;
    }

    int trackPosition(long double stored)
    {
        if (std::isnan(stored))
            return -75;
        if (stored <= -150.0L)
            return -150;
        if (stored >= 0.0L)
            return 0;
        return static_cast<int>(std::nearbyint(stored));
    }

    long double towerHeightM(long double stored)
    {
        return std::fabs(static_cast<long double>(trackPosition(stored))) / 10.0L;
    }

} // namespace

void runStationFile(std::span<const std::uint8_t> fileBytes)
{
    model::StationRecordCodec codec;
    model::StationSettings s = enginetest::startupStation();
    model::PowerDigitItems digits;
    if (codec.load(fileBytes, s, digits).status != model::RecordReadStatus::Ok)
        return;
    if (const auto extension = model::readSpareContent(codec.buffer()).extension)
        model::applyStationExtension(s, *extension);

    s.PowerThousandsW = powerDigitWatts(digits.thousands, 1000);
    s.PowerHundredsW = powerDigitWatts(digits.hundreds, 100);
    s.PowerTensW = powerDigitWatts(digits.tens, 10);
    s.PowerUnitsW = powerDigitWatts(digits.units, 1);
    s.TransmitterPowerW = static_cast<long double>(
        s.PowerThousandsW + s.PowerHundredsW + s.PowerTensW + s.PowerUnitsW);
    s.GroundReflectionFactor = s.UseGroundReflection ? 2.56L : 1.0L;

    enginetest::TestEngine t(s);
    t.view = { s.HfRangeSelected, s.VhfRangeSelected, s.HfRangeSelected,
        towerHeightM(s.TowerHeightPosition), towerHeightM(s.HfTowerHeightPosition) };
    const auto run = [&t] {
        const engine::RunOutcome outcome = t.recalculate();
        if (outcome.hfBandItem && *outcome.hfBandItem >= 0
            && static_cast<std::size_t>(*outcome.hfBandItem) < engine::HfBandsMHz.size()) {
            t.s.FrequencyMHz = engine::HfBandsMHz[static_cast<std::size_t>(*outcome.hfBandItem)];
            t.s.UserFrequencyEntered = false;
            t.recalculate();
        }
    };

    t.e.UpdateRadiationLimits();
    t.e.DrawVhfTowerChart(t.view.vhfTowerHeightM);
    t.e.DrawHfTowerChart(t.view.hfTowerHeightM);
    run();
    // The circular-aperture page: the pipeline with the page shown.
    t.s.ApertureChartShown = true;
    run();

    const report::StationFromFile loaded = report::stationFromFile(fileBytes);
    if (loaded.station) {
        const std::string text
            = report::renderText(report::buildStationReport(*loaded.station, {}));
        if (text.find("NAN") != std::string::npos || text.find("INF") != std::string::npos)
            std::abort();
    }
}

} // namespace fuzz
