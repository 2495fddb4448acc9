// Where the window's control events reach its handlers, all in this one file: each group's
// controls below, and every event of a control made one user action: the widgets take the window state once, when the outermost action ends, however many
// handlers it runs on the way (an item selected from code runs its group's handler, as a click
// would).

#include <functional>
#include <memory>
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

namespace ui {

using engine::Control;

template <typename... Args>
void MainWindow::asAction(engine::Control name, const ControlState &control,
                      std::function<void(Args...)> &event)
{
    if (!event)
        return;
    const engine::ControlKind kind = control.kind();
    const bool hasItems = kind == engine::ControlKind::RadioGroup
                          || kind == engine::ControlKind::TabSet
                          || kind == engine::ControlKind::ListBox;
    const bool typed = kind == engine::ControlKind::Edit;
    // Focus leaves the controls while the window is torn down, after its members are gone:
    // the handler alone runs then (each knows what to do).
    event = [this, name, &control, hasItems, typed, live = std::weak_ptr<const bool>(m_savePromptsLive),
             handler = std::move(event)](Args... args) {
        if (live.expired()) {
            handler(args...);
            return;
        }
        if (m_applyingItems)
            return;
        const ActionScope action(*this);
        // The item the user chose and the text typed are the state's, and the widget shows
        // them.
        if (hasItems)
            itemShown(name, control.itemIndex());
        if (typed)
            captionShown(name, control.caption());
        handler(args...);
    };
}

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

    for (std::size_t i = 0; i < engine::ControlCount; ++i) {
        const auto name = static_cast<engine::Control>(i);
        ControlState *c = m_controls.find(name);
        if (!c)
            continue;
        if (auto *p = dynamic_cast<Panel *>(c)) {
            asAction(name, *p, p->onClick);
            asAction(name, *p, p->onDoubleClick);
            asAction(name, *p, p->onEnter);
            asAction(name, *p, p->onExit);
        } else if (auto *r = dynamic_cast<RadioGroup *>(c)) {
            asAction(name, *r, r->onClick);
            asAction(name, *r, r->onEnter);
            asAction(name, *r, r->onExit);
        } else if (auto *s = dynamic_cast<SpinButton *>(c)) {
            asAction(name, *s, s->onUpClick);
            asAction(name, *s, s->onDownClick);
        } else if (auto *e = dynamic_cast<Edit *>(c)) {
            asAction(name, *e, e->onKeyPress);
            asAction(name, *e, e->onKeyRelease);
        } else if (auto *b = dynamic_cast<Button *>(c)) {
            asAction(name, *b, b->onClick);
        } else if (auto *l = dynamic_cast<ListBox *>(c)) {
            asAction(name, *l, l->onClick);
        } else if (auto *m = dynamic_cast<Memo *>(c)) {
            asAction(name, *m, m->onClick);
        } else if (auto *sb = dynamic_cast<SpeedButton *>(c)) {
            asAction(name, *sb, sb->onClick);
        } else if (auto *t = dynamic_cast<TabSet *>(c)) {
            asAction(name, *t, t->onClick);
        } else if (auto *cb = dynamic_cast<TColorButton *>(c)) {
            asAction(name, *cb, cb->onClick);
        } else if (auto *tb = dynamic_cast<TrackBar *>(c)) {
            asAction(name, *tb, tb->onChange);
        }
    }
}

// Each group's controls, in the order the window has always wired them.

void MainWindow::wireStartupHandlers()
{
    auto &c = m_controls;
    c.as<BitBtn>(Control::CloseButton).onClick = [this] { askToQuit(); };
    c.as<Button>(Control::CalculateButton).onClick = [this] { SetUp(); };
    c.as<TColorButton>(Control::UnitButton).onClick = [this] { toggleUnits(); };
    c.as<TColorButton>(Control::ResetSizeButton).onClick = [this] { resetWindowSize(); };
}

