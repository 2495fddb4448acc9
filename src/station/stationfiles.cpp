// Station files: what a load restores and in which order, and what a save keeps.
//
// A load copies the file's one record into the settings and then brings every control in line
// with them, in a fixed order: first the refresh that follows every load that got as far as a
// file name, then, only when a record was read, the restore of ground reflection, standard,
// range, family, mode and power digits. Selecting an item runs its group's handler, so much of
// the work is done by the cascade.
//
// A file from elsewhere may hold anything. What the window cannot show is brought to the
// nearest sound reading as it is copied in: exactly one family, standard and low-gain type,
// item indices within their groups, track positions within their bars, a usable frequency,
// dish, height, losses and Yagi gain within their steppers' bounds.

#include <array>
#include <cmath>
#include <utility>

#include "engine/antennatables.h"
#include "engine/calculation.h"
#include "engine/controlgroups.h"
#include "engine/transmissionmodes.h"
#include "model/stationload.h"
#include "station/stationcontroller.h"

namespace station
{

using engine::Control;
using engine::NamedColor;

namespace
{

    // LastIoResult after a file that was read but holds no whole record. Failures of the file
    // itself give the number of their status; success gives 0.
    constexpr std::int32_t NotAStationFileResult = -1;

    // The items of a power digit group: 0 to 9 of its unit.
    constexpr int PowerDigitItemCount = 10;

} // namespace

long double StationController::towerBarHeightM(int position)
{
    return std::fabs(static_cast<long double>(position)) / 10.0L;
}

bool StationController::takeDefaultFileRequest()
{
    return std::exchange(m_settings.LoadDefaultFileNext, false);
}

int StationController::itemCount(Control group)
{
    switch (group) {
    case Control::VhfShfBands:
        return static_cast<int>(engine::VhfShfBandsMHz.size());
    case Control::HfBands:
        return static_cast<int>(engine::HfBandsMHz.size());
    case Control::ModeChoices:
        return static_cast<int>(engine::TransmissionModes.size());
    case Control::AveragingChoices:
        return static_cast<int>(engine::AveragingOptions.size());
    default:
        return PowerDigitItemCount;
    }
}

namespace
{

