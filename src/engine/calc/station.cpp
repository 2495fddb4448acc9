// One station, every figure, in the order the window has always worked them out: wavelength,
// power guard and dish; the power chain; the Yagi array; the branch of each selected antenna
// family (parabolic, low-gain, Yagi: each updates the limit unless the user steps it, then
// works out the gain, the far field and the exclusion distance); the average EIRP and the
// regulatory decisions; the beam half-width and the tower charts; last the circular-aperture
// page. Each step starts from what the steps before it left, so a station file that selects
// more than one family is calculated as the window has always calculated it.

#include <cmath>

#include "engine/calculation.h"

namespace engine
{

namespace
{

    struct Run {
        const StationInput &in;
        StationResult &result;
        StationFigures &f;

        void updateLimit()
        {
            if (in.standard.variable || in.limitGiven)
                return;
            if (const auto levels = exposureLimit(
                    { in.frequencyMHz, in.standard, in.generalPublic, in.instantaneous }))
                f.limit = *levels;
        }

        void exclusion()
        {
            const long double p = f.power.powerAtFeedW;
            const long double otf = in.overallTransmissionFactor;
            f.exclusionDistanceM
                = exclusionDistanceM(f.antennaGainLinear, p, otf, f.limit.densityWm2);
            f.halfGainExclusionDistanceM
                = exclusionDistanceM(f.antennaGainLinear / 2.0L, p, otf, f.limit.densityWm2);
        }

        void squareApertureFarField(long double gainDbd)
        {
            f.aperture = squareAperture(gainDbd, f.wavelengthM);
            f.farFieldBoundaryM = f.aperture.farFieldBoundaryM;
            f.farFieldDensityWm2 = farFieldDensityWm2(f.power.powerAtFeedW,
                in.overallTransmissionFactor, f.antennaGainLinear, f.farFieldBoundaryM);
        }

        void parabolicBranch()
        {
            updateLimit();
            // The dish gain in dBi stands from the dish step: no family has replaced it yet.
            f.antennaGainLinear = f.dish.gainLinear;
            f.farFieldBoundaryM = f.dish.farFieldBoundaryM;
            f.farFieldDensityWm2 = farFieldDensityWm2(f.power.powerAtFeedW,
                in.overallTransmissionFactor, f.antennaGainLinear, f.farFieldBoundaryM);
            exclusion();
            f.nearField = scanDishNearField({ f.farFieldBoundaryM, f.farFieldDensityWm2,
                f.limit.densityWm2, f.exclusionDistanceM, f.nearField.zone1, f.nearField.zone2,
                f.nearField.correction, f.nearField.densityWm2 });
            f.exclusionDistanceM = f.nearField.exclusionDistanceM;
            result.dishGainLinear = f.antennaGainLinear;
            result.dishTwoZones = f.nearField.twoZones();
        }

        // A low-gain antenna or a Yagi array: a square aperture of its gain.
        void squareApertureBranch(long double gainDbi, long double gainDbd)
        {
            updateLimit();
            f.antennaGainDbi = gainDbi;
            f.antennaGainLinear = std::pow(10.0L, gainDbi / 10.0L);
            squareApertureFarField(gainDbd);
            exclusion();
        }

        void lowGainBranch()
        {
            f.lowGain = lowGainAntenna(in.lowGain);
            squareApertureBranch(f.lowGain.gainDbi, f.lowGain.gainDbd);
            result.lowGainBranch = f.lowGain;
        }

        void yagiBranch()
        {
            // The array's own dBd figure, not its dBi figure less 2.15.
            squareApertureBranch(f.yagi.gainDbi, f.yagi.gainDbd);
            result.yagiExclusionM = f.exclusionDistanceM;
        }
    };

} // namespace

StationResult calculateStation(const StationInput &in, const StationFigures &previous)
{
    StationResult result;
    result.figures = previous;
    // Every figure divides by the frequency: one that is not positive changes nothing.
    if (!(in.frequencyMHz > 0.0L))
        return result;
    result.status = StationStatus::Calculated;
    StationFigures &f = result.figures;
    Run run { in, result, f };

    f.wavelengthM = 300.0L / in.frequencyMHz;
    f.limit = in.limit;
    // The dish's figures are worked out whatever the family.
    f.dish = dishFigures(in.dishDiameterCm, in.dishEfficiency, f.wavelengthM);
    f.antennaGainDbi = f.dish.gainDbi;
    f.power = powerChain({ in.transmitterPowerW, in.vhfRange, in.hfRange, in.feedLossVhfDb,
        in.feedLossHfDb, previous.power.powerAtFeedDbw, in.groundReflection,
        in.groundReflectionFactor, in.overallTransmissionFactor });
    f.yagi = yagiArray(in.yagi);

    if (in.family.parabolic)
        run.parabolicBranch();
    if (in.family.lowGain)
        run.lowGainBranch();
    if (in.family.yagi)
        run.yagiBranch();

    f.averageEirpW = averageEirpW(f.power.averagePowerAtFeedW, f.antennaGainDbi);
    result.notes = regulatoryNotes({ in.standard, in.generalPublic, in.instantaneous,
        in.frequencyMHz, f.power.averagePowerAtFeedW, f.antennaGainDbi, in.antennaHeightM,
        in.antennaInaccessible });

    // The low-gain family keeps the last dish or Yagi value.
    if (in.family.parabolic)
        f.halfBeamWidthDeg = f.dish.beamWidthDeg / 2.0L;
    else if (in.family.yagi)
        f.halfBeamWidthDeg = f.yagi.eBeamwidthDeg / 2.0L;

    if (in.aperturePageShown) {
        AperturePageInput page { f.dish.apertureDiameterCm, in.dishEfficiency, in.frequencyMHz,
            f.power.transmitterPowerW, in.vhfRange, in.hfRange, in.feedLossVhfDb, in.feedLossHfDb,
            f.power.powerAtFeedDbw, in.overallTransmissionFactor, f.limit.densityWm2, {},
            previous.aperturePage.crossingNorm, previous.aperturePage.zone1EdgeCorrection,
            previous.aperturePage.zone1OuterCopy, f.nearField.densityWm2 };
        page.previousZones = previous.aperturePage.zones;
        result.aperturePage = scanAperturePage(page);
        // The figures only: the curve's points stay with this scan.
        f.aperturePage = static_cast<const AperturePageFigures &>(*result.aperturePage);
    }
    return result;
}

StationFigures keptFigures(const StationResult &result)
{
    StationFigures kept = result.figures;
    if (!result.aperturePage)
        return kept;
    const AperturePageFigures &page = kept.aperturePage;
    kept.dish.gainDbi = page.dish.gainDbi;
    kept.dish.gainDbd = page.dish.gainDbd;
    kept.dish.beamWidthDeg = page.dish.beamWidthDeg;
    kept.antennaGainDbi = page.dish.gainDbi;
    kept.antennaGainLinear = page.dish.gainLinear;
    kept.power = page.power;
    kept.farFieldBoundaryM = page.dish.farFieldBoundaryM;
    kept.farFieldDensityWm2 = page.farFieldDensityWm2;
    kept.exclusionDistanceM = page.exclusionDistanceM;
    kept.nearField.correction = page.nearFieldCorrection;
    kept.nearField.densityWm2 = page.nearFieldDensityWm2;
    return kept;
}

} // namespace engine