void MainWindow::wireBandHandlers()
{
    auto &vhfBands = m_controls.as<RadioGroup>(Control::VhfShfBands);
    vhfBands.onClick = [this] { ApplyVhfShfBand(); };
    // The focus also moves while the window is torn down: nothing to apply then.
    vhfBands.onEnter = [this] {
        if (!m_finished)
            ApplyVhfShfBand();
    };
    auto &hfBands = m_controls.as<RadioGroup>(Control::HfBands);
    hfBands.onClick = [this] { ApplyHfBand(); };
    hfBands.onEnter = [this] {
        if (!m_finished)
            ApplyHfBand();
    };

    m_controls.as<Panel>(Control::FrequencyEntryButton).onClick = [this] { openFrequencyEntry(); };
    auto &entry = m_controls.as<Edit>(Control::FrequencyEntry);
    entry.setMaxLength(station::StationController::MostTypedFrequencyCharacters);
    entry.onKeyPress = [this](QChar &key) { keepFrequencyCharacters(key); };
    entry.onKeyRelease = [this](int key) { frequencyTyped(key); };
}

void MainWindow::wireRangeHandlers()
{
    m_controls.as<TabSet>(Control::RangeTabs).onClick = [this] { chooseItem(Control::RangeTabs); };
}

void MainWindow::wirePowerHandlers()
{
    auto &c = m_controls;
    for (Control group : engine::PowerDigitGroups)
        c.as<RadioGroup>(group).onClick = [this, group] { applyPowerDigit(group); };

    auto &power = c.as<SpinButton>(Control::PagePowerStepper);
    power.onUpClick = [this] { m_station.stepPowerUp(); };
    power.onDownClick = [this] { m_station.stepPowerDown(); };
    // The loss stepper of the circular-aperture page is the same input.
    for (Control loss : {Control::TransmissionLossStepper, Control::PageLossStepper}) {
        auto &spin = c.as<SpinButton>(loss);
        spin.onUpClick = [this] { m_station.stepFeedLossUp(); };
        spin.onDownClick = [this] { m_station.stepFeedLossDown(); };
    }
    auto &height = c.as<SpinButton>(Control::AntennaHeightStepper);
    height.onUpClick = [this] { m_station.stepAntennaHeightUp(); };
    height.onDownClick = [this] { m_station.stepAntennaHeightDown(); };

    c.as<Panel>(Control::AccessibilityToggle).onClick = [this] { m_station.toggleAccessibility(); };
    c.as<Panel>(Control::MultiplierToggle).onClick = [this] { m_station.toggleMultiplier(); };
}

void MainWindow::wireAntennaHandlers()
{
    auto &c = m_controls;
    c.as<Panel>(Control::DishSelector).onClick = [this] { m_station.chooseDish(); };
    c.as<Panel>(Control::YagiSelector).onClick = [this] { m_station.chooseYagi(); };
    c.as<Panel>(Control::LowGainSelector).onClick = [this] { m_station.chooseLowGain(); };
    wireDishHandlers();
    wireYagiHandlers();
    wireLowGainHandlers();
}

void MainWindow::wireDishHandlers()
{
    // The diameter stepper of the circular-aperture page is the same input.
    for (Control diameter : {Control::DishDiameterStepper, Control::PageDishDiameterStepper}) {
        auto &spin = m_controls.as<SpinButton>(diameter);
        spin.onUpClick = [this] { m_station.stepDishDiameter(true); };
        spin.onDownClick = [this] { m_station.stepDishDiameter(false); };
    }
    auto &efficiency = m_controls.as<SpinButton>(Control::DishEfficiencyStepper);
    efficiency.onUpClick = [this] { m_station.stepDishEfficiency(true); };
    efficiency.onDownClick = [this] { m_station.stepDishEfficiency(false); };
}

