// Reference levels of every standard and edition, by check, category and frequency.
//
// ICNIRP 2020 (Health Physics 118(5):483–524, 2020), also ARPANSA RPS S-1 (2021), which adopts
// the same reference levels:
//  - Table 5, whole body, averaged over 30 minutes. Rows 0.1–30 MHz, >30–400 MHz,
//    >400–2000 MHz, >2–300 GHz (each range open below, closed above, as the table writes
//    ">30–400").
//  - Table 6, local (peak spatial), averaged over 6 minutes. Rows 0.1–30 MHz, >30–400 MHz,
//    >400–2000 MHz, >2–6 GHz, >6–<300 GHz, 300 GHz.
//  - 100 kHz–10 MHz: the peak reference levels for nerve stimulation that ICNIRP 2020 carries
//    over from ICNIRP 2010 (Health Physics 99(6):818–836, Table 3 and Table 4, row
//    "3 kHz–10 MHz": 83 V/m and 27 µT public, 170 V/m and 100 µT occupational; H = B/µ0 gives
//    21 A/m and 80 A/m), compared with the field of the peak envelope power.
//  - Table 7, brief exposure above 400 MHz: listed, not evaluated (the formula of the incident
//    energy density was not confirmed against the published text).
//  Below 30 MHz the tables give E and H only; both must pass, near or far (Table 5 and 6 notes).
//
// Health Canada Safety Code 6 (2015), Table 5 (uncontrolled environments) and Table 6
// (controlled environments); reference period 6 minutes below 15 GHz, 616000/f^1.2 minutes
// (f in MHz) from 15 GHz.
//
// RPS 3 (2002), ICNIRP 1998 (EU 1999/519/EC) and FCC 47 CFR 1.1310: the time-averaged levels
// of engine::exposureLimit(), exactly as the window uses them; averaging 6 minutes (RPS 3;
// ICNIRP 1998 below 10 GHz, 68/f^1.05 minutes above with f in GHz; FCC occupational) or
// 30 minutes (FCC general population).
//
// In: frequency (MHz). Out: E (V/m rms), H (A/m rms), S (W/m²), averaging (minutes).

#include "core/exposurechecks.h"

#include <cmath>

#include "engine/calculation.h"

namespace core
{

namespace
{

    constexpr long double Impedance = 377.0L;

    // A row with E and H only: both must pass; the binding density is the lower plane-wave
    // equivalent, E²/377 on a tie.
    ReferenceLevels fieldsOnly(long double e, long double h)
    {
        ReferenceLevels r;
        r.eFieldVm = e;
        r.hFieldAm = h;
        r.bothFieldsMustPass = true;
        const long double fromE = e * e / Impedance;
        const long double fromH = Impedance * h * h;
        r.bindingDensityWm2 = fromH < fromE ? fromH : fromE;
        r.binding = fromH < fromE ? Quantity::MagneticField : Quantity::ElectricField;
        return r;
    }

    // A row with S (and E and H): in the far field any one of them shows compliance; S binds.
    ReferenceLevels withDensity(long double e, long double h, long double s)
    {
        ReferenceLevels r;
        r.eFieldVm = e;
        r.hFieldAm = h;
        r.densityWm2 = s;
        r.bindingDensityWm2 = s;
        return r;
    }

    ReferenceLevels densityOnly(long double s)
    {
        ReferenceLevels r;
        r.densityWm2 = s;
        r.bindingDensityWm2 = s;
        return r;
    }

    long double pw(long double f, long double exponent)
    {
        return powl(f, exponent);
    }

