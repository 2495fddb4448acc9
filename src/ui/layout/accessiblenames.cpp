/*
 * Gives the window's controls the texts that assistive technology reads for them. Constant tables
 * hold pairs of a control and its labelling control, fixed titles, and colours with the words they
 * stand for. One function walks the tables, then handles the edition toggles and tab strips
 * separately, since their texts come from their own captions and tabs. Labels and titles are set
 * during the call, while states are handed over as functions that derive their text from the
 * control's colour, caption or selected item when they run. The label and title loops skip unbuilt
 * controls, so this function reaches those only if it runs again later.
 */
#include "ui/layout/accessiblenames.h"

#include <array>

#include "ui/charts/chart.h"
#include "ui/controlregistry.h"
#include "ui/controls/tabset.h"

namespace ui
{

namespace
{

    using engine::Control;
    using engine::NamedColor;

    // A read-out or an indicator, and the control beside it that says what it is.
    struct Labelled {
        // The control that receives the label. It has one row only, as each row makes its own
        // setAccessibleLabel call.
        Control control;
        // May serve several rows: RatedPowerLabel names both RatedPowerReadout and
        // RatedPowerDbwReadout. It need not be a text label either, since the steppers are paired
        // with read-outs.
        Control label;
    };
    // Rows can chain, because a labelling control may have a label of its own:
    // TransmissionLossStepper points to TransmissionLossReadout, which points to
    // TransmissionLossLabel. In the same way VhfTowerHeightBar leads through VhfTowerHeightText to
    // VhfTowerTitle. The array deduces its element type and length from the rows, so a new pair
    // needs just one more line that starts with Labelled.
    constexpr std::array LabelledControls {
        // Transmitter power, losses and EIRP.
        Labelled { Control::RatedPowerReadout, Control::RatedPowerLabel },
        Labelled { Control::RatedPowerDbwReadout, Control::RatedPowerLabel },
        Labelled { Control::TransmissionLossReadout, Control::TransmissionLossLabel },
        Labelled { Control::AveragePowerReadout, Control::AveragePowerLabel },
        Labelled { Control::AveragePowerDbwReadout, Control::AveragePowerLabel },
        Labelled { Control::AverageEirpReadout, Control::AverageEirpLabel },
        Labelled { Control::AccessibilityToggle, Control::AccessibilityLabel },
        Labelled { Control::PowerPanel, Control::TransmitterPowerTitle },
        // Mode and averaging.
        Labelled { Control::FormFactorReadout, Control::FormFactorCaption },
        Labelled { Control::AveragePeriodReadout, Control::AveragingPeriodCaption },
        Labelled { Control::OverallFactorReadout, Control::OverallFactorCaption },
        // Limits, standards and the exclusion zone.
        Labelled { Control::LimitsPanel, Control::RadiationLimitsLabel },
        Labelled { Control::RadiationLimitReadout, Control::RadiationLimitsLabel },
        Labelled { Control::FarFieldBoundaryReadout, Control::FarFieldBoundaryLabel },
        Labelled { Control::InnerZoneReadout, Control::ExclusionZoneLabel },
        Labelled { Control::ExclusionZoneReadout, Control::ExclusionZoneLabel },
        Labelled { Control::OuterZoneReadout, Control::ExclusionZoneLabel },
        Labelled { Control::CeuIndicator, Control::CeuLabel },
        Labelled { Control::ArpansaIndicator, Control::ArpansaLabel },
        Labelled { Control::FccIndicator, Control::FccLabel },
        Labelled { Control::VariableLimitIndicator, Control::VariableLimitLabel },
        Labelled { Control::GroundReflectionToggle, Control::GroundReflectionLabel },
        Labelled { Control::SafetyCode6Indicator, Control::SafetyCode6Label },
        Labelled { Control::DensityUnitButton, Control::DensityUnitLabel },
        // Dish, Yagi and low-gain antennas.
        Labelled { Control::DishPanel, Control::DishTitle },
        Labelled { Control::DishLinearGainReadout, Control::DishLinearGainLabel },
        Labelled { Control::DishDiameterReadout, Control::DishDiameterLabel },
        Labelled { Control::DishEfficiencyReadout, Control::DishEfficiencyLabel },
        Labelled { Control::DishGainDbiReadout, Control::DishGainLabel },
        Labelled { Control::DishGainDbdReadout, Control::DishGainLabel },
        Labelled { Control::DishBeamWidthReadout, Control::DishBeamWidthLabel },
        Labelled { Control::YagiPanel, Control::YagiTitle },
        Labelled { Control::SingleYagiGainReadout, Control::SingleYagiGainLabel },
        Labelled { Control::YagiCountReadout, Control::YagiCountLabel },
        Labelled { Control::YagiArrayGainDbiReadout, Control::YagiArrayGainLabel },
        Labelled { Control::YagiArrayGainDbdReadout, Control::YagiArrayGainLabel },
        Labelled { Control::YagiLinearGainReadout, Control::YagiLinearGainLabel },
        Labelled { Control::YagiDipoleOption, Control::YagiDipoleLabel },
        Labelled { Control::YagiVerticalOption, Control::YagiVerticalLabel },
        Labelled { Control::LowGainPanel, Control::LowGainTitle },
        Labelled { Control::LowGainGainDbiReadout, Control::LowGainGainLabel },
        Labelled { Control::LowGainGainDbdReadout, Control::LowGainGainLabel },
        // Tower charts.
        Labelled { Control::VhfChartPanel, Control::VhfTowerTitle },
        Labelled { Control::VhfTowerHeightText, Control::VhfTowerTitle },
        Labelled { Control::VhfTowerHeightBar, Control::VhfTowerHeightText },
        // The caption beside the head-height box says what its colour shows.
        Labelled { Control::VhfHeadToggle, Control::VhfHeadCaption },
        Labelled { Control::HfChartPanel, Control::HfTowerTitle },
        Labelled { Control::HfTowerHeightText, Control::HfTowerTitle },
        Labelled { Control::HfTowerHeightBar, Control::HfTowerHeightText },
        Labelled { Control::HfHeadToggle, Control::HfHeadCaption },
        // The circular-aperture page.
        Labelled { Control::PagePowerReadout, Control::PagePowerLabel },
        Labelled { Control::PagePowerDbwReadout, Control::PagePowerLabel },
        Labelled { Control::PageLossReadout, Control::PageLossLabel },
        Labelled { Control::PageAveragePowerReadout, Control::PageAveragePowerLabel },
        Labelled { Control::PageAveragePowerDbwReadout, Control::PageAveragePowerLabel },
        Labelled { Control::PageAverageEirpReadout, Control::PageAverageEirpLabel },
        Labelled { Control::PageDishDiameterReadout, Control::PageDishDiameterLabel },
        Labelled { Control::ApertureBox, Control::ApertureExclusionLabel },
        Labelled { Control::ApertureExclusionReadout, Control::ApertureExclusionLabel },
        Labelled { Control::ApertureCorrectionReadout, Control::ApertureCorrectionLabel },
        Labelled { Control::ApertureFarFieldReadout, Control::ApertureFarFieldLabel },
        Labelled { Control::ApertureFarFieldDensityReadout, Control::ApertureFarFieldDensityLabel },
        // Each spin button is read as the value it steps.
        Labelled { Control::TransmissionLossStepper, Control::TransmissionLossReadout },
        Labelled { Control::AntennaHeightStepper, Control::AntennaHeightReadout },
        Labelled { Control::DishDiameterStepper, Control::DishDiameterReadout },
        Labelled { Control::DishEfficiencyStepper, Control::DishEfficiencyReadout },
        Labelled { Control::SingleYagiGainStepper, Control::SingleYagiGainReadout },
        Labelled { Control::YagiCountStepper, Control::YagiCountReadout },
        Labelled { Control::LimitStepper, Control::RadiationLimitReadout },
        Labelled { Control::AveragePeriodStepper, Control::AveragePeriodReadout },
        Labelled { Control::VerticalStepper, Control::VerticalSelector },
        Labelled { Control::TriBandStepper, Control::TriBandSelector },
        Labelled { Control::G5rvStepper, Control::G5rvSelector },
        Labelled { Control::VariableGainStepper, Control::VariableGainSelector },
        Labelled { Control::PageLossStepper, Control::PageLossReadout },
        Labelled { Control::PagePowerStepper, Control::PagePowerReadout },
        Labelled { Control::PageDishDiameterStepper, Control::PageDishDiameterReadout },
    };

