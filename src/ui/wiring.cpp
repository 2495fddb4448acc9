// Where the window's control events reach its handlers, all in this one file: each group's
// controls below, each control's signal connected to its handler as one user action. The
// widgets take the window state once, when the outermost action ends, however many handlers it
// runs on the way (an item selected from code runs its group's handler, as a click would).

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/controlgroups.h"
#include "ui/controls/bitbtn.h"
#include "ui/controls/button.h"
#include "ui/controls/edit.h"
#include "ui/controls/listbox.h"
#include "ui/controls/memo.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/speedbutton.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/tabset.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/controls/trackbar.h"
#include "ui/mainwindow.h"

namespace ui
{

using engine::Control;

// Wraps a handler in a function with the same arguments that runs it as one action. The control's
// kind is read now, at wiring time, so the control must already be in m_controls.
template <typename... Args>
std::function<void(Args...)> MainWindow::asAction(
    Control name, std::function<void(Args...)> handler)
{
    const engine::ControlKind kind = m_controls.at(name).kind();
    // These are the kinds whose chosen item is reported through itemShown before the handler runs.
    const bool hasItems = kind == engine::ControlKind::RadioGroup
        || kind == engine::ControlKind::TabSet || kind == engine::ControlKind::ListBox;
    const bool typed = kind == engine::ControlKind::Edit;
    // Focus leaves the controls while the window is torn down, after its members are gone:
    // the handler alone runs then (each knows what to do).
    return [this, name, hasItems, typed, live = std::weak_ptr<const bool>(m_savePromptsLive),
               handler = std::move(handler)](Args... args) {
        // The closure holds this weak pointer itself, so the test reads nothing from the window.
        // It does not keep the flag alive either: once m_savePromptsLive lets go, the pointer
        // expires and everything below, which uses members, is skipped.
        if (live.expired()) {
            handler(args...);
            return;
        }
        // While this flag is set a signal is dropped whole: no action is opened and the handler
        // does not run.
        if (m_applyingItems)
            return;
        // Must stay a named local: it lasts until the lambda returns, so the reports below and the
        // handler fall within one action. A temporary would end it before they ran.
        const ActionScope action(*this);
        // The item the user chose and the text typed are the state's, and the widget shows
        // them.
        const ControlState &control = m_controls.at(name);
        // Reported before the handler, which may change the selection itself. If the user picks
        // item 2 and the state holds 2, itemShown gets 2 first, and whatever the handler selects
        // comes afterwards.
        if (hasItems)
            itemShown(name, control.itemIndex());
        if (typed)
            captionShown(name, control.caption());
        handler(args...);
    };
}

// The sender's class and the argument types are deduced from the signal pointer, so the named
// control must be of the class whose signal is given.
template <typename Sender, typename Handler, typename... Args>
void MainWindow::onAction(Control name, void (Sender::*signal)(Args...), Handler handler)
{
    // A handler may leave out what the signal tells (the checked state of a click).
    std::function<void(Args...)> run;
    // A handler written with (int key) can be called with the signal's argument and is kept as it
    // is; one written with no parameters, on a signal that carries some, gets a wrapper that drops
    // them. The choice has to be made at compile time, since calling the first kind without
    // arguments would not compile.
    if constexpr (std::is_invocable_v<Handler &, Args...>)
        run = std::move(handler);
    else
        run = [handler = std::move(handler)](Args...) { handler(); };
    // The window is the connection's context, so Qt ends the connection when the window's QObject
    // base is destroyed. That is after MainWindow's own members are gone, and a signal can still
    // arrive in between, which is why asAction tests for it.
    QObject::connect(&m_controls.as<Sender>(name), signal, this, asAction(name, std::move(run)));
}

// Call it once, after the controls are built. Each call adds new connections, so after a second
// one every click would run its handler twice.
void MainWindow::wireHandlers()
{
    wireStartupHandlers();
    wireBandHandlers();
    wireRangeHandlers();
    wirePowerHandlers();
    wireAntennaHandlers();
    wireModeHandlers();
    wireStandardHandlers();
    wireChartHandlers();
    wireDataHandlers();
    wireShellHandlers();
    wireReportCommand();
    wireSiteCommand();
}

// Each group's controls, in the order the window has always wired them.

void MainWindow::wireStartupHandlers()
{
    onAction(Control::CloseButton, &BitBtn::clicked, [this] { askToQuit(); });
    // SetUp runs again at each press of this button, so it must be fit to repeat.
    onAction(Control::CalculateButton, &Button::clicked, [this] { SetUp(); });
    onAction(Control::UnitButton, &TColorButton::clicked, [this] { toggleUnits(); });
    onAction(Control::ResetSizeButton, &TColorButton::clicked, [this] { resetWindowSize(); });
}

void MainWindow::wireBandHandlers()
{
    // Choosing an item and gaining the focus both apply the band, so the routine can run again
    // with the item unchanged. The HF group below works the same way.
    onAction(Control::VhfShfBands, &RadioGroup::itemSelected, [this] { ApplyVhfShfBand(); });
    // The focus also moves while the window is torn down: nothing to apply then.
    onAction(Control::VhfShfBands, &RadioGroup::focusEntered, [this] {
        if (!m_finished)
            ApplyVhfShfBand();
    });
    onAction(Control::HfBands, &RadioGroup::itemSelected, [this] { ApplyHfBand(); });
    onAction(Control::HfBands, &RadioGroup::focusEntered, [this] {
        if (!m_finished)
            ApplyHfBand();
    });

    onAction(Control::FrequencyEntryButton, &Panel::clicked, [this] { openFrequencyEntry(); });
    auto &entry = m_controls.as<Edit>(Control::FrequencyEntry);
    // The limit comes from the station controller, so the entry field and the controller share one
    // number.
    entry.setMaxLength(station::StationController::MostTypedFrequencyCharacters);
    // The filter is a function handed to the field, not a signal, so onAction cannot wire it and
    // asAction is called directly. Naming Edit::KeyFilter gives asAction the exact function type
    // it deduces its arguments from. The key goes through by reference, so the handler can alter
    // it in place.
    entry.setKeyFilter(asAction(Control::FrequencyEntry,
        Edit::KeyFilter([this](QChar &key) { keepFrequencyCharacters(key); })));
    // Every key released goes on with its code; which keys matter is left to frequencyTyped.
    onAction(Control::FrequencyEntry, &Edit::keyReleased, [this](int key) { frequencyTyped(key); });
}

void MainWindow::wireRangeHandlers()
{
    // chooseItem is told only which control was used, not which item, so one method can serve
    // several groups.
    onAction(Control::RangeTabs, &TabSet::tabSelected, [this] { chooseItem(Control::RangeTabs); });
}

void MainWindow::wirePowerHandlers()
{
    // The group is captured by value because the lambda outlives the loop variable. A group added
    // to PowerDigitGroups is wired here without further change.
    for (Control group : engine::PowerDigitGroups)
        onAction(group, &RadioGroup::itemSelected, [this, group] { applyPowerDigit(group); });

    onAction(
        Control::PagePowerStepper, &SpinButton::upClicked, [this] { m_station.stepPowerUp(); });
    onAction(
        Control::PagePowerStepper, &SpinButton::downClicked, [this] { m_station.stepPowerDown(); });
    // The loss stepper of the circular-aperture page is the same input.
    for (Control loss : { Control::TransmissionLossStepper, Control::PageLossStepper }) {
        onAction(loss, &SpinButton::upClicked, [this] { m_station.stepFeedLossUp(); });
        onAction(loss, &SpinButton::downClicked, [this] { m_station.stepFeedLossDown(); });
    }
    onAction(Control::AntennaHeightStepper, &SpinButton::upClicked,
        [this] { m_station.stepAntennaHeightUp(); });
    onAction(Control::AntennaHeightStepper, &SpinButton::downClicked,
        [this] { m_station.stepAntennaHeightDown(); });

    onAction(
        Control::AccessibilityToggle, &Panel::clicked, [this] { m_station.toggleAccessibility(); });
    onAction(Control::MultiplierToggle, &Panel::clicked, [this] { m_station.toggleMultiplier(); });
}

void MainWindow::wireAntennaHandlers()
{
    onAction(Control::DishSelector, &Panel::clicked, [this] { m_station.chooseDish(); });
    onAction(Control::YagiSelector, &Panel::clicked, [this] { m_station.chooseYagi(); });
    onAction(Control::LowGainSelector, &Panel::clicked, [this] { m_station.chooseLowGain(); });
    // These three are called from here and not from wireHandlers; calling them there as well would
    // connect their controls twice.
    wireDishHandlers();
    wireYagiHandlers();
    wireLowGainHandlers();
}

void MainWindow::wireDishHandlers()
{
    // The diameter stepper of the circular-aperture page is the same input.
    for (Control diameter : { Control::DishDiameterStepper, Control::PageDishDiameterStepper }) {
        // The flag is the direction, true for up and false for down. The efficiency stepper and
        // the low-gain steppers use it the same way, while the Yagi steppers have a separate
        // command for each direction.
        onAction(diameter, &SpinButton::upClicked, [this] { m_station.stepDishDiameter(true); });
        onAction(diameter, &SpinButton::downClicked, [this] { m_station.stepDishDiameter(false); });
    }
    onAction(Control::DishEfficiencyStepper, &SpinButton::upClicked,
        [this] { m_station.stepDishEfficiency(true); });
    onAction(Control::DishEfficiencyStepper, &SpinButton::downClicked,
        [this] { m_station.stepDishEfficiency(false); });
}

void MainWindow::wireYagiHandlers()
{
    onAction(Control::SingleYagiGainStepper, &SpinButton::upClicked,
        [this] { m_station.stepYagiGainUp(); });
    onAction(Control::SingleYagiGainStepper, &SpinButton::downClicked,
        [this] { m_station.stepYagiGainDown(); });
    onAction(
        Control::YagiCountStepper, &SpinButton::upClicked, [this] { m_station.stepYagiCountUp(); });
    onAction(Control::YagiCountStepper, &SpinButton::downClicked,
        [this] { m_station.stepYagiCountDown(); });
    onAction(
        Control::YagiGainUnitToggle, &Panel::clicked, [this] { m_station.toggleYagiGainUnit(); });
    onAction(Control::YagiDipoleOption, &Panel::clicked,
        [this] { m_station.chooseYagiDipoleElement(); });
    // The panel only opens the choices; the choice itself arrives through the radio group wired
    // next. The catalogue further down is split in the same way between its panel and its list.
    onAction(Control::YagiVerticalOption, &Panel::clicked,
        [this] { m_station.openYagiVerticalChoices(); });
    onAction(Control::YagiVerticalChoices, &RadioGroup::itemSelected,
        [this] { chooseItem(Control::YagiVerticalChoices); });
    onAction(
        Control::YagiCatalogueOption, &Panel::clicked, [this] { m_station.openYagiCatalogue(); });
    // Picking an entry goes through chooseItem; the clicks that close the catalogue are wired in
    // wireShellHandlers.
    onAction(Control::YagiCatalogueList, &ListBox::itemChosen,
        [this] { chooseItem(Control::YagiCatalogueList); });
}

void MainWindow::wireLowGainHandlers()
{
    onAction(Control::DipoleSelector, &Panel::clicked, [this] { m_station.chooseDipole(); });
    onAction(Control::VerticalSelector, &Panel::clicked, [this] { m_station.chooseVertical(); });
    onAction(Control::TriBandSelector, &Panel::clicked, [this] { m_station.chooseTriBand(); });
    onAction(Control::G5rvSelector, &Panel::clicked, [this] { m_station.chooseG5rv(); });
    onAction(
        Control::VariableGainSelector, &Panel::clicked, [this] { m_station.chooseVariableGain(); });

    for (Control stepper : { Control::VerticalStepper, Control::TriBandStepper,
             Control::G5rvStepper, Control::VariableGainStepper }) {
        // The stepper's own name is passed on, so one command serves all four antennas and tells
        // them apart by it. It is captured by value, as the loop variable is gone when a click
        // comes.
        onAction(stepper, &SpinButton::upClicked,
            [this, stepper] { m_station.stepLowGainVariant(stepper, true); });
        onAction(stepper, &SpinButton::downClicked,
            [this, stepper] { m_station.stepLowGainVariant(stepper, false); });
    }
}

void MainWindow::wireModeHandlers()
{
    // Each group passes its own name to chooseItem, so a further group of this kind needs only a
    // place in the list.
    for (Control group : { Control::ModeChoices, Control::AveragingChoices })
        onAction(group, &RadioGroup::itemSelected, [this, group] { chooseItem(group); });
    onAction(Control::AveragePeriodStepper, &SpinButton::upClicked,
        [this] { m_station.stepAveragePeriodUp(); });
    onAction(Control::AveragePeriodStepper, &SpinButton::downClicked,
        [this] { m_station.stepAveragePeriodDown(); });
    onAction(Control::TransmitPatternEntry, &Edit::keyReleased, [this](int key) {
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
        // tested. Other keys run no command, but their release still goes through asAction, which
        // passes the field's text to captionShown.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            m_station.enterTransmitPattern();
    });
}

void MainWindow::wireStandardHandlers()
{
    using station::StationController;
    // The table holds only commands without arguments, for controls that are panels, since each
    // row is wired to Panel::clicked. A command that takes a value, or a control of another class,
    // has to be wired on its own, as the ones below it are.
    const std::pair<Control, void (StationController::*)()> clicks[] = {
        { Control::ArpansaIndicator, &StationController::chooseArpansa },
        { Control::CeuIndicator, &StationController::chooseCeu },
        { Control::FccIndicator, &StationController::chooseFcc },
        { Control::VariableLimitIndicator, &StationController::chooseVariableLimit },
        { Control::SafetyCode6Indicator, &StationController::chooseSafetyCode6 },
        { Control::ArpansaEditionToggle, &StationController::toggleArpansaEdition },
        { Control::CeuEditionToggle, &StationController::toggleCeuEdition },
        { Control::GroundReflectionToggle, &StationController::toggleGroundReflection },
        { Control::DensityUnitButton, &StationController::openDensityUnits },
        { Control::CategoryToggle, &StationController::toggleCategory },
        { Control::InstantaneousToggle, &StationController::toggleInstantaneous },
    };
    // The command is copied into the lambda under its own name. The table is local and gone when
    // this method returns, so a reference into it would dangle by the first click.
    for (const auto &[name, command] : clicks)
        onAction(name, &Panel::clicked, [this, command = command] { (m_station.*command)(); });
    onAction(Control::LimitStepper, &SpinButton::upClicked, [this] { m_station.stepLimitUp(); });
    onAction(
        Control::LimitStepper, &SpinButton::downClicked, [this] { m_station.stepLimitDown(); });
    onAction(Control::RadiationLimitReadout, &Panel::doubleClicked,
        [this] { m_station.toggleLimitDecimals(); });
    // The density unit is handled in several places: the table above has the button that opens the
    // choices, this takes the choice, the next connection closes them, and wireDataHandlers offers
    // to save when the focus leaves the group.
    onAction(Control::DensityUnitChoices, &RadioGroup::itemSelected,
        [this] { chooseItem(Control::DensityUnitChoices); });
    onAction(Control::DensityUnitCloseButton, &Button::clicked,
        [this] { m_station.closeDensityUnits(); });
}

void MainWindow::wireChartHandlers()
{
    // Any value the signal carries is dropped, so the handler has to find the bar's position for
    // itself.
    onAction(Control::VhfTowerHeightBar, &TrackBar::valueChanged, [this] { vhfTowerBarMoved(); });
    onAction(Control::HfTowerHeightBar, &TrackBar::valueChanged, [this] { hfTowerBarMoved(); });
    onAction(Control::VhfHeadToggle, &Panel::clicked, [this] { m_station.toggleVhfHeadHeight(); });
    onAction(Control::HfHeadToggle, &Panel::clicked, [this] { m_station.toggleHfHeadHeight(); });
}

void MainWindow::wireDataHandlers()
{
    onAction(Control::DataButton, &BitBtn::clicked, [this] { openDataPanel(); });
    onAction(Control::SaveDataButton, &BitBtn::clicked, [this] { saveData(); });
    onAction(Control::GetDataButton, &BitBtn::clicked, [this] { getData(); });
    // Whatever the control's name suggests, this button loads the defaults.
    onAction(Control::CancelButton, &BitBtn::clicked, [this] { loadDefaults(); });
    onAction(Control::DefaultFileButton, &BitBtn::clicked, [this] { getDefaultData(); });
    // The focus also leaves a group when the window is closed or torn down; a prompt then would
    // ask about a window that is going, or reach parts of it already gone.
    const std::weak_ptr<const bool> live = m_savePromptsLive;
    // The handler carries its own copy of the weak pointer because asAction still calls it after
    // the window's members are gone; the wrapper's test alone would not stop the prompt.
    onAction(Control::HintChoices, &RadioGroup::focusLeft, [this, live] {
        // The order matters: m_finished is a member, so it may be read only once live has shown
        // that the members still exist.
        if (!live.expired() && !m_finished)
            offerToSaveHintChoice();
    });
    onAction(Control::DensityUnitChoices, &RadioGroup::focusLeft, [this, live] {
        if (!live.expired() && !m_finished)
            offerToSaveDensityUnit();
    });
}

void MainWindow::wireShellHandlers()
{
    onAction(Control::ShellTabs, &TabSet::tabSelected, [this] { chooseShellTab(); });
    // The button switches the disclaimer both ways, while a click on the memo itself only closes
    // it.
    onAction(Control::DisclaimerButton, &SpeedButton::clicked, [this] { toggleDisclaimer(); });
    onAction(Control::ExposureWarningMemo, &Memo::clicked, [this] { closeExposureWarning(); });
    onAction(Control::DisclaimerMemo, &Memo::clicked, [this] { closeDisclaimer(); });
    onAction(
        Control::StandardInformationButton, &Panel::clicked, [this] { showStandardInformation(); });
    onAction(Control::PowerDefinitionsButton, &Panel::clicked, [this] { showPowerDefinitions(); });
    onAction(Control::HintsButton, &Panel::clicked, [this] { toggleHints(); });
    // A hint choice takes effect as soon as it is selected; the offer to save it comes later, when
    // the focus leaves this group, and is wired in wireDataHandlers.
    onAction(Control::HintChoices, &RadioGroup::itemSelected, [this] { applyHintChoice(); });
    onAction(Control::HintsCloseButton, &Panel::clicked, [this] { closeHints(); });
    onAction(Control::PrintButton, &BitBtn::clicked, [this] { printWindow(); });
    // A click on a panel around the Yagi catalogue closes it.
    for (Control panel : { Control::MainPanel, Control::DishPanel, Control::PowerPanel,
             Control::PowerReadoutsPanel, Control::YagiPanel })
        onAction(panel, &Panel::clicked, [this] { closeYagiCatalogue(); });
    // The focus also moves while the window is torn down: nothing to do then.
    onAction(Control::MainPanel, &Panel::focusEntered, [this] {
        if (!m_finished)
            focusVhfTowerHeightOnEntry();
    });
}

} // namespace ui