    // −1 (none) up to the last of `count` items.
    void keepItemWithin(std::int32_t &index, int count)
    {
        if (index < -1)
            index = -1;
        else if (index >= count)
            index = count - 1;
    }

} // namespace

// The field keeps the item actually selected, so that later saves write what is shown.
void StationController::selectStoredItem(Control group, std::int32_t &index)
{
    keepItemWithin(index, itemCount(group));
    selectItem(group, index);
}

// The stored position rounded and kept within the bar's range (a value beyond any integer
// takes the nearer end); one that is not a number leaves the bar where it is. The field keeps
// the position actually used.
void StationController::moveStoredTrackBar(
    WindowControls &controls, Control bar, long double &position)
{
    const WindowControls::TrackBar shown = controls.trackBar(bar);
    int target = shown.position;
    if (!std::isnan(position)) {
        if (position <= static_cast<long double>(shown.minimum))
            target = shown.minimum;
        else if (position >= static_cast<long double>(shown.maximum))
            target = shown.maximum;
        else
            target = static_cast<int>(std::nearbyint(position));
    }
    position = static_cast<long double>(target);
    controls.moveTrackBar(bar, target);
}

StationController::LoadResult StationController::readStationFile(
    const FileRead &file, bool defaultFile, bool defaultFileToBeWritten)
{
    auto &s = m_settings;
    s.LastIoResult = file.status;
    if (file.openFailed)
        s.DefaultFileMissing = true;
    // The missing-file warning names the default file and says to create it: it is for that
    // case. Any other file that cannot be read is named with the reason.
    if (defaultFile && file.missing) {
        setVisible(Control::DataPanel, false);
        // A folder just made has no default station yet: it is written at the end of start-up.
        return { defaultFileToBeWritten ? LoadOutcome::DefaultFileToBeWritten
                                        : LoadOutcome::DefaultFileMissing,
            {} };
    }
    if (!file.ok) {
        setVisible(Control::DataPanel, false);
        return { LoadOutcome::Unreadable, {} };
    }
    return readStationBytes(file.bytes);
}

StationController::LoadResult StationController::readStationBytes(
    std::span<const std::uint8_t> bytes)
{
    auto &s = m_settings;
    const model::StationSettings before = s;
    const model::RecordReadResult read = m_stationRecord.load(bytes, s, m_loadedPowerDigits);
    if (std::optional<std::string> reason = model::notAStationFileReason(read, bytes.size())) {
        s.LastIoResult = NotAStationFileResult;
        setVisible(Control::DataPanel, false);
        return { LoadOutcome::NotAStationFile, std::move(*reason) };
    }
    const model::SpareRead spare = model::readSpareContent(m_stationRecord.buffer());
    s.StandardEdition = model::loadedStandardEdition(spare);
    // A file without the block has no transmit pattern.
    s.TransmitMinutesOn = 0.0L;
    s.TransmitMinutesOff = 0.0L;
    model::settleLoadedChoices(s);
    model::settleLoadedValues(s, before);
    m_spareContent = spare.content;
    m_loadedExtension.reset();
    // The category stays as the window shows it until its own switch changes it.
    if (spare.extension) {
        m_loadedExtension = model::settledStationExtension(*spare.extension, s);
        const bool shownCategory = s.IsGeneralPublic;
        model::applyStationExtension(s, *m_loadedExtension);
        s.IsGeneralPublic = shownCategory;
    }
    m_loadedStation = s;
    m_stationRecordRead = true;
    return {};
}

void StationController::refreshAfterLoad(const std::string &shownFileName, WindowControls &controls)
{
    auto &s = m_settings;

    setCaption(Control::CurrentFileLabel, "Current file is " + shownFileName);

    setVisible(Control::VhfChartPanel, s.ShowTowerChart);

    paintHeadToggle(Control::VhfHeadToggle, Control::VhfHeadCaption);

    selectStoredItem(Control::ModeChoices, s.ModeIndex);
    selectStoredItem(Control::AveragingChoices, s.AveragingOptionIndex);

    showAntennaAccessibility();

    // Each chart is drawn at the height its bar stands at after the move.
    moveStoredTrackBar(controls, Control::VhfTowerHeightBar, s.TowerHeightPosition);
    m_vhfTowerHeightM = towerBarHeightM(controls.trackBar(Control::VhfTowerHeightBar).position);
    requestVhfTowerChart();
    moveStoredTrackBar(controls, Control::HfTowerHeightBar, s.HfTowerHeightPosition);
    m_hfTowerHeightM = towerBarHeightM(controls.trackBar(Control::HfTowerHeightBar).position);
    requestHfTowerChart();

    keepItemWithin(s.HintTimeIndex, controls.hintChoiceCount());
    controls.selectHintChoice(s.HintTimeIndex);

    selectStoredItem(Control::VhfShfBands, s.VhfBandIndex);
    selectStoredItem(Control::HfBands, s.HfBandIndex);

    if (const auto triBand = engine::variantAt(engine::TriBandVariants, s.TriBandIndex))
        setCaption(Control::TriBandSelector, triBand->caption);
    if (const auto g5rv = engine::variantAt(engine::G5rvVariants, s.G5rvBandIndex))
        setCaption(Control::G5rvSelector, g5rv->caption);
    if (const auto vertical = engine::variantAt(engine::VerticalVariants, s.VerticalTypeIndex))
        setCaption(Control::VerticalSelector, vertical->caption);
    showYagiGainUnit();

    // Both range flags set: the first test shows the VHF-SHF range, which clears the HF flag;
    // neither set: the HF range. The second test repeats the choice the first one made.
    if (s.VhfRangeSelected) {
        showVhfShfRange();
        selectItem(Control::RangeTabs, 0);
    } else {
        showHfRange();
        selectItem(Control::RangeTabs, 1);
    }
    if (s.HfRangeSelected) {
        showHfRange();
        selectItem(Control::RangeTabs, 1);
    } else {
        showVhfShfRange();
        selectItem(Control::RangeTabs, 0);
    }
}

void StationController::finishLoad(WindowControls &controls)
{
    if (m_stationRecordRead) {
        restoreAfterLoad(controls);
        restoreExtensionAfterLoad();
        applyInstantaneousFlag();
    }
    m_settings.DefaultFileMissing = false;
}

void StationController::finishDefaults()
{
    // The defaults clear the instantaneous flag; without a Default.zrd that sets it again, the
    // indicator and the mode groups must not stay as the option left them.
    if (!m_stationRecordRead)
        applyInstantaneousFlag();
    setVisible(Control::DataPanel, false);
}

// After a record was read: the controls that depend on the loaded settings, in this order.
void StationController::restoreAfterLoad(WindowControls &controls)
{
    auto &s = m_settings;

    s.GroundReflectionFactor = s.UseGroundReflection ? engine::GroundReflectionPowerFactor : 1.0L;
    setColor(Control::GroundReflectionToggle,
        s.UseGroundReflection ? NamedColor::clRed : NamedColor::clBtnFace);

    const std::array<std::pair<bool, Control>, 4> standards = { {
        { s.StandardCeu, Control::CeuIndicator },
        { s.StandardArpansa, Control::ArpansaIndicator },
        { s.StandardFcc, Control::FccIndicator },
        { s.StandardVariable, Control::VariableLimitIndicator },
    } };
    for (const auto &[chosen, panel] : standards) {
        if (!chosen)
            continue;
        for (const auto &[unused, other] : standards)
            setColor(other, other == panel ? NamedColor::clGreen : NamedColor::clBtnFace);
    }
    paintStandardChoice();

    constexpr std::array<Control, 3> hfRangeOnly
        = { Control::LowGainPanel, Control::LowGainSelector, Control::HfChartPanel };
    if (s.VhfRangeSelected) {
        selectStoredItem(Control::VhfShfBands, s.VhfBandIndex);
        applyVhfShfBand();
        for (Control hidden : hfRangeOnly)
            setVisible(hidden, false);
    }
    if (s.HfRangeSelected) {
        for (Control shown : hfRangeOnly)
            setVisible(shown, true);
        selectStoredItem(Control::HfBands, s.HfBandIndex);
        applyHfBand();
        selectItem(Control::RangeTabs, 1);
        showHfRange();
    }

    restoreLoadedFamily();

    // The colours too, as the button's own click sets them, so that the button never shows the
    // other unit's colour under this unit's caption.
    controls.showUnitButton(s.IsMetric);

    selectStoredItem(Control::ModeChoices, s.ModeIndex);
    applyTransmissionModeChoice();
    selectStoredItem(Control::AveragingChoices, s.AveragingOptionIndex);
    applyAveragingChoice();

    // Each digit sets its watts and the power to the sum of the four.
    const std::array<int *, 4> storedItems = { &m_loadedPowerDigits.thousands,
        &m_loadedPowerDigits.hundreds, &m_loadedPowerDigits.tens, &m_loadedPowerDigits.units };
    for (std::size_t i = 0; i < engine::PowerDigitGroups.size(); ++i) {
        const Control group = engine::PowerDigitGroups[i];
        selectStoredItem(group, *storedItems[i]);
        itemChosen(group, itemIndex(group));
    }

    if (s.HfRangeSelected) {
        setVisible(Control::HfBands, true);
        setVisible(Control::VhfShfBands, false);
    }
    if (s.VhfRangeSelected) {
        setVisible(Control::VhfShfBands, true);
        setVisible(Control::HfBands, false);
    }

    setVisible(Control::DataPanel, false);

    if (s.ShowTowerChart && s.VhfRangeSelected)
        setVisible(Control::VhfChartPanel, true);
    if (s.ShowTowerChart && s.HfRangeSelected)
        setVisible(Control::HfChartPanel, true);
}

// The family as the file holds it: the HF range switch of the refresh selects the low-gain
// family whatever was selected, and testing the flags it left would turn every HF Yagi
// station into a low-gain one. The family's choice paints its selectors and panels. The
// selector arrow LowGainSelector keeps its design place: the window's geometry belongs to the
// proportional resizer, which would undo a move at the next resize.
void StationController::restoreLoadedFamily()
{
    auto &s = m_settings;
    if (m_loadedStation.LowGainSelected) {
        setVisible(Control::LowGainPanel, true);
        selectLowGainFamily();
    } else if (m_loadedStation.YagiSelected) {
        setVisible(Control::LowGainSelector, true);
        setVisible(Control::LowGainPanel, true);
        // The VHF-SHF range offers no low-gain antenna: its panel and arrow stay hidden there,
        // as the range switch leaves them.
        if (s.VhfRangeSelected) {
            setVisible(Control::LowGainPanel, false);
            setVisible(Control::LowGainSelector, false);
        }
        selectYagiFamily();
    } else if (m_loadedStation.ParabolicSelected) {
        for (Control hidden :
            { Control::LowGainPanel, Control::LowGainSelector, Control::HfChartPanel })
            setVisible(hidden, false);
        selectParabolicFamily();
    }
}

// The settings of the extension block that the restore's handlers set from the controls: the
// category through its switch (which takes the averaging item's share again), then the share
// set by hand of the variable averaging item.
void StationController::restoreExtensionAfterLoad()
{
    auto &s = m_settings;
    if (!m_loadedExtension)
        return;
    if (m_loadedExtension->generalPublic != s.IsGeneralPublic)
        toggleCategory();
    if (itemIndex(Control::AveragingChoices) == engine::VariableAveragingItem) {
        s.AveragePeriodPercent = m_loadedExtension->averagePeriodPercent;
        s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
        // A transmit pattern gives the share as it did when it was typed, and its entry shows
        // it again.
        s.TransmitMinutesOn = m_loadedExtension->transmitMinutesOn;
        s.TransmitMinutesOff = m_loadedExtension->transmitMinutesOff;
        if (s.TransmitMinutesOn > 0.0L)
            applyAveragingChoice();
    }
}

// A load restores the instantaneous flag alone, and the mode handlers of the restore have just
// set the averaged transmission factor; &Cancel clears the flag alone. An instantaneous limit
// compared with an averaged power understates the exclusion zone, and mode groups left
// disabled after the option went off cannot be changed: so the indicator, the mode groups, the
// factor and the warning follow the flag as the option's own switch leaves them. The option
// exists for ARPANSA only, so under another standard it is taken as off.
void StationController::applyInstantaneousFlag()
{
    auto &s = m_settings;
    if (!s.StandardArpansa && s.InstantaneousSelected) {
        s.InstantaneousSelected = false;
        // The restore's mode handlers held the factor at 1 for the flag: averaged again.
        s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
    }
    const bool on = s.InstantaneousSelected;
    // The mode groups are disabled exactly while the window shows the option on.
    const bool wasShownOn = !m_state.at(Control::ModeChoices).enabled;
    setColor(Control::InstantaneousToggle, on ? NamedColor::clPurple : NamedColor::clSkyBlue);
    setEnabled(Control::ModeChoices, !on);
    setEnabled(Control::AveragingChoices, !on);
    if (on) {
        s.OverallTransmissionFactor = 1.0L;
        setVisible(Control::ExposureWarningMemo, true);
        bringToFront(Control::ExposureWarningMemo);
        sendToBack(Control::FormFactorCaption);
        sendToBack(Control::FormFactorReadout);
    } else if (wasShownOn && s.IsGeneralPublic) {
        showInstantaneousOffForThePublic();
    }
    m_engine.UpdateRadiationLimits();
}

void StationController::keepControlPositions(const WindowControls &controls)
{
    auto &s = m_settings;
    s.VhfBandIndex = itemIndex(Control::VhfShfBands);
    s.HfBandIndex = itemIndex(Control::HfBands);
    s.ModeIndex = itemIndex(Control::ModeChoices);
    s.AveragingOptionIndex = itemIndex(Control::AveragingChoices);
    s.HfTowerHeightPosition
        = static_cast<long double>(controls.trackBar(Control::HfTowerHeightBar).position);
    s.TowerHeightPosition
        = static_cast<long double>(controls.trackBar(Control::VhfTowerHeightBar).position);
}

void StationController::settleRangeFlagsForSave()
{
    auto &s = m_settings;
    if (s.VhfRangeSelected)
        s.HfRangeSelected = false;
    else if (s.HfRangeSelected)
        s.VhfRangeSelected = false;
}

model::PowerDigitItems StationController::powerDigitItems() const
{
    return { itemIndex(Control::PowerThousands), itemIndex(Control::PowerHundreds),
        itemIndex(Control::PowerTens), itemIndex(Control::PowerUnits) };
}

const model::StationDataRecord &StationController::recordToSave()
{
    // The record keeps the figures as they are worked out.
    runDue();
    // The record takes the selected power items; the watts in memory stay as they are.
    const model::PowerDigitItems digits = powerDigitItems();
    m_savingExtension = model::placeStationExtension(m_settings, m_stationRecord.buffer());
    m_stationRecord.encode(m_settings, digits);
    return m_stationRecord.buffer();
}

void StationController::recordSaved(std::int32_t status, bool ok)
{
    m_settings.LastIoResult = status;
    if (ok)
        m_spareContent = m_savingExtension
            ? model::SpareContent::Extension
            : model::readSpareContent(m_stationRecord.buffer()).content;
}

} // namespace station
