#pragma once

// Exposure checks of a station under every standard and edition Zonerad knows: the reference
// levels at a frequency, the worst-case share of transmitting time in an averaging window, and
// for a station the distance at which each check is met, which check binds and in which field
// region each distance lies. Plain inputs, plain results; no window, no text, no state.
//
// Units: frequencies in MHz, powers in W, losses in dB, gains in dBi, lengths in metres, times in
// minutes, power densities in W/m², fields in V/m and A/m rms. Reals are long double.
//
// Standards and their checks:
//  - ARPANSA RPS 3 (2002), ICNIRP 1998 as in EU 1999/519/EC, FCC 47 CFR 1.1310: one
//    time-averaged check on the reference levels the window has always used (engine's
//    exposureLimit(), unchanged), averaged over the period of the standard.
//  - ICNIRP 2020 and ARPANSA RPS S-1 (2021), the same reference levels: whole body over
//    30 minutes, local over 6 minutes, and from 100 kHz to 10 MHz the peak check for nerve
//    stimulation on the peak envelope power (no form factor, no averaging). Above 400 MHz the
//    brief-exposure (< 6 min) energy density is listed as a check that was not evaluated.
//  - Health Canada Safety Code 6 (2015): one check, 6-minute averaging below 15 GHz and
//    616000/f^1.2 minutes above.
//  - Variable: a limit the user steps; no table here (status NoTable).
//
// Typical use:
//     core::StationInput station{.frequencyMHz = 14.2L, .peakEnvelopePowerW = 400.0L, ...};
//     const core::StationChecks r = core::evaluateChecks(core::StandardId::Icnirp2020,
//                                                        core::Category::GeneralPublic, station);
//     r.exclusionDistanceM;              // the largest distance over the checks
//     r.checks[r.bindingIndex].kind;     // the check that decides it
//
// Where each figure comes from is said beside its definition (core/referencelevels.cpp).

#include <array>
#include <cstddef>
#include <optional>

namespace core
{

enum class StandardId {
    Arpansa2002, // ARPANSA RPS 3 (2002), superseded by RPS S-1
    Icnirp1998Ceu, // ICNIRP 1998 as adopted in EU Council Recommendation 1999/519/EC
    Fcc, // FCC maximum permissible exposure, 47 CFR 1.1310
    Variable, // a limit the user steps; no table
    Icnirp2020, // ICNIRP guidelines 2020, Health Physics 118(5):483–524
    ArpansaRpsS1, // ARPANSA RPS S-1 (2021): the ICNIRP 2020 reference levels
    SafetyCode6, // Health Canada Safety Code 6 (2015)
};

// General public = uncontrolled environment; occupational = controlled environment.
enum class Category { GeneralPublic, Occupational };

enum class CheckKind {
    Averaged, // the single time-averaged check of RPS 3, ICNIRP 1998, FCC and Safety Code 6
    WholeBody, // ICNIRP 2020 Table 5: whole body, averaged over 30 minutes
    Local, // ICNIRP 2020 Table 6: local (peak spatial), averaged over 6 minutes
    Peak, // 100 kHz–10 MHz nerve stimulation: peak envelope power, not averaged
    BriefExposure, // ICNIRP 2020 Table 7, above 400 MHz: energy density of a transmission < 6 min
};

enum class Quantity { ElectricField, MagneticField, PowerDensity };

// The power a check compares with its levels.
enum class PowerBasis {
    Averaged, // PEP × form factor × worst-case share of the averaging period
    PeakEnvelope, // PEP as it is
};

// The reference levels of one check at one frequency. A level the standard does not define is
// empty. bindingDensityWm2 is the plane-wave density at which the check is just met in the far
// field: the S level where there is one, otherwise the lower of E²/377 and 377·H² (then both E
// and H must pass); `binding` says which quantity gives it.
struct ReferenceLevels {
    std::optional<long double> eFieldVm;
    std::optional<long double> hFieldAm;
    std::optional<long double> densityWm2;
    long double bindingDensityWm2 = 0.0L;
    Quantity binding = Quantity::PowerDensity;
    // No S level: E and H must each be within their levels (ICNIRP 2020 below 30 MHz).
    bool bothFieldsMustPass = false;
};

enum class CheckStatus {
    Evaluated, // levels (and, for a station, a distance) were worked out
    NotEvaluated, // the check applies but Zonerad does not work it out; `reason` says why
};

enum class NotEvaluatedReason {
    None,
    // The brief-exposure energy-density formula has not been confirmed against the published
    // text, so no figure is given for it.
    FormulaUnconfirmed,
};

struct CheckLimit {
    CheckKind kind = CheckKind::Averaged;
    CheckStatus status = CheckStatus::Evaluated;
    NotEvaluatedReason reason = NotEvaluatedReason::None;
    PowerBasis basis = PowerBasis::Averaged;
    // 0 for the peak check (no averaging).
    long double averagingMinutes = 0.0L;
    ReferenceLevels levels;
};

enum class LimitsStatus {
    Ok,
    NoTable, // the Variable standard: the user's own limit, no reference levels
    OutOfRange, // the frequency is outside the standard's tables (or not a number)
};

inline constexpr std::size_t MaxChecks = 4;

struct StandardLimits {
    LimitsStatus status = LimitsStatus::OutOfRange;
    std::array<CheckLimit, MaxChecks> checks {};
    std::size_t count = 0;
};

// Every check of the standard and category at the frequency, in the order whole body, local,
// peak, brief exposure (or the one averaged check).
StandardLimits limitsAt(StandardId standard, Category category, long double frequencyMHz);

// True for the standards that share the ICNIRP 2020 reference levels.
constexpr bool isIcnirp2020Based(StandardId standard)
{
    return standard == StandardId::Icnirp2020 || standard == StandardId::ArpansaRpsS1;
}

// ---- Transmit pattern --------------------------------------------------------------------------

// How the station transmits: always, minutes on and minutes off repeating (2 on / 2 off, FT8
// 0.25 / 0.25), or a share of the time given as a fraction.
struct TransmitPattern {
    enum class Kind { Continuous, OnOff, Fraction };
    Kind kind = Kind::Continuous;
    long double onMinutes = 0.0L;
    long double offMinutes = 0.0L;
    long double fraction = 1.0L;

