// The station at the frequency in use and over the bands of its range. Each row is worked out
// as the main window works out the station at that frequency: the limit of the standard and
// category there, and every figure from it, starting from the figures the station holds. The
// tri-band beam and the G5RV are made for given bands, and the window holds the frequency to the
// band of the variant in use; here each band takes the variant made for it, and a band with none
// has no figures.

#include "report/bandfigures.h"

#include "engine/standardchoice.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>

#include "engine/stationinput.h"
#include "report/standards.h"

namespace report
{

namespace
{

    using engine::LowGainType;
    using engine::StationInput;

    // "1.8", "14.2", "144", "10368".
    std::string bandKey(long double frequencyMHz)
    {
        char text[32];
        const bool whole = frequencyMHz == std::floor(frequencyMHz);
        std::snprintf(text, sizeof text, whole ? "%.0Lf" : "%.1Lf", frequencyMHz);
        return text;
    }

    // The family whose figures a run gives is the last branch that ran: parabolic, low-gain,
    // Yagi.
    BandCoverage coverageOf(const StationInput &in, bool hf)
    {
        if (in.family.yagi)
            return BandCoverage::InUseOnly;
        if (in.family.lowGain) {
            switch (in.lowGain.type) {
            case LowGainType::Dipole:
            case LowGainType::Vertical:
                return BandCoverage::EveryBand;
            case LowGainType::TriBand:
            case LowGainType::G5rv:
                return hf && engine::lowGainAntenna(in.lowGain).variant ? BandCoverage::OwnBands
                                                                        : BandCoverage::InUseOnly;
            case LowGainType::Variable:
                return BandCoverage::InUseOnly;
            }
        }
        return in.family.parabolic ? BandCoverage::EveryBand : BandCoverage::InUseOnly;
    }

    // The edge whose exclusion distance is the larger: as the report shows it, then as the
    // far-field formula gives it (where both show no restriction), for the general public,
    // then for occupational exposure; the lower edge when they tie.
    bool reachesFurther(const BandFigures &a, const BandFigures &b)
    {
        const auto order = [](const BandFigures &band) {
            const auto formula = [](const TierFigures &tier) {
                const long double d = tier.result.figures.exclusionDistanceM;
                return std::isfinite(d) ? d : 0.0L;
            };
            return std::array<long double, 4> { exclusionReachM(band.generalPublic.reading),
                formula(band.generalPublic), exclusionReachM(band.occupational.reading),
                formula(band.occupational) };
        };
        return order(a) > order(b);
    }

    // The variant of the station's tri-band beam or G5RV made for an HF band, if there is one.
    std::optional<int> variantFor(const engine::LowGainInput &antenna, int hfBandItem)
    {
        for (int index = 0;; ++index) {
            engine::LowGainInput probe = antenna;
            probe.triBandIndex = index;
            probe.g5rvIndex = index;
            const auto variant = engine::lowGainAntenna(probe).variant;
            if (!variant)
                return std::nullopt;
            if (variant->hfBandItem == hfBandItem)
                return index;
        }
    }

    // The window's standards: the limit of the standard and category at the frequency, and
    // every figure from it, as the main window works them out.
    TierFigures windowTier(StationInput in, const engine::StationFigures &previous,
        bool generalPublic, long double distanceM)
    {
        TierFigures tier;
        in.generalPublic = generalPublic;
        // The limit set by hand stands for both categories.
        tier.limit = in.standard.variable ? std::optional(in.limit)
                                          : engine::exposureLimit({ in.frequencyMHz, in.standard,
                                              generalPublic, in.instantaneous });
        if (tier.limit)
            in.limit = *tier.limit;
        tier.result = engine::calculateStation(in, previous);
        tier.reading = engine::exclusionReading(tier.result.figures, in.family.parabolic, false);
        tier.atDistance = engine::exposureAt(in, tier.result, distanceM);
        if (tier.limit)
            tier.comparedDensityWm2 = tier.limit->densityWm2;
        return tier;
    }

    // The mode's form factor and the share of the averaging period, as the checks take them.
    // The window keeps their product, the overall transmission factor, and one share of a
    // six-minute period; that share stands for every averaging period. (A transmit pattern of
    // minutes on and off joins here once the station keeps one.)
    struct Duty {
        long double formFactor = 1.0L;
        core::TransmitPattern pattern;
    };