    // Controls that the layout labels nowhere, or only with a placeholder ("-->").
    struct Titled {
        // Either an ordinary control or a chart; the naming function tries the two lookups in that
        // order.
        Control control;
        // Decoded as UTF-8 when it is applied, so a title may go beyond ASCII.
        const char *title;
    };
    // None of these controls has a row in LabelledControls, so a control gets a label or a title
    // from the tables, not both. Titles may repeat: FrequencyReadout and HfFrequencyReadout are
    // both read as Frequency. Beam Width E and Beam Width H keep apart two read-outs that share a
    // single heading in the Yagi panel. For toggles such as CategoryToggle the title says what is
    // being switched, and ColourStates supplies the current setting.
    constexpr std::array TitledControls {
        Titled { Control::MainPanel, "Main Area" },
        Titled { Control::ModePanel, "Transmission Mode and Averaging" },
        Titled { Control::PowerReadoutsPanel, "Power Read-outs" },
        Titled { Control::FrequencyReadout, "Frequency" },
        Titled { Control::HfFrequencyReadout, "Frequency" },
        Titled { Control::AntennaHeightReadout, "Antenna Height" },
        Titled { Control::FarFieldDensityReadout, "Far Field Power Density" },
        Titled { Control::YagiEBeamWidthReadout, "Beam Width E" },
        Titled { Control::YagiHBeamWidthReadout, "Beam Width H" },
        Titled { Control::PageDishGainDbdReadout, "Dish Gain" },
        Titled { Control::PageDishGainDbiReadout, "Dish Gain" },
        Titled { Control::StandardInformationButton, "Standard Information" },
        Titled { Control::TransmitPatternEntry, "Transmit Pattern, minutes on / minutes off" },
        Titled { Control::CeuEditionToggle, "ICNIRP Edition" },
        Titled { Control::ArpansaEditionToggle, "ARPANSA Edition" },
        Titled { Control::DishSelector, "Select Parabolic Reflector" },
        Titled { Control::YagiSelector, "Select Yagi" },
        Titled { Control::LowGainSelector, "Select Low Gain Antennae" },
        Titled { Control::CategoryToggle, "Exposure Category" },
        Titled { Control::InstantaneousToggle, "Instantaneous 1us RMS Electric Field" },
        Titled { Control::YagiGainUnitToggle, "Yagi Gain Unit" },
        Titled { Control::YagiCatalogueOption, "Commercial Yagi Types" },
        Titled { Control::YagiCatalogueList, "Commercial Yagi Types" },
        Titled { Control::ResetSizeButton, "Reset Screen Size" },
        Titled { Control::FrequencyEntry, "Enter Frequency in MHz" },
        Titled { Control::ExposureWarningMemo, "Warning" },
        Titled { Control::DisclaimerMemo, "Disclaimer" },
        Titled { Control::FrequencyEntryPanel, "Frequency Entry" },
        Titled { Control::DensityUnitPanel, "S Designator" },
        Titled { Control::HintsPanel, "On Screen Hints" },
        Titled { Control::DataPanel, "Data" },
        Titled { Control::AperturePage, "Circular Aperture" },
        Titled { Control::ApertureChart, "Circular Aperture Radiation Exclusion Zone" },
        Titled { Control::VhfTowerChart, "Tower Height Chart" },
        Titled { Control::HfTowerChart, "Tower Height Chart" },
    };

