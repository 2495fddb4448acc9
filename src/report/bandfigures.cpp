// The station over the bands of its range. Each band is worked out as the main window works it
// out when the band is clicked: the limit of the standard and category at the band, and every
// figure from it, starting from the figures the station holds. The tri-band beam and the G5RV
// are made for given bands, and the window holds the frequency to the band of the variant in
// use; here each band takes the variant made for it, and a band with none has no figures.

#include "report/bandfigures.h"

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

    bool heldToBand(const StationInput &in)
    {
        return in.family.lowGain
            && (in.lowGain.type == LowGainType::TriBand || in.lowGain.type == LowGainType::G5rv);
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
        tier.inMetres = engine::exclusionReading(tier.result.figures, in.family.parabolic, false);
        tier.inFeet = engine::exclusionReading(tier.result.figures, in.family.parabolic, true);
        tier.atDistance = engine::exposureAt(in, tier.result, distanceM);
        return tier;
    }

} // namespace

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
    const engine::StationFigures previous = engine::stationFigures(station);

    // A station file with both range flags is shown in the VHF-SHF range.
    const bool hf = base.hfRange && !base.vhfRange;
    const std::span<const long double> bands = hf
        ? std::span<const long double>(engine::HfBandsMHz)
        : std::span<const long double>(engine::VhfShfBandsMHz);
    const bool held
        = hf && heldToBand(base) && engine::lowGainAntenna(base.lowGain).variant.has_value();

    const auto add = [&](std::string key, long double frequencyMHz, bool typed, int hfBandItem) {
        BandFigures band;
        band.key = std::move(key);
        band.frequencyMHz = frequencyMHz;
        band.typed = typed;
        StationInput in = base;
        in.frequencyMHz = frequencyMHz;
        if (held && !typed) {
            const std::optional<int> variant = variantFor(base.lowGain, hfBandItem);
            band.antennaFits = variant.has_value();
            if (variant) {
                in.lowGain.triBandIndex = *variant;
                in.lowGain.g5rvIndex = *variant;
            }
        }
        if (band.antennaFits) {
            band.generalPublic = tierFigures(in, previous, true, distanceM);
            band.occupational = tierFigures(in, previous, false, distanceM);
        }
        out.bands.push_back(std::move(band));
    };

    bool ownFrequencyListed = false;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        add(bandKey(bands[i]), bands[i], false, static_cast<int>(i));
        ownFrequencyListed = ownFrequencyListed || bands[i] == base.frequencyMHz;
    }
    if (!ownFrequencyListed && std::isfinite(base.frequencyMHz) && base.frequencyMHz > 0.0L)
        add("typed", base.frequencyMHz, true, -1);
    return out;
}

} // namespace report