    Duty dutyOf(const StationBands &bands, const StationInput &in)
    {
        const long double modeFormFactor = bands.modeFormFactor;
        const long double overall = in.overallTransmissionFactor;
        // A typed pattern gives each averaging period its own worst-case share, as the window
        // takes it; the overall factor holds the six-minute one.
        if (bands.transmitPattern && modeFormFactor > 0.0L)
            return { modeFormFactor, *bands.transmitPattern };
        if (modeFormFactor > 0.0L && overall >= 0.0L && overall <= modeFormFactor)
            return { modeFormFactor, core::TransmitPattern::share(overall / modeFormFactor) };
        return { overall, core::TransmitPattern::continuous() };
    }

    // The station at one frequency as the checks take it, from the figures of a run there:
    // the power at the feed (after the feed loss) as PEP, the antenna's gain, the ground
    // reflection, the dish's size or the Yagi array's far-field boundary.
    core::StationInput checkInput(
        const StationBands &bands, const StationInput &in, const engine::StationFigures &f)
    {
        const Duty duty = dutyOf(bands, in);
        core::StationInput c;
        c.frequencyMHz = in.frequencyMHz;
        c.peakEnvelopePowerW
            = f.power.noPower ? 0.0L : std::pow(10.0L, f.power.powerAtFeedDbw / 10.0L);
        c.gainDbi = f.antennaGainDbi;
        c.modeFormFactor = duty.formFactor;
        c.pattern = duty.pattern;
        c.groundReflectionFactor = in.groundReflection ? in.groundReflectionFactor : 1.0L;
        if (bands.dish)
            c.apertureM = in.dishDiameterCm / 100.0L;
        if (bands.dish || bands.yagi)
            c.farFieldBoundaryM = f.farFieldBoundaryM;
        return c;
    }

    core::Category categoryOf(bool generalPublic)
    {
        return generalPublic ? core::Category::GeneralPublic : core::Category::Occupational;
    }

    // The one check of a window's standard, with the window's own limit and distance: the
    // time-averaged check (its period from the standard), or ARPANSA's instantaneous one.
    core::StationChecks windowChecks(const StationBands &bands, const StationInput &in,
        const TierFigures &tier, bool generalPublic)
    {
        core::StationChecks r;
        if (!tier.limit) {
            r.status = core::StationStatus::OutOfRange;
            return r;
        }
        r.status = core::StationStatus::Ok;
        r.count = 1;
        core::CheckResult &c = r.checks[0];
        const core::StandardLimits limits
            = core::limitsAt(bands.standard, categoryOf(generalPublic), in.frequencyMHz);
        if (limits.count > 0)
            c.limit = limits.checks[0];
        else
            c.limit.averagingMinutes = 6.0L; // the stepped limit: the window's six minutes
        if (in.instantaneous || in.standard.variable || limits.count == 0) {
            c.limit.levels = {};
            c.limit.levels.eFieldVm = tier.limit->eFieldVm;
            c.limit.levels.hFieldAm = tier.limit->hFieldAm;
            c.limit.levels.densityWm2 = tier.limit->densityWm2;
        }
        c.limit.levels.bindingDensityWm2 = tier.limit->densityWm2;
        if (in.instantaneous) {
            c.limit.basis = core::PowerBasis::PeakEnvelope;
            c.limit.averagingMinutes = 0.0L;
        }
        const engine::StationFigures &f = tier.result.figures;
        c.distanceM = f.exclusionDistanceM;
        // Today's standards are worked out, as in the window, on the six-minute share.
        c.share = core::worstCaseShare(dutyOf(bands, in).pattern, 6.0L).share;
        r.exclusionDistanceM = c.distanceM;
        r.wavelengthM = f.wavelengthM;
        r.reactiveNearFieldM = f.wavelengthM / (2.0L * std::numbers::pi_v<long double>);
        c.notes.insideReactiveNearField = c.distanceM < r.reactiveNearFieldM;
        c.notes.estimateOnly = c.notes.insideReactiveNearField && in.frequencyMHz <= 30.0L;
        c.region = c.notes.insideReactiveNearField ? core::FieldRegion::ReactiveNearField
                                                   : core::FieldRegion::FarField;
        return r;
    }