    // ICNIRP 2020 Table 5, whole body, 30 minutes. The caller keeps f within 0.1–300000 MHz.
    ReferenceLevels icnirp2020WholeBody(bool occupational, long double f)
    {
        if (occupational) {
            if (f <= 30.0L) // row 0.1–30 MHz: 660/fM^0.7, 4.9/fM, S NA
                return fieldsOnly(660.0L / pw(f, 0.7L), 4.9L / f);
            if (f <= 400.0L) // row >30–400 MHz: 61, 0.16, 10
                return withDensity(61.0L, 0.16L, 10.0L);
            if (f <= 2000.0L) // row >400–2000 MHz: 3 fM^0.5, 0.008 fM^0.5, fM/40
                return withDensity(3.0L * sqrtl(f), 0.008L * sqrtl(f), f / 40.0L);
            return densityOnly(50.0L); // row >2–300 GHz: E, H NA, S 50
        }
        if (f <= 30.0L) // row 0.1–30 MHz: 300/fM^0.7, 2.2/fM, S NA
            return fieldsOnly(300.0L / pw(f, 0.7L), 2.2L / f);
        if (f <= 400.0L) // row >30–400 MHz: 27.7, 0.073, 2
            return withDensity(27.7L, 0.073L, 2.0L);
        if (f <= 2000.0L) // row >400–2000 MHz: 1.375 fM^0.5, 0.0037 fM^0.5, fM/200
            return withDensity(1.375L * sqrtl(f), 0.0037L * sqrtl(f), f / 200.0L);
        return densityOnly(10.0L); // row >2–300 GHz: S 10
    }

    // ICNIRP 2020 Table 6, local, 6 minutes. fG = f / 1000.
    ReferenceLevels icnirp2020Local(bool occupational, long double f)
    {
        const long double fG = f / 1000.0L;
        if (occupational) {
            if (f <= 30.0L) // row 0.1–30 MHz: 1504/fM^0.7, 10.8/fM, S NA
                return fieldsOnly(1504.0L / pw(f, 0.7L), 10.8L / f);
            if (f <= 400.0L) // row >30–400 MHz: 139, 0.36, 50
                return withDensity(139.0L, 0.36L, 50.0L);
            if (f <= 2000.0L) // row >400–2000 MHz: 10.58 fM^0.43, 0.0274 fM^0.43, 0.29 fM^0.86
                return withDensity(
                    10.58L * pw(f, 0.43L), 0.0274L * pw(f, 0.43L), 0.29L * pw(f, 0.86L));
            if (f <= 6000.0L) // row >2–6 GHz: S 200
                return densityOnly(200.0L);
            if (f < 300000.0L) // row >6–<300 GHz: 275/fG^0.177
                return densityOnly(275.0L / pw(fG, 0.177L));
            return densityOnly(100.0L); // row 300 GHz: 100
        }
        if (f <= 30.0L) // row 0.1–30 MHz: 671/fM^0.7, 4.9/fM, S NA
            return fieldsOnly(671.0L / pw(f, 0.7L), 4.9L / f);
        if (f <= 400.0L) // row >30–400 MHz: 62, 0.163, 10
            return withDensity(62.0L, 0.163L, 10.0L);
        if (f <= 2000.0L) // row >400–2000 MHz: 4.72 fM^0.43, 0.0123 fM^0.43, 0.058 fM^0.86
            return withDensity(4.72L * pw(f, 0.43L), 0.0123L * pw(f, 0.43L), 0.058L * pw(f, 0.86L));
        if (f <= 6000.0L) // row >2–6 GHz: S 40
            return densityOnly(40.0L);
        if (f < 300000.0L) // row >6–<300 GHz: 55/fG^0.177
            return densityOnly(55.0L / pw(fG, 0.177L));
        return densityOnly(20.0L); // row 300 GHz: 20
    }

    // ICNIRP 2010 Table 3 (occupational) and Table 4 (general public), row 3 kHz–10 MHz, as
    // ICNIRP 2020 applies it from 100 kHz to 10 MHz; not averaged, both E and H.
    ReferenceLevels nerveStimulationPeak(bool occupational)
    {
        return occupational ? fieldsOnly(170.0L, 80.0L) : fieldsOnly(83.0L, 21.0L);
    }