void MainWindow::wireYagiHandlers()
{
    auto &c = m_controls;
    auto &gain = c.as<SpinButton>(Control::SingleYagiGainStepper);
    gain.onUpClick = [this] { m_station.stepYagiGainUp(); };
    gain.onDownClick = [this] { m_station.stepYagiGainDown(); };
    auto &count = c.as<SpinButton>(Control::YagiCountStepper);
    count.onUpClick = [this] { m_station.stepYagiCountUp(); };
    count.onDownClick = [this] { m_station.stepYagiCountDown(); };
    c.as<Panel>(Control::YagiGainUnitToggle).onClick = [this] { m_station.toggleYagiGainUnit(); };
    c.as<Panel>(Control::YagiDipoleOption).onClick = [this] {
        m_station.chooseYagiDipoleElement();
    };
    c.as<Panel>(Control::YagiVerticalOption).onClick = [this] {
        m_station.openYagiVerticalChoices();
    };
    c.as<RadioGroup>(Control::YagiVerticalChoices).onClick = [this] {
        chooseItem(Control::YagiVerticalChoices);
    };
    c.as<Panel>(Control::YagiCatalogueOption).onClick = [this] { m_station.openYagiCatalogue(); };
    c.as<ListBox>(Control::YagiCatalogueList).onClick = [this] {
        chooseItem(Control::YagiCatalogueList);
    };
}

void MainWindow::wireLowGainHandlers()
{
    auto &c = m_controls;
    c.as<Panel>(Control::DipoleSelector).onClick = [this] { m_station.chooseDipole(); };
    c.as<Panel>(Control::VerticalSelector).onClick = [this] { m_station.chooseVertical(); };
    c.as<Panel>(Control::TriBandSelector).onClick = [this] { m_station.chooseTriBand(); };
    c.as<Panel>(Control::G5rvSelector).onClick = [this] { m_station.chooseG5rv(); };
    c.as<Panel>(Control::VariableGainSelector).onClick = [this] {
        m_station.chooseVariableGain();
    };

    for (Control stepper : {Control::VerticalStepper, Control::TriBandStepper,
                            Control::G5rvStepper, Control::VariableGainStepper}) {
        auto &spin = c.as<SpinButton>(stepper);
        spin.onUpClick = [this, stepper] { m_station.stepLowGainVariant(stepper, true); };
        spin.onDownClick = [this, stepper] { m_station.stepLowGainVariant(stepper, false); };
    }
}

void MainWindow::wireModeHandlers()
{
    auto &c = m_controls;
    for (Control group : {Control::ModeChoices, Control::AveragingChoices})
        c.as<RadioGroup>(group).onClick = [this, group] { chooseItem(group); };
    auto &percent = c.as<SpinButton>(Control::AveragePeriodStepper);
    percent.onUpClick = [this] { m_station.stepAveragePeriodUp(); };
    percent.onDownClick = [this] { m_station.stepAveragePeriodDown(); };
    c.as<Edit>(Control::TransmitPatternEntry).onKeyRelease = [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            m_station.enterTransmitPattern();
    };
}

void MainWindow::wireStandardHandlers()
{
    using station::StationController;
    auto &c = m_controls;
    const std::pair<Control, void (StationController::*)()> clicks[] = {
        {Control::ArpansaIndicator, &StationController::chooseArpansa},
        {Control::CeuIndicator, &StationController::chooseCeu},
        {Control::FccIndicator, &StationController::chooseFcc},
        {Control::VariableLimitIndicator, &StationController::chooseVariableLimit},
        {Control::SafetyCode6Indicator, &StationController::chooseSafetyCode6},
        {Control::ArpansaEditionToggle, &StationController::toggleArpansaEdition},
        {Control::CeuEditionToggle, &StationController::toggleCeuEdition},
        {Control::GroundReflectionToggle, &StationController::toggleGroundReflection},
        {Control::DensityUnitButton, &StationController::openDensityUnits},
        {Control::CategoryToggle, &StationController::toggleCategory},
        {Control::InstantaneousToggle, &StationController::toggleInstantaneous},
    };
    for (const auto &[name, command] : clicks)
        c.as<Panel>(name).onClick = [this, command = command] { (m_station.*command)(); };
    auto &stepper = c.as<SpinButton>(Control::LimitStepper);
    stepper.onUpClick = [this] { m_station.stepLimitUp(); };
    stepper.onDownClick = [this] { m_station.stepLimitDown(); };
    c.as<Panel>(Control::RadiationLimitReadout).onDoubleClick = [this] {
        m_station.toggleLimitDecimals();
    };
    c.as<RadioGroup>(Control::DensityUnitChoices).onClick = [this] {
        chooseItem(Control::DensityUnitChoices);
    };
    c.as<Button>(Control::DensityUnitCloseButton).onClick = [this] {
        m_station.closeDensityUnits();
    };
}

