// Mode form factors and averaging periods: the factor arithmetic behind the
// mode and averaging choices. Fractions such as 2/3 and 7/12 are the nearest
// extended-precision values.

#include "engine/transmissionmodes.h"

namespace engine {

// Turns a mode choice, then an averaging choice, into the overall transmission factor. Applying a
// mode stores only its form factor, so the returned item has to go to applyAveragingOption before
// the overall factor reflects the new mode.
int applyTransmissionMode(model::StationSettings &settings, int modeItem)
{
    if (modeItem < 0 || static_cast<std::size_t>(modeItem) >= TransmissionModes.size())
        return -1;
    const TransmissionMode &mode = TransmissionModes[static_cast<std::size_t>(modeItem)];
    settings.ModeFormFactor = mode.formFactor;
    return mode.averagingItem;
}

bool applyAveragingOption(model::StationSettings &settings, int averagingItem)
{
    if (averagingItem < 0 || static_cast<std::size_t>(averagingItem) >= AveragingOptions.size())
        return false;
    const AveragingOption &option = AveragingOptions[static_cast<std::size_t>(averagingItem)];
    // Reads the form factor already stored: JT65 with item 2 gives 0.767 × 0.5 = 0.3835.
    settings.OverallTransmissionFactor = settings.ModeFormFactor * option.factor;
    settings.AveragePeriodPercent = option.periodPercent;
    return true;
}

void stepAveragePeriod(model::StationSettings &settings, bool up)
{
    if (up) {
        settings.AveragePeriodPercent += 1.0L;
        if (settings.AveragePeriodPercent >= 100.0L)
            settings.AveragePeriodPercent = 100.0L;
    } else {
        settings.AveragePeriodPercent -= 1.0L;
        // The negated test also turns a NaN into 1; a share of 1.5 drops to 0.5 and is raised to
        // 1.
        if (!(settings.AveragePeriodPercent > 1.0L))
            settings.AveragePeriodPercent = 1.0L;
    }
    // Recomputed from the clamped percentage: CW stepped up from 50 gives 51 × 0.4 / 100 = 0.204.
    settings.OverallTransmissionFactor =
        settings.AveragePeriodPercent * settings.ModeFormFactor / 100.0L;
}

} // namespace engine