    // Safety Code 6 (2015), Table 5 (uncontrolled) and Table 6 (controlled). Ranges closed below,
    // open above; the last closed at 300 GHz. Below 10 MHz the tables give E and H only.
    ReferenceLevels safetyCode6(bool controlled, long double f)
    {
        if (controlled) {
            if (f < 10.0L) // row 0.1–10 MHz: 193/f^0.5, 1.6/f
                return fieldsOnly(193.0L / sqrtl(f), 1.6L / f);
            if (f < 20.0L) // row 10–20 MHz: 61.4, 0.163, 10
                return withDensity(61.4L, 0.163L, 10.0L);
            if (f < 48.0L) // row 20–48 MHz: 129.8/f^0.25, 0.3444/f^0.25, 44.72/f^0.5
                return withDensity(
                    129.8L / pw(f, 0.25L), 0.3444L / pw(f, 0.25L), 44.72L / sqrtl(f));
            if (f < 100.0L) // row 48–100 MHz: 49.33, 0.1309, 6.455
                return withDensity(49.33L, 0.1309L, 6.455L);
            if (f < 6000.0L) // row 100–6000 MHz: 15.60 f^0.25, 0.04138 f^0.25, 0.6455 f^0.5
                return withDensity(
                    15.60L * pw(f, 0.25L), 0.04138L * pw(f, 0.25L), 0.6455L * sqrtl(f));
            if (f < 150000.0L) // rows 6000–15000 and 15000–150000 MHz: 137, 0.364, 50
                return withDensity(137.0L, 0.364L, 50.0L);
            // row 150000–300000 MHz: 0.354 f^0.5, 9.40e-4 f^0.5, 3.33e-4 f
            return withDensity(0.354L * sqrtl(f), 9.40e-4L * sqrtl(f), 3.33e-4L * f);
        }
        if (f < 10.0L) // row 0.1–10 MHz: 87/f^0.5, 0.73/f
            return fieldsOnly(87.0L / sqrtl(f), 0.73L / f);
        if (f < 20.0L) // row 10–20 MHz: 27.46, 0.0728, 2
            return withDensity(27.46L, 0.0728L, 2.0L);
        if (f < 48.0L) // row 20–48 MHz: 58.07/f^0.25, 0.1540/f^0.25, 8.944/f^0.5
            return withDensity(58.07L / pw(f, 0.25L), 0.1540L / pw(f, 0.25L), 8.944L / sqrtl(f));
        if (f < 300.0L) // row 48–300 MHz: 22.06, 0.05852, 1.291
            return withDensity(22.06L, 0.05852L, 1.291L);
        if (f < 6000.0L) // row 300–6000 MHz: 3.142 f^0.3417, 0.008335 f^0.3417, 0.02619 f^0.6834
            return withDensity(
                3.142L * pw(f, 0.3417L), 0.008335L * pw(f, 0.3417L), 0.02619L * pw(f, 0.6834L));
        if (f < 150000.0L) // rows 6000–15000 and 15000–150000 MHz: 61.4, 0.163, 10
            return withDensity(61.4L, 0.163L, 10.0L);
        // row 150000–300000 MHz: 0.158 f^0.5, 4.21e-4 f^0.5, 6.67e-5 f
        return withDensity(0.158L * sqrtl(f), 4.21e-4L * sqrtl(f), 6.67e-5L * f);
    }

    // Safety Code 6, Tables 5 and 6, reference period: 6 minutes below 15 GHz, 616000/f^1.2 above.
    long double safetyCode6AveragingMinutes(long double f)
    {
        return f < 15000.0L ? 6.0L : 616000.0L / pw(f, 1.2L);
    }

    CheckLimit check(CheckKind kind, PowerBasis basis, long double minutes, ReferenceLevels levels)
    {
        CheckLimit c;
        c.kind = kind;
        c.basis = basis;
        c.averagingMinutes = minutes;
        c.levels = levels;
        return c;
    }

    void add(StandardLimits &limits, const CheckLimit &c)
    {
        limits.checks[limits.count++] = c;
    }

    // ICNIRP 2020 and Safety Code 6 both cover 100 kHz to 300 GHz.
    StandardLimits openedAt(long double f)
    {
        StandardLimits limits;
        if (f >= 0.1L && f <= 300000.0L)
            limits.status = LimitsStatus::Ok;
        return limits;
    }

