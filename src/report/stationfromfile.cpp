// The order follows a load in the window: the record is copied in, its choices and values
// settled; the two band lists take their stored items (a change of item applies that band); the
// range is shown (its list's item, if any, applies its band; switching to the HF tab replaces a
// frequency above 30 MHz by the 14.2 MHz band); then the mode, averaging and power groups take
// their items, and the instantaneous option, the limits and the low-gain antenna follow.

#include "report/stationfromfile.h"

#include <algorithm>

#include "engine/calculation.h"
#include "engine/defaultstation.h"
#include "engine/stationinput.h"
#include "engine/transmissionmodes.h"
#include "model/stationload.h"
#include "model/stationrecord.h"

namespace report
{

namespace
{

    // The first screen selects the 432 MHz band, the 14.2 MHz HF band and the VHF-SHF tab.
    constexpr int FirstScreenVhfItem = 3;
    constexpr int FirstScreenHfItem = 4;
    constexpr int HfTabBandItem = 4;

    // A stored item beyond a group's last item selects the last; below −1 it selects none.
    int storedItem(int index, std::size_t count)
    {
        return std::clamp(index, -1, static_cast<int>(count) - 1);
    }

    template <std::size_t N> long double band(const std::array<long double, N> &bands, int item)
    {
        return bands[static_cast<std::size_t>(item)];
    }

    void applyRangeAndBand(model::StationSettings &s)
    {
        const int vhfItem = storedItem(s.VhfBandIndex, engine::VhfShfBandsMHz.size());
        const int hfItem = storedItem(s.HfBandIndex, engine::HfBandsMHz.size());
        s.VhfBandIndex = vhfItem;
        s.HfBandIndex = hfItem;
        // Selecting an item that differs from the first screen's applies its band.
        if (vhfItem >= 0 && vhfItem != FirstScreenVhfItem)
            s.FrequencyMHz = band(engine::VhfShfBandsMHz, vhfItem);
        if (hfItem >= 0 && hfItem != FirstScreenHfItem)
            s.FrequencyMHz = band(engine::HfBandsMHz, hfItem);

        const bool vhf = s.VhfRangeSelected;
        s.VhfRangeSelected = vhf;
        s.HfRangeSelected = !vhf;
        if (vhf) {
            if (vhfItem >= 0)
                s.FrequencyMHz = band(engine::VhfShfBandsMHz, vhfItem);
            return;
        }
        if (hfItem >= 0) {
            s.FrequencyMHz = band(engine::HfBandsMHz, hfItem);
        } else if (s.FrequencyMHz > 30.0L) {
            s.HfBandIndex = HfTabBandItem;
            s.FrequencyMHz = band(engine::HfBandsMHz, HfTabBandItem);
        }
    }

    void applyModeAndAveraging(model::StationSettings &s)
    {
        s.ModeIndex = storedItem(s.ModeIndex, engine::TransmissionModes.size());
        s.AveragingOptionIndex
            = storedItem(s.AveragingOptionIndex, engine::AveragingOptions.size());
        const int modeAveraging = engine::applyTransmissionMode(s, s.ModeIndex);
        engine::applyAveragingOption(
            s, s.AveragingOptionIndex >= 0 ? s.AveragingOptionIndex : modeAveraging);
        s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
        // The option exists for ARPANSA only; its limits are peak values.
        if (!s.StandardArpansa)
            s.InstantaneousSelected = false;
        if (s.InstantaneousSelected)
            s.OverallTransmissionFactor = 1.0L;
    }

    // The share of the period set by hand, which only the variable averaging option keeps.
    void applyAveragingShare(model::StationSettings &s, long double percent)
    {
        if (s.AveragingOptionIndex != engine::VariableAveragingItem)
            return;
        s.AveragePeriodPercent = percent;
        if (!s.InstantaneousSelected)
            s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
    }

    void applyPowerDigits(model::StationSettings &s, const model::PowerDigitItems &digits)
    {
        // No item selected counts as the digit 0.
        const auto watts = [](int item, int placeValue) {
            const int selected = storedItem(item, 10);
            return selected > 0 ? selected * placeValue : 0;
        };
        s.PowerThousandsW = watts(digits.thousands, 1000);
        s.PowerHundredsW = watts(digits.hundreds, 100);
        s.PowerTensW = watts(digits.tens, 10);
        s.PowerUnitsW = watts(digits.units, 1);
        s.TransmitterPowerW = static_cast<long double>(
            s.PowerThousandsW + s.PowerHundredsW + s.PowerTensW + s.PowerUnitsW);
    }

    // The tri-band beam and the G5RV select the HF band they are made for.
    void applyLowGainBand(model::StationSettings &s)
    {
        if (!s.LowGainSelected || !(s.TriBandSelected || s.G5rvSelected))
            return;
        const engine::LowGainAntenna antenna = engine::lowGainAntenna(
            { s.TriBandSelected ? engine::LowGainType::TriBand : engine::LowGainType::G5rv, 0,
                s.TriBandIndex, s.G5rvBandIndex, s.LowGainGainDbi });
        if (!antenna.variant || antenna.variant->hfBandItem < 0)
            return;
        s.HfBandIndex = antenna.variant->hfBandItem;
        s.FrequencyMHz = band(engine::HfBandsMHz, s.HfBandIndex);
    }

} // namespace

StationFromFile stationFromFile(std::span<const std::uint8_t> fileBytes)
{
    model::StationSettings s = engine::defaultStation();
    // The first screen's limit, which a limit set by hand starts from.
    if (const auto limit = engine::exposureLimit(
            engine::Standard::Arpansa, engine::ExposureCategory::GeneralPublic, s.FrequencyMHz)) {
        s.RadiationLimitWm2 = limit->densityWm2;
        s.LimitEFieldVm = limit->eFieldVm;
        s.LimitHFieldAm = limit->hFieldAm;
    }
    // The first screen's Yagi array, which a stack row outside the table keeps.
    engine::storeYagiArray(s, engine::yagiArray(engine::yagiArrayInput(s, 0.0L)));
    const model::StationSettings before = s;

    model::StationRecordCodec codec;
    model::PowerDigitItems digits;
    const model::RecordReadResult read = codec.load(fileBytes, s, digits);
    if (const auto problem = model::notAStationFileReason(read, fileBytes.size()))
        return { std::nullopt, *problem };

    const model::SpareRead spare = model::readSpareContent(codec.buffer());
    s.StandardEdition = model::loadedStandardEdition(spare);
    model::settleLoadedChoices(s);
    model::settleLoadedValues(s, before);
    std::optional<model::StationExtension> extension;
    if (spare.extension) {
        extension = model::settledStationExtension(*spare.extension, s);
        model::applyStationExtension(s, *extension);
    }
    s.UserFrequencyEntered = false;
    s.GroundReflectionFactor = s.UseGroundReflection ? engine::GroundReflectionPowerFactor : 1.0L;
    applyRangeAndBand(s);
    applyModeAndAveraging(s);
    if (extension)
        applyAveragingShare(s, extension->averagePeriodPercent);
    applyPowerDigits(s, digits);
    applyLowGainBand(s);
    return { s, {}, spare.content };
}

} // namespace report
