// The station at the frequency in use and over the bands of its range. Each row is worked out
// as the main window works out the station at that frequency: the limit of the standard and
// category there, and every figure from it, starting from the figures the station holds. The
// tri-band beam and the G5RV are made for given bands, and the window holds the frequency to the
// band of the variant in use; here each band takes the variant made for it, and a band with none
// has no figures.

#include "report/bandfigures.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <span>

#include "engine/stationinput.h"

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

    TierFigures tierFigures(StationInput in, const engine::StationFigures &previous,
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
        return tier;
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
    StationBands out;
    out.input = reportInput(station);
    const StationInput &base = out.input;
    out.dish = base.family.parabolic && !base.family.yagi && !base.family.lowGain;
    out.yagi = base.family.yagi;
    const engine::StationFigures previous = engine::stationFigures(station);

    // A station file with both range flags is shown in the VHF-SHF range.
    const bool hf = base.hfRange && !base.vhfRange;
    out.coverage = coverageOf(base, hf);

    const auto worked = [&](const StationInput &in, BandFigures &band) {
        band.frequencyMHz = in.frequencyMHz;
        band.generalPublic = tierFigures(in, previous, true, distanceM);
        band.occupational = tierFigures(in, previous, false, distanceM);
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

} // namespace report
