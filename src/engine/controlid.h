#pragma once

// Every named control of the main window, by the names of the window layout.
// The engine addresses controls only through these constants, so a misspelt
// name does not compile; the window maps each one to its widget.

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

enum class ControlKind {
    Panel,
    Label,
    StaticText,
    RadioGroup,
    SpinButton,
    TrackBar,
    TabSet,
    ListBox,
    Memo,
    Edit,
    Button,
    BitBtn,
    SpeedButton,
    ColorButton,
    Chart,
    LineSeries,
    AreaSeries,
    PointSeries,
    Component, // dialogs and the resizer: named, but not drawn
};

// ZR_CONTROL(name, kind), in the order of the window layout.
#define ZR_CONTROL_LIST(ZR_CONTROL) \
    ZR_CONTROL(Label63, Label) \
    ZR_CONTROL(Memo1, Memo) \
    ZR_CONTROL(Panel1, Panel) \
    ZR_CONTROL(ColorButton4, ColorButton) \
    ZR_CONTROL(TabSet1, TabSet) \
    ZR_CONTROL(TabSet2, TabSet) \
    ZR_CONTROL(Multiplier, Panel) \
    ZR_CONTROL(Panel22, Panel) \
    ZR_CONTROL(Panel72, Panel) \
    ZR_CONTROL(Panel27, Panel) \
    ZR_CONTROL(Panel26, Panel) \
    ZR_CONTROL(Panel33, Panel) \
    ZR_CONTROL(PrinterSetupDialog1, Component) \
    ZR_CONTROL(OpenDialog1, Component) \
    ZR_CONTROL(SaveDialog1, Component) \
    ZR_CONTROL(ResizeKit1, Component) \
    ZR_CONTROL(SpeedButton1, SpeedButton) \
    ZR_CONTROL(Panel107, Panel) \
    ZR_CONTROL(ListBox1, ListBox) \
    ZR_CONTROL(Memo2, Memo) \
    ZR_CONTROL(Panel8, Panel) \
    ZR_CONTROL(VHFChartDisplay, Panel) \
    ZR_CONTROL(MetricButton, ColorButton) \
    ZR_CONTROL(RadioGroup1, RadioGroup) \
    ZR_CONTROL(BitBtn1, BitBtn) \
    ZR_CONTROL(Button1, Button) \
    ZR_CONTROL(Panel15, Panel) \
    ZR_CONTROL(Panel37, Panel) \
    ZR_CONTROL(Panel44, Panel) \
    ZR_CONTROL(Panel45, Panel) \
    ZR_CONTROL(Panel46, Panel) \
    ZR_CONTROL(Panel2, Panel) \
    ZR_CONTROL(Panel12, Panel) \
    ZR_CONTROL(Panel66, Panel) \
    ZR_CONTROL(Panel85, Panel) \
    ZR_CONTROL(BitBtn3, BitBtn) \
    ZR_CONTROL(DefaultData, BitBtn) \
    ZR_CONTROL(BitBtn2, BitBtn) \
    ZR_CONTROL(Panel83, Panel) \
    ZR_CONTROL(Panel13, Panel) \
    ZR_CONTROL(Panel29, Panel) \
    ZR_CONTROL(RadioGroup8, RadioGroup) \
    ZR_CONTROL(Panel35, Panel) \
    ZR_CONTROL(Label12, Label) \
    ZR_CONTROL(Panel19, Panel) \
    ZR_CONTROL(RadioGroup4, RadioGroup) \
    ZR_CONTROL(RadioGroup5, RadioGroup) \
    ZR_CONTROL(RadioGroup6, RadioGroup) \
    ZR_CONTROL(RadioGroup7, RadioGroup) \
    ZR_CONTROL(Panel148, Panel) \
    ZR_CONTROL(Label16, Label) \
    ZR_CONTROL(Label13, Label) \
    ZR_CONTROL(Label15, Label) \
    ZR_CONTROL(Label59, Label) \
    ZR_CONTROL(Label62, Label) \
    ZR_CONTROL(Label21, Label) \
    ZR_CONTROL(Label22, Label) \
    ZR_CONTROL(Panel23, Panel) \
    ZR_CONTROL(SpinButton3, SpinButton) \
    ZR_CONTROL(Panel68, Panel) \
    ZR_CONTROL(Panel10, Panel) \
    ZR_CONTROL(Panel16, Panel) \
    ZR_CONTROL(Panel11, Panel) \
    ZR_CONTROL(Panel17, Panel) \
    ZR_CONTROL(Panel25, Panel) \
    ZR_CONTROL(SpinButton5, SpinButton) \
    ZR_CONTROL(Panel28, Panel) \
    ZR_CONTROL(Label19, Label) \
    ZR_CONTROL(Label27, Label) \
    ZR_CONTROL(Label28, Label) \
    ZR_CONTROL(Label29, Label) \
    ZR_CONTROL(Label30, Label) \
    ZR_CONTROL(Label31, Label) \
    ZR_CONTROL(Label32, Label) \
    ZR_CONTROL(Label17, Label) \
    ZR_CONTROL(Label11, Label) \
    ZR_CONTROL(Label20, Label) \
    ZR_CONTROL(Panel62, Panel) \
    ZR_CONTROL(Panel38, Panel) \
    ZR_CONTROL(SpinButton7, SpinButton) \
    ZR_CONTROL(SpinButton8, SpinButton) \
    ZR_CONTROL(Panel39, Panel) \
    ZR_CONTROL(Panel40, Panel) \
    ZR_CONTROL(Panel41, Panel) \
    ZR_CONTROL(Panel42, Panel) \
    ZR_CONTROL(Panel43, Panel) \
    ZR_CONTROL(Panel18, Panel) \
    ZR_CONTROL(Panel140, Panel) \
    ZR_CONTROL(Panel135, Panel) \
    ZR_CONTROL(Panel21, Panel) \
    ZR_CONTROL(Panel24, Panel) \
    ZR_CONTROL(RadioGroup9, RadioGroup) \
    ZR_CONTROL(Label1, Label) \
    ZR_CONTROL(Label2, Label) \
    ZR_CONTROL(Label3, Label) \
    ZR_CONTROL(Label4, Label) \
    ZR_CONTROL(Label5, Label) \
    ZR_CONTROL(Label6, Label) \
    ZR_CONTROL(Label44, Label) \
    ZR_CONTROL(Panel3, Panel) \
    ZR_CONTROL(Panel4, Panel) \
    ZR_CONTROL(Panel5, Panel) \
    ZR_CONTROL(Panel6, Panel) \
    ZR_CONTROL(Panel7, Panel) \
    ZR_CONTROL(SpinButton2, SpinButton) \
    ZR_CONTROL(SpinButton1, SpinButton) \
    ZR_CONTROL(Panel34, Panel) \
    ZR_CONTROL(Panel61, Panel) \
    ZR_CONTROL(Label9, Label) \
    ZR_CONTROL(Label8, Label) \
    ZR_CONTROL(Label7, Label) \
    ZR_CONTROL(Label52, Label) \
    ZR_CONTROL(Label53, Label) \
    ZR_CONTROL(Label54, Label) \
    ZR_CONTROL(Label55, Label) \
    ZR_CONTROL(Label56, Label) \
    ZR_CONTROL(Label60, Label) \
    ZR_CONTROL(Label61, Label) \
    ZR_CONTROL(Label24, Label) \
    ZR_CONTROL(Panel9, Panel) \
    ZR_CONTROL(RadUpDn, SpinButton) \
    ZR_CONTROL(Panel47, Panel) \
    ZR_CONTROL(Panel49, Panel) \
    ZR_CONTROL(Panel63, Panel) \
    ZR_CONTROL(Panel75, Panel) \
    ZR_CONTROL(Panel77, Panel) \
    ZR_CONTROL(Panel78, Panel) \
    ZR_CONTROL(Panel79, Panel) \
    ZR_CONTROL(GroundGainSelect, Panel) \
    ZR_CONTROL(Panel84, Panel) \
    ZR_CONTROL(Panel64, Panel) \
    ZR_CONTROL(Panel31, Panel) \
    ZR_CONTROL(Panel32, Panel) \
    ZR_CONTROL(Label10, Label) \
    ZR_CONTROL(Label14, Label) \
    ZR_CONTROL(DipoleSelect, Panel) \
    ZR_CONTROL(VerticalPanelSelect, Panel) \
    ZR_CONTROL(TriBandSelect, Panel) \
    ZR_CONTROL(Panel73, Panel) \
    ZR_CONTROL(Panel81, Panel) \
    ZR_CONTROL(Panel82, Panel) \
    ZR_CONTROL(VerticalS, SpinButton) \
    ZR_CONTROL(BeamS, SpinButton) \
    ZR_CONTROL(VariableSelect, Panel) \
    ZR_CONTROL(VaryGain, SpinButton) \
    ZR_CONTROL(G5RVselect, Panel) \
    ZR_CONTROL(SpinG5RV, SpinButton) \
    ZR_CONTROL(Save_Data, BitBtn) \
    ZR_CONTROL(Get_File, BitBtn) \
    ZR_CONTROL(BitBtn9, BitBtn) \
    ZR_CONTROL(RadioGroup3, RadioGroup) \
    ZR_CONTROL(Panel14, Panel) \
    ZR_CONTROL(Panel50, Panel) \
    ZR_CONTROL(Panel51, Panel) \
    ZR_CONTROL(Panel59, Panel) \
    ZR_CONTROL(SpinButton6, SpinButton) \
    ZR_CONTROL(EMRLimit, Panel) \
    ZR_CONTROL(RadioGroup2, RadioGroup) \
    ZR_CONTROL(Panel36, Panel) \
    ZR_CONTROL(InstentaneousSelect, Panel) \
    ZR_CONTROL(Panel60, Panel) \
    ZR_CONTROL(Panel30, Panel) \
    ZR_CONTROL(RadioGroup10, RadioGroup) \
    ZR_CONTROL(Panel48, Panel) \
    ZR_CONTROL(Label123, Label) \
    ZR_CONTROL(Label135, Label) \
    ZR_CONTROL(Label25, Label) \
    ZR_CONTROL(Edit10, Edit) \
    ZR_CONTROL(RadioGroup11, RadioGroup) \
    ZR_CONTROL(Button2, Button) \
    ZR_CONTROL(Label51, Label) \
    ZR_CONTROL(Label69, Label) \
    ZR_CONTROL(Label70, Label) \
    ZR_CONTROL(Label71, Label) \
    ZR_CONTROL(Label72, Label) \
    ZR_CONTROL(Panel108, Panel) \
    ZR_CONTROL(Panel109, Panel) \
    ZR_CONTROL(Panel110, Panel) \
    ZR_CONTROL(SpinButton4, SpinButton) \
    ZR_CONTROL(Panel111, Panel) \
    ZR_CONTROL(Panel112, Panel) \
    ZR_CONTROL(Panel113, Panel) \
    ZR_CONTROL(TransmitterPower, SpinButton) \
    ZR_CONTROL(Panel115, Panel) \
    ZR_CONTROL(SpinButton9, SpinButton) \
    ZR_CONTROL(Panel116, Panel) \
    ZR_CONTROL(Panel118, Panel) \
    ZR_CONTROL(Chart1, Chart) \
    ZR_CONTROL(Label18, Label) \
    ZR_CONTROL(Label77, Label) \
    ZR_CONTROL(Panel94, Panel) \
    ZR_CONTROL(Panel99, Panel) \
    ZR_CONTROL(Panel100, Panel) \
    ZR_CONTROL(Panel101, Panel) \
    ZR_CONTROL(Panel102, Panel) \
    ZR_CONTROL(Panel103, Panel) \
    ZR_CONTROL(Panel104, Panel) \
    ZR_CONTROL(PointSeries1, PointSeries) \
    ZR_CONTROL(LineSeries1, LineSeries) \
    ZR_CONTROL(Label73, Label) \
    ZR_CONTROL(Label74, Label) \
    ZR_CONTROL(Label75, Label) \
    ZR_CONTROL(Label76, Label) \
    ZR_CONTROL(Panel95, Panel) \
    ZR_CONTROL(Panel96, Panel) \
    ZR_CONTROL(Panel97, Panel) \
    ZR_CONTROL(Panel98, Panel) \
    ZR_CONTROL(Label49, Label) \
    ZR_CONTROL(Chart3, Chart) \
    ZR_CONTROL(StaticText2, StaticText) \
    ZR_CONTROL(HFTowerHeight, TrackBar) \
    ZR_CONTROL(Panel87, Panel) \
    ZR_CONTROL(StaticText13, StaticText) \
    ZR_CONTROL(Panel89, Panel) \
    ZR_CONTROL(Panel92, Panel) \
    ZR_CONTROL(Panel86, Panel) \
    ZR_CONTROL(Series5, LineSeries) \
    ZR_CONTROL(Series6, LineSeries) \
    ZR_CONTROL(Series7, AreaSeries) \
    ZR_CONTROL(Series8, LineSeries) \
    ZR_CONTROL(Label65, Label) \
    ZR_CONTROL(TowerHeight, TrackBar) \
    ZR_CONTROL(StaticText5, StaticText) \
    ZR_CONTROL(Panel80, Panel) \
    ZR_CONTROL(StaticText11, StaticText) \
    ZR_CONTROL(Chart2, Chart) \
    ZR_CONTROL(Panel90, Panel) \
    ZR_CONTROL(Panel91, Panel) \
    ZR_CONTROL(Panel88, Panel) \
    ZR_CONTROL(Panel69, Panel) \
    ZR_CONTROL(Series1, LineSeries) \
    ZR_CONTROL(Series2, LineSeries) \
    ZR_CONTROL(Series3, AreaSeries) \
    ZR_CONTROL(Series4, LineSeries)

enum class Control {
#define ZR_CONTROL_ENUM(name, kind) name,
    ZR_CONTROL_LIST(ZR_CONTROL_ENUM)
#undef ZR_CONTROL_ENUM
};

inline constexpr std::size_t ControlCount = 0
#define ZR_CONTROL_COUNT(name, kind) +1
    ZR_CONTROL_LIST(ZR_CONTROL_COUNT)
#undef ZR_CONTROL_COUNT
    ;

inline constexpr std::array<std::string_view, ControlCount> ControlNames = {
#define ZR_CONTROL_NAME(name, kind) std::string_view(#name),
    ZR_CONTROL_LIST(ZR_CONTROL_NAME)
#undef ZR_CONTROL_NAME
};

inline constexpr std::array<ControlKind, ControlCount> ControlKinds = {
#define ZR_CONTROL_KIND(name, kind) ControlKind::kind,
    ZR_CONTROL_LIST(ZR_CONTROL_KIND)
#undef ZR_CONTROL_KIND
};

constexpr std::string_view controlName(Control c)
{
    return ControlNames[static_cast<std::size_t>(c)];
}

constexpr ControlKind controlKind(Control c)
{
    return ControlKinds[static_cast<std::size_t>(c)];
}

} // namespace engine
