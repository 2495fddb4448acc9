// Reference levels of the selected exposure standard and category at the
// operating frequency: the power-density limit and the E- and H-field levels.
//
// The ARPANSA tables are the general-public and occupational reference levels
// of the ARPANSA RF standard (RPS3), time-averaged and instantaneous (1 µs
// RMS); the CEU selection (the ICNIRP guidelines as adopted by the CEU) uses
// the same time-averaged tables. The FCC tables are the maximum permissible
// exposure limits of 47 CFR 1.1310, given there in mW/cm² and converted here
// to W/m² by a factor of 10. Where a row gives only E and H, the density is
// the smaller of E²/377 and 377·H²; where it gives only the density, the
// fields follow from it through the free-space impedance of 377 Ω.
//
// In: FrequencyMHz (MHz), the standard, category and instantaneous flags.
// Out: RadiationLimitWm2 (W/m²), LimitEFieldVm (V/m rms), LimitHFieldAm
// (A/m rms); Label60 and Label61 show E and H. A frequency outside every
// row of the chosen table (or a flag combination without a table) keeps the
// three levels as they were.

#include "engine/engine.h"

#include <cmath>
#include <optional>

#include "engine/engineconstants.h"

namespace engine {

namespace {

struct ReferenceLevels {
    long double eFieldVm;
    long double hFieldAm;
    long double densityWm2;
};

// A row that gives E and H: the density is the smaller of the two plane-wave
// equivalents, E²/377 on a tie.
ReferenceLevels fromFields(long double e, long double h)
{
    const long double fromE = e * e / FreeSpaceImpedance;
    const long double fromH = FreeSpaceImpedance * h * h;
    return {e, h, fromH < fromE ? fromH : fromE};
}

// An FCC row that gives the density only (W/m²): E = √(377·S), H = √(S[mW/cm²]/37.7).
ReferenceLevels fromDensity(long double densityWm2)
{
    return {sqrtl(densityWm2 * FreeSpaceImpedance), sqrtl((densityWm2 / 10.0L) / 37.7L),
            densityWm2};
}

long double rootOf(long double f)
{
    return powl(f, 0.5L);
}

// Every range is closed below and open above; the last row of each table has
// no upper end. Below the first row (or for a NaN frequency) nothing applies.

// A: ARPANSA/CEU, general public, time-averaged.
std::optional<ReferenceLevels> generalPublicAverage(long double f)
{
    if (!(f >= 0.1L))
        return std::nullopt;
    if (f < 0.15L)
        return fromFields(86.8L, 4.86L);
    if (f < 1.0L)
        return fromFields(86.8L, 0.729L / f);
    if (f < 10.0L)
        return fromFields(86.8L / rootOf(f), 0.729L / f);
    if (f < 400.0L)
        return ReferenceLevels{27.4L, 0.0729L, 2.0L};
    if (f < 2000.0L)
        return ReferenceLevels{1.37L * rootOf(f), 0.00364L * rootOf(f), f / 200.0L};
    return ReferenceLevels{61.4L, 0.163L, 10.0L};
}

// B: ARPANSA/CEU, occupational (controlled), time-averaged.
std::optional<ReferenceLevels> controlledAverage(long double f)
{
    if (!(f >= 0.1L))
        return std::nullopt;
    if (f < 1.0L)
        return fromFields(614.0L, 1.63L / f);
    if (f < 10.0L)
        return fromFields(614.0L / f, 1.63L / f);
    if (f < 400.0L)
        return ReferenceLevels{61.4L, 0.163L, 10.0L};
    if (f < 2000.0L)
        return ReferenceLevels{3.07L * rootOf(f), 0.00814L * rootOf(f), f / 40.0L};
    return ReferenceLevels{137.0L, 0.364L, 50.0L};
}

// C: ARPANSA, general public, instantaneous (1 µs RMS).
std::optional<ReferenceLevels> generalPublicInstantaneous(long double f)
{
    if (!(f >= 0.003L))
        return std::nullopt;
    if (f < 0.1L)
        return fromFields(86.8L, 4.86L);
    if (f < 0.15L)
        return fromFields(488.0L * powl(f, 0.75L), 4.86L);
    if (f < 1.0L)
        return fromFields(488.0L * powl(f, 0.75L), 3.47L / powl(f, 0.178L));
    if (f < 10.0L)
        return fromFields(488.0L * powl(f, 0.25L), 3.47L / powl(f, 0.178L));
    if (f < 400.0L)
        return ReferenceLevels{868.0L, 2.3L, 2000.0L};
    if (f < 2000.0L)
        return ReferenceLevels{43.4L * rootOf(f), 0.115L * rootOf(f), 5.0L * f};
    return ReferenceLevels{1941.0L, 5.15L, 10000.0L};
}

// D: ARPANSA, occupational (controlled), instantaneous (1 µs RMS).
std::optional<ReferenceLevels> controlledInstantaneous(long double f)
{
    if (!(f >= 0.003L))
        return std::nullopt;
    if (f < 0.065L)
        return fromFields(614.0L, 25.0L);
    if (f < 0.1L)
        return fromFields(614.0L, 1.63L / f);
    if (f < 1.0L)
        return fromFields(3452.0L * powl(f, 0.75L), 9.16L / powl(f, 0.25L));
    if (f < 10.0L)
        return fromFields(3452.0L / powl(f, 0.25L), 9.16L / powl(f, 0.25L));
    if (f < 400.0L)
        return ReferenceLevels{1941.0L, 5.15L, 10000.0L};
    if (f < 2000.0L)
        return ReferenceLevels{97.0L * rootOf(f), 0.258L * rootOf(f), 25.0L * f};
    return ReferenceLevels{4340.0L, 11.5L, 50000.0L};
}

// E: FCC, general population / uncontrolled. Densities in mW/cm² × 10, except
// the 30–300 MHz row, which is set to 2 W/m² directly.
std::optional<ReferenceLevels> fccGeneralPublic(long double f)
{
    if (!(f >= 0.3L))
        return std::nullopt;
    if (f < 1.34L)
        return fromDensity(100.0L * 10.0L);
    if (f < 30.0L)
        return fromDensity((180.0L / powl(f, 2.0L)) * 10.0L);
    if (f < 300.0L)
        return fromDensity(2.0L);
    if (f < 1500.0L)
        return fromDensity((f / 1500.0L) * 10.0L);
    return fromDensity(1.0L * 10.0L);
}

// F: FCC, occupational / controlled. Densities in mW/cm² × 10.
std::optional<ReferenceLevels> fccControlled(long double f)
{
    if (!(f >= 0.3L))
        return std::nullopt;
    if (f < 3.0L)
        return ReferenceLevels{614.0L, 1.63L, 100.0L * 10.0L};
    if (f < 30.0L)
        return ReferenceLevels{1842.0L / f, 4.89L / f, (900.0L / powl(f, 2.0L)) * 10.0L};
    if (f < 300.0L)
        return ReferenceLevels{61.4L, 0.163L, 1.0L * 10.0L};
    if (f < 1500.0L)
        return fromDensity((f / 300.0L) * 10.0L);
    return fromDensity(5.0L * 10.0L);
}

} // namespace

void Engine::UpdateRadiationLimits()
{
    auto &s = m_settings;
    auto &w = m_window;

    const long double f = s.FrequencyMHz;
    const bool arpansaOrCeu = s.StandardArpansa || s.StandardCeu;
    const bool pub = s.IsGeneralPublic;
    const bool inst = s.InstantaneousSelected;

    // The tables in the order they are tried; the flag conditions exclude one
    // another, so at most one of them can apply.
    std::optional<ReferenceLevels> levels;
    if (arpansaOrCeu && pub && !inst)
        levels = generalPublicAverage(f);
    if (!levels && s.StandardArpansa && pub && inst)
        levels = generalPublicInstantaneous(f);
    if (!levels && s.StandardArpansa && !pub && inst)
        levels = controlledInstantaneous(f);
    if (!levels && arpansaOrCeu && !pub && !inst)
        levels = controlledAverage(f);
    if (!levels && s.StandardFcc && pub && !inst)
        levels = fccGeneralPublic(f);
    if (!levels && s.StandardFcc && !pub && !inst)
        levels = fccControlled(f);

    if (levels) {
        s.LimitEFieldVm = levels->eFieldVm;
        s.LimitHFieldAm = levels->hFieldAm;
        s.RadiationLimitWm2 = levels->densityWm2;
    }

    w.setCaption(Control::Label60, "E= " + fixed(s.LimitEFieldVm, 4, 2) + " V/m");
    w.setCaption(Control::Label61, "H= " + fixed(s.LimitHFieldAm, 4, 4) + " A/m");
}

} // namespace engine
