#include "ui/layout/accessiblenames.h"

#include <array>

#include "ui/charts/chart.h"
#include "ui/controlregistry.h"
#include "ui/controls/tabset.h"

namespace ui {

namespace {

using engine::Control;
using engine::NamedColor;

// A read-out or an indicator, and the control beside it that says what it is.
struct Labelled {
    Control control;
    Control label;
};
constexpr std::array LabelledControls{
    // Transmitter power, losses and EIRP.
    Labelled{Control::Panel16, Control::Label13},
    Labelled{Control::Panel17, Control::Label13},
    Labelled{Control::Panel23, Control::Label16},
    Labelled{Control::Panel10, Control::Label15},
    Labelled{Control::Panel11, Control::Label15},
    Labelled{Control::Panel68, Control::Label62},
    Labelled{Control::Panel28, Control::Label22},
    Labelled{Control::Panel15, Control::Label12},
    // Mode and averaging.
    Labelled{Control::Panel30, Control::Panel60},
    Labelled{Control::Panel50, Control::Panel51},
    Labelled{Control::Panel14, Control::Panel59},
    // Limits, standards and the exclusion zone.
    Labelled{Control::Panel12, Control::Label8},
    Labelled{Control::Panel9, Control::Label8},
    Labelled{Control::Panel47, Control::Label7},
    Labelled{Control::Panel63, Control::Label9},
    Labelled{Control::Panel64, Control::Label9},
    Labelled{Control::Panel31, Control::Label9},
    Labelled{Control::Panel75, Control::Label52},
    Labelled{Control::Panel77, Control::Label53},
    Labelled{Control::Panel78, Control::Label54},
    Labelled{Control::Panel79, Control::Label55},
    Labelled{Control::GroundGainSelect, Control::Label56},
    Labelled{Control::Panel32, Control::Label24},
    // Dish, Yagi and low-gain antennas.
    Labelled{Control::Panel2, Control::Label1},
    Labelled{Control::Panel34, Control::Label44},
    Labelled{Control::Panel4, Control::Label3},
    Labelled{Control::Panel7, Control::Label5},
    Labelled{Control::Panel6, Control::Label2},
    Labelled{Control::Panel3, Control::Label2},
    Labelled{Control::Panel5, Control::Label4},
    Labelled{Control::Panel37, Control::Label19},
    Labelled{Control::Panel38, Control::Label27},
    Labelled{Control::Panel39, Control::Label28},
    Labelled{Control::Panel41, Control::Label31},
    Labelled{Control::Panel42, Control::Label31},
    Labelled{Control::Panel18, Control::Label17},
    Labelled{Control::Panel21, Control::Label11},
    Labelled{Control::Panel24, Control::Label20},
    Labelled{Control::Panel66, Control::Label10},
    Labelled{Control::Panel81, Control::Label14},
    Labelled{Control::Panel73, Control::Label14},
    // Tower charts.
    Labelled{Control::VHFChartDisplay, Control::Label65},
    Labelled{Control::StaticText5, Control::Label65},
    Labelled{Control::TowerHeight, Control::StaticText5},
    // The caption beside the head-height box says what its colour shows.
    Labelled{Control::Panel80, Control::StaticText11},
    Labelled{Control::Panel8, Control::Label49},
    Labelled{Control::StaticText2, Control::Label49},
    Labelled{Control::HFTowerHeight, Control::StaticText2},
    Labelled{Control::Panel87, Control::StaticText13},
    // The circular-aperture page.
    Labelled{Control::Panel108, Control::Label70},
    Labelled{Control::Panel109, Control::Label70},
    Labelled{Control::Panel110, Control::Label72},
    Labelled{Control::Panel111, Control::Label69},
    Labelled{Control::Panel112, Control::Label69},
    Labelled{Control::Panel113, Control::Label51},
    Labelled{Control::Panel115, Control::Label71},
    Labelled{Control::Panel94, Control::Label73},
    Labelled{Control::Panel95, Control::Label73},
    Labelled{Control::Panel96, Control::Label74},
    Labelled{Control::Panel97, Control::Label75},
    Labelled{Control::Panel98, Control::Label76},
    // Each spin button is read as the value it steps.
    Labelled{Control::SpinButton3, Control::Panel23},
    Labelled{Control::SpinButton5, Control::Panel25},
    Labelled{Control::SpinButton1, Control::Panel4},
    Labelled{Control::SpinButton2, Control::Panel7},
    Labelled{Control::SpinButton7, Control::Panel38},
    Labelled{Control::SpinButton8, Control::Panel39},
    Labelled{Control::RadUpDn, Control::Panel9},
    Labelled{Control::SpinButton6, Control::Panel50},
    Labelled{Control::VerticalS, Control::VerticalPanelSelect},
    Labelled{Control::BeamS, Control::TriBandSelect},
    Labelled{Control::SpinG5RV, Control::G5RVselect},
    Labelled{Control::VaryGain, Control::VariableSelect},
    Labelled{Control::SpinButton4, Control::Panel110},
    Labelled{Control::TransmitterPower, Control::Panel108},
    Labelled{Control::SpinButton9, Control::Panel115},
};

// Controls that the layout labels nowhere, or only with a placeholder ("-->").
struct Titled {
    Control control;
    const char *title;
};
constexpr std::array TitledControls{
    Titled{Control::Panel1, "Main Area"},
    Titled{Control::Panel13, "Transmission Mode and Averaging"},
    Titled{Control::Panel19, "Power Read-outs"},
    Titled{Control::Panel29, "Frequency"},
    Titled{Control::Panel35, "Frequency"},
    Titled{Control::Panel25, "Antenna Height"},
    Titled{Control::Panel49, "Far Field Power Density"},
    Titled{Control::Panel40, "Beam Width E"},
    Titled{Control::Panel43, "Beam Width H"},
    Titled{Control::Panel116, "Dish Gain"},
    Titled{Control::Panel118, "Dish Gain"},
    Titled{Control::Panel84, "Standard Information"},
    Titled{Control::Panel45, "Select Parabolic Reflector"},
    Titled{Control::Panel46, "Select Yagi"},
    Titled{Control::Panel85, "Select Low Gain Antennae"},
    Titled{Control::EMRLimit, "Exposure Category"},
    Titled{Control::InstentaneousSelect, "Instantaneous 1us RMS Electric Field"},
    Titled{Control::Panel135, "Yagi Gain Unit"},
    Titled{Control::Panel140, "Commercial Yagi Types"},
    Titled{Control::ListBox1, "Commercial Yagi Types"},
    Titled{Control::ColorButton4, "Reset Screen Size"},
    Titled{Control::Edit10, "Enter Frequency in MHz"},
    Titled{Control::Memo1, "Warning"},
    Titled{Control::Memo2, "Disclaimer"},
    Titled{Control::Panel72, "Frequency Entry"},
    Titled{Control::Panel33, "S Designator"},
    Titled{Control::Panel36, "On Screen Hints"},
    Titled{Control::Panel83, "Data"},
    Titled{Control::Panel107, "Circular Aperture"},
    Titled{Control::Chart1, "Circular Aperture Radiation Exclusion Zone"},
    Titled{Control::Chart2, "Tower Height Chart"},
    Titled{Control::Chart3, "Tower Height Chart"},
};

// States that only a colour shows.
QString chosenWhen(const ControlState &control, NamedColor chosen, const char *yes, const char *no)
{
    return QString::fromLatin1(control.color() == ControlColor(chosen) ? yes : no);
}

struct ColourState {
    Control control;
    NamedColor when;
    const char *yes;
    const char *no;
};
constexpr std::array ColourStates{
    // The chosen standard's indicator is green.
    ColourState{Control::Panel75, NamedColor::clGreen, "chosen", "not chosen"},
    ColourState{Control::Panel77, NamedColor::clGreen, "chosen", "not chosen"},
    ColourState{Control::Panel78, NamedColor::clGreen, "chosen", "not chosen"},
    ColourState{Control::Panel79, NamedColor::clGreen, "chosen", "not chosen"},
    ColourState{Control::GroundGainSelect, NamedColor::clRed, "on", "off"},
    ColourState{Control::Multiplier, NamedColor::clYellow, "on", "off"},
    ColourState{Control::EMRLimit, NamedColor::clRed, "Controlled Exposure", "General Public"},
    ColourState{Control::InstentaneousSelect, NamedColor::clPurple, "on", "off"},
    ColourState{Control::Panel135, NamedColor::clGreen, "dBi", "dBd"},
    // The chosen antenna family's arrow is sky blue.
    ColourState{Control::Panel45, NamedColor::clSkyBlue, "chosen", ""},
    ColourState{Control::Panel46, NamedColor::clSkyBlue, "chosen", ""},
    ColourState{Control::Panel85, NamedColor::clSkyBlue, "chosen", ""},
    ColourState{Control::Panel140, NamedColor::clBlue, "open", ""},
    ColourState{Control::Panel21, NamedColor::clBlue, "chosen", ""},
    ColourState{Control::Panel24, NamedColor::clBlue, "chosen", ""},
    // The low-gain antenna in use has its selector white.
    ColourState{Control::DipoleSelect, NamedColor::clWhite, "in use", ""},
    ColourState{Control::VerticalPanelSelect, NamedColor::clWhite, "in use", ""},
    ColourState{Control::TriBandSelect, NamedColor::clWhite, "in use", ""},
    ColourState{Control::G5RVselect, NamedColor::clWhite, "in use", ""},
    ColourState{Control::VariableSelect, NamedColor::clWhite, "in use", ""},
};

} // namespace

void nameControlsForAssistiveTechnology(const ControlRegistry &controls)
{
    for (const Labelled &l : LabelledControls)
        controls.at(l.control).setAccessibleLabel(&controls.at(l.label));
    for (const Titled &t : TitledControls) {
        if (ControlState *control = controls.find(t.control))
            control->setAccessibleTitle(QString::fromUtf8(t.title));
        else if (Chart *chart = controls.chart(t.control))
            dynamic_cast<ControlState *>(chart)->setAccessibleTitle(QString::fromUtf8(t.title));
    }
    for (const ColourState &c : ColourStates) {
        controls.at(c.control).setAccessibleState(
            [c](const ControlState &control) { return chosenWhen(control, c.when, c.yes, c.no); });
    }
    // A tab strip is read as its tabs; the range strip also says which is on.
    for (Control strip : {Control::TabSet1, Control::TabSet2}) {
        auto &tabs = controls.as<TabSet>(strip);
        tabs.setAccessibleTitle(tabs.tabs().join(QStringLiteral(", ")));
    }
    controls.at(Control::TabSet2).setAccessibleState([](const ControlState &control) {
        const int tab = control.itemIndex();
        return tab >= 0 ? control.items()[tab] + QStringLiteral(" selected") : QString();
    });
}

} // namespace ui