    static constexpr TransmitPattern continuous() { return {}; }
    static constexpr TransmitPattern onOff(long double on, long double off)
    {
        return { Kind::OnOff, on, off, 1.0L };
    }
    static constexpr TransmitPattern share(long double f) { return { Kind::Fraction, 0, 0, f }; }
};

enum class PatternStatus {
    Ok,
    // A negative or non-finite figure, or a fraction above 1: taken as continuous transmission.
    InvalidTakenAsContinuous,
};

struct WindowShare {
    PatternStatus status = PatternStatus::Ok;
    long double share = 1.0L; // 0…1
};

// The largest share of any window of the given length that the pattern can fill with
// transmission: for on/off, k·on + min(on, r) over the window, with k whole periods and r the
// remainder. A fraction is taken as the share of every window; continuous is 1. A window of
// zero or negative length (or NaN) gives 1.
WindowShare worstCaseShare(const TransmitPattern &pattern, long double windowMinutes);

struct TransmitShares {
    PatternStatus status = PatternStatus::Ok;
    long double sixMinute = 1.0L;
    long double thirtyMinute = 1.0L;
    // The longest single transmission; empty when the pattern does not say (a fraction) or
    // transmission never stops.
    std::optional<long double> longestTransmissionMinutes;
};

TransmitShares transmitShares(const TransmitPattern &pattern);

// ---- Station checks ----------------------------------------------------------------------------

struct StationInput {
    long double frequencyMHz = 0.0L;
    // Peak envelope power delivered to the feed line.
    long double peakEnvelopePowerW = 0.0L;
    long double feedLossDb = 0.0L;
    long double gainDbi = 0.0L;
    // Average power / PEP of the mode (SSB 0.2, CW 0.4, FM 1); averaged checks only.
    long double modeFormFactor = 1.0L;
    TransmitPattern pattern;
    // Applied to the power (ground reflection 2.56, or 1 for none), every check.
    long double groundReflectionFactor = 1.0L;
    // The largest dimension of the antenna (a dish's diameter) when it is an aperture larger
    // than the wavelength; 0 for an antenna small against the wavelength.
    long double apertureM = 0.0L;
    // Where the far field begins, when the caller knows it (a Yagi's equivalent aperture);
    // 0 to take 2D²/λ from apertureM.
    long double farFieldBoundaryM = 0.0L;
};

enum class FieldRegion {
    ReactiveNearField, // within λ/2π (small antenna) or 0.62 √(D³/λ) (aperture)
    RadiatingNearField, // aperture only: between the reactive near field and 2D²/λ
    FarField,
};

// What the region of a check's distance means for the check; every flag is shown to the user.
struct RegionNotes {
    bool insideReactiveNearField = false;
    // ICNIRP 2020 above 30 MHz inside the reactive near field: the S-based figure may not be
    // used, "E and H must be assessed".
    bool eAndHMustBeAssessed = false;
    // ICNIRP 2020 where only S is defined (above 2 GHz whole body, 6 GHz local) inside the
    // reactive near field: the reference levels do not apply; the basic restrictions must be
    // assessed.
    bool referenceLevelsDoNotApply = false;
    // At 30 MHz and below inside the reactive near field: E and H from the far-field relation
    // are an estimate only.
    bool estimateOnly = false;
};

struct CheckResult {
    CheckLimit limit;
    // The share of the averaging period filled with transmission (1 for the peak check).
    long double share = 1.0L;
    // EIRP the check compares: PEP × feed loss × gain × ground factor, × form factor × share for
    // the averaged checks.
    long double eirpW = 0.0L;
    // Far-field distance at which the check is just met: √(EIRP / (4π S)), S the binding density.
    long double distanceM = 0.0L;
    FieldRegion region = FieldRegion::FarField;
    RegionNotes notes;
};

enum class StationStatus {
    Ok,
    NoTable, // Variable standard
    OutOfRange, // frequency outside the standard's tables, or not a number
    InvalidInput, // power, loss, gain, form factor or a size not a finite number
};

struct StationChecks {
    StationStatus status = StationStatus::OutOfRange;
    PatternStatus patternStatus = PatternStatus::Ok;
    std::array<CheckResult, MaxChecks> checks {};
    std::size_t count = 0;
    // The evaluated check with the largest distance (the first on a tie); the exclusion zone.
    std::size_t bindingIndex = 0;
    long double exclusionDistanceM = 0.0L;
    long double wavelengthM = 0.0L;
    long double reactiveNearFieldM = 0.0L;
    // Where the far field begins: λ/2π for a small antenna, 2D²/λ (or the given boundary) for an
    // aperture.
    long double farFieldStartM = 0.0L;
};

StationChecks evaluateChecks(StandardId standard, Category category, const StationInput &station);

// Far-field relations of a plane wave (377 Ω).
long double farFieldDistanceM(long double eirpW, long double densityWm2);
long double electricFieldVm(long double densityWm2);
long double magneticFieldAm(long double densityWm2);

} // namespace core
