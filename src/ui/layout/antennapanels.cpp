// The antenna panels: Panel37 (stacked Yagis), Panel2 (parabolic reflector)
// and Panel66 (low-gain antennas, in the dish panel's place).

#include "engine/controlid.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/layout/layoutbuilder.h"
#include "ui/layout/windowlayout.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

Label &smallLabel(LayoutBuilder &b, Control name, QWidget *parent, QRect place, const char *caption)
{
    auto &l = b.label(name, parent, place, caption);
    setFont(l, Arial9);
    return l;
}

Panel &readout(LayoutBuilder &b, Control name, QWidget *parent, QRect place, const char *caption,
               ControlColor color)
{
    auto &p = b.panel(name, parent, place, caption);
    p.setColor(color);
    p.setBevelOuter(Bevel::Lowered);
    return p;
}

Panel &apertureCaption(LayoutBuilder &b, Control name, QWidget *parent, QRect place)
{
    auto &p = b.panel(name, parent, place, "");
    setFont(p, Arial9);
    setFontColor(p, NamedColor::clGray);
    p.setBevelOuter(Bevel::None);
    p.setCaptionAlignment(Qt::AlignLeft);
    return p;
}

} // namespace

void buildYagiPanel(LayoutBuilder &b, QWidget *p37)
{
    auto &title = b.label(Control::Label19, p37, {6, 2, 100, 15}, "Yagi-Uda");
    setFont(title, Arial11Bold);
    smallLabel(b, Control::Label27, p37, {6, 18, 140, 12}, "Single Yagi-Uda Gain in dBd");
    smallLabel(b, Control::Label28, p37, {152, 18, 80, 12}, "Number of Yagis");
    auto &e = b.label(Control::Label29, p37, {308, 22, 10, 12}, "E");
    setFont(e, SmallFonts9);
    auto &h = b.label(Control::Label30, p37, {308, 41, 10, 12}, "H ");
    setFont(h, SmallFonts9);
    smallLabel(b, Control::Label31, p37, {236, 4, 70, 12}, "Array Gain");
    smallLabel(b, Control::Label32, p37, {320, 4, 70, 12}, "Beam Width");
    smallLabel(b, Control::Label17, p37, {392, 4, 80, 12}, "Linear Gain");
    auto &dipole = b.label(Control::Label11, p37, {392, 39, 44, 14}, "Dipole");
    setFont(dipole, Arial11Bold);
    auto &vertical = b.label(Control::Label20, p37, {392, 54, 50, 14}, "Vertical");
    setFont(vertical, Arial11Bold);

    auto &aperture = apertureCaption(b, Control::Panel62, p37, {6, 55, 140, 13});
    aperture.setCaption(text("Rectangular Aperature"));
    aperture.setColor(NamedColor::clSkyBlue);

    readout(b, Control::Panel38, p37, {6, 31, 72, 19}, "Single Yagi dbi", NamedColor::clSkyBlue);
    auto &gainSpin = b.spinButton(Control::SpinButton7, p37, {80, 31, 16, 19});
    setHint(gainSpin, "vary yagi gain");
    auto &countSpin = b.spinButton(Control::SpinButton8, p37, {206, 31, 16, 19});
    setHint(countSpin, "change # of yagis");
    auto &count = readout(b, Control::Panel39, p37, {152, 31, 52, 19}, "# Yagis",
                          NamedColor::clSkyBlue);
    setHint(count, "Number of stacked yagis");
    readout(b, Control::Panel40, p37, {320, 19, 66, 18}, "E BW", NamedColor::clSkyBlue);
    readout(b, Control::Panel41, p37, {236, 19, 68, 18}, "Yagi dBi", NamedColor::clSkyBlue);
    readout(b, Control::Panel42, p37, {236, 38, 68, 18}, "Yagi dBd", NamedColor::clSkyBlue);
    readout(b, Control::Panel43, p37, {320, 38, 66, 18}, "H BW", NamedColor::clSkyBlue);
    auto &linear = readout(b, Control::Panel18, p37, {392, 19, 82, 18}, "Gain",
                           NamedColor::clSkyBlue);
    setHint(linear, "Stacked yagis");

    auto &catalogue = b.panel(Control::Panel140, p37, {152, 53, 13, 13});
    setHint(catalogue, "Commercial Yagi Types");
    catalogue.setColor(NamedColor::clSkyBlue);
    auto &unit = b.panel(Control::Panel135, p37, {100, 33, 13, 13});
    setHint(unit, "Select dBi or dBd");
    unit.setColor(NamedColor::clMoneyGreen);
    auto &dipoleOption = b.panel(Control::Panel21, p37, {446, 40, 12, 12});
    setHint(dipoleOption, "Select a dipole");
    dipoleOption.setColor(NamedColor::clSkyBlue);
    auto &verticalOption = b.panel(Control::Panel24, p37, {446, 55, 12, 12});
    setHint(verticalOption, "Select a vertical");
    verticalOption.setColor(NamedColor::clSkyBlue);

    auto &verticals = b.radioGroup(Control::RadioGroup9, p37, {160, 5, 185, 57},
                                   "Vertical selection",
                                   {text("¼ wave"), text("½ wave"), text("¾ wave"), text("1  wave")},
                                   2);
    verticals.setColor(NamedColor::clMoneyGreen);
    hide(verticals);
}

