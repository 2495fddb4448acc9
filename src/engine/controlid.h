/*
 * Turns one list of rows into four definitions that agree with each other: the enumerators of
 * Control, their count, a table of layout names and a table of widget kinds. The list takes a
 * macro as its argument and applies it to each row; each block below defines a small macro that
 * keeps the columns it needs, expands the list and undefines the macro again. Since the blocks
 * walk the same rows in the same order, a control's numeric value is also its index in both
 * tables, which controlName relies on. This is settled at compile time, so nothing has to be set
 * up or called first.
 */
#pragma once

// Every named control of the main window. Code names a control by what it is
// (Control::ExclusionZoneReadout); the window layout's own name of it (Panel64)
// is its outside identifier, which the scenario scripts, the JSON dump and the
// widgets' object names use, and this table is the one place that pairs the two.
// A misspelt name does not compile; the window maps each one to its widget.

#include <array>
#include <cstddef>
#include <string_view>

namespace engine
{

// The widget class of a control, which is not the same as its role: something named as a button
// may be a Button, BitBtn, SpeedButton, ColorButton or Panel. The third column of a row must be
// spelled exactly like one of these enumerators, because ControlKinds writes it straight after
// "ControlKind::". A new kind therefore has to be added here before a row can use it, and a
// renamed one has to be changed in its rows too.
enum class ControlKind {
    // Covers very different roles: MainPanel, the read-out DishGainDbiReadout, the toggle
    // MultiplierToggle and HintsButton are all of this kind, so code that must tell them apart has
    // to go by the Control value. As the first enumerator it is 0, which is also what a
    // value-initialised ControlKind holds; a zero therefore cannot serve as "no kind".
    Panel,
    // Not only fixed captions by name: LimitEFieldReadout and LimitHFieldReadout are labels, while
    // the other controls named Readout are panels. Code that handles read-outs as a group must
    // allow for both kinds.
    Label,
    // Kept apart from Label and used on the two tower displays: HfTowerHeightText, HfHeadCaption
    // and their VHF counterparts. The ending of a name does not settle the kind, since
    // HfHeadCaption is a StaticText but FormFactorCaption is a Panel.
    StaticText,
    // One row stands for a whole group; the single choices inside it have no Control value of
    // their own. The transmitter power is spread over four such groups, so 1500 W is held as the
    // digits 1, 5, 0 and 0 in PowerThousands, PowerHundreds, PowerTens and PowerUnits, and reading
    // or setting it means handling the four together.
    RadioGroup,
    // A stepper and the read-out of its value are separate rows, for example DishDiameterStepper
    // (SpinButton1) and DishDiameterReadout (Panel4). Nothing in the table links the two; only the
    // shared start of their names does. Some layout names give no hint of the kind, such as
    // RadUpDn for LimitStepper or TransmitterPower for PagePowerStepper, so take the kind from the
    // table and not from the text.
    SpinButton,
    // The two tower height bars. Their layout names are easy to mix up: HFTowerHeight is the HF
    // one, while plain TowerHeight is the VHF one and not a bar shared by both.
    TrackBar,
    // ShellTabs and RangeTabs each stand for a whole strip. The tabs inside have no rows, so a
    // Control value alone cannot say which tab is meant.
    TabSet,
    // Only YagiCatalogueList has this kind. Its entries are not controls of the table, and it is
    // distinct from YagiCatalogueOption, which is a Panel.
    ListBox,
    // ExposureWarningMemo and DisclaimerMemo, laid out as Memo1 and Memo2. Their rows lie apart in
    // the list, so their Control values are not neighbours even though the layout numbers are.
    Memo,
    // FrequencyEntry is laid out as Edit10 although no Edit1 to Edit9 is listed. The numbers in
    // layout names are part of an identifier, not a count or an index, so gaps are normal and must
    // not be closed up.
    Edit,
    // CalculateButton and DensityUnitCloseButton only. A search for this kind does not find the
    // other controls whose names end in Button.
    Button,
    // Layout names here are partly numbered and partly words: PrintButton is BitBtn2, but
    // SaveDataButton is Save_Data and GetDataButton is Get_File. CloseButton (BitBtn1) and
    // CancelButton (BitBtn9) are two different controls.
    BitBtn,
    // Only DisclaimerButton has this kind. DisclaimerMemo is a row of its own, with the kind Memo.
    SpeedButton,
    // ResetSizeButton and UnitButton. The second is MetricButton in the layout, so the code name
    // and the outside name differ in meaning as well as in form.
    ColorButton,
    // The series are rows of their own, and the table does not record which chart a series belongs
    // to; for the tower charts the Hf or Vhf at the start of the name shows it. Mind the numbers:
    // VhfTowerChart is Chart2 and HfTowerChart is Chart3, although the HF rows come first in the
    // list.
    Chart,
    // The tower charts name their series in the same order: ground, beam edge, tower, unsafe
    // ground. VHF has Series1 to Series4 and HF has Series5 to Series8, so the HF number is the
    // VHF number plus 4: VhfBeamEdgeSeries is Series2 and HfBeamEdgeSeries is Series6. The third
    // of each set is an AreaSeries, not a line.
    LineSeries,
    // The tower of each tower chart, VhfTowerSeries (Series3) and HfTowerSeries (Series7). The
    // layout names look just like those of the line series around them, so the kind column is what
    // tells them apart.
    AreaSeries,
    // Only AboveLimitSeries has this kind. It stands directly before EdgeLevelSeries in the list,
    // which is a LineSeries, so the two cannot be treated as one kind.
    PointSeries,
    // These rows still get a Control value, count towards ControlCount and fill a slot in both
    // tables, so a loop over the whole table meets PrinterSetupDialog, OpenDialog, SaveDialog and
    // Resizer as well. Code that expects something drawn has to check for this kind first.
    Component, // dialogs and the resizer: named, but not drawn
};

// ZR_CONTROL(name, layout name, kind), in the order of the window layout.
#define ZR_CONTROL_LIST(ZR_CONTROL)                                                                \
    ZR_CONTROL(CurrentFileLabel, Label63, Label)                                                   \
    ZR_CONTROL(ExposureWarningMemo, Memo1, Memo)                                                   \
    ZR_CONTROL(MainPanel, Panel1, Panel)                                                           \
    ZR_CONTROL(ResetSizeButton, ColorButton4, ColorButton)                                         \
    ZR_CONTROL(ShellTabs, TabSet1, TabSet)                                                         \
    ZR_CONTROL(RangeTabs, TabSet2, TabSet)                                                         \
    ZR_CONTROL(MultiplierToggle, Multiplier, Panel)                                                \
    ZR_CONTROL(HintsButton, Panel22, Panel)                                                        \
    ZR_CONTROL(FrequencyEntryPanel, Panel72, Panel)                                                \
    ZR_CONTROL(SparePanel, Panel27, Panel)                                                         \
    ZR_CONTROL(PowerDefinitionsButton, Panel26, Panel)                                             \
    ZR_CONTROL(DensityUnitPanel, Panel33, Panel)                                                   \
    ZR_CONTROL(PrinterSetupDialog, PrinterSetupDialog1, Component)                                 \
    ZR_CONTROL(OpenDialog, OpenDialog1, Component)                                                 \
    ZR_CONTROL(SaveDialog, SaveDialog1, Component)                                                 \
    ZR_CONTROL(Resizer, ResizeKit1, Component)                                                     \
    ZR_CONTROL(DisclaimerButton, SpeedButton1, SpeedButton)                                        \
    ZR_CONTROL(AperturePage, Panel107, Panel)                                                      \
    ZR_CONTROL(YagiCatalogueList, ListBox1, ListBox)                                               \
    ZR_CONTROL(DisclaimerMemo, Memo2, Memo)                                                        \
    ZR_CONTROL(HfChartPanel, Panel8, Panel)                                                        \
    ZR_CONTROL(VhfChartPanel, VHFChartDisplay, Panel)                                              \
    ZR_CONTROL(UnitButton, MetricButton, ColorButton)                                              \
    ZR_CONTROL(VhfShfBands, RadioGroup1, RadioGroup)                                               \
    ZR_CONTROL(CloseButton, BitBtn1, BitBtn)                                                       \
    ZR_CONTROL(CalculateButton, Button1, Button)                                                   \
    ZR_CONTROL(PowerPanel, Panel15, Panel)                                                         \
    ZR_CONTROL(YagiPanel, Panel37, Panel)                                                          \
    ZR_CONTROL(VersionPanel, Panel44, Panel)                                                       \
    ZR_CONTROL(DishSelector, Panel45, Panel)                                                       \
    ZR_CONTROL(YagiSelector, Panel46, Panel)                                                       \
    ZR_CONTROL(DishPanel, Panel2, Panel)                                                           \
    ZR_CONTROL(LimitsPanel, Panel12, Panel)                                                        \
    ZR_CONTROL(LowGainPanel, Panel66, Panel)                                                       \
    ZR_CONTROL(LowGainSelector, Panel85, Panel)                                                    \
    ZR_CONTROL(DataButton, BitBtn3, BitBtn)                                                        \
    ZR_CONTROL(DefaultFileButton, DefaultData, BitBtn)                                             \
    ZR_CONTROL(PrintButton, BitBtn2, BitBtn)                                                       \
    ZR_CONTROL(DataPanel, Panel83, Panel)                                                          \
    ZR_CONTROL(ModePanel, Panel13, Panel)                                                          \
    ZR_CONTROL(FrequencyReadout, Panel29, Panel)                                                   \
    ZR_CONTROL(HfBands, RadioGroup8, RadioGroup)                                                   \
    ZR_CONTROL(HfFrequencyReadout, Panel35, Panel)                                                 \
    ZR_CONTROL(TransmitterPowerTitle, Label12, Label)                                              \
    ZR_CONTROL(PowerReadoutsPanel, Panel19, Panel)                                                 \
    ZR_CONTROL(PowerThousands, RadioGroup4, RadioGroup)                                            \
    ZR_CONTROL(PowerHundreds, RadioGroup5, RadioGroup)                                             \
    ZR_CONTROL(PowerTens, RadioGroup6, RadioGroup)                                                 \
    ZR_CONTROL(PowerUnits, RadioGroup7, RadioGroup)                                                \
    ZR_CONTROL(FrequencyEntryButton, Panel148, Panel)                                              \
    ZR_CONTROL(TransmissionLossLabel, Label16, Label)                                              \
    ZR_CONTROL(RatedPowerLabel, Label13, Label)                                                    \
    ZR_CONTROL(AveragePowerLabel, Label15, Label)                                                  \
    ZR_CONTROL(RegulatoryNote, Label59, Label)                                                     \
    ZR_CONTROL(AverageEirpLabel, Label62, Label)                                                   \
    ZR_CONTROL(FccThresholdNote, Label21, Label)                                                   \
    ZR_CONTROL(AccessibilityLabel, Label22, Label)                                                 \
    ZR_CONTROL(TransmissionLossReadout, Panel23, Panel)                                            \
    ZR_CONTROL(TransmissionLossStepper, SpinButton3, SpinButton)                                   \
    ZR_CONTROL(AverageEirpReadout, Panel68, Panel)                                                 \
    ZR_CONTROL(AveragePowerReadout, Panel10, Panel)                                                \
    ZR_CONTROL(RatedPowerReadout, Panel16, Panel)                                                  \
    ZR_CONTROL(AveragePowerDbwReadout, Panel11, Panel)                                             \
    ZR_CONTROL(RatedPowerDbwReadout, Panel17, Panel)                                               \
    ZR_CONTROL(AntennaHeightReadout, Panel25, Panel)                                               \
    ZR_CONTROL(AntennaHeightStepper, SpinButton5, SpinButton)                                      \
    ZR_CONTROL(AccessibilityToggle, Panel28, Panel)                                                \
    ZR_CONTROL(YagiTitle, Label19, Label)                                                          \
    ZR_CONTROL(SingleYagiGainLabel, Label27, Label)                                                \
    ZR_CONTROL(YagiCountLabel, Label28, Label)                                                     \
    ZR_CONTROL(YagiEPlaneLabel, Label29, Label)                                                    \
    ZR_CONTROL(YagiHPlaneLabel, Label30, Label)                                                    \
    ZR_CONTROL(YagiArrayGainLabel, Label31, Label)                                                 \
    ZR_CONTROL(YagiBeamWidthLabel, Label32, Label)                                                 \
    ZR_CONTROL(YagiLinearGainLabel, Label17, Label)                                                \
    ZR_CONTROL(YagiDipoleLabel, Label11, Label)                                                    \
    ZR_CONTROL(YagiVerticalLabel, Label20, Label)                                                  \
    ZR_CONTROL(YagiApertureCaption, Panel62, Panel)                                                \
    ZR_CONTROL(SingleYagiGainReadout, Panel38, Panel)                                              \
    ZR_CONTROL(SingleYagiGainStepper, SpinButton7, SpinButton)                                     \
    ZR_CONTROL(YagiCountStepper, SpinButton8, SpinButton)                                          \
    ZR_CONTROL(YagiCountReadout, Panel39, Panel)                                                   \
    ZR_CONTROL(YagiEBeamWidthReadout, Panel40, Panel)                                              \
    ZR_CONTROL(YagiArrayGainDbiReadout, Panel41, Panel)                                            \
    ZR_CONTROL(YagiArrayGainDbdReadout, Panel42, Panel)                                            \
    ZR_CONTROL(YagiHBeamWidthReadout, Panel43, Panel)                                              \
    ZR_CONTROL(YagiLinearGainReadout, Panel18, Panel)                                              \
    ZR_CONTROL(YagiCatalogueOption, Panel140, Panel)                                               \
    ZR_CONTROL(YagiGainUnitToggle, Panel135, Panel)                                                \
    ZR_CONTROL(YagiDipoleOption, Panel21, Panel)                                                   \
    ZR_CONTROL(YagiVerticalOption, Panel24, Panel)                                                 \
    ZR_CONTROL(YagiVerticalChoices, RadioGroup9, RadioGroup)                                       \
    ZR_CONTROL(DishTitle, Label1, Label)                                                           \
    ZR_CONTROL(DishGainLabel, Label2, Label)                                                       \
    ZR_CONTROL(DishDiameterLabel, Label3, Label)                                                   \
    ZR_CONTROL(DishBeamWidthLabel, Label4, Label)                                                  \
    ZR_CONTROL(DishEfficiencyLabel, Label5, Label)                                                 \
    ZR_CONTROL(DishSizeLabel, Label6, Label)                                                       \
    ZR_CONTROL(DishLinearGainLabel, Label44, Label)                                                \
    ZR_CONTROL(DishGainDbdReadout, Panel3, Panel)                                                  \
    ZR_CONTROL(DishDiameterReadout, Panel4, Panel)                                                 \
    ZR_CONTROL(DishBeamWidthReadout, Panel5, Panel)                                                \
    ZR_CONTROL(DishGainDbiReadout, Panel6, Panel)                                                  \
    ZR_CONTROL(DishEfficiencyReadout, Panel7, Panel)                                               \
    ZR_CONTROL(DishEfficiencyStepper, SpinButton2, SpinButton)                                     \
    ZR_CONTROL(DishDiameterStepper, SpinButton1, SpinButton)                                       \
    ZR_CONTROL(DishLinearGainReadout, Panel34, Panel)                                              \
    ZR_CONTROL(DishApertureCaption, Panel61, Panel)                                                \
    ZR_CONTROL(ExclusionZoneLabel, Label9, Label)                                                  \
    ZR_CONTROL(RadiationLimitsLabel, Label8, Label)                                                \
    ZR_CONTROL(FarFieldBoundaryLabel, Label7, Label)                                               \
    ZR_CONTROL(CeuLabel, Label52, Label)                                                           \
    ZR_CONTROL(ArpansaLabel, Label53, Label)                                                       \
    ZR_CONTROL(FccLabel, Label54, Label)                                                           \
    ZR_CONTROL(VariableLimitLabel, Label55, Label)                                                 \
    ZR_CONTROL(GroundReflectionLabel, Label56, Label)                                              \
    ZR_CONTROL(LimitEFieldReadout, Label60, Label)                                                 \
    ZR_CONTROL(LimitHFieldReadout, Label61, Label)                                                 \
    ZR_CONTROL(DensityUnitLabel, Label24, Label)                                                   \
    ZR_CONTROL(RadiationLimitReadout, Panel9, Panel)                                               \
    ZR_CONTROL(LimitStepper, RadUpDn, SpinButton)                                                  \
    ZR_CONTROL(FarFieldBoundaryReadout, Panel47, Panel)                                            \
    ZR_CONTROL(FarFieldDensityReadout, Panel49, Panel)                                             \
    ZR_CONTROL(InnerZoneReadout, Panel63, Panel)                                                   \
    ZR_CONTROL(CeuIndicator, Panel75, Panel)                                                       \
    ZR_CONTROL(ArpansaIndicator, Panel77, Panel)                                                   \
    ZR_CONTROL(FccIndicator, Panel78, Panel)                                                       \
    ZR_CONTROL(VariableLimitIndicator, Panel79, Panel)                                             \
    ZR_CONTROL(GroundReflectionToggle, GroundGainSelect, Panel)                                    \
    ZR_CONTROL(StandardInformationButton, Panel84, Panel)                                          \
    ZR_CONTROL(ExclusionZoneReadout, Panel64, Panel)                                               \
    ZR_CONTROL(OuterZoneReadout, Panel31, Panel)                                                   \
    ZR_CONTROL(DensityUnitButton, Panel32, Panel)                                                  \
    ZR_CONTROL(LowGainTitle, Label10, Label)                                                       \
    ZR_CONTROL(LowGainGainLabel, Label14, Label)                                                   \
    ZR_CONTROL(DipoleSelector, DipoleSelect, Panel)                                                \
    ZR_CONTROL(VerticalSelector, VerticalPanelSelect, Panel)                                       \
    ZR_CONTROL(TriBandSelector, TriBandSelect, Panel)                                              \
    ZR_CONTROL(LowGainGainDbdReadout, Panel73, Panel)                                              \
    ZR_CONTROL(LowGainGainDbiReadout, Panel81, Panel)                                              \
    ZR_CONTROL(LowGainApertureCaption, Panel82, Panel)                                             \
    ZR_CONTROL(VerticalStepper, VerticalS, SpinButton)                                             \
    ZR_CONTROL(TriBandStepper, BeamS, SpinButton)                                                  \
    ZR_CONTROL(VariableGainSelector, VariableSelect, Panel)                                        \
    ZR_CONTROL(VariableGainStepper, VaryGain, SpinButton)                                          \
    ZR_CONTROL(G5rvSelector, G5RVselect, Panel)                                                    \
    ZR_CONTROL(G5rvStepper, SpinG5RV, SpinButton)                                                  \
    ZR_CONTROL(SaveDataButton, Save_Data, BitBtn)                                                  \
    ZR_CONTROL(GetDataButton, Get_File, BitBtn)                                                    \
    ZR_CONTROL(CancelButton, BitBtn9, BitBtn)                                                      \
    ZR_CONTROL(AveragingChoices, RadioGroup3, RadioGroup)                                          \
    ZR_CONTROL(OverallFactorReadout, Panel14, Panel)                                               \
    ZR_CONTROL(AveragePeriodReadout, Panel50, Panel)                                               \
    ZR_CONTROL(AveragingPeriodCaption, Panel51, Panel)                                             \
    ZR_CONTROL(OverallFactorCaption, Panel59, Panel)                                               \
    ZR_CONTROL(AveragePeriodStepper, SpinButton6, SpinButton)                                      \
    ZR_CONTROL(CategoryToggle, EMRLimit, Panel)                                                    \
    ZR_CONTROL(ModeChoices, RadioGroup2, RadioGroup)                                               \
    ZR_CONTROL(HintsPanel, Panel36, Panel)                                                         \
    ZR_CONTROL(InstantaneousToggle, InstentaneousSelect, Panel)                                    \
    ZR_CONTROL(FormFactorCaption, Panel60, Panel)                                                  \
    ZR_CONTROL(FormFactorReadout, Panel30, Panel)                                                  \
    ZR_CONTROL(HintChoices, RadioGroup10, RadioGroup)                                              \
    ZR_CONTROL(HintsCloseButton, Panel48, Panel)                                                   \
    ZR_CONTROL(FrequencyEntryLabel, Label123, Label)                                               \
    ZR_CONTROL(FrequencyEntryHint, Label135, Label)                                                \
    ZR_CONTROL(FccMinimumFrequencyNote, Label25, Label)                                            \
    ZR_CONTROL(FrequencyEntry, Edit10, Edit)                                                       \
    ZR_CONTROL(DensityUnitChoices, RadioGroup11, RadioGroup)                                       \
    ZR_CONTROL(DensityUnitCloseButton, Button2, Button)                                            \
    ZR_CONTROL(PageAverageEirpLabel, Label51, Label)                                               \
    ZR_CONTROL(PageAveragePowerLabel, Label69, Label)                                              \
    ZR_CONTROL(PagePowerLabel, Label70, Label)                                                     \
    ZR_CONTROL(PageDishDiameterLabel, Label71, Label)                                              \
    ZR_CONTROL(PageLossLabel, Label72, Label)                                                      \
    ZR_CONTROL(PagePowerReadout, Panel108, Panel)                                                  \
    ZR_CONTROL(PagePowerDbwReadout, Panel109, Panel)                                               \
    ZR_CONTROL(PageLossReadout, Panel110, Panel)                                                   \
    ZR_CONTROL(PageLossStepper, SpinButton4, SpinButton)                                           \
    ZR_CONTROL(PageAveragePowerReadout, Panel111, Panel)                                           \
    ZR_CONTROL(PageAveragePowerDbwReadout, Panel112, Panel)                                        \
    ZR_CONTROL(PageAverageEirpReadout, Panel113, Panel)                                            \
    ZR_CONTROL(PagePowerStepper, TransmitterPower, SpinButton)                                     \
    ZR_CONTROL(PageDishDiameterReadout, Panel115, Panel)                                           \
    ZR_CONTROL(PageDishDiameterStepper, SpinButton9, SpinButton)                                   \
    ZR_CONTROL(PageDishGainDbdReadout, Panel116, Panel)                                            \
    ZR_CONTROL(PageDishGainDbiReadout, Panel118, Panel)                                            \
    ZR_CONTROL(ApertureChart, Chart1, Chart)                                                       \
    ZR_CONTROL(ApertureBoundaryLabel, Label18, Label)                                              \
    ZR_CONTROL(ApertureReferenceLabel, Label77, Label)                                             \
    ZR_CONTROL(ApertureBox, Panel94, Panel)                                                        \
    ZR_CONTROL(ApertureZone1Readout, Panel99, Panel)                                               \
    ZR_CONTROL(ApertureZone2Readout, Panel100, Panel)                                              \
    ZR_CONTROL(ApertureZone3Readout, Panel101, Panel)                                              \
    ZR_CONTROL(ApertureZone4Readout, Panel102, Panel)                                              \
    ZR_CONTROL(ApertureZone5Readout, Panel103, Panel)                                              \
    ZR_CONTROL(ApertureZone6Readout, Panel104, Panel)                                              \
    ZR_CONTROL(AboveLimitSeries, PointSeries1, PointSeries)                                        \
    ZR_CONTROL(EdgeLevelSeries, LineSeries1, LineSeries)                                           \
    ZR_CONTROL(ApertureExclusionLabel, Label73, Label)                                             \
    ZR_CONTROL(ApertureCorrectionLabel, Label74, Label)                                            \
    ZR_CONTROL(ApertureFarFieldLabel, Label75, Label)                                              \
    ZR_CONTROL(ApertureFarFieldDensityLabel, Label76, Label)                                       \
    ZR_CONTROL(ApertureExclusionReadout, Panel95, Panel)                                           \
    ZR_CONTROL(ApertureCorrectionReadout, Panel96, Panel)                                          \
    ZR_CONTROL(ApertureFarFieldReadout, Panel97, Panel)                                            \
    ZR_CONTROL(ApertureFarFieldDensityReadout, Panel98, Panel)                                     \
    ZR_CONTROL(HfTowerTitle, Label49, Label)                                                       \
    ZR_CONTROL(HfTowerChart, Chart3, Chart)                                                        \
    ZR_CONTROL(HfTowerHeightText, StaticText2, StaticText)                                         \
    ZR_CONTROL(HfTowerHeightBar, HFTowerHeight, TrackBar)                                          \
    ZR_CONTROL(HfHeadToggle, Panel87, Panel)                                                       \
    ZR_CONTROL(HfHeadCaption, StaticText13, StaticText)                                            \
    ZR_CONTROL(HfSafeDistanceReadout, Panel89, Panel)                                              \
    ZR_CONTROL(HfExclusionReadout, Panel92, Panel)                                                 \
    ZR_CONTROL(HfSafeHeightReadout, Panel86, Panel)                                                \
    ZR_CONTROL(HfGroundSeries, Series5, LineSeries)                                                \
    ZR_CONTROL(HfBeamEdgeSeries, Series6, LineSeries)                                              \
    ZR_CONTROL(HfTowerSeries, Series7, AreaSeries)                                                 \
    ZR_CONTROL(HfUnsafeGroundSeries, Series8, LineSeries)                                          \
    ZR_CONTROL(VhfTowerTitle, Label65, Label)                                                      \
    ZR_CONTROL(VhfTowerHeightBar, TowerHeight, TrackBar)                                           \
    ZR_CONTROL(VhfTowerHeightText, StaticText5, StaticText)                                        \
    ZR_CONTROL(VhfHeadToggle, Panel80, Panel)                                                      \
    ZR_CONTROL(VhfHeadCaption, StaticText11, StaticText)                                           \
    ZR_CONTROL(VhfTowerChart, Chart2, Chart)                                                       \
    ZR_CONTROL(VhfExclusionReadout, Panel90, Panel)                                                \
    ZR_CONTROL(VhfSafeHeightReadout, Panel91, Panel)                                               \
    ZR_CONTROL(VhfSafeDistanceReadout, Panel88, Panel)                                             \
    ZR_CONTROL(VhfElevationReadout, Panel69, Panel)                                                \
    ZR_CONTROL(VhfGroundSeries, Series1, LineSeries)                                               \
    ZR_CONTROL(VhfBeamEdgeSeries, Series2, LineSeries)                                             \
    ZR_CONTROL(VhfTowerSeries, Series3, AreaSeries)                                                \
    ZR_CONTROL(VhfUnsafeGroundSeries, Series4, LineSeries)                                         \
    ZR_CONTROL(CeuEditionToggle, CeuEdition, Panel)                                                \
    ZR_CONTROL(ArpansaEditionToggle, ArpansaEdition, Panel)                                        \
    ZR_CONTROL(SafetyCode6Indicator, Sc6Select, Panel)                                             \
    ZR_CONTROL(SafetyCode6Label, Sc6Label, Label)                                                  \
    ZR_CONTROL(StandardInForceLabel, StandardInForce, Label)                                       \
    ZR_CONTROL(BindingCheckLabel, BindingCheck, Label)                                             \
    ZR_CONTROL(NearFieldNote, NearFieldNote, Label)                                                \
    ZR_CONTROL(TransmitPatternLabel, TxPatternLabel, Label)                                        \
    ZR_CONTROL(TransmitPatternEntry, TxPattern, Edit)

// The enumerators have no explicit values, so they run from 0 without gaps in row order:
// CurrentFileLabel is 0, ExposureWarningMemo 1, MainPanel 2 and ResetSizeButton 3. Both tables
// depend on this, so do not give one a value of its own. A row inserted in the middle shifts the
// values of those after it, which makes the numbers unfit for storing; the layout name is the
// lasting identifier. Two rows with the same first column do not compile, but two with the same
// layout name do.
enum class Control {
// Keeps the first column and drops the other two. The macro must still accept three arguments,
// because the list passes three for each row. The comma after the last enumerator is allowed.
#define ZR_CONTROL_ENUM(name, layoutName, kind) name,
    // The macro's name is passed without parentheses, so it is not expanded here but only once the
    // list's body puts it in front of each row's arguments. It must therefore be defined before
    // this line, and it can be undefined straight after, since the rows are already expanded by
    // then.
    ZR_CONTROL_LIST(ZR_CONTROL_ENUM)
#undef ZR_CONTROL_ENUM
};

// Counts the rows by letting each one append "+1" after the leading 0: three rows would give 0 +1
// +1 +1, which is 3. The leading 0 also keeps the expression valid for an empty list. The
// semicolon stands on its own line because the sum ends only after the list has been expanded. The
// count is one more than the highest Control value, so it is the end of a loop over the controls
// and not itself a control.
inline constexpr std::size_t ControlCount = 0
// Each control adds one to the sum: a term, not an expression to parenthesise.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define ZR_CONTROL_COUNT(name, layoutName, kind) +1
    ZR_CONTROL_LIST(ZR_CONTROL_COUNT)
#undef ZR_CONTROL_COUNT
    ;

// Layout names indexed by Control value. The # operator turns the second column into text exactly
// as it is spelled in the row, without expanding it as a macro first, so Panel1 in the row of
// MainPanel becomes "Panel1" at index 2. Changing that column changes the text given to the
// outside, while changing the first column affects only code. The views point at string literals,
// which last for the whole run, so a caller may keep them. The size comes from the same rows, so
// no slot is left empty.
inline constexpr std::array<std::string_view, ControlCount> ControlNames = {
#define ZR_CONTROL_NAME(name, layoutName, kind) std::string_view(#layoutName),
    ZR_CONTROL_LIST(ZR_CONTROL_NAME)
#undef ZR_CONTROL_NAME
};

// Widget kinds, indexed like ControlNames: index 3 is ResetSizeButton and holds
// ControlKind::ColorButton. In the macro only the lower-case word kind is replaced by the third
// column, and the enum's name before the colons stays as it is. A misspelt kind does not compile.
// A missing initialiser would silently become Panel, the zero value, but sharing the rows with
// ControlCount rules that out.
inline constexpr std::array<ControlKind, ControlCount> ControlKinds = {
#define ZR_CONTROL_KIND(name, layoutName, kind) ControlKind::kind,
    ZR_CONTROL_LIST(ZR_CONTROL_KIND)
#undef ZR_CONTROL_KIND
};

// The layout's name of the control.
constexpr std::string_view controlName(Control c)
{
    // The cast is needed because a scoped enum does not convert to an index by itself. The index
    // is not checked, so c must be one of the enumerators; a number cast to Control must be below
    // ControlCount. For example, Control::MainPanel is 2 and gives "Panel1". The result views a
    // literal, so nothing is allocated or freed.
    return ControlNames[static_cast<std::size_t>(c)];
}

} // namespace engine
