#pragma once

// Stations for engine tests and benchmarks, as start-up leaves them.

#include "model/stationsettings.h"

namespace enginetest {

// The first screen: 432 MHz, 1500 W, VHF loss 1.0 dB, a 950 cm dish at 55 %,
// ARPANSA general public, metric, SSB (non proc) and Conversational.
inline model::StationSettings startupStation()
{
    model::StationSettings s;
    s.FrequencyMHz = 432.0L;
    s.DishEfficiency = 0.55L;
    s.TransmitterPowerW = 1500.0L;
    s.PowerThousandsW = 1000;
    s.PowerHundredsW = 500;
    s.DishDiameterCm = 950.0L;
    s.TransmissionLossDefaultDb = 1.0L;
    s.TransmissionLossVhfDb = 1.0L;
    s.TransmissionLossHfDb = 0.5L;
    s.WavelengthM = 300.0L / 432.0L;
    s.GroundReflectionFactor = 1.0L;
    s.ParabolicSelected = true;
    s.YagiGainInDbd = true;
    s.IsMetric = true;
    s.DipoleSelected = true;
    s.StandardArpansa = true;
    s.SingleYagiGain = 16.05L;
    s.YagiCount = 1.0L;
    s.YagiStackIndex = 1;
    s.LowGainGainDbi = 2.15L;
    s.SpareFlag2 = true;
    s.IsGeneralPublic = true;
    s.LoadDefaultFileNext = true;
    s.LimitDisplayDecimals = 2;
    s.VhfRangeSelected = true;
    s.VhfBandIndex = 3;
    s.HfBandIndex = 4;
    s.ModeFormFactor = 0.2L;
    s.AveragePeriodPercent = 100.0L;
    s.OverallTransmissionFactor = 0.2L;
    return s;
}

inline model::StationSettings yagiStation()
{
    model::StationSettings s = startupStation();
    s.ParabolicSelected = false;
    s.YagiSelected = true;
    s.FrequencyMHz = 144.0L;
    s.YagiStackIndex = 3;
    return s;
}

// HF range, 14.2 MHz, half-wave dipole.
inline model::StationSettings lowGainStation()
{
    model::StationSettings s = startupStation();
    s.ParabolicSelected = false;
    s.LowGainSelected = true;
    s.VhfRangeSelected = false;
    s.HfRangeSelected = true;
    s.FrequencyMHz = 14.2L;
    s.TransmitterPowerW = 400.0L;
    return s;
}

} // namespace enginetest
