// Antenna families: exactly one of the parabolic reflector, the Yagi array and the low-gain
// antennas is selected, shown by the colour of its panels (engine/familycolours.h). A selection
// switches the x10 multiplier off.

#include "engine/controlgroups.h"
#include "engine/familycolours.h"
#include "station/stationcontroller.h"

namespace station
{

using engine::Control;
using engine::NamedColor;

// Changes only the flags and the multiplier; the callers pass exactly one true, which is not
// checked here, and do the painting and the recalculation request themselves.
void StationController::selectFamily(bool parabolic, bool yagi, bool lowGain)
{
    auto &s = m_settings;
    s.ParabolicSelected = parabolic;
    s.YagiSelected = yagi;
    s.LowGainSelected = lowGain;
    s.UseMultiplierX10 = false;
    for (Control c : engine::MultiplierIndicators)
        setColor(c, NamedColor::clBtnFace);
}

void StationController::selectParabolicFamily()
{
    // The flags change before the chart and the recalculation are requested, so both see the new
    // family.
    selectFamily(true, false, false);
    engine::paintFamily(*this, engine::AntennaFamily::Parabolic);
    repaintChart(Control::HfTowerChart);
    requestRecalculation();
}

void StationController::selectYagiFamily()
{
    selectFamily(false, true, false);
    engine::paintFamily(*this, engine::AntennaFamily::Yagi);
    m_settings.SpareValue11 = 0.0L;
    repaintChart(Control::HfTowerChart);
    requestRecalculation();
}

void StationController::selectLowGainFamily()
{
    auto &s = m_settings;
    selectFamily(false, false, true);
    updateLowGainAntenna();
    // The first flag set in this order decides. With none set the dipole's selector is painted,
    // though this choice sets no flag.
    const Control inUse = s.DipoleSelected ? Control::DipoleSelector
        : s.VerticalSelected               ? Control::VerticalSelector
        : s.TriBandSelected                ? Control::TriBandSelector
        : s.G5rvSelected                   ? Control::G5rvSelector
        : s.VariableGainSelected           ? Control::VariableGainSelector
                                           : Control::DipoleSelector;
    // The vertical and tri-band steppers call this method and then read their selector's colour:
    // highlighted means step the variant, otherwise select the type. The selector passed must
    // therefore follow the type flags.
    engine::paintFamily(*this, engine::AntennaFamily::LowGain, inUse);
    s.SpareValue11 = 0.0L;
    repaintChart(Control::HfTowerChart);
    requestRecalculation();
}

void StationController::chooseDish()
{
    setVisible(Control::YagiVerticalChoices, false);
    selectParabolicFamily();
}

void StationController::chooseYagi()
{
    setVisible(Control::YagiCatalogueList, false);
    selectYagiFamily();
}

void StationController::chooseLowGain()
{
    // The steppers call selectLowGainFamily directly and so skip this hiding of the list.
    setVisible(Control::YagiCatalogueList, false);
    selectLowGainFamily();
}

} // namespace station
