#pragma once

// Stations for the report's tests, all built on the first screen's station (432 MHz, 1500 W,
// 1 dB, a 9.5 m dish at 55 %, ARPANSA general public, SSB with Conversational averaging).

#include "engine/calculation.h"
#include "engine/transmissionmodes.h"
#include "model/stationsettings.h"
#include "stations.h"

namespace reporttest
{

inline model::StationSettings firstScreen()
{
    model::StationSettings s = enginetest::startupStation();
    // As the first run leaves it: ARPANSA general public at 432 MHz.
    s.RadiationLimitWm2 = 2.16L;
    return s;
}

inline void chooseFcc(model::StationSettings &s)
{
    s.StandardArpansa = false;
    s.StandardFcc = true;
    s.UseGroundReflection = true;
    s.GroundReflectionFactor = engine::GroundReflectionPowerFactor;
}

inline void chooseMode(model::StationSettings &s, int modeItem)
{
    s.ModeIndex = modeItem;
    s.AveragingOptionIndex = engine::applyTransmissionMode(s, modeItem);
    engine::applyAveragingOption(s, s.AveragingOptionIndex);
}

// The FCC example of OET Bulletin 65 Supplement B: 144 MHz, 1500 W average at the feed,
// 24 dBi, ground reflection, 100 % duty (a carrier, conversational).
inline model::StationSettings fccExample()
{
    model::StationSettings s = firstScreen();
    chooseFcc(s);
    chooseMode(s, 6);
    s.FrequencyMHz = 144.0L;
    s.VhfBandIndex = 1;
    s.TransmissionLossVhfDb = 0.0L;
    s.ParabolicSelected = false;
    s.YagiSelected = true;
    s.SingleYagiGain = 24.0L;
    s.YagiGainInDbd = false;
    s.YagiStackIndex = 1;
    return s;
}

// HF range, 14.2 MHz, 400 W into a low-gain antenna (a half-wave dipole unless changed).
inline model::StationSettings hfStation()
{
    model::StationSettings s = enginetest::lowGainStation();
    s.RadiationLimitWm2 = 2.16L;
    return s;
}

} // namespace reporttest
