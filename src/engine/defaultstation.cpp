/*
 * Builds the station settings the program can start from and hands out one shared, read-only copy.
 * The fields are filled in order, because some are worked out from others set earlier.
 */
#include "engine/defaultstation.h"

#include "engine/calculation.h"
#include "engine/transmissionmodes.h"

namespace engine
{

namespace
{

    model::StationSettings makeDefaultStation()
    {
        model::StationSettings s;
        s.FrequencyMHz = 432.0L;
        // Must follow the frequency: 300 / 432 gives about 0.694 m.
        s.WavelengthM = 300.0L / s.FrequencyMHz;
        s.VhfRangeSelected = true;
        s.VhfBandIndex = 3;
        s.HfBandIndex = 4;

        s.TransmitterPowerW = 1500.0L;
        // The digit groups must add up to the power above: 1000 + 500 = 1500 W.
        s.PowerThousandsW = 1000;
        s.PowerHundredsW = 500;
        s.TransmissionLossDefaultDb = 1.0L;
        s.TransmissionLossVhfDb = s.TransmissionLossDefaultDb;
        s.TransmissionLossHfDb = 0.5L;
        s.GroundReflectionFactor = 1.0L;

        s.ModeIndex = 0;
        s.AveragingOptionIndex = 0;
        // Both calls must come before the overall factor, which reads a percentage and a form
        // factor that no other line here sets.
        applyTransmissionMode(s, s.ModeIndex);
        applyAveragingOption(s, s.AveragingOptionIndex);
        // As the mode's own handler leaves it: the share of the period times the form factor.
        s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
        s.IsGeneralPublic = true;
        s.StandardArpansa = true;
        s.LimitDisplayDecimals = 2;

        s.ParabolicSelected = true;
        s.DishDiameterCm = 950.0L;
        s.DishEfficiency = 0.55L;
        s.SingleYagiGain = 16.05L;
        s.YagiGainInDbd = true;
        s.YagiCount = 1.0L;
        s.YagiStackIndex = 1;
        s.DipoleSelected = true;
        s.LowGainGainDbi = DipoleGainDbi;

        s.IsMetric = true;
        s.SpareFlag2 = true;
        s.LoadDefaultFileNext = true;
        return s;
    }

} // namespace

const model::StationSettings &defaultStation()
{
    // Built on the first call only; later calls return the same object, so the reference stays
    // valid.
    static const model::StationSettings station = makeDefaultStation();
    return station;
}

} // namespace engine
