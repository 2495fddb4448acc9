#pragma once

// Loading a station file from anywhere: bytes that hold no station are named for what they are,
// and a record may hold several or none of the choices that the window holds as exactly one,
// which a load brings to the reading the window can show.

#include <cstddef>
#include <optional>
#include <string>

#include "model/stationrecord.h"
#include "model/stationsettings.h"

namespace model
{

// The frequencies a station may have, from 1 kHz to 300 GHz: the span of the standards' limits
// and of any amateur band. A typed frequency outside it is refused; a loaded one is brought
// within it (beyond it the read-outs would be meaningless and the charts could not be drawn).
inline constexpr long double LowestFrequencyMHz = 0.001L;
inline constexpr long double HighestFrequencyMHz = 300000.0L;

// Exactly one of each exclusive choice, whatever the file held. The family follows the
// restore's own order (low gain, Yagi, dish), the dish with none; then the range has its say as
// its switch would: no low-gain family in the VHF-SHF range (the dish instead), no dish in the
// HF range (the low-gain family instead). The range is the VHF-SHF one when its flag is set,
// both flags included, else the HF one, as the refresh after a load decides. The standard is
// the one whose indicator the restore leaves green (the last of CEU, ARPANSA, FCC, variable),
// ARPANSA with none unless the edition is Safety Code 6 (which has no flag); an edition that
// belongs to no standard chosen is dropped (model/standardedition.h). The low-gain type is the one
// the engine would use (dipole, vertical, tri-band, G5RV, variable), the dipole with none.
void settleLoadedChoices(StationSettings &settings);

// The stored reals that the window's steppers keep within bounds, brought within them as they
// are copied in: a value that is no number keeps the one in force before the load (`before`); a
// finite one is taken to the nearest value the steppers allow, with a ceiling where they have
// none that lies far beyond any station (so that every read-out stays a number: a dish of
// 10^4000 cm or a loss of -10^4000 dB would show "INF"). The frequency likewise, within the
// bounds above; one that is not a positive number keeps the frequency in force, as a typed "0"
// would.
void settleLoadedValues(StationSettings &settings, const StationSettings &before);

// Why a file of `fileSize` bytes that the codec read as `result` holds no station ("it is
// empty"), or nothing when it holds one.
std::optional<std::string> notAStationFileReason(RecordReadResult result, std::size_t fileSize);

} // namespace model
