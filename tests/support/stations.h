#pragma once

// Stations for the engine's tests and benchmarks, all built on the first screen's station.

#include "engine/defaultstation.h"
#include "model/stationsettings.h"

namespace enginetest
{

inline model::StationSettings startupStation()
{
    return engine::defaultStation();
}

// 144 MHz, a stack of four Yagis of 16.05 dBd.
inline model::StationSettings yagiStation()
{
    model::StationSettings s = startupStation();
    s.ParabolicSelected = false;
    s.YagiSelected = true;
    s.FrequencyMHz = 144.0L;
    s.YagiStackIndex = 3;
    return s;
}

// HF range, 14.2 MHz, 400 W into a half-wave dipole.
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
