#pragma once

// The station of the first screen: what start-up leaves in the settings when there is no
// station file to load. Start-up takes its values from here, and so do the tests.

#include "model/stationsettings.h"

namespace engine
{

// 432 MHz in the VHF-SHF range, 1500 W, 1.0 dB of VHF-SHF loss (0.5 dB HF), a 9.5 m dish at
// 55 %, ARPANSA general public, metric, SSB (non proc) with Conversational averaging.
const model::StationSettings &defaultStation();

} // namespace engine