    // States that only a colour shows.
    QString chosenWhen(
        const ControlState &control, NamedColor chosen, const char *yes, const char *no)
    {
        // The match is exact: a colour other than the chosen one, even a near shade, gives the
        // second text. YagiGainUnitToggle, for example, is built in clMoneyGreen while its row
        // asks for clGreen, so it reads dBd until its colour becomes clGreen, and then dBi. Both
        // texts are decoded as Latin-1, unlike the titles.
        return QString::fromLatin1(control.color() == ControlColor(chosen) ? yes : no);
    }

    // A rule that turns one control's colour into words: the first text when the colour equals the
    // named one, the second otherwise. Code that paints the control has to use exactly this
    // colour, or the spoken state stops following the screen.
    struct ColourState {
        Control control;
        NamedColor when;
        const char *yes;
        const char *no;
    };
    // The colour that counts differs from row to row: GroundReflectionToggle is on in clRed,
    // MultiplierToggle in clYellow, InstantaneousToggle in clPurple. Some rows name two
    // alternatives instead of on and off; CategoryToggle reads Controlled Exposure in clRed and
    // General Public in other colours. Each control has one row, and the edition toggles and
    // RangeTabs stay out of the table because their state does not come from a colour.
    constexpr std::array ColourStates {
        // The chosen standard's indicator is green.
        ColourState { Control::CeuIndicator, NamedColor::clGreen, "chosen", "not chosen" },
        ColourState { Control::ArpansaIndicator, NamedColor::clGreen, "chosen", "not chosen" },
        ColourState { Control::FccIndicator, NamedColor::clGreen, "chosen", "not chosen" },
        ColourState {
            Control::VariableLimitIndicator, NamedColor::clGreen, "chosen", "not chosen" },
        ColourState { Control::SafetyCode6Indicator, NamedColor::clGreen, "chosen", "not chosen" },
        ColourState { Control::GroundReflectionToggle, NamedColor::clRed, "on", "off" },
        ColourState { Control::MultiplierToggle, NamedColor::clYellow, "on", "off" },
        ColourState {
            Control::CategoryToggle, NamedColor::clRed, "Controlled Exposure", "General Public" },
        ColourState { Control::InstantaneousToggle, NamedColor::clPurple, "on", "off" },
        ColourState { Control::YagiGainUnitToggle, NamedColor::clGreen, "dBi", "dBd" },
        // The chosen antenna family's arrow is sky blue.
        ColourState { Control::DishSelector, NamedColor::clSkyBlue, "chosen", "" },
        ColourState { Control::YagiSelector, NamedColor::clSkyBlue, "chosen", "" },
        ColourState { Control::LowGainSelector, NamedColor::clSkyBlue, "chosen", "" },
        ColourState { Control::YagiCatalogueOption, NamedColor::clBlue, "open", "" },
        ColourState { Control::YagiDipoleOption, NamedColor::clBlue, "chosen", "" },
        ColourState { Control::YagiVerticalOption, NamedColor::clBlue, "chosen", "" },
        // The low-gain antenna in use has its selector white.
        ColourState { Control::DipoleSelector, NamedColor::clWhite, "in use", "" },
        ColourState { Control::VerticalSelector, NamedColor::clWhite, "in use", "" },
        ColourState { Control::TriBandSelector, NamedColor::clWhite, "in use", "" },
        ColourState { Control::G5rvSelector, NamedColor::clWhite, "in use", "" },
        ColourState { Control::VariableGainSelector, NamedColor::clWhite, "in use", "" },
    };

} // namespace

// Keeps no record of what it has named, so another call goes over all rows again and also reaches
// controls built since the last one. The registry is const here, yet the controls it hands out can
// still be changed.
void nameControlsForAssistiveTechnology(const ControlRegistry &controls)
{
    // A part not built yet is named when it is.
    for (const Labelled &l : LabelledControls) {
        // Both ends must exist, since the label is passed by address. If a stepper is built but
        // its read-out is not, the pair is left alone until a call finds both.
        if (controls.isBuilt(l.control) && controls.isBuilt(l.label))
            controls.at(l.control).setAccessibleLabel(&controls.at(l.label));
    }
    for (const Titled &t : TitledControls) {
        // Tested first, so the two lookups below are made only for controls that are built.
        if (!controls.isBuilt(t.control))
            continue;
        // A null from find means the identifier may belong to a chart, which is looked up
        // separately; if that fails too, the row is passed over silently. The chart comes back as
        // a Chart pointer, while setAccessibleTitle is called through ControlState, hence the cast
        // across. A chart listed in TitledControls must therefore derive from ControlState as
        // well.
        if (ControlState *control = controls.find(t.control))
            control->setAccessibleTitle(QString::fromUtf8(t.title));
        else if (Chart *chart = controls.chart(t.control))
            dynamic_cast<ControlState *>(chart)->setAccessibleTitle(QString::fromUtf8(t.title));
    }
    // The function keeps its own copy of the row, so it does not depend on the loop variable. The
    // text pointers in that copy refer to string literals, which live as long as the program. The
    // colour is examined when the function runs, so a repainted control needs no new call here.
    for (const ColourState &c : ColourStates) {
        controls.at(c.control).setAccessibleState(
            [c](const ControlState &control) { return chosenWhen(control, c.when, c.yes, c.no); });
    }
    // An edition toggle is read as the edition it shows and whether a later one replaced it.
    for (Control toggle : { Control::CeuEditionToggle, Control::ArpansaEditionToggle }) {
        // The whole caption is compared, and just 1998 and 2002 count as superseded: 2002 gives
        // superseded, while 2020 or ICNIRP 1998 would give in force. Both toggles share this list,
        // so when a newer edition replaces one of them, the replaced year has to be added here.
        controls.at(toggle).setAccessibleState([](const ControlState &control) {
            const QString year = control.caption();
            const bool superseded = year == QLatin1String("1998") || year == QLatin1String("2002");
            return QString::fromLatin1(superseded ? "superseded" : "in force");
        });
    }
    // A tab strip is read as its tabs; the range strip also says which is on.
    for (Control strip : { Control::ShellTabs, Control::RangeTabs }) {
        // The title is a snapshot: tabs A, B and C give "A, B, C", and a tab renamed later appears
        // in it only after another call. The typed lookup is what gives access to tabs(), so a
        // strip added to this loop must be a TabSet.
        auto &tabs = controls.as<TabSet>(strip);
        tabs.setAccessibleTitle(tabs.tabs().join(QStringLiteral(", ")));
    }
    // The index counts from zero and is negative when no tab is selected, so it has to be tested
    // before it is used on the list. With items A, B and C, index 1 gives "B selected". Unlike the
    // title, this follows the selection, because index and items are read whenever the function
    // runs.
    controls.at(Control::RangeTabs).setAccessibleState([](const ControlState &control) {
        const int tab = control.itemIndex();
        return tab >= 0 ? control.items()[tab] + QStringLiteral(" selected") : QString();
    });
}

} // namespace ui