    // One of today's editions. The calculation compares the station's average power (the
    // overall transmission factor) with one density; each check compares its own power (the
    // share of its averaging period, or the PEP) with its own level. Referred to the average
    // power, check i is met where the density is below S_i × overall / factor_i; the lowest of
    // these decides every figure at once (exclusion distance, a dish's zones, compliance at the
    // distance named), since every density of the station scales with its power.
    TierFigures checkedTier(const StationBands &bands, StationInput in,
        const engine::StationFigures &previous, bool generalPublic, long double distanceM)
    {
        TierFigures tier;
        const core::Category category = categoryOf(generalPublic);
        const core::StandardLimits limits
            = core::limitsAt(bands.standard, category, in.frequencyMHz);
        const Duty duty = dutyOf(bands, in);
        const long double overall = in.overallTransmissionFactor;
        std::optional<long double> compared;
        for (std::size_t i = 0; i < limits.count; ++i) {
            const core::CheckLimit &check = limits.checks[i];
            if (check.status != core::CheckStatus::Evaluated)
                continue;
            const long double factor = check.basis == core::PowerBasis::PeakEnvelope
                ? 1.0L
                : duty.formFactor
                    * core::worstCaseShare(duty.pattern, check.averagingMinutes).share;
            if (!(factor > 0.0L))
                continue;
            const long double density
                = check.levels.bindingDensityWm2 * (overall > 0.0L ? overall / factor : 1.0L);
            if (!compared || density < *compared)
                compared = density;
        }
        in.generalPublic = generalPublic;
        in.standard = engine::StandardSelection::of(engine::Standard::Variable);
        in.instantaneous = false;
        if (compared)
            in.limit = engine::planeWaveFields(*compared);
        tier.result = engine::calculateStation(in, previous);
        tier.reading = engine::exclusionReading(tier.result.figures, in.family.parabolic, false);
        tier.atDistance = engine::exposureAt(in, tier.result, distanceM);
        tier.checks = core::evaluateChecks(
            bands.standard, category, checkInput(bands, in, tier.result.figures));
        if (compared && tier.checks.status == core::StationStatus::Ok) {
            const core::ReferenceLevels &levels
                = tier.checks.checks[tier.checks.bindingIndex].limit.levels;
            const engine::ExposureLimit plane = engine::planeWaveFields(levels.bindingDensityWm2);
            tier.limit = engine::ExposureLimit { levels.bindingDensityWm2,
                levels.eFieldVm.value_or(plane.eFieldVm),
                levels.hFieldAm.value_or(plane.hFieldAm) };
            tier.comparedDensityWm2 = *compared;
        }
        return tier;
    }

    TierFigures tierFigures(const StationBands &bands, const StationInput &in,
        const engine::StationFigures &previous, bool generalPublic, long double distanceM)
    {
        if (!isWindowStandard(bands.standard))
            return checkedTier(bands, in, previous, generalPublic, distanceM);
        TierFigures tier = windowTier(in, previous, generalPublic, distanceM);
        tier.checks = windowChecks(bands, in, tier, generalPublic);
        return tier;
    }

    void workOut(const StationBands &bands, const StationInput &in,
        const engine::StationFigures &previous, long double distanceM, BandFigures &band)
    {
        band.frequencyMHz = in.frequencyMHz;
        band.generalPublic = tierFigures(bands, in, previous, true, distanceM);
        band.occupational = tierFigures(bands, in, previous, false, distanceM);
    }

