// Antenna families: exactly one of the parabolic reflector, the Yagi array and
// the low-gain antennas is selected, shown by the colour of its panels. A
// selection switches the x10 multiplier off.

#include <initializer_list>

#include "engine/controlgroups.h"
#include "ui/controls/panel.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

template <typename Controls> void paint(TForm1 &form, const Controls &controls, NamedColor color)
{
    for (Control c : controls)
        form.setColor(c, color);
}

void paint(TForm1 &form, std::initializer_list<Control> controls, NamedColor color)
{
    paint<std::initializer_list<Control>>(form, controls, color);
}

} // namespace

void TForm1::selectFamily(bool parabolic, bool yagi, bool lowGain)
{
    auto &s = m_settings;
    s.ParabolicSelected = parabolic;
    s.YagiSelected = yagi;
    s.LowGainSelected = lowGain;
    s.UseMultiplierX10 = false;
    paint(*this, engine::MultiplierIndicators, NamedColor::clBtnFace);
}

void TForm1::SelectParabolicFamily()
{
    selectFamily(true, false, false);
    paint(*this, engine::DishFamilyPanels, NamedColor::clSkyBlue);
    paint(*this, engine::YagiFamilyPanels, NamedColor::clBtnFace);
    // The low-gain antenna's gain read-outs keep their colour.
    paint(*this, {Control::LowGainSelector, Control::LowGainPanel, Control::LowGainApertureCaption},
          NamedColor::clBtnFace);
    repaintChart(Control::HfTowerChart);
    Recalculate();
}

void TForm1::SelectYagiFamily()
{
    selectFamily(false, true, false);
    paint(*this, engine::YagiFamilyPanels, NamedColor::clSkyBlue);
    paint(*this, engine::DishFamilyPanels, NamedColor::clBtnFace);
    paint(*this, engine::LowGainFamilyPanels, NamedColor::clBtnFace);
    paint(*this, engine::LowGainSelectors, NamedColor::clBtnFace);
    m_settings.SpareValue11 = 0.0L;
    repaintChart(Control::HfTowerChart);
    Recalculate();
}

void TForm1::SelectLowGainFamily()
{
    auto &s = m_settings;
    selectFamily(false, false, true);
    UpdateLowGainAntenna();
    const Control inUse = s.DipoleSelected         ? Control::DipoleSelector
                          : s.VerticalSelected     ? Control::VerticalSelector
                          : s.TriBandSelected      ? Control::TriBandSelector
                          : s.G5rvSelected         ? Control::G5rvSelector
                          : s.VariableGainSelected ? Control::VariableGainSelector
                                                   : Control::DipoleSelector;
    for (Control selector : engine::LowGainSelectors)
        setColor(selector, selector == inUse ? NamedColor::clWhite : NamedColor::clSkyBlue);
    paint(*this, engine::LowGainFamilyPanels, NamedColor::clSkyBlue);
    paint(*this, engine::YagiArrayReadouts, NamedColor::clInfoBk);
    paint(*this,
          {Control::SingleYagiGainReadout, Control::DishSelector, Control::DishPanel,
           Control::DishApertureCaption, Control::YagiPanel, Control::YagiApertureCaption,
           Control::YagiSelector},
          NamedColor::clBtnFace);
    s.SpareValue11 = 0.0L;
    repaintChart(Control::HfTowerChart);
    Recalculate();
}

void TForm1::Panel45Click()
{
    setVisible(Control::YagiVerticalChoices, false);
    SelectParabolicFamily();
}

void TForm1::Panel46Click()
{
    setVisible(Control::YagiCatalogueList, false);
    SelectYagiFamily();
}

void TForm1::Panel85Click()
{
    setVisible(Control::YagiCatalogueList, false);
    SelectLowGainFamily();
}

void TForm1::wireAntennaHandlers()
{
    auto &c = m_controls;
    QObject::connect(&c.as<Panel>(Control::DishSelector), &Panel::clicked, this, [this] { Panel45Click(); });
    QObject::connect(&c.as<Panel>(Control::YagiSelector), &Panel::clicked, this, [this] { Panel46Click(); });
    QObject::connect(&c.as<Panel>(Control::LowGainSelector), &Panel::clicked, this, [this] { Panel85Click(); });
    wireDishHandlers();
    wireYagiHandlers();
    wireLowGainHandlers();
}

} // namespace ui