void MainWindow::wireChartHandlers()
{
    m_controls.as<TrackBar>(Control::VhfTowerHeightBar).onChange = [this] { vhfTowerBarMoved(); };
    m_controls.as<TrackBar>(Control::HfTowerHeightBar).onChange = [this] { hfTowerBarMoved(); };
    m_controls.as<Panel>(Control::VhfHeadToggle).onClick = [this] {
        m_station.toggleVhfHeadHeight();
    };
    m_controls.as<Panel>(Control::HfHeadToggle).onClick = [this] {
        m_station.toggleHfHeadHeight();
    };
}

void MainWindow::wireDataHandlers()
{
    auto &c = m_controls;
    c.as<BitBtn>(Control::DataButton).onClick = [this] { openDataPanel(); };
    c.as<BitBtn>(Control::SaveDataButton).onClick = [this] { saveData(); };
    c.as<BitBtn>(Control::GetDataButton).onClick = [this] { getData(); };
    c.as<BitBtn>(Control::CancelButton).onClick = [this] { loadDefaults(); };
    c.as<BitBtn>(Control::DefaultFileButton).onClick = [this] { getDefaultData(); };
    // The focus also leaves a group when the window is closed or torn down; a prompt then would
    // ask about a window that is going, or reach parts of it already gone.
    const std::weak_ptr<const bool> live = m_savePromptsLive;
    c.as<RadioGroup>(Control::HintChoices).onExit = [this, live] {
        if (!live.expired() && !m_finished)
            offerToSaveHintChoice();
    };
    c.as<RadioGroup>(Control::DensityUnitChoices).onExit = [this, live] {
        if (!live.expired() && !m_finished)
            offerToSaveDensityUnit();
    };
}

void MainWindow::wireShellHandlers()
{
    auto &c = m_controls;
    c.as<TabSet>(Control::ShellTabs).onClick = [this] { chooseShellTab(); };
    c.as<SpeedButton>(Control::DisclaimerButton).onClick = [this] { toggleDisclaimer(); };
    c.as<Memo>(Control::ExposureWarningMemo).onClick = [this] { closeExposureWarning(); };
    c.as<Memo>(Control::DisclaimerMemo).onClick = [this] { closeDisclaimer(); };
    c.as<Panel>(Control::StandardInformationButton).onClick = [this] { showStandardInformation(); };
    c.as<Panel>(Control::PowerDefinitionsButton).onClick = [this] { showPowerDefinitions(); };
    c.as<Panel>(Control::HintsButton).onClick = [this] { toggleHints(); };
    c.as<RadioGroup>(Control::HintChoices).onClick = [this] { applyHintChoice(); };
    c.as<Panel>(Control::HintsCloseButton).onClick = [this] { closeHints(); };
    c.as<BitBtn>(Control::PrintButton).onClick = [this] { printWindow(); };
    // A click on a panel around the Yagi catalogue closes it.
    for (Control panel : {Control::MainPanel, Control::DishPanel, Control::PowerPanel,
                          Control::PowerReadoutsPanel, Control::YagiPanel})
        c.as<Panel>(panel).onClick = [this] { closeYagiCatalogue(); };
    // The focus also moves while the window is torn down: nothing to do then.
    c.as<Panel>(Control::MainPanel).onEnter = [this] {
        if (!m_finished)
            focusVhfTowerHeightOnEntry();
    };
}

} // namespace ui
