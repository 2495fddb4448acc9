/*
 * Carries data between the flat StationSettings record and the grouped types the calculation works
 * on. On the way in, stationInput gathers the inputs of a run and stationFigures reads back the
 * figures the settings already hold; on the way out, storeFigures and the smaller store functions
 * write results into the same settings. Several fields are both read and written, among them the
 * limit, the transmitter power and the low-gain antenna's gain, so a run must gather its input and
 * its previous figures before it stores anything. Under a standard worked out by checks, the limit
 * given to the calculation differs from the one the settings keep.
 */
#include "engine/stationinput.h"

#include "engine/engine.h"
#include "engine/standardchoice.h"

namespace engine
{

namespace
{

    using model::StationSettings;

    // The first of the four type flags that is set; with none, the variable antenna, whose gain
    // is set by hand.
    LowGainType lowGainType(const StationSettings &s)
    {
        if (s.DipoleSelected)
            return LowGainType::Dipole;
        if (s.VerticalSelected)
            return LowGainType::Vertical;
        if (s.TriBandSelected)
            return LowGainType::TriBand;
        if (s.G5rvSelected)
            return LowGainType::G5rv;
        return LowGainType::Variable;
    }

    // The flags are matched by position, in the order ARPANSA, CEU, FCC, Variable. A swapped pair
    // would still compile and would select the wrong standard.
    StandardSelection standardSelection(const StationSettings &s)
    {
        return { s.StandardArpansa, s.StandardCeu, s.StandardFcc, s.StandardVariable };
    }

    NearFieldZone zone(long double inner, long double outer)
    {
        return { inner, outer };
    }

} // namespace

LimitQuery limitQuery(const StationSettings &s)
{
    return { s.FrequencyMHz, standardSelection(s), s.IsGeneralPublic, s.InstantaneousSelected };
}

// The working gain comes as an argument because it is not kept in the settings: Engine holds it in
// m_yagiWorkingGainDb and replaces it after each array calculation.
YagiArrayInput yagiArrayInput(const StationSettings &s, long double yagiWorkingGainDb)
{
    return { s.SingleYagiGain, s.YagiGainInDbd, s.YagiStackIndex, s.YagiCount, yagiWorkingGainDb };
}

// The three table indexes go in whatever the type is. The stored dBi gain goes with them, as it is
// the only place here that a gain set by hand can come from.
LowGainInput lowGainInput(const StationSettings &s)
{
    return { lowGainType(s), s.VerticalTypeIndex, s.TriBandIndex, s.G5rvBandIndex,
        s.LowGainGainDbi };
}

namespace
{

    // Everything but the limit of a standard worked out by checks.
    StationInput inputWithoutChecks(const StationSettings &s, long double yagiWorkingGainDb)
    {
        StationInput in;
        in.frequencyMHz = s.FrequencyMHz;
        in.vhfRange = s.VhfRangeSelected;
        in.hfRange = s.HfRangeSelected;
        in.transmitterPowerW = s.TransmitterPowerW;
        in.feedLossVhfDb = s.TransmissionLossVhfDb;
        in.feedLossHfDb = s.TransmissionLossHfDb;
        in.groundReflection = s.UseGroundReflection;
        in.groundReflectionFactor = s.GroundReflectionFactor;
        in.overallTransmissionFactor = s.OverallTransmissionFactor;
        in.antennaHeightM = s.AntennaHeightM;
        in.antennaInaccessible = s.AntennaInaccessible;
        in.standard = standardSelection(s);
        in.generalPublic = s.IsGeneralPublic;
        in.instantaneous = s.InstantaneousSelected;
        // These are the levels as stored. Under a standard worked out by checks they are only a
        // starting value, which giveChecksLimit replaces when it has a limit.
        in.limit = { s.RadiationLimitWm2, s.LimitEFieldVm, s.LimitHFieldAm };
        in.family = { s.ParabolicSelected, s.YagiSelected, s.LowGainSelected };
        in.dishDiameterCm = s.DishDiameterCm;
        in.dishEfficiency = s.DishEfficiency;
        in.yagi = yagiArrayInput(s, yagiWorkingGainDb);
        in.lowGain = lowGainInput(s);
        in.aperturePageShown = s.ApertureChartShown;
        return in;
    }