void buildDishPanel(LayoutBuilder &b, QWidget *p2)
{
    auto &title = b.label(Control::Label1, p2, {6, 2, 150, 16}, "Parabolic Reflector");
    setFont(title, Arial13Bold);
    smallLabel(b, Control::Label2, p2, {300, 4, 80, 12}, "dB Dish Gain");
    smallLabel(b, Control::Label3, p2, {160, 20, 60, 12}, "Diameter");
    smallLabel(b, Control::Label4, p2, {390, 4, 70, 12}, "Beam Width");
    smallLabel(b, Control::Label5, p2, {232, 20, 64, 12}, "Efficiency %");
    smallLabel(b, Control::Label6, p2, {160, 4, 60, 12}, "Size");
    smallLabel(b, Control::Label44, p2, {6, 20, 80, 12}, "Linear Gain");

    readout(b, Control::Panel3, p2, {300, 37, 84, 18}, "dBD", NamedColor::clInfoBk);
    readout(b, Control::Panel4, p2, {160, 33, 52, 19}, "Diam", NamedColor::clInfoBk);
    readout(b, Control::Panel5, p2, {390, 18, 64, 18}, "BW", NamedColor::clBtnFace);
    readout(b, Control::Panel6, p2, {300, 18, 84, 18}, "dBi", NamedColor::clInfoBk);
    readout(b, Control::Panel7, p2, {232, 33, 40, 19}, "%", NamedColor::clBtnFace);
    b.spinButton(Control::SpinButton2, p2, {274, 33, 16, 19});
    b.spinButton(Control::SpinButton1, p2, {214, 33, 16, 19});
    readout(b, Control::Panel34, p2, {6, 33, 84, 19}, "Gain", NamedColor::clBtnFace);

    auto &aperture = apertureCaption(b, Control::Panel61, p2, {6, 55, 140, 13});
    aperture.setCaption(text("Circular Aperature"));
    aperture.setColor(NamedColor::clInfoBk);
}

void buildLowGainPanel(LayoutBuilder &b, QWidget *p66)
{
    auto &title = b.label(Control::Label10, p66, {6, 2, 150, 15}, "Low Gain Antennae");
    setFont(title, SansSerif11Bold);
    smallLabel(b, Control::Label14, p66, {396, 4, 80, 12}, "Array Gain");

    const auto selector = [&b, p66](Control name, QRect place, const char *caption,
                                    const char *hint) -> Panel & {
        auto &p = b.panel(name, p66, place, caption);
        setHint(p, hint);
        setFont(p, Arial11);
        return p;
    };
    selector(Control::DipoleSelect, {6, 20, 76, 20}, "½ w Dipole", "Click to select half wave dipole");
    selector(Control::VerticalPanelSelect, {86, 20, 86, 20}, "¼ w vertical",
             "Click to select a vertical");
    selector(Control::TriBandSelect, {194, 20, 128, 20}, "3el Tri Band 14 MHz",
             "Click to select beam");

    auto &dbd = b.panel(Control::Panel73, p66, {396, 42, 78, 19}, "dBd");
    setFont(dbd, Arial11);
    auto &dbi = b.panel(Control::Panel81, p66, {396, 19, 78, 19}, "dBi");
    setFont(dbi, Arial11);

    auto &aperture = apertureCaption(b, Control::Panel82, p66, {6, 43, 76, 24});
    aperture.setCaption(text("Rectangular Aperature"));
    aperture.setWordWrap(true);

    auto &verticalSpin = b.spinButton(Control::VerticalS, p66, {174, 20, 16, 20});
    setHint(verticalSpin, "Select vertical wave length");
    auto &beamSpin = b.spinButton(Control::BeamS, p66, {324, 20, 16, 20});
    setHint(beamSpin, "Select frequency of Triband beam");

    selector(Control::VariableSelect, {216, 44, 76, 20}, "Variable", "Vary the gain of any antennae");
    auto &varySpin = b.spinButton(Control::VaryGain, p66, {294, 44, 16, 20});
    setHint(varySpin, "vary gain up/down");
    selector(Control::G5RVselect, {86, 44, 104, 20}, "G5RV 3.5 MHz", "Click to select G5RV");
    auto &g5rvSpin = b.spinButton(Control::SpinG5RV, p66, {192, 44, 16, 20});
    setHint(g5rvSpin, "Select frequency of G5RV");
}

} // namespace ui
