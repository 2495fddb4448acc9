// Reference levels of an exposure standard and category at a frequency: the power-density limit
// and the E- and H-field levels.
//
// The ARPANSA tables are the general-public and occupational reference levels of the ARPANSA RF
// standard (RPS3), time-averaged and instantaneous (1 µs RMS); the CEU selection (the ICNIRP
// guidelines as adopted by the CEU) uses the same time-averaged tables. The FCC tables are the
// maximum permissible exposure limits of 47 CFR 1.1310, given there in mW/cm² and converted
// here to W/m² by a factor of 10. Where a row gives only E and H, the density is the smaller of
// E²/377 and 377·H²; where it gives only the density, the fields follow from it through the
// free-space impedance of 377 Ω.
//
// In: frequency (MHz), standard, category, instantaneous option. Out: density (W/m²), E (V/m
// rms), H (A/m rms); nothing where no row of the chosen table applies.

#include <cmath>
#include <optional>

#include "engine/calc/constants.h"
#include "engine/calculation.h"

namespace engine
{

namespace
{

    // A row that gives E and H: the density is the smaller of the two plane-wave equivalents,
    // E²/377 on a tie.
    ExposureLimit fromFields(long double e, long double h)
    {
        const long double fromE = e * e / FreeSpaceImpedance;
        const long double fromH = FreeSpaceImpedance * h * h;
        return { fromH < fromE ? fromH : fromE, e, h };
    }

    ExposureLimit levels(long double e, long double h, long double densityWm2)
    {
        return { densityWm2, e, h };
    }

    long double rootOf(long double f)
    {
        return powl(f, 0.5L);
    }

    // Every range is closed below and open above; the last row of each table has no upper end.
    // Below the first row (or for a NaN frequency) nothing applies.

    // A: ARPANSA/CEU, general public, time-averaged.
    std::optional<ExposureLimit> generalPublicAverage(long double f)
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
            return levels(27.4L, 0.0729L, 2.0L);
        if (f < 2000.0L)
            return levels(1.37L * rootOf(f), 0.00364L * rootOf(f), f / 200.0L);
        return levels(61.4L, 0.163L, 10.0L);
    }

    // B: ARPANSA/CEU, occupational (controlled), time-averaged.
    std::optional<ExposureLimit> controlledAverage(long double f)
    {
        if (!(f >= 0.1L))
            return std::nullopt;
        if (f < 1.0L)
            return fromFields(614.0L, 1.63L / f);
        if (f < 10.0L)
            return fromFields(614.0L / f, 1.63L / f);
        if (f < 400.0L)
            return levels(61.4L, 0.163L, 10.0L);
        if (f < 2000.0L)
            return levels(3.07L * rootOf(f), 0.00814L * rootOf(f), f / 40.0L);
        return levels(137.0L, 0.364L, 50.0L);
    }

    // C: ARPANSA, general public, instantaneous (1 µs RMS).
    std::optional<ExposureLimit> generalPublicInstantaneous(long double f)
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
            return levels(868.0L, 2.3L, 2000.0L);
        if (f < 2000.0L)
            return levels(43.4L * rootOf(f), 0.115L * rootOf(f), 5.0L * f);
        return levels(1941.0L, 5.15L, 10000.0L);
    }

    // D: ARPANSA, occupational (controlled), instantaneous (1 µs RMS).
    std::optional<ExposureLimit> controlledInstantaneous(long double f)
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
            return levels(1941.0L, 5.15L, 10000.0L);
        if (f < 2000.0L)
            return levels(97.0L * rootOf(f), 0.258L * rootOf(f), 25.0L * f);
        return levels(4340.0L, 11.5L, 50000.0L);
    }

    // E: FCC, general population / uncontrolled. Densities in mW/cm² × 10, except the
    // 30–300 MHz row, which is set to 2 W/m² directly.
    std::optional<ExposureLimit> fccGeneralPublic(long double f)
    {
        if (!(f >= 0.3L))
            return std::nullopt;
        if (f < 1.34L)
            return planeWaveFields(100.0L * 10.0L);
        if (f < 30.0L)
            return planeWaveFields((180.0L / powl(f, 2.0L)) * 10.0L);
        if (f < 300.0L)
            return planeWaveFields(2.0L);
        if (f < 1500.0L)
            return planeWaveFields((f / 1500.0L) * 10.0L);
        return planeWaveFields(1.0L * 10.0L);
    }

    // F: FCC, occupational / controlled. Densities in mW/cm² × 10.
    std::optional<ExposureLimit> fccControlled(long double f)
    {
        if (!(f >= 0.3L))
            return std::nullopt;
        if (f < 3.0L)
            return levels(614.0L, 1.63L, 100.0L * 10.0L);
        if (f < 30.0L)
            return levels(1842.0L / f, 4.89L / f, (900.0L / powl(f, 2.0L)) * 10.0L);
        if (f < 300.0L)
            return levels(61.4L, 0.163L, 1.0L * 10.0L);
        if (f < 1500.0L)
            return planeWaveFields((f / 300.0L) * 10.0L);
        return planeWaveFields(5.0L * 10.0L);
    }

} // namespace

// E = √(377·S); H = √(S[mW/cm²] / 37.7), the FCC table's own conversion.
ExposureLimit planeWaveFields(long double densityWm2)
{
    return { densityWm2, sqrtl(densityWm2 * FreeSpaceImpedance),
        sqrtl((densityWm2 / 10.0L) / 37.7L) };
}

std::optional<ExposureLimit> exposureLimit(const LimitQuery &q)
{
    const long double f = q.frequencyMHz;
    const StandardSelection &s = q.standard;
    const bool arpansaOrCeu = s.arpansa || s.ceu;
    const bool pub = q.generalPublic;
    const bool inst = q.instantaneous;

    // The tables in the order they are tried: with one standard chosen at most one of them can
    // apply; a station file that chooses several falls through to the next.
    std::optional<ExposureLimit> found;
    if (arpansaOrCeu && pub && !inst)
        found = generalPublicAverage(f);
    if (!found && s.arpansa && pub && inst)
        found = generalPublicInstantaneous(f);
    if (!found && s.arpansa && !pub && inst)
        found = controlledInstantaneous(f);
    if (!found && arpansaOrCeu && !pub && !inst)
        found = controlledAverage(f);
    if (!found && s.fcc && pub && !inst)
        found = fccGeneralPublic(f);
    if (!found && s.fcc && !pub && !inst)
        found = fccControlled(f);
    return found;
}

std::optional<ExposureLimit> exposureLimit(
    Standard standard, ExposureCategory category, long double frequencyMHz, bool instantaneous)
{
    return exposureLimit(LimitQuery { frequencyMHz, StandardSelection::of(standard),
        category == ExposureCategory::GeneralPublic, instantaneous });
}

} // namespace engine