    // Puts the limit matched to the window's average power in place of the stored levels. With a
    // binding level of 10 W/m², an overall transmission factor of 0.5 and a power factor of 0.25,
    // windowLimit gives 10 × 0.5 / 0.25 = 20 W/m², and that is what the calculation must use.
    // Other standards, or none, leave the input untouched.
    void giveChecksLimit(
        StationInput &in, const StationSettings &s, const std::optional<WindowLimit> &limit)
    {
        if (const auto standard = standardInForce(s); !standard || !worksByChecks(*standard))
            return;
        // Set even when there is no limit at this frequency; the levels already stored then stay
        // in the input.
        in.limitGiven = true;
        if (limit)
            in.limit = limit->calculationLimit;
    }

} // namespace

StationInput stationInput(const StationSettings &s, long double yagiWorkingGainDb)
{
    StationInput in = inputWithoutChecks(s, yagiWorkingGainDb);
    if (const auto standard = standardInForce(s))
        giveChecksLimit(in, s, windowLimit(*standard, s, s.FrequencyMHz));
    return in;
}

// For a caller that has already worked out the limit and needs it again, as Recalculate does for
// storing and presenting. The limit must belong to these same settings: only the standard in force
// is tested here, not where the limit came from.
StationInput stationInput(const StationSettings &s, long double yagiWorkingGainDb,
    const std::optional<WindowLimit> &limit)
{
    StationInput in = inputWithoutChecks(s, yagiWorkingGainDb);
    giveChecksLimit(in, s, limit);
    return in;
}

StationFigures stationFigures(const StationSettings &s)
{
    StationFigures f;
    f.wavelengthM = s.WavelengthM;
    f.dish.apertureDiameterCm = s.ApertureDiameterCm;
    // The same field fills antennaGainDbi below. storeFigures writes it from antennaGainDbi, not
    // from the dish's own dBi gain.
    f.dish.gainDbi = s.AntennaGainDbi;
    f.dish.gainDbd = s.DishGainDbd;
    f.dish.beamWidthDeg = s.DishBeamWidthDeg;
    // The first member is true below 1 W: 0.5 W gives true, 1 W gives false. The negated
    // comparison also makes it true for a NaN power.
    f.power = { !(s.TransmitterPowerW >= 1.0L), s.TransmitterPowerW, s.TransmitterPowerDbw,
        s.PowerAtFeedDbw, s.PowerAtFeedW, s.AveragePowerAtFeedW, s.AveragePowerAtFeedDbw };
    // The zero stands in the place of the working gain, which the settings do not hold.
    f.yagi = { s.YagiCount, 0.0L, s.YagiArrayGainDbi, s.YagiArrayGainDbd, s.YagiEBeamwidthDeg,
        s.YagiHBeamwidthDeg, false };
    f.limit = { s.RadiationLimitWm2, s.LimitEFieldVm, s.LimitHFieldAm };
    f.lowGain = { s.LowGainGainDbi, s.LowGainGainDbd, std::nullopt };
    f.antennaGainDbi = s.AntennaGainDbi;
    f.antennaGainLinear = s.AntennaGainLinear;
    f.aperture = { s.ApertureFactor, s.EquivalentApertureM, s.FarFieldBoundaryM };
    f.farFieldBoundaryM = s.FarFieldBoundaryM;
    f.farFieldDensityWm2 = s.FarFieldPowerDensityWm2;
    f.exclusionDistanceM = s.ExclusionDistanceM;
    f.halfGainExclusionDistanceM = s.HalfGainExclusionDistanceM;
    DishNearField &nf = f.nearField;
    nf.zone1 = zone(s.Zone1InnerNorm, s.Zone1OuterNorm);
    nf.zone2 = zone(s.Zone2InnerNorm, s.Zone2OuterNorm);
    nf.aboveInZone1 = s.ScanAboveLimit;
    nf.aboveInZone2 = s.ScanAboveLimit2;
    nf.normalisedDistance = s.NormalisedDistance;
    nf.correction = s.NearFieldCorrection;
    nf.densityWm2 = s.NearFieldPowerDensityWm2;
    // One stored distance serves both the near field and the station as a whole; storeFigures
    // writes it back from the station's figure.
    nf.exclusionDistanceM = s.ExclusionDistanceM;
    f.halfBeamWidthDeg = s.HalfBeamWidthDeg;

    AperturePageFigures &page = f.aperturePage;
    page.wavelengthM = s.ChartWavelengthM;
    page.crossingRecorded = s.ChartCrossingRecorded;
    page.crossingCorrection = s.ChartCrossingCorrection;
    page.crossingNorm = s.ChartCrossingNorm;
    page.crossingDistanceM = s.ChartExclusionDistanceM;
    // Zones and inside flags are listed from 1 to 6, the order in which storeFigures writes them
    // back by index.
    page.zones = { zone(s.ChartZone1InnerNorm, s.ChartZone1OuterNorm),
        zone(s.ChartZone2InnerNorm, s.ChartZone2OuterNorm),
        zone(s.ChartZone3InnerNorm, s.ChartZone3OuterNorm),
        zone(s.ChartZone4InnerNorm, s.ChartZone4OuterNorm),
        zone(s.ChartZone5InnerNorm, s.ChartZone5OuterNorm),
        zone(s.ChartZone6InnerNorm, s.ChartZone6OuterNorm) };
    page.insideZone = { s.ChartZone1Inside, s.ChartZone2Inside, s.ChartZone3Inside,
        s.ChartZone4Inside, s.ChartZone5Inside, s.ChartZone6Inside };
    page.zone1EdgeCorrection = s.ChartZone1EdgeCorrection;
    page.zone1OuterCopy = s.ChartZone1OuterCopy;
    page.nearFieldCorrection = s.NearFieldCorrection;
    page.nearFieldDensityWm2 = s.NearFieldPowerDensityWm2;
    return f;
}

// Recalculate reaches this twice under a standard worked out by checks: first through
// storeFigures, then with the binding check's own levels. The second call has to come last, or the
// settings would keep the calculation's limit.
void storeLimit(StationSettings &s, const ExposureLimit &limit)
{
    s.RadiationLimitWm2 = limit.densityWm2;
    s.LimitEFieldVm = limit.eFieldVm;
    s.LimitHFieldAm = limit.hFieldAm;
}

void storeYagiArray(StationSettings &s, const YagiArray &a)
{
    // The count is a stored field: a row outside the table leaves it untouched.
    if (a.stackRowFound)
        s.YagiCount = a.count;
    s.YagiArrayGainDbi = a.gainDbi;
    s.YagiArrayGainDbd = a.gainDbd;
    s.YagiEBeamwidthDeg = a.eBeamwidthDeg;
    s.YagiHBeamwidthDeg = a.hBeamwidthDeg;
}

void storeTowerChart(StationSettings &s, TowerChartKind kind, const TowerChart &chart)
{
    // The VHF-SHF read-out shows a negative distance as 0 in metric units (and leaves it alone in
    // imperial ones); the stored distance is the one shown.
    long double distance = chart.unsafeGroundM;
    if (kind == TowerChartKind::VhfShf && s.IsMetric && distance < 0.0L)
        distance = 0.0L;
    if (kind == TowerChartKind::VhfShf) {
        s.VhfHeadHeightM = chart.headHeightM;
        s.VhfSafeTowerHeightM = chart.beamEdgeHeightM;
        s.VhfSafeDistanceM = distance;
        s.VhfSafeElevationRad = chart.elevationRad;
    } else {
        // The HF distance is kept as calculated, even when negative, and no elevation is stored
        // for this chart.
        s.HfHeadHeightM = chart.headHeightM;
        s.HfSafeTowerHeightM = chart.beamEdgeHeightM;
        s.HfSafeDistanceM = distance;
    }
}

// Call only for a result whose status is Calculated, as Recalculate does. The values are taken
// from keptFigures, not straight from result.figures.
void storeFigures(StationSettings &s, const StationResult &result)
{
    const StationFigures f = keptFigures(result);
    s.WavelengthM = f.wavelengthM;
    // This is also an input of the next run, which starts from the value stored here.
    s.TransmitterPowerW = f.power.transmitterPowerW;
    s.ApertureDiameterCm = f.dish.apertureDiameterCm;
    s.DishGainDbd = f.dish.gainDbd;
    s.DishBeamWidthDeg = f.dish.beamWidthDeg;
    s.TransmitterPowerDbw = f.power.transmitterPowerDbw;
    s.PowerAtFeedDbw = f.power.powerAtFeedDbw;
    s.PowerAtFeedW = f.power.powerAtFeedW;
    s.AveragePowerAtFeedW = f.power.averagePowerAtFeedW;
    s.AveragePowerAtFeedDbw = f.power.averagePowerAtFeedDbw;
    // Goes through storeYagiArray so that the count changes only when the stack row was found.
    storeYagiArray(s, f.yagi);
    storeLimit(s, f.limit);
    s.LowGainGainDbi = f.lowGain.gainDbi;
    s.LowGainGainDbd = f.lowGain.gainDbd;

    s.AntennaGainDbi = f.antennaGainDbi;
    s.AntennaGainLinear = f.antennaGainLinear;
    s.ApertureFactor = f.aperture.apertureFactor;
    s.EquivalentApertureM = f.aperture.equivalentApertureM;
    s.FarFieldBoundaryM = f.farFieldBoundaryM;
    s.FarFieldPowerDensityWm2 = f.farFieldDensityWm2;
    s.ExclusionDistanceM = f.exclusionDistanceM;
    s.HalfGainExclusionDistanceM = f.halfGainExclusionDistanceM;
    s.Zone1InnerNorm = f.nearField.zone1.innerNorm;
    s.Zone1OuterNorm = f.nearField.zone1.outerNorm;
    s.Zone2InnerNorm = f.nearField.zone2.innerNorm;
    s.Zone2OuterNorm = f.nearField.zone2.outerNorm;
    s.ScanAboveLimit = f.nearField.aboveInZone1;
    s.ScanAboveLimit2 = f.nearField.aboveInZone2;
    s.NormalisedDistance = f.nearField.normalisedDistance;
    s.NearFieldCorrection = f.nearField.correction;
    s.NearFieldPowerDensityWm2 = f.nearField.densityWm2;
    s.HalfBeamWidthDeg = f.halfBeamWidthDeg;

    // Without an aperture page in this run, the chart fields keep the values of the last page
    // stored.
    if (!result.aperturePage)
        return;
    const AperturePageFigures &page = f.aperturePage;
    s.ChartWavelengthM = page.wavelengthM;
    s.ChartCrossingRecorded = page.crossingRecorded;
    s.ChartCrossingCorrection = page.crossingCorrection;
    s.ChartCrossingNorm = page.crossingNorm;
    s.ChartExclusionDistanceM = page.crossingDistanceM;
    // The pointer tables let one loop write the separately named fields: index 0 is zone 1 and
    // index 5 is zone 6. Each table has six entries and the loop runs to page.zones.size(), so a
    // change in the number of zones must be made in all three tables too.
    long double *inner[] = { &s.ChartZone1InnerNorm, &s.ChartZone2InnerNorm, &s.ChartZone3InnerNorm,
        &s.ChartZone4InnerNorm, &s.ChartZone5InnerNorm, &s.ChartZone6InnerNorm };
    long double *outer[] = { &s.ChartZone1OuterNorm, &s.ChartZone2OuterNorm, &s.ChartZone3OuterNorm,
        &s.ChartZone4OuterNorm, &s.ChartZone5OuterNorm, &s.ChartZone6OuterNorm };
    bool *inside[] = { &s.ChartZone1Inside, &s.ChartZone2Inside, &s.ChartZone3Inside,
        &s.ChartZone4Inside, &s.ChartZone5Inside, &s.ChartZone6Inside };
    for (std::size_t k = 0; k < page.zones.size(); ++k) {
        *inner[k] = page.zones[k].innerNorm;
        *outer[k] = page.zones[k].outerNorm;
        *inside[k] = page.insideZone[k];
    }
    // The page's near-field correction and density are not written here; the settings fields they
    // are read from were set above from the near-field figures.
    s.ChartZone1EdgeCorrection = page.zone1EdgeCorrection;
    s.ChartZone1OuterCopy = page.zone1OuterCopy;
}

} // namespace engine
