#pragma once

// The exposure standard and edition a station is worked out under, from its settings, and how
// the standards the exposure checks work out (core/exposurechecks.h) reach the window's
// calculation.
//
// The window keeps its four standard flags (ARPANSA, CEU, FCC, Variable) as they always were;
// StationSettings::StandardEdition refines ARPANSA to RPS S-1 (2021) and CEU to ICNIRP 2020 and
// names Safety Code 6 (model/standardedition.h). Under those three the limit is not one table
// row but several checks (whole body over 30 minutes, local over 6, the peak check on the peak
// envelope power below 10 MHz), each on its own power. The check that needs the largest
// distance decides the exclusion zone; which one that is does not depend on the antenna or the
// power, only on the levels and on the power factor of each check (form factor × worst-case
// share of its averaging period, or 1 for the peak check). So the window's calculation, which
// works on the average power (power × overall transmission factor), is given the limit at which
// that average power needs the binding check's distance:
//     S_window = S_binding × overall transmission factor / power factor of the binding check,
// and every figure after it (exclusion distance, dish near field, tower charts) is the binding
// check's. The read-outs show the binding check's own levels.

#include <optional>
#include <string_view>

#include "core/exposurechecks.h"
#include "engine/calculation.h"
#include "model/stationsettings.h"

namespace engine
{

// The standard in force: the first flag set (ARPANSA, CEU, FCC, Variable) with its edition, or
// Safety Code 6 when no flag is set and the edition names it; nothing otherwise.
std::optional<core::StandardId> standardInForce(const model::StationSettings &settings);

// True for the standards whose limits are the exposure checks rather than one table row.
constexpr bool worksByChecks(core::StandardId standard)
{
    return core::isIcnirp2020Based(standard) || standard == core::StandardId::SafetyCode6;
}

// The names the scenario runner and the command line take: arpansa-rps3, arpansa-rps-s1,
// icnirp-1998, icnirp-2020, fcc, sc6, variable.
std::string_view standardName(core::StandardId standard);
std::optional<core::StandardId> standardNamed(std::string_view name);
// The edition as the window names it, "superseded" where a later one replaced it.
std::string_view standardTitle(core::StandardId standard);
constexpr bool isSuperseded(core::StandardId standard)
{
    return standard == core::StandardId::Arpansa2002 || standard == core::StandardId::Icnirp1998Ceu;
}

// The transmit pattern of the settings: minutes on and off while TransmitMinutesOn is above
// zero, otherwise the share of the averaging choice in every averaging period.
core::TransmitPattern transmitPattern(const model::StationSettings &settings);

// The checks of a standard worked out by checks, reduced to what the window's calculation
// needs.
struct WindowLimit {
    // The binding check's levels: E and H (from the far-field relation where the check defines
    // only S) and its S or S-equivalent.
    ExposureLimit levels;
    // The limit that gives the window's average power the binding check's distance.
    ExposureLimit calculationLimit;
    core::CheckLimit binding;
    // Worst-case share of the binding check's averaging period (1 for the peak check).
    long double share = 1.0L;
};

// Nothing where the standard has no levels at the frequency (or is not worked out by checks).
// The frequency is the settings' own for the window; another one evaluates another band.
std::optional<WindowLimit> windowLimit(
    core::StandardId standard, const model::StationSettings &settings, long double frequencyMHz);

// The station as the checks see it, with the antenna the calculation worked out.
core::StationInput checksInput(
    const model::StationSettings &settings, const StationFigures &figures);

} // namespace engine
