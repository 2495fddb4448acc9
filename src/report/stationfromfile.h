#pragma once

// A station file as the program holds it once loaded, without a window: the station of the first
// screen (engine/defaultstation.h, no Default.zrd) with the file's record loaded onto it, and the
// choices a load makes through the window's controls made here the same way: exactly one family,
// standard and low-gain type; the range; the band item of the range setting the frequency; the
// power from the four digit items; the mode and averaging factors (1 under ARPANSA's
// instantaneous option); ground reflection; the band a tri-band beam or a G5RV is made for.
// What a record does not hold comes from the first screen: the exposure category (general
// public), the Yagi gain's unit (dBd), the vertical's variant, the gain of a low-gain antenna
// set by hand, a limit set by hand (ARPANSA general public at 432 MHz), the averaging share
// set by hand and the edition of the standard, unless the record's extension block gives them
// (model/stationextension.h).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/stationextension.h"
#include "model/stationsettings.h"

namespace report
{

struct StationFromFile {
    std::optional<model::StationSettings> station;
    std::string problem; // why the bytes hold no station ("it is empty")
    // What the record's spare fields hold: the extension block gives the settings above that a
    // record does not hold; without it they come from the first screen.
    model::SpareContent spareContent = model::SpareContent::Blank;
};

StationFromFile stationFromFile(std::span<const std::uint8_t> fileBytes);

} // namespace report