    engine::Standard windowStandard(core::StandardId standard)
    {
        switch (standard) {
        case core::StandardId::Arpansa2002:
            return engine::Standard::Arpansa;
        case core::StandardId::Icnirp1998Ceu:
            return engine::Standard::Ceu;
        case core::StandardId::Fcc:
            return engine::Standard::Fcc;
        default:
            return engine::Standard::Variable;
        }
    }

} // namespace

long double exclusionReachM(const engine::ExclusionReading &r)
{
    using Kind = engine::ExclusionReading::Kind;
    if (r.twoStretchesShown || r.kind == Kind::Stretch)
        return std::isfinite(r.zone1OuterM) ? r.zone1OuterM : 0.0L;
    if (r.kind == Kind::Distance)
        return std::isfinite(r.distanceM) ? r.distanceM : 0.0L;
    return 0.0L;
}

long double averagePowerWithoutReflectionW(
    const engine::PowerChain &power, long double overallTransmissionFactor)
{
    if (power.noPower)
        return 0.0L;
    return std::pow(10.0L, power.powerAtFeedDbw / 10.0L) * overallTransmissionFactor;
}

engine::StationInput reportInput(const model::StationSettings &s)
{
    // The Yagi array's gain before its unit, as the window keeps it after a run: a stack row
    // outside the table keeps it.
    const long double yagiWorkingGainDb = s.YagiGainInDbd ? s.YagiArrayGainDbd : s.YagiArrayGainDbi;
    StationInput in = engine::stationInput(s, yagiWorkingGainDb);
    // The main page's figures: the circular-aperture page works out figures of its own.
    in.aperturePageShown = false;
    return in;
}

StationBands stationBands(const model::StationSettings &station, long double distanceM)
{
    return stationBands(station, stationStandard(station), distanceM);
}

StationBands stationBands(
    const model::StationSettings &station, core::StandardId standard, long double distanceM)
{
    StationBands out;
    out.standard = standard;
    out.input = reportInput(station);
    if (!isWindowStandard(standard)) {
        out.input.standard = {};
        out.input.instantaneous = false;
    }
    out.modeFormFactor = station.ModeFormFactor;
    if (station.TransmitMinutesOn > 0.0L)
        out.transmitPattern = engine::transmitPattern(station);
    const StationInput &base = out.input;
    out.dish = base.family.parabolic && !base.family.yagi && !base.family.lowGain;
    out.yagi = base.family.yagi;
    const engine::StationFigures previous = engine::stationFigures(station);

    // A station file with both range flags is shown in the VHF-SHF range.
    const bool hf = base.hfRange && !base.vhfRange;
    out.coverage = coverageOf(base, hf);

    const auto worked = [&](const StationInput &in, BandFigures &band) {
        workOut(out, in, previous, distanceM, band);
    };

    // The frequency in use, a band button's or a typed one, with the window's own figures.
    if (std::isfinite(base.frequencyMHz) && base.frequencyMHz > 0.0L) {
        BandFigures inUse;
        inUse.key = "inUse";
        inUse.inUse = true;
        inUse.typed = station.UserFrequencyEntered;
        worked(base, inUse);
        out.bands.push_back(std::move(inUse));
    }
    if (out.coverage == BandCoverage::InUseOnly)
        return out;

    const std::span<const long double> bands = hf
        ? std::span<const long double>(engine::HfBandsMHz)
        : std::span<const long double>(engine::VhfShfBandsMHz);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        BandFigures band;
        band.key = bandKey(bands[i]);
        band.allocation = bandAllocation(bands[i]);
        StationInput in = base;
        if (out.coverage == BandCoverage::OwnBands) {
            const std::optional<int> variant = variantFor(base.lowGain, static_cast<int>(i));
            band.antennaFits = variant.has_value();
            if (variant) {
                in.lowGain.triBandIndex = *variant;
                in.lowGain.g5rvIndex = *variant;
            }
        }
        if (!band.antennaFits || !band.allocation) {
            band.frequencyMHz = bands[i];
            out.bands.push_back(std::move(band));
            continue;
        }
        in.frequencyMHz = band.allocation->lowMHz;
        worked(in, band);
        BandFigures upper = band;
        in.frequencyMHz = band.allocation->highMHz;
        worked(in, upper);
        upper.upperEdge = true;
        out.bands.push_back(reachesFurther(upper, band) ? std::move(upper) : std::move(band));
    }
    return out;
}

BandFigures inUseUnder(const StationBands &bands, const model::StationSettings &station,
    core::StandardId standard, long double distanceM)
{
    if (standard == bands.standard && !bands.bands.empty() && bands.bands.front().inUse)
        return bands.bands.front();
    StationBands other;
    other.standard = standard;
    other.input = bands.input;
    other.modeFormFactor = bands.modeFormFactor;
    other.transmitPattern = bands.transmitPattern;
    other.dish = bands.dish;
    other.yagi = bands.yagi;
    if (isWindowStandard(standard)) {
        other.input.standard = engine::StandardSelection::of(windowStandard(standard));
        other.input.instantaneous
            = standard == core::StandardId::Arpansa2002 && station.InstantaneousSelected;
    } else {
        other.input.standard = {};
        other.input.instantaneous = false;
    }
    BandFigures band;
    band.key = "inUse";
    band.inUse = true;
    band.typed = station.UserFrequencyEntered;
    if (std::isfinite(other.input.frequencyMHz) && other.input.frequencyMHz > 0.0L)
        workOut(other, other.input, engine::stationFigures(station), distanceM, band);
    return band;
}

} // namespace report
