// The station's read-outs: antenna height, dish, Yagi array, low-gain antenna, limit, mode,
// power chain, EIRP, far field, exclusion zone and frequency, in the display units: lengths in
// metres or feet (× 3.28), the limit in the chosen power-density unit (W/m², mW/cm² = W/m² ÷ 10,
// uW/cm² = W/m² × 100).

#include <array>
#include <cmath>
#include <string>

#include "engine/controlgroups.h"
#include "engine/familycolours.h"
#include "engine/present/presenters.h"

namespace engine
{

namespace
{

    Control selectorOf(LowGainType type)
    {
        // The enumerator's value is the index, so the order of LowGainType and the order of
        // LowGainSelectors must stay in step.
        return LowGainSelectors[static_cast<std::size_t>(type)];
    }

} // namespace

void showAntennaHeight(const Readouts &r, long double heightM)
{
    // length() takes one precision for both units; metres use 6 here and feet 4, so the conversion
    // is written out. A height of 10 m reads 32.8 ft.
    r.show(Control::AntennaHeightReadout,
        r.metric() ? r.fixed(heightM, 6, 1) + " m" : r.fixed(heightM * FeetPerMetre, 4, 1) + " ft");
}

// Each gain and diameter text is built once and written both to its main read-out and to its Page
// counterpart, so the two cannot differ. The diameter arrives in centimetres: 120 reads 1.20 m, or
// 120 / 12 × 0.3937 = 3.94 ft.
void showDishReadouts(
    const Readouts &r, const DishFigures &dish, long double diameterCm, long double efficiency)
{
    const ReadoutText dbd = r.fixed(dish.gainDbd, 10, 2) + " dBd";
    const ReadoutText dbi = r.fixed(dish.gainDbi, 10, 2) + " dBi";
    r.show(Control::DishGainDbdReadout, dbd);
    r.show(Control::DishGainDbiReadout, dbi);
    r.show(Control::PageDishGainDbdReadout, dbd);
    r.show(Control::PageDishGainDbiReadout, dbi);
    // Imperial shows feet as cm / 12 × 0.3937 (inches to feet).
    const ReadoutText diameter = r.metric() ? r.fixed(diameterCm / 100.0L, 3, 2) + " m"
                                            : r.fixed(diameterCm / 12.0L * 0.3937L, 4, 2) + " ft";
    r.show(Control::DishDiameterReadout, diameter);
    r.show(Control::PageDishDiameterReadout, diameter);
    r.show(Control::DishBeamWidthReadout, r.fixed(dish.beamWidthDeg, 10, 2) + "°");
    // The efficiency is a fraction and is shown as a bare percentage, without a unit: 0.55 reads
    // 55.
    r.show(Control::DishEfficiencyReadout, r.fixed(efficiency * 100.0L, 5, 0));
}

void showDishGainLinear(const Readouts &r, long double gainLinear)
{
    r.show(Control::DishLinearGainReadout, r.fixed(gainLinear, 8, 1));
}

void showYagiLinearGain(const Readouts &r, long double arrayGainDbi)
{
    // Converts dBi to a power ratio, so 20 dBi gives 100; showDishGainLinear() expects its gain
    // already linear. A gain large enough to overflow the power gives infinity, and show() then
    // leaves the caption alone.
    r.show(Control::YagiLinearGainReadout, r.number(std::pow(10.0L, arrayGainDbi / 10.0L), 16, 1));
}

void showYagiReadouts(const Readouts &r, const YagiArrayInput &input, const YagiArray &array)
{
    // The suffix follows the unit the single gain was entered in and the figure is not converted,
    // whereas the array gain below is shown in both units.
    r.show(Control::SingleYagiGainReadout,
        r.fixed(input.singleGain, 4, 2) + (input.gainInDbd ? " dBd" : " dBi"));
    r.show(Control::YagiCountReadout, r.fixed(array.count, 4, 0));
    r.show(Control::YagiArrayGainDbiReadout, r.fixed(array.gainDbi, 8, 2) + " dBi");
    r.show(Control::YagiArrayGainDbdReadout, r.fixed(array.gainDbd, 8, 2) + " dBd");
    r.show(Control::YagiEBeamWidthReadout, r.fixed(array.eBeamwidthDeg, 8, 2) + " °");
    r.show(Control::YagiHBeamWidthReadout, r.fixed(array.hBeamwidthDeg, 8, 2) + " °");
}

void showRadiationLimit(const Readouts &r, long double limitWm2)
{
    // The unit index is held as a real and compared as one.
    const long double unit = r.units().densityUnit;
    // The limit always arrives in W/m² and is scaled only for display: 5 W/m² reads as 0.5 mW/cm²
    // or 500 uW/cm². The chosen number of decimals applies to W/m² alone.
    if (unit == 0.0L) {
        const int decimals = r.units().limitDecimals == 2 ? 2 : 3;
        r.show(Control::RadiationLimitReadout, r.fixed(limitWm2, 6, decimals) + " W/m²");
    } else if (unit == 1.0L) {
        r.show(Control::RadiationLimitReadout, r.fixed(limitWm2 / 10.0L, 6, 3) + " mW/cm²");
    } else if (unit == 2.0L) {
        r.show(Control::RadiationLimitReadout, r.fixed(limitWm2 * 100.0L, 6, 0) + " uW/cm²");
    }
}

void showLimitFields(const Readouts &r, const ExposureLimit &limit)
{
    // The field strengths stay in V/m and A/m whatever power-density unit is chosen. Each is its
    // own text, so a non-finite figure in one does not hold back the other.
    r.show(Control::LimitEFieldReadout, "E= " + r.fixed(limit.eFieldVm, 4, 2) + " V/m");
    r.show(Control::LimitHFieldReadout, "H= " + r.fixed(limit.hFieldAm, 4, 4) + " A/m");
}

void showModeReadouts(const Readouts &r, long double formFactor,
    long double overallTransmissionFactor, long double averagePeriodPercent)
{
    // The form factor and the overall factor are fractions and are scaled here, 0.5 reading 50 %;
    // the averaging period below is already a percentage and must not be scaled again.
    r.show(Control::FormFactorReadout, r.fixed(formFactor * 100.0L, 10, 0) + " %");
    r.show(
        Control::OverallFactorReadout, r.fixed(overallTransmissionFactor * 100.0L, 10, 1) + " %");
    r.show(Control::AveragePeriodReadout, r.fixed(averagePeriodPercent, 10, 1) + " %");
}

void showPowerChain(const Readouts &r, const PowerChain &power, const PowerChainInput &input)
{
    // Below 10 W the power read-outs keep one decimal; the rated power decides.
    const int powerDecimals = power.transmitterPowerW < 10.0L ? 1 : 0;
    const ReadoutText ratedPower = r.fixed(power.transmitterPowerW, 4, powerDecimals) + " Watts";
    r.show(Control::RatedPowerReadout, ratedPower);
    r.show(Control::PagePowerReadout, ratedPower);
    const ReadoutText ratedDbw = r.fixed(power.transmitterPowerDbw, 4, 2) + " dBW";
    r.show(Control::RatedPowerDbwReadout, ratedDbw);
    r.show(Control::PagePowerDbwReadout, ratedDbw);
    // The average power takes its decimals from the rated power, not from its own size: with 100 W
    // rated, an average of 6.4 W reads 6 Watts.
    const ReadoutText averagePower
        = r.fixed(power.averagePowerAtFeedW, 4, powerDecimals) + " Watts";
    r.show(Control::AveragePowerReadout, averagePower);
    r.show(Control::PageAveragePowerReadout, averagePower);
    const ReadoutText averageDbw = r.fixed(power.averagePowerAtFeedDbw, 4, 2) + " dBW";
    r.show(Control::AveragePowerDbwReadout, averageDbw);

    // Both ranges write the same read-out. If both flags are set the VHF loss stands, because it
    // is written last; if neither is set the read-out keeps its earlier text.
    if (input.hfRange)
        r.show(Control::TransmissionLossReadout, r.fixed(input.feedLossHfDb, 3, 1) + " dB");
    if (input.vhfRange)
        r.show(Control::TransmissionLossReadout, r.fixed(input.feedLossVhfDb, 3, 1) + " dB");

    // The aperture page always shows the VHF-SHF loss.
    r.show(Control::PageAveragePowerDbwReadout, averageDbw);
    r.show(Control::PageLossReadout, r.fixed(input.feedLossVhfDb, 3, 1) + " dB");
}

void showAverageEirp(const Readouts &r, long double eirpW)
{
    const ReadoutText text = r.number(eirpW, 16, 1) + " Watts";
    r.show(Control::AverageEirpReadout, text);
    r.show(Control::PageAverageEirpReadout, text);
}

void showLowGainAntenna(const Readouts &r, LowGainType type, const LowGainAntenna &antenna)
{
    // The selector of the antenna in use is white, the others sky blue; the variable antenna
    // leaves them as its own selector painted them.
    if (type != LowGainType::Variable)
        paintLowGainSelectors(r.window(), selectorOf(type));
    // An index outside its table leaves the caption and the gain.
    if (antenna.variant)
        r.show(selectorOf(type), ReadoutText(std::string(antenna.variant->caption)));
    // This call writes the two gains only and touches neither the selectors nor the caption, so it
    // can also be used on its own.
    showLowGainGain(r, antenna);
}

void showLowGainGain(const Readouts &r, const LowGainAntenna &antenna)
{
    r.show(Control::LowGainGainDbiReadout, r.fixed(antenna.gainDbi, 4, 2) + " dBi");
    r.show(Control::LowGainGainDbdReadout, r.fixed(antenna.gainDbd, 4, 2) + " dBd");
}

void showYagiExclusion(const Readouts &r, long double exclusionM)
{
    // A NaN distance fails the comparison and goes to the formatting branch, where it is marked
    // non-finite; the read-out then keeps its text instead of claiming that there is no
    // restriction.
    r.show(Control::ExclusionZoneReadout,
        exclusionM < 0.1L ? ReadoutText(" No restriction")
                          : r.fixed(exclusionM, 18, 2) + " Metres");
}

void showExclusionZoneVisibility(const Readouts &r, bool twoZones)
{
    // The single read-out and the inner and outer pair exclude each other. Only visibility changes
    // here; showExclusionReadouts() writes the texts.
    Window &w = r.window();
    w.setVisible(Control::InnerZoneReadout, twoZones);
    w.setVisible(Control::OuterZoneReadout, twoZones);
    w.setVisible(Control::ExclusionZoneReadout, !twoZones);
}

void showExclusionReadouts(const Readouts &r, const StationFigures &f, bool parabolic)
{
    const char *unit = r.metric() ? " Metres" : " Feet";
    const auto shown = [&](long double metres) { return r.length(metres, 18, 2); };
    // exclusionReading() chooses what kind of reading applies. Its distances are treated as
    // metres, and shown() converts them to feet where needed.
    const ExclusionReading reading = exclusionReading(f, parabolic, !r.metric());
    // A stretch is one text made of two figures, so if either end is not finite the whole text is
    // withheld rather than shown half filled.
    const ReadoutText zone1
        = shown(reading.zone1InnerM) + " to " + shown(reading.zone1OuterM) + unit;
    const ReadoutText zone2
        = shown(reading.zone2InnerM) + " to " + shown(reading.zone2OuterM) + unit;

    // The kind decides only the single read-out. A stretch there is zone 1; zone 2 appears only in
    // the inner read-out below.
    switch (reading.kind) {
    case ExclusionReading::Kind::NoRestriction:
        r.show(Control::ExclusionZoneReadout, " No restriction");
        break;
    case ExclusionReading::Kind::Distance:
        r.show(Control::ExclusionZoneReadout, shown(reading.distanceM) + unit);
        break;
    case ExclusionReading::Kind::Stretch:
        r.show(Control::ExclusionZoneReadout, zone1);
        break;
    }
    // Both zone read-outs are written whatever the kind and whether or not they are visible, so
    // their texts do not depend on whether showExclusionZoneVisibility() runs before or after.
    // Zone 1 goes to the outer read-out and zone 2 to the inner one.
    r.show(Control::OuterZoneReadout, zone1);
    r.show(Control::InnerZoneReadout, zone2);
}

void showFarFieldReadouts(const Readouts &r, const StationFigures &f, bool parabolic)
{
    // The boundary follows the metric or imperial setting, but the density below stays in W/sq m
    // even when the limit is shown in another power-density unit.
    r.show(Control::FarFieldBoundaryReadout,
        r.length(f.farFieldBoundaryM, 18, 2) + (r.metric() ? " Metres" : " Feet"));
    r.show(Control::FarFieldDensityReadout, r.fixed(f.farFieldDensityWm2, 10, 4) + " W/sq m");
    Window &w = r.window();
    // Visibility depends on the parabolic flag alone, so a read-out whose new figure was not
    // finite can still be visible with its earlier text.
    w.setVisible(Control::FarFieldBoundaryReadout, parabolic);
    w.setVisible(Control::FarFieldDensityReadout, parabolic);
    w.setVisible(Control::FarFieldBoundaryLabel, parabolic);
}

void showFrequency(const Readouts &r, long double frequencyMHz)
{
    r.show(Control::FrequencyReadout, r.fixed(frequencyMHz, 8, 3) + " MHz");
}

void showHfBandFrequency(const Readouts &r, long double frequencyMHz)
{
    // The kHz branch includes exactly 1 MHz, and 0.475 MHz reads 475.0 kHz.
    r.show(Control::HfFrequencyReadout,
        frequencyMHz > 1.0L ? r.fixed(frequencyMHz, 6, 3) + " MHz"
                            : r.fixed(frequencyMHz * 1000.0L, 10, 1) + " kHz");
}

} // namespace engine
