// Antenna families: exactly one of the parabolic reflector, the Yagi array and the low-gain
// antennas is selected, shown by the colour of its panels. A selection switches the x10
// multiplier off.

#include <initializer_list>

#include "engine/controlgroups.h"
#include "station/stationcontroller.h"

namespace station
{

using engine::Control;
using engine::NamedColor;

template <typename Controls>
void StationController::paint(const Controls &controls, NamedColor color)
{
    for (Control c : controls)
        setColor(c, color);
}

void StationController::paint(std::initializer_list<Control> controls, NamedColor color)
{
    paint<std::initializer_list<Control>>(controls, color);
}

void StationController::selectFamily(bool parabolic, bool yagi, bool lowGain)
{
    auto &s = m_settings;
    s.ParabolicSelected = parabolic;
    s.YagiSelected = yagi;
    s.LowGainSelected = lowGain;
    s.UseMultiplierX10 = false;
    paint(engine::MultiplierIndicators, NamedColor::clBtnFace);
}

void StationController::selectParabolicFamily()
{
    selectFamily(true, false, false);
    paint(engine::DishFamilyPanels, NamedColor::clSkyBlue);
    paint(engine::YagiFamilyPanels, NamedColor::clBtnFace);
    // The low-gain antenna's gain read-outs keep their colour.
    paint({ Control::LowGainSelector, Control::LowGainPanel, Control::LowGainApertureCaption },
        NamedColor::clBtnFace);
    repaintChart(Control::HfTowerChart);
    requestRecalculation();
}

void StationController::selectYagiFamily()
{
    selectFamily(false, true, false);
    paint(engine::YagiFamilyPanels, NamedColor::clSkyBlue);
    paint(engine::DishFamilyPanels, NamedColor::clBtnFace);
    paint(engine::LowGainFamilyPanels, NamedColor::clBtnFace);
    paint(engine::LowGainSelectors, NamedColor::clBtnFace);
    m_settings.SpareValue11 = 0.0L;
    repaintChart(Control::HfTowerChart);
    requestRecalculation();
}

void StationController::selectLowGainFamily()
{
    auto &s = m_settings;
    selectFamily(false, false, true);
    updateLowGainAntenna();
    const Control inUse = s.DipoleSelected ? Control::DipoleSelector
        : s.VerticalSelected               ? Control::VerticalSelector
        : s.TriBandSelected                ? Control::TriBandSelector
        : s.G5rvSelected                   ? Control::G5rvSelector
        : s.VariableGainSelected           ? Control::VariableGainSelector
                                           : Control::DipoleSelector;
    for (Control selector : engine::LowGainSelectors)
        setColor(selector, selector == inUse ? NamedColor::clWhite : NamedColor::clSkyBlue);
    paint(engine::LowGainFamilyPanels, NamedColor::clSkyBlue);
    paint(engine::YagiArrayReadouts, NamedColor::clInfoBk);
    paint({ Control::SingleYagiGainReadout, Control::DishSelector, Control::DishPanel,
              Control::DishApertureCaption, Control::YagiPanel, Control::YagiApertureCaption,
              Control::YagiSelector },
        NamedColor::clBtnFace);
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
    setVisible(Control::YagiCatalogueList, false);
    selectLowGainFamily();
}

} // namespace station
