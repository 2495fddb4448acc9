// Antenna families: exactly one of the parabolic reflector, the Yagi array and
// the low-gain antennas is selected, shown by the colour of its panels. A
// selection switches the x10 multiplier off.

#include <initializer_list>

#include "ui/controls/panel.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

void paint(TForm1 &form, std::initializer_list<Control> controls, NamedColor color)
{
    for (Control c : controls)
        form.setColor(c, color);
}

} // namespace

void TForm1::selectFamily(bool parabolic, bool yagi, bool lowGain)
{
    auto &s = m_settings;
    s.ParabolicSelected = parabolic;
    s.YagiSelected = yagi;
    s.LowGainSelected = lowGain;
    s.UseMultiplierX10 = false;
    paint(*this, {Control::Multiplier, Control::Panel25, Control::Panel108, Control::Panel115},
          NamedColor::clBtnFace);
}

void TForm1::SelectParabolicFamily()
{
    selectFamily(true, false, false);
    paint(*this,
          {Control::Panel45, Control::Panel2, Control::Panel4, Control::Panel7, Control::Panel5,
           Control::Panel34, Control::Panel3, Control::Panel61, Control::Panel6},
          NamedColor::clSkyBlue);
    paint(*this,
          {Control::Panel39, Control::Panel37, Control::Panel62, Control::Panel46, Control::Panel85,
           Control::Panel66, Control::Panel82, Control::Panel40, Control::Panel42, Control::Panel43,
           Control::Panel41, Control::Panel18, Control::Panel38, Control::Panel140,
           Control::Panel21, Control::Panel24},
          NamedColor::clBtnFace);
    repaintChart(Control::Chart3);
    Recalculate();
}

void TForm1::SelectYagiFamily()
{
    selectFamily(false, true, false);
    paint(*this,
          {Control::Panel37, Control::Panel46, Control::Panel62, Control::Panel40, Control::Panel42,
           Control::Panel43, Control::Panel38, Control::Panel39, Control::Panel18, Control::Panel41,
           Control::Panel140, Control::Panel21, Control::Panel24},
          NamedColor::clSkyBlue);
    paint(*this,
          {Control::Panel4, Control::Panel5, Control::Panel7, Control::Panel34, Control::Panel3,
           Control::Panel6, Control::Panel2, Control::Panel61, Control::Panel45, Control::Panel85,
           Control::Panel66, Control::Panel81, Control::Panel73, Control::Panel82,
           Control::DipoleSelect, Control::VerticalPanelSelect, Control::TriBandSelect,
           Control::G5RVselect, Control::VariableSelect},
          NamedColor::clBtnFace);
    m_settings.SpareValue11 = 0.0L;
    repaintChart(Control::Chart3);
    Recalculate();
}

void TForm1::SelectLowGainFamily()
{
    auto &s = m_settings;
    selectFamily(false, false, true);
    UpdateLowGainAntenna();
    const Control inUse = s.DipoleSelected       ? Control::DipoleSelect
                          : s.VerticalSelected   ? Control::VerticalPanelSelect
                          : s.TriBandSelected    ? Control::TriBandSelect
                          : s.G5rvSelected       ? Control::G5RVselect
                          : s.VariableGainSelected ? Control::VariableSelect
                                                   : Control::DipoleSelect;
    for (Control selector : {Control::DipoleSelect, Control::VerticalPanelSelect,
                             Control::TriBandSelect, Control::G5RVselect, Control::VariableSelect})
        setColor(selector, selector == inUse ? NamedColor::clWhite : NamedColor::clSkyBlue);
    paint(*this, {Control::Panel85, Control::Panel66, Control::Panel73, Control::Panel81,
                  Control::Panel82},
          NamedColor::clSkyBlue);
    paint(*this, {Control::Panel39, Control::Panel40, Control::Panel42, Control::Panel43,
                  Control::Panel41, Control::Panel18},
          NamedColor::clInfoBk);
    paint(*this, {Control::Panel38, Control::Panel45, Control::Panel2, Control::Panel61,
                  Control::Panel37, Control::Panel62, Control::Panel46},
          NamedColor::clBtnFace);
    s.SpareValue11 = 0.0L;
    repaintChart(Control::Chart3);
    Recalculate();
}

void TForm1::Panel45Click()
{
    setVisible(Control::RadioGroup9, false);
    SelectParabolicFamily();
}

void TForm1::Panel46Click()
{
    setVisible(Control::ListBox1, false);
    SelectYagiFamily();
}

void TForm1::Panel85Click()
{
    setVisible(Control::ListBox1, false);
    SelectLowGainFamily();
}

void TForm1::wireAntennaHandlers()
{
    auto &c = m_controls;
    c.as<Panel>(Control::Panel45).onClick = [this] { Panel45Click(); };
    c.as<Panel>(Control::Panel46).onClick = [this] { Panel46Click(); };
    c.as<Panel>(Control::Panel85).onClick = [this] { Panel85Click(); };
    wireDishHandlers();
    wireYagiHandlers();
    wireLowGainHandlers();
}

} // namespace ui