    StandardLimits icnirp2020(bool occupational, long double f)
    {
        StandardLimits limits = openedAt(f);
        if (limits.status != LimitsStatus::Ok)
            return limits;
        add(limits,
            check(CheckKind::WholeBody, PowerBasis::Averaged, 30.0L,
                icnirp2020WholeBody(occupational, f)));
        add(limits,
            check(CheckKind::Local, PowerBasis::Averaged, 6.0L, icnirp2020Local(occupational, f)));
        if (f <= 10.0L)
            add(limits,
                check(CheckKind::Peak, PowerBasis::PeakEnvelope, 0.0L,
                    nerveStimulationPeak(occupational)));
        if (f > 400.0L) {
            CheckLimit brief = check(CheckKind::BriefExposure, PowerBasis::Averaged, 6.0L, {});
            brief.status = CheckStatus::NotEvaluated;
            brief.reason = NotEvaluatedReason::FormulaUnconfirmed;
            add(limits, brief);
        }
        return limits;
    }

    StandardLimits safetyCode6Limits(bool controlled, long double f)
    {
        StandardLimits limits = openedAt(f);
        if (limits.status != LimitsStatus::Ok)
            return limits;
        add(limits,
            check(CheckKind::Averaged, PowerBasis::Averaged, safetyCode6AveragingMinutes(f),
                safetyCode6(controlled, f)));
        return limits;
    }

    // The levels the window uses today, wrapped as one averaged check. Below 10 MHz the ARPANSA and
    // ICNIRP 1998 tables give E and H only (the density is the lower plane-wave equivalent); every
    // other row, and every FCC row, gives S.
    StandardLimits legacy(
        engine::Standard standard, bool occupational, long double f, long double averagingMinutes)
    {
        StandardLimits limits;
        const auto level = engine::exposureLimit(standard,
            occupational ? engine::ExposureCategory::Controlled
                         : engine::ExposureCategory::GeneralPublic,
            f);
        if (!level)
            return limits;
        ReferenceLevels r;
        if (standard != engine::Standard::Fcc && f < 10.0L) {
            r = fieldsOnly(level->eFieldVm, level->hFieldAm);
        } else {
            r = withDensity(level->eFieldVm, level->hFieldAm, level->densityWm2);
        }
        // Whatever the row, the window's own density is the one compared.
        r.bindingDensityWm2 = level->densityWm2;
        limits.status = LimitsStatus::Ok;
        add(limits, check(CheckKind::Averaged, PowerBasis::Averaged, averagingMinutes, r));
        return limits;
    }

    // ICNIRP 1998 (Table 6 and 7 notes): 6 minutes below 10 GHz, 68/fG^1.05 minutes above.
    long double icnirp1998AveragingMinutes(long double f)
    {
        return f < 10000.0L ? 6.0L : 68.0L / pw(f / 1000.0L, 1.05L);
    }

} // namespace

StandardLimits limitsAt(StandardId standard, Category category, long double frequencyMHz)
{
    const bool occupational = category == Category::Occupational;
    const long double f = frequencyMHz;
    switch (standard) {
    case StandardId::Icnirp2020:
    case StandardId::ArpansaRpsS1:
        return icnirp2020(occupational, f);
    case StandardId::SafetyCode6:
        return safetyCode6Limits(occupational, f);
    case StandardId::Arpansa2002:
        return legacy(engine::Standard::Arpansa, occupational, f, 6.0L);
    case StandardId::Icnirp1998Ceu:
        return legacy(engine::Standard::Ceu, occupational, f, icnirp1998AveragingMinutes(f));
    case StandardId::Fcc:
        return legacy(engine::Standard::Fcc, occupational, f, occupational ? 6.0L : 30.0L);
    case StandardId::Variable: {
        StandardLimits limits;
        limits.status = LimitsStatus::NoTable;
        return limits;
    }
    }
    return {};
}

} // namespace core
