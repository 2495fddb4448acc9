#pragma once

// The station settings that the record's own fields do not hold, kept in an extension block in
// the record's spare reals, so that a saved station comes back as it was saved.
//
// The block takes the spare reals SpareValue1 … SpareValue10 (bytes 130–229) and SpareValue12
// (240–249), one real each, every one a plain value the 10-byte real holds exactly, so that the
// block survives a load and a save bit for bit:
//
//   130  SpareValue1   magic: the whole number 0x5A52_4458_4254_4C4B
//   140  SpareValue2   block version, 1
//   150  SpareValue3   small choices as a whole number: bits 0–7 the vertical's variant,
//                      bits 8–11 the limit's decimals, bit 12 the Yagi gain in dBd, bit 13 the
//                      general public, bits 16–23 the exposure standard's edition
//                      (model/standardedition.h; 0: the standards the program has always
//                      applied)
//   160  SpareValue4   the low-gain antenna's gain, dBi (the variable antenna's gain)
//   170  SpareValue5   the averaging share, % of the period (the variable averaging's share)
//   180  SpareValue6   the power-density limit in force, W/m² (a limit set by hand)
//   190  SpareValue7   its E field, V/m
//   200  SpareValue8   its H field, A/m
//   210  SpareValue9   the transmit pattern's minutes on (0: no pattern)
//   220  SpareValue10  its minutes off
//   240  SpareValue12  check: the CRC-32 (IEEE 802.3) of bytes 130–229, a whole number
//
// SpareValue11 is left out: choosing the Yagi or low-gain family writes 0 there. SpareFlag1,
// SpareFlag3, SpareFlag4, bytes 250–251 and 329–335 stay blank in a record this program
// writes; SpareFlag2, which start-up sets, may hold either value.
//
// A record whose spare fields and unused bytes hold anything else (another program's data) is
// carried through as it is: no block is written over it.

#include <cstdint>
#include <optional>
#include <string>

#include "model/stationrecord.h"
#include "model/stationsettings.h"

namespace model
{

inline constexpr std::int32_t kStationExtensionVersion = 1;

enum class SpareContent {
    Blank, // nothing in the spare fields and unused bytes: a file without the block
    Extension, // this program's block, whole
    FailedCheck, // a block of this program whose check value does not match: read as no block
    Foreign, // data this program does not recognise, carried through as it is
};

struct StationExtension {
    std::int32_t verticalTypeIndex = 0;
    std::int32_t limitDisplayDecimals = 2;
    bool yagiGainInDbd = true;
    bool generalPublic = true;
    std::int32_t standardEdition = 0;
    Real lowGainGainDbi = 0.0L;
    Real averagePeriodPercent = 0.0L;
    Real radiationLimitWm2 = 0.0L;
    Real limitEFieldVm = 0.0L;
    Real limitHFieldAm = 0.0L;
    Real transmitMinutesOn = 0.0L;
    Real transmitMinutesOff = 0.0L;
};

struct SpareRead {
    SpareContent content = SpareContent::Blank;
    std::optional<StationExtension> extension; // set for Extension only
};

// What the record's spare fields and unused bytes hold.
SpareRead readSpareContent(const StationDataRecord &record);

StationExtension stationExtension(const StationSettings &settings);

// The block's settings as a load takes them: its reals brought within the steppers' bounds, one
// that is no number replaced by the value in force in `settings`.
StationExtension settledStationExtension(
    StationExtension extension, const StationSettings &settings);

// Copies the settled block's settings into `s`, all but the edition of the standard, which the
// load settles together with the standard flags (loadedStandardEdition).
void applyStationExtension(StationSettings &s, const StationExtension &block);

// The edition of the standard a load settles the standard choice with, before the choices are
// settled: the block's, or for a record without one the four standards as they have always
// been (a file saved before editions existed means those).
std::int32_t loadedStandardEdition(const SpareRead &spare);

// Before a save: puts the block of `settings` into its spare reals when the spare fields and the
// unused bytes of `lastRecord` (the record buffer the save is written through) hold blank or
// this program's block, and says whether it did. Otherwise nothing changes.
bool placeStationExtension(StationSettings &settings, const StationDataRecord &lastRecord);

// For the report: what a station file of this content could not keep, or nothing when it keeps
// the whole station.
std::optional<std::string> spareContentNote(SpareContent content);

} // namespace model
