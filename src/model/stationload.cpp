/*
 * Turns freshly loaded settings into a state the window can show, and words the reason when a file
 * holds no station. settleLoadedChoices reduces each group of exclusive flags to a consistent
 * choice, and settleLoadedValues bounds the stored reals, falling back on the settings from before
 * the load. Both change the settings in place, and the edition must already be in them when the
 * choices are settled.
 */
#include "model/stationload.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/standardedition.h"

namespace model
{

void settleLoadedChoices(StationSettings &s)
{
    // Low gain outranks Yagi, and yagi is worked out before the range is applied. A VHF record
    // with both flags set therefore ends as a dish, not as a Yagi: lowGain is dropped below while
    // yagi is already false.
    bool lowGain = s.LowGainSelected;
    bool yagi = !lowGain && s.YagiSelected;
    if (s.VhfRangeSelected && lowGain)
        lowGain = false;
    if (!s.VhfRangeSelected && !lowGain && !yagi)
        lowGain = true;
    s.LowGainSelected = lowGain;
    s.YagiSelected = yagi;
    s.ParabolicSelected = !lowGain && !yagi;

    const std::array<bool *, 4> standards
        = { &s.StandardCeu, &s.StandardArpansa, &s.StandardFcc, &s.StandardVariable };
    // Safety Code 6 has no flag: with its edition and no flag set, none is chosen.
    const bool safetyCode6
        = s.StandardEdition == static_cast<std::int32_t>(StandardEdition::SafetyCode6);
    bool *chosen = safetyCode6 ? nullptr : &s.StandardArpansa;
    // No break here: the last flag set wins, so a record with CEU and FCC set ends as FCC. A set
    // flag also replaces the null of Safety Code 6.
    for (bool *standard : standards) {
        if (*standard)
            chosen = standard;
    }
    for (bool *standard : standards)
        *standard = false;
    if (chosen != nullptr)
        *chosen = true;
    // An edition is kept only with the standard it belongs to.
    const auto edition = static_cast<StandardEdition>(s.StandardEdition);
    // Read after the flags have been rewritten, so it judges the standard finally chosen. Safety
    // Code 6 alongside a set FCC flag does not fit, and the edition goes back to AsFlags.
    const bool fits = (chosen == nullptr && safetyCode6)
        || (s.StandardArpansa && edition == StandardEdition::ArpansaRpsS1)
        || (s.StandardCeu && edition == StandardEdition::Icnirp2020);
    if (!fits)
        s.StandardEdition = static_cast<std::int32_t>(StandardEdition::AsFlags);

    const std::array<bool *, 5> lowGainTypes = { &s.DipoleSelected, &s.VerticalSelected,
        &s.TriBandSelected, &s.G5rvSelected, &s.VariableGainSelected };
    bool *inUse = &s.DipoleSelected;
    // The opposite of the standards: the first flag set wins, hence the break. This runs whichever
    // family was chosen, so a low-gain type is always selected.
    for (bool *type : lowGainTypes) {
        if (*type) {
            inUse = type;
            break;
        }
    }
    for (bool *type : lowGainTypes)
        *type = type == inUse;
}

void settleLoadedValues(StationSettings &s, const StationSettings &before)
{
    struct Bounds {
        long double StationSettings::*field;
        long double lowest;
        long double highest;
    };
    constexpr long double Unbounded = std::numeric_limits<long double>::max();
    static constexpr std::array<Bounds, 7> bounds = { {
        { &StationSettings::DishDiameterCm, 1.0L, 1.0e6L },
        { &StationSettings::DishEfficiency, 0.01L, 1.0L },
        { &StationSettings::AntennaHeightM, 0.0L, Unbounded },
        { &StationSettings::TransmissionLossDefaultDb, 0.0L, Unbounded },
        { &StationSettings::TransmissionLossVhfDb, 0.0L, Unbounded },
        { &StationSettings::TransmissionLossHfDb, 0.0L, Unbounded },
        { &StationSettings::SingleYagiGain, 0.0L, 100.0L },
    } };
    for (const Bounds &b : bounds) {
        long double &value = s.*b.field;
        // A finite value goes to the nearer bound, so a dish efficiency of 0 becomes 0.01. NaN and
        // infinity take the earlier value, which is copied without being bounded.
        value = std::isfinite(value) ? std::clamp(value, b.lowest, b.highest) : before.*b.field;
    }
    // 10^400 MHz is a finite 80-bit value, but no double: the charts would draw nothing of it.
    s.FrequencyMHz = std::isfinite(s.FrequencyMHz) && s.FrequencyMHz > 0.0L
        ? std::clamp(s.FrequencyMHz, LowestFrequencyMHz, HighestFrequencyMHz)
        : before.FrequencyMHz;
}

// The size is used only in the partial-record wording. A status outside the three cases gets the
// general reason after the switch.
std::optional<std::string> notAStationFileReason(RecordReadResult result, std::size_t fileSize)
{
    switch (result.status) {
    case RecordReadStatus::Ok:
        return std::nullopt;
    case RecordReadStatus::Empty:
        return "it is empty";
    case RecordReadStatus::PartialRecord:
        return "its length, " + std::to_string(fileSize) + " bytes, is not a whole number of "
            + std::to_string(kStationRecordSize) + "-byte records";
    }
    return "it is not a station file";
}

} // namespace model
