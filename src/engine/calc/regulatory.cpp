// The decisions behind the regulatory notes.
//
// FCC: the amateur-station power thresholds for routine evaluation (FCC OET Bulletin 65,
// Supplement B, Table 1), looked up by the exact band frequency the band buttons set; a typed
// frequency has none, even close to a band.
// ACMA: the Level 2 rules of the amateur licence conditions: compliance is needed when the
// average EIRP reaches 3200 W, and for an antenna below 10 m that either carries 100 W or more
// or can be reached by the public.
//
// Units in: frequency in MHz, average power at the feed in W, gain in dBi, height in m.

#include <array>

#include "engine/calculation.h"

namespace engine
{

namespace
{

    // Thresholds in W, band by band as HfBandsMHz and VhfShfBandsMHz list them.
    constexpr std::array<int, HfBandsMHz.size()> HfFccThresholdsW
        = { 500, 500, 500, 425, 225, 125, 100, 75, 50 };
    constexpr std::array<int, VhfShfBandsMHz.size()> VhfShfFccThresholdsW
        = { 50, 50, 50, 70, 150, 200, 250, 250, 250, 250, 250, 250 };

    constexpr long double AcmaPowerW = 100.0L;
    constexpr long double AcmaEirpW = 3200.0L;
    constexpr long double AcmaHeightM = 10.0L;

    template <std::size_t N>
    void lookUpThreshold(const std::array<long double, N> &bands,
        const std::array<int, N> &thresholds, long double frequencyMHz, FccEvaluation &evaluation)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (frequencyMHz == bands[i]) {
                evaluation.thresholdW = thresholds[i];
                evaluation.bandFrequency = true;
            }
        }
    }

    AcmaRules acmaRules(
        long double powerW, long double eirpW, long double heightM, bool inaccessible)
    {
        AcmaRules r;
        // The conditions overlap at exactly 100 W on purpose.
        r.notRequiredLowPower = powerW <= AcmaPowerW && (heightM >= AcmaHeightM || inaccessible);
        r.requiredAccessible = powerW <= AcmaPowerW && heightM < AcmaHeightM && !inaccessible;
        r.requiredBelow10m = powerW >= AcmaPowerW && eirpW < AcmaEirpW && heightM < AcmaHeightM;
        r.notRequiredInaccessible = powerW >= AcmaPowerW && inaccessible && heightM >= AcmaHeightM;
        r.notRequiredHigh = powerW >= AcmaPowerW && eirpW < AcmaEirpW && heightM >= AcmaHeightM;
        r.requiredEirp = eirpW >= AcmaEirpW;
        return r;
    }

} // namespace

FccEvaluation fccEvaluation(long double frequencyMHz, long double averagePowerAtFeedW)
{
    FccEvaluation evaluation;
    lookUpThreshold(HfBandsMHz, HfFccThresholdsW, frequencyMHz, evaluation);
    lookUpThreshold(VhfShfBandsMHz, VhfShfFccThresholdsW, frequencyMHz, evaluation);
    evaluation.required = evaluation.bandFrequency
        && averagePowerAtFeedW >= static_cast<long double>(evaluation.thresholdW);
    return evaluation;
}

RegulatoryNotes regulatoryNotes(const RegulatoryInput &in)
{
    RegulatoryNotes notes;
    if (in.standard.fcc)
        notes.fcc = fccEvaluation(in.frequencyMHz, in.averagePowerAtFeedW);

    const bool otherStandard = in.standard.arpansa || in.standard.ceu || in.standard.variable;
    if (otherStandard && !in.generalPublic && !in.instantaneous)
        notes.banner = ExposureBanner::Controlled;
    else if (otherStandard && in.instantaneous)
        notes.banner = ExposureBanner::Instantaneous;
    if (notes.banner != ExposureBanner::None)
        return notes;

    const long double eirpW = averageEirpW(in.averagePowerAtFeedW, in.antennaGainDbi);
    if (in.standard.arpansa)
        notes.acma
            = acmaRules(in.averagePowerAtFeedW, eirpW, in.antennaHeightM, in.antennaInaccessible);
    notes.acmaEirpExceeded = in.standard.arpansa && eirpW >= AcmaEirpW;
    return notes;
}

} // namespace engine
