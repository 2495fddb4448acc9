// The distance at which each check of a standard is met for a station, which check binds, and
// the field region each distance falls in.
//
// Far field: S = EIRP / (4π r²), so a check is met from r = √(EIRP / (4π S)) with S its binding
// density; E = √(377 S), H = E / 377. EIRP = PEP × 10^(−loss/10) × 10^(G/10) × ground factor,
// and for the averaged checks × mode form factor × the worst-case share of the averaging
// period; the peak check takes the peak envelope power as it is.
//
// Field regions (the usual boundaries, as ICNIRP 2020 uses them): the reactive near field of an
// antenna small against the wavelength reaches λ/2π; of an aperture of largest dimension D,
// 0.62 √(D³/λ) (never less than λ/2π); an aperture's far field begins at 2D²/λ. What a region
// means for a check (ICNIRP 2020, notes to Tables 5 and 6): at 30 MHz and below E and H must both
// pass anywhere, and the far-field relation is only an estimate of them inside the reactive near
// field; above 30 MHz inside the reactive near field the S-based figure may not be used (E and H
// must be assessed), and where the table defines S only, the reference levels do not apply there.
//
// In: standard, category, station (MHz, W, dB, dBi, m). Out: distances in m, EIRP in W.

#include "core/exposurechecks.h"

#include <cmath>

namespace core
{

namespace
{

    constexpr long double Impedance = 377.0L;
    constexpr long double FourPi = 12.566370614359172954L;
    constexpr long double TwoPi = 6.283185307179586477L;
    constexpr long double SpeedOfLightMMHz = 299.792458L; // c in m·MHz

    bool finite(long double x)
    {
        return std::isfinite(x);
    }

    bool validStation(const StationInput &s)
    {
        return finite(s.peakEnvelopePowerW) && finite(s.feedLossDb) && finite(s.gainDbi)
            && finite(s.modeFormFactor) && s.modeFormFactor >= 0.0L
            && finite(s.groundReflectionFactor) && s.groundReflectionFactor >= 0.0L
            && finite(s.apertureM) && s.apertureM >= 0.0L && finite(s.farFieldBoundaryM)
            && s.farFieldBoundaryM >= 0.0L;
    }

    StationStatus fromLimits(LimitsStatus status)
    {
        switch (status) {
        case LimitsStatus::Ok:
            return StationStatus::Ok;
        case LimitsStatus::NoTable:
            return StationStatus::NoTable;
        case LimitsStatus::OutOfRange:
            return StationStatus::OutOfRange;
        }
        return StationStatus::OutOfRange;
    }

    void setRegions(StationChecks &r, const StationInput &s)
    {
        r.wavelengthM = SpeedOfLightMMHz / s.frequencyMHz;
        const long double smallAntenna = r.wavelengthM / TwoPi;
        r.reactiveNearFieldM = smallAntenna;
        r.farFieldStartM = smallAntenna;
        const bool aperture = s.apertureM > r.wavelengthM;
        if (aperture) {
            const long double d = s.apertureM;
            const long double reactive = 0.62L * sqrtl(d * d * d / r.wavelengthM);
            if (reactive > r.reactiveNearFieldM)
                r.reactiveNearFieldM = reactive;
            r.farFieldStartM = 2.0L * d * d / r.wavelengthM;
        }
        if (s.farFieldBoundaryM > 0.0L)
            r.farFieldStartM = s.farFieldBoundaryM;
        if (r.farFieldStartM < r.reactiveNearFieldM)
            r.farFieldStartM = r.reactiveNearFieldM;
    }

    void classify(CheckResult &c, const StationChecks &r, StandardId standard, long double f)
    {
        if (c.distanceM < r.reactiveNearFieldM)
            c.region = FieldRegion::ReactiveNearField;
        else if (c.distanceM < r.farFieldStartM)
            c.region = FieldRegion::RadiatingNearField;
        else
            c.region = FieldRegion::FarField;

        const bool reactive = c.region == FieldRegion::ReactiveNearField;
        c.notes.insideReactiveNearField = reactive;
        c.notes.estimateOnly = reactive && f <= 30.0L;
        if (reactive && f > 30.0L && isIcnirp2020Based(standard)) {
            const ReferenceLevels &l = c.limit.levels;
            if (l.eFieldVm && l.hFieldAm)
                c.notes.eAndHMustBeAssessed = true;
            else
                c.notes.referenceLevelsDoNotApply = true;
        }
    }

} // namespace

long double farFieldDistanceM(long double eirpW, long double densityWm2)
{
    return sqrtl(eirpW / (FourPi * densityWm2));
}

long double electricFieldVm(long double densityWm2)
{
    return sqrtl(Impedance * densityWm2);
}

long double magneticFieldAm(long double densityWm2)
{
    return electricFieldVm(densityWm2) / Impedance;
}

StationChecks evaluateChecks(StandardId standard, Category category, const StationInput &station)
{
    StationChecks r;
    const StandardLimits limits = limitsAt(standard, category, station.frequencyMHz);
    r.status = fromLimits(limits.status);
    if (r.status != StationStatus::Ok)
        return r;
    if (!validStation(station)) {
        r.status = StationStatus::InvalidInput;
        return r;
    }
    setRegions(r, station);

    const long double power = station.peakEnvelopePowerW > 0.0L ? station.peakEnvelopePowerW : 0.0L;
    const long double peakEirp = power * powl(10.0L, (station.gainDbi - station.feedLossDb) / 10.0L)
        * station.groundReflectionFactor;

    r.count = limits.count;
    for (std::size_t i = 0; i < limits.count; ++i) {
        CheckResult &c = r.checks[i];
        c.limit = limits.checks[i];
        if (c.limit.status != CheckStatus::Evaluated)
            continue;
        if (c.limit.basis == PowerBasis::PeakEnvelope) {
            c.share = 1.0L;
            c.eirpW = peakEirp;
        } else {
            const WindowShare share = worstCaseShare(station.pattern, c.limit.averagingMinutes);
            r.patternStatus = share.status;
            c.share = share.share;
            c.eirpW = peakEirp * station.modeFormFactor * c.share;
        }
        c.distanceM = farFieldDistanceM(c.eirpW, c.limit.levels.bindingDensityWm2);
        classify(c, r, standard, station.frequencyMHz);
    }

    bool found = false;
    for (std::size_t i = 0; i < r.count; ++i) {
        const CheckResult &c = r.checks[i];
        if (c.limit.status != CheckStatus::Evaluated)
            continue;
        if (!found || c.distanceM > r.exclusionDistanceM) {
            found = true;
            r.bindingIndex = i;
            r.exclusionDistanceM = c.distanceM;
        }
    }
    return r;
}

} // namespace core
