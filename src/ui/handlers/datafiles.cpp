// Station data files: the data panel (Save Data, Get Data, &Cancel), Default File, the load of
// Default.zrd at start-up, and the two prompts that offer to save a changed display setting.
//
// A load copies the file's one record into the settings and then brings every control in line
// with them, in a fixed order: first the refresh that follows every load that got as far as a
// file name, then, only when a record was read, the restore of ground reflection, standard,
// range, family, mode and power digits. Selecting items and moving track bars from code runs
// their handlers, so much of the work is done by the cascade.
//
// A file from elsewhere may hold anything. What the window cannot show is brought to the
// nearest sound reading as it is copied in: exactly one family, standard and low-gain type,
// item indices within their groups, track positions within their bars, a usable frequency,
// dish, height, losses and Yagi gain within their steppers' bounds.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include <QDir>
#include <QFileInfo>

#include "engine/antennatables.h"
#include "engine/calculation.h"
#include "files/stationfile.h"
#include "ui/controls/bitbtn.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/controls/trackbar.h"
#include "ui/dialogs.h"
#include "ui/tform1.h"
#include "ui/unitbutton.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

const QString MissingFileText =
    QStringLiteral("File \"default.zrd\" not found, create one first with Save Data!");

// LastIoResult after a file that was read but holds no whole record. Failures of the file
// itself give the number of their files::StationFileStatus; success gives 0.
constexpr std::int32_t NotAStationFileResult = -1;

FileDialogOptions dataFileDialog(const QString &fileName)
{
    return {QStringLiteral("Data (*.zrd)"), QStringLiteral("zrd"), QDir::currentPath(), fileName};
}

// "Default.zrd" is shown as "Default"; a name without the extension is shown whole.
QString shownFileName(const QString &fileName)
{
    QString name = QFileInfo(fileName).fileName();
    if (name.endsWith(QStringLiteral(".zrd"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

QString quotedName(const QString &filePath)
{
    return QLatin1Char('"') + QFileInfo(filePath).fileName() + QLatin1Char('"');
}

// Why a read file holds no station, or nothing when it holds one.
std::optional<QString> notAStationFileReason(model::RecordReadResult result, qsizetype size)
{
    switch (result.status) {
    case model::RecordReadStatus::Ok:
        return std::nullopt;
    case model::RecordReadStatus::Empty:
        return QStringLiteral("it is empty");
    case model::RecordReadStatus::PartialRecord:
        return QStringLiteral("its length, %1 bytes, is not a whole number of %2-byte records")
            .arg(size)
            .arg(model::kStationRecordSize);
    }
    return QStringLiteral("it is not a station file");
}

// Exactly one of each exclusive choice, whatever the file held. The family follows the
// restore's own order (low gain, Yagi, dish), the dish with none; then the range has its say as
// its switch would: no low-gain family in the VHF-SHF range (the dish instead), no dish in the
// HF range (the low-gain family instead). The range is the VHF-SHF one when its flag is set,
// both flags included, else the HF one, as the refresh decides. The standard is the one whose
// indicator the restore leaves green (the last of CEU, ARPANSA, FCC, variable), ARPANSA with
// none. The low-gain type is the one the engine would use (dipole, vertical, tri-band, G5RV,
// variable), the dipole with none. A frequency that is not a positive number keeps the one in
// force before the load.
void settleLoadedChoices(model::StationSettings &s, long double previousFrequencyMHz)
{
    bool lowGain = s.LowGainSelected;
    bool yagi = !lowGain && s.YagiSelected;
    if (s.VhfRangeSelected && lowGain)
        lowGain = false;
    if (!s.VhfRangeSelected && !lowGain && !yagi)
        lowGain = true;
    s.LowGainSelected = lowGain;
    s.YagiSelected = yagi;
    s.ParabolicSelected = !lowGain && !yagi;

    const std::array<bool *, 4> standards = {&s.StandardCeu, &s.StandardArpansa, &s.StandardFcc,
                                             &s.StandardVariable};
    bool *chosen = &s.StandardArpansa;
    for (bool *standard : standards) {
        if (*standard)
            chosen = standard;
    }
    for (bool *standard : standards)
        *standard = standard == chosen;

    const std::array<bool *, 5> lowGainTypes = {&s.DipoleSelected, &s.VerticalSelected,
                                                &s.TriBandSelected, &s.G5rvSelected,
                                                &s.VariableGainSelected};
    bool *inUse = &s.DipoleSelected;
    for (bool *type : lowGainTypes) {
        if (*type) {
            inUse = type;
            break;
        }
    }
    for (bool *type : lowGainTypes)
        *type = type == inUse;

    if (!(std::isfinite(s.FrequencyMHz) && s.FrequencyMHz > 0.0L))
        s.FrequencyMHz = previousFrequencyMHz;
}

// The stored reals that the window's steppers keep within bounds, brought within them as they
// are copied in: a value that is no number keeps the one in force before the load; a finite one
// is taken to the nearest value the steppers allow, with a ceiling where they have none that
// lies far beyond any station (so that every read-out stays a number: a dish of 10^4000 cm or a
// loss of -10^4000 dB would show "INF").
void settleLoadedValues(model::StationSettings &s, const model::StationSettings &before)
{
    struct Bounds {
        long double model::StationSettings::*field;
        long double lowest;
        long double highest;
    };
    constexpr long double Unbounded = std::numeric_limits<long double>::max();
    static constexpr std::array<Bounds, 7> bounds = {{
        {&model::StationSettings::DishDiameterCm, 1.0L, 1.0e6L},
        {&model::StationSettings::DishEfficiency, 0.01L, 1.0L},
        {&model::StationSettings::AntennaHeightM, 0.0L, Unbounded},
        {&model::StationSettings::TransmissionLossDefaultDb, 0.0L, Unbounded},
        {&model::StationSettings::TransmissionLossVhfDb, 0.0L, Unbounded},
        {&model::StationSettings::TransmissionLossHfDb, 0.0L, Unbounded},
        {&model::StationSettings::SingleYagiGain, 0.0L, 100.0L},
    }};
    for (const Bounds &b : bounds) {
        long double &value = s.*b.field;
        value = std::isfinite(value) ? std::clamp(value, b.lowest, b.highest) : before.*b.field;
    }
}

} // namespace

void TForm1::showFileWarning(const QString &text)
{
    m_dialogs->message(this, MessageKind::Warning, text, MessageButtons::Ok, messageAt(250, 250));
}

// A stored item beyond the last item selects the last; below −1 it selects none (−1 is none).
// The field keeps the item actually selected, so that later saves write what is shown.
void TForm1::selectStoredItem(Control group, std::int32_t &index)
{
    ControlState &control = m_controls.at(group);
    const auto count = static_cast<std::int32_t>(control.items().size());
    if (index < -1)
        index = -1;
    else if (index >= count)
        index = count - 1;
    control.setItemIndex(index);
}

// The stored position rounded and kept within the bar's range (a value beyond any integer
// takes the nearer end); one that is not a number leaves the bar where it is. The field keeps
// the position actually used.
void TForm1::moveStoredTrackBar(Control trackBar, long double &position)
{
    auto &bar = m_controls.as<TrackBar>(trackBar);
    int target = bar.position();
    if (!std::isnan(position)) {
        if (position <= static_cast<long double>(bar.minimum()))
            target = bar.minimum();
        else if (position >= static_cast<long double>(bar.maximum()))
            target = bar.maximum();
        else
            target = static_cast<int>(std::nearbyint(position));
    }
    position = static_cast<long double>(target);
    bar.setPosition(target);
}

void TForm1::BitBtn3Click()
{
    setVisible(Control::Panel83, true);
    Recalculate();
}

void TForm1::Save_DataClick()
{
    auto &s = m_settings;
    auto &c = m_controls;
    s.VhfBandIndex = c.at(Control::RadioGroup1).itemIndex();
    s.HfBandIndex = c.at(Control::RadioGroup8).itemIndex();
    s.ModeIndex = c.at(Control::RadioGroup2).itemIndex();
    s.AveragingOptionIndex = c.at(Control::RadioGroup3).itemIndex();
    s.HfTowerHeightPosition = static_cast<long double>(c.at(Control::HFTowerHeight).position());
    s.TowerHeightPosition = static_cast<long double>(c.at(Control::TowerHeight).position());
    refreshCurrentDirectory();
    SaveStationFile();
    setVisible(Control::Panel83, false);
    Recalculate();
}

void TForm1::SaveStationFile()
{
    auto &s = m_settings;
    auto &c = m_controls;
    if (s.VhfRangeSelected)
        s.HfRangeSelected = false;
    else if (s.HfRangeSelected)
        s.VhfRangeSelected = false;

    refreshCurrentDirectory();
    const std::optional<QString> path = m_dialogs->saveFile(this, dataFileDialog(m_saveFileName));
    if (path) {
        m_saveFileName = *path;
        // The record takes the selected power items; the watts in memory stay as they are.
        const model::PowerDigitItems digits{
            c.at(Control::RadioGroup4).itemIndex(), c.at(Control::RadioGroup5).itemIndex(),
            c.at(Control::RadioGroup6).itemIndex(), c.at(Control::RadioGroup7).itemIndex()};
        m_stationRecord.encode(s, digits);
        const model::StationDataRecord &record = m_stationRecord.buffer();
        const files::StationFileSave saved = files::saveStationFile(
            *path, QByteArray(reinterpret_cast<const char *>(record.data()),
                              static_cast<qsizetype>(record.size())));
        s.LastIoResult = static_cast<std::int32_t>(saved.status);
        // Silence here would let the user believe a station was kept that was not.
        if (saved.status != files::StationFileStatus::Ok)
            showFileWarning(QStringLiteral("The station was not saved to %1:\n%2\n\nAny earlier "
                                           "file of that name is unchanged.")
                                .arg(quotedName(*path), saved.reason));
    }
    Recalculate();
}

void TForm1::Get_FileClick()
{
    refreshCurrentDirectory();
    LoadStationFile();
    if (m_stationRecordRead) {
        restoreAfterLoad();
        applyInstantaneousFlag();
    }
    m_settings.DefaultFileMissing = false;
    Recalculate();
}

void TForm1::LoadStationFile()
{
    auto &s = m_settings;
    m_stationRecordRead = false;
    refreshCurrentDirectory();

    QString path;
    const bool defaultFile = s.LoadDefaultFileNext;
    if (defaultFile) {
        path = files::findDefaultStationFile(QDir::currentPath());
        m_openFileName = QFileInfo(path).fileName();
        s.LoadDefaultFileNext = false;
    } else {
        const std::optional<QString> chosen =
            m_dialogs->openFile(this, dataFileDialog(m_openFileName));
        if (!chosen)
            return;
        m_openFileName = *chosen;
        path = *chosen;
    }

    const files::StationFileRead file = files::readStationFile(path);
    s.LastIoResult = static_cast<std::int32_t>(file.status);
    if (file.status == files::StationFileStatus::OpenFailed)
        s.DefaultFileMissing = true;
    // The missing-file warning names the default file and says to create it: it is for that
    // case. Any other file that cannot be read is named with the reason.
    if (defaultFile && file.missing) {
        setVisible(Control::Panel83, false);
        showFileWarning(MissingFileText);
    } else if (file.status != files::StationFileStatus::Ok) {
        setVisible(Control::Panel83, false);
        showFileWarning(QStringLiteral("File %1 could not be read:\n%2\n\nNothing was loaded.")
                            .arg(quotedName(path), file.reason));
    } else {
        const auto bytes = std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t *>(file.bytes.constData()),
            static_cast<std::size_t>(file.bytes.size()));
        const model::StationSettings before = s;
        const model::RecordReadResult read = m_stationRecord.load(bytes, s, m_loadedPowerDigits);
        if (const std::optional<QString> reason = notAStationFileReason(read, file.bytes.size())) {
            s.LastIoResult = NotAStationFileResult;
            setVisible(Control::Panel83, false);
            showFileWarning(QStringLiteral("File %1 is not a station file: %2.\n\nNothing was "
                                           "loaded.")
                                .arg(quotedName(path), *reason));
        } else {
            settleLoadedChoices(s, before.FrequencyMHz);
            settleLoadedValues(s, before);
            m_loadedStation = s;
            m_stationRecordRead = true;
        }
    }
    refreshControlsAfterLoad();
}

// What every load that got as far as a file name refreshes, read or not.
void TForm1::refreshControlsAfterLoad()
{
    auto &s = m_settings;
    auto &c = m_controls;

    c.at(Control::Label63).setCaption(QStringLiteral("Current file is ")
                                      + shownFileName(m_openFileName));

    setVisible(Control::VHFChartDisplay, s.ShowTowerChart);

    paintHeadToggle(Control::Panel80, Control::StaticText11);

    selectStoredItem(Control::RadioGroup2, s.ModeIndex);
    selectStoredItem(Control::RadioGroup3, s.AveragingOptionIndex);

    showAntennaAccessibility();

    moveStoredTrackBar(Control::TowerHeight, s.TowerHeightPosition);
    DrawVhfTowerChart();
    moveStoredTrackBar(Control::HFTowerHeight, s.HfTowerHeightPosition);
    DrawHfTowerChart();

    selectStoredItem(Control::RadioGroup10, s.HintTimeIndex);

    selectStoredItem(Control::RadioGroup1, s.VhfBandIndex);
    selectStoredItem(Control::RadioGroup8, s.HfBandIndex);

    if (const auto triBand = engine::variantAt(engine::TriBandVariants, s.TriBandIndex))
        setCaption(Control::TriBandSelect, triBand->caption);
    if (const auto g5rv = engine::variantAt(engine::G5rvVariants, s.G5rvBandIndex))
        setCaption(Control::G5RVselect, g5rv->caption);

    // Both range flags set: the first test shows the VHF-SHF range, which clears the HF flag;
    // neither set: the HF range. The second test repeats the choice the first one made.
    auto &tabs = c.at(Control::TabSet2);
    if (s.VhfRangeSelected) {
        ShowVhfShfRange();
        tabs.setItemIndex(0);
    } else {
        ShowHfRange();
        tabs.setItemIndex(1);
    }
    if (s.HfRangeSelected) {
        ShowHfRange();
        tabs.setItemIndex(1);
    } else {
        ShowVhfShfRange();
        tabs.setItemIndex(0);
    }
}

// After a record was read: the controls that depend on the loaded settings, in this order.
void TForm1::restoreAfterLoad()
{
    auto &s = m_settings;
    auto &c = m_controls;

    s.GroundReflectionFactor = s.UseGroundReflection ? engine::GroundReflectionPowerFactor : 1.0L;
    setColor(Control::GroundGainSelect,
             s.UseGroundReflection ? NamedColor::clRed : NamedColor::clBtnFace);

    const std::array<std::pair<bool, Control>, 4> standards = {{
        {s.StandardCeu, Control::Panel75},
        {s.StandardArpansa, Control::Panel77},
        {s.StandardFcc, Control::Panel78},
        {s.StandardVariable, Control::Panel79},
    }};
    for (const auto &[chosen, panel] : standards) {
        if (!chosen)
            continue;
        for (const auto &[unused, other] : standards)
            setColor(other, other == panel ? NamedColor::clGreen : NamedColor::clBtnFace);
    }

    if (s.VhfRangeSelected) {
        selectStoredItem(Control::RadioGroup1, s.VhfBandIndex);
        ApplyVhfShfBand();
        for (Control hidden : {Control::Panel66, Control::Panel85, Control::Panel8})
            setVisible(hidden, false);
    }
    if (s.HfRangeSelected) {
        for (Control shown : {Control::Panel66, Control::Panel85, Control::Panel8})
            setVisible(shown, true);
        selectStoredItem(Control::RadioGroup8, s.HfBandIndex);
        ApplyHfBand();
        c.at(Control::TabSet2).setItemIndex(1);
        ShowHfRange();
    }

    // The family as the file holds it: the HF range switch of the refresh selects the low-gain
    // family whatever was selected, and testing the flags it left would turn every HF Yagi
    // station into a low-gain one. The selector arrow Panel85 keeps its design place: the
    // window's geometry belongs to the proportional resizer, which would undo a move at the next
    // resize.
    if (m_loadedStation.LowGainSelected) {
        setColor(Control::Panel85, NamedColor::clSkyBlue);
        setColor(Control::Panel66, NamedColor::clInfoBk);
        setVisible(Control::Panel66, true);
        setColor(Control::Panel82, NamedColor::clInfoBk);
        setColor(Control::Panel45, NamedColor::clSkyBlue);
        for (Control plain : {Control::Panel2, Control::Panel61, Control::Panel37, Control::Panel62,
                              Control::Panel46})
            setColor(plain, NamedColor::clBtnFace);
        s.YagiSelected = false;
        s.ParabolicSelected = false;
        SelectLowGainFamily();
    } else if (m_loadedStation.YagiSelected) {
        setColor(Control::Panel37, NamedColor::clInfoBk);
        setColor(Control::Panel62, NamedColor::clInfoBk);
        setVisible(Control::Panel85, true);
        for (Control plain : {Control::Panel2, Control::Panel61, Control::DipoleSelect})
            setColor(plain, NamedColor::clBtnFace);
        setColor(Control::Panel46, NamedColor::clSkyBlue);
        for (Control plain :
             {Control::Panel45, Control::Panel85, Control::Panel66, Control::Panel82})
            setColor(plain, NamedColor::clBtnFace);
        setVisible(Control::Panel66, true);
        // The VHF-SHF range offers no low-gain antenna: its panel and arrow stay hidden there,
        // as the range switch leaves them.
        if (s.VhfRangeSelected) {
            setVisible(Control::Panel66, false);
            setVisible(Control::Panel85, false);
        }
        s.LowGainSelected = false;
        s.ParabolicSelected = false;
        SelectYagiFamily();
    } else if (m_loadedStation.ParabolicSelected) {
        for (Control hidden : {Control::Panel66, Control::Panel85, Control::Panel8})
            setVisible(hidden, false);
        setColor(Control::Panel2, NamedColor::clInfoBk);
        setColor(Control::Panel61, NamedColor::clInfoBk);
        setColor(Control::Panel37, NamedColor::clBtnFace);
        setColor(Control::Panel62, NamedColor::clBtnFace);
        setColor(Control::Panel45, NamedColor::clSkyBlue);
        for (Control plain :
             {Control::Panel46, Control::Panel85, Control::Panel66, Control::Panel82})
            setColor(plain, NamedColor::clBtnFace);
        s.LowGainSelected = false;
        s.YagiSelected = false;
        SelectParabolicFamily();
    }

    // The colours too, as the button's own click sets them, so that the button never shows the
    // other unit's colour under this unit's caption.
    showUnitButton(c.as<TColorButton>(Control::MetricButton), s.IsMetric);

    selectStoredItem(Control::RadioGroup2, s.ModeIndex);
    RadioGroup2Click();
    selectStoredItem(Control::RadioGroup3, s.AveragingOptionIndex);
    RadioGroup3Click();

    // Each group's handler sets its digit in watts and the power to the sum of the four.
    selectStoredItem(Control::RadioGroup4, m_loadedPowerDigits.thousands);
    RadioGroup4Click();
    selectStoredItem(Control::RadioGroup5, m_loadedPowerDigits.hundreds);
    RadioGroup5Click();
    selectStoredItem(Control::RadioGroup6, m_loadedPowerDigits.tens);
    RadioGroup6Click();
    selectStoredItem(Control::RadioGroup7, m_loadedPowerDigits.units);
    RadioGroup7Click();

    if (s.HfRangeSelected) {
        setVisible(Control::RadioGroup8, true);
        setVisible(Control::RadioGroup1, false);
    }
    if (s.VhfRangeSelected) {
        setVisible(Control::RadioGroup1, true);
        setVisible(Control::RadioGroup8, false);
    }

    setVisible(Control::Panel83, false);

    if (s.ShowTowerChart && s.VhfRangeSelected)
        setVisible(Control::VHFChartDisplay, true);
    if (s.ShowTowerChart && s.HfRangeSelected)
        setVisible(Control::Panel8, true);
}

// A load restores the instantaneous flag alone, and the mode handlers of the restore have just
// set the averaged transmission factor; &Cancel clears the flag alone. An instantaneous limit
// compared with an averaged power understates the exclusion zone, and mode groups left
// disabled after the option went off cannot be changed: so the indicator, the mode groups, the
// factor and the warning follow the flag as the option's own switch leaves them. The option
// exists for ARPANSA only, so under another standard it is taken as off.
void TForm1::applyInstantaneousFlag()
{
    auto &s = m_settings;
    if (!s.StandardArpansa)
        s.InstantaneousSelected = false;
    const bool on = s.InstantaneousSelected;
    // The mode groups are disabled exactly while the window shows the option on.
    const bool wasShownOn = !m_controls.at(Control::RadioGroup2).ownEnabled();
    setColor(Control::InstentaneousSelect, on ? NamedColor::clPurple : NamedColor::clSkyBlue);
    setEnabled(Control::RadioGroup2, !on);
    setEnabled(Control::RadioGroup3, !on);
    if (on) {
        s.OverallTransmissionFactor = 1.0L;
        setVisible(Control::Memo1, true);
        bringToFront(Control::Memo1);
        sendToBack(Control::Panel60);
        sendToBack(Control::Panel30);
    } else if (wasShownOn && s.IsGeneralPublic) {
        setVisible(Control::Memo1, false);
        sendToBack(Control::Memo1);
        for (Control c : {Control::Panel14, Control::Panel50, Control::Panel51, Control::Panel59})
            setFontColor(c, NamedColor::clBlack);
        setCaption(Control::Panel51, " 30 Minute Period Average");
        setFontColor(Control::RadioGroup3, NamedColor::clBlack);
        setCaption(Control::RadioGroup3, " Six Minute Period Average         General Public  ");
        setCaption(Control::Label9, "On Axis Exclusion Zone");
        bringToFront(Control::Panel60);
        bringToFront(Control::Panel30);
    }
    m_engine.UpdateRadiationLimits();
}

void TForm1::BitBtn9Click()
{
    SetUp();
    // The defaults clear the instantaneous flag; without a Default.zrd that sets it again, the
    // indicator and the mode groups must not stay as the option left them.
    if (!m_stationRecordRead)
        applyInstantaneousFlag();
    setVisible(Control::Panel83, false);
    Recalculate();
}

void TForm1::DefaultDataClick()
{
    m_settings.LoadDefaultFileNext = true;
    Get_FileClick();
}

void TForm1::RadioGroup10Exit()
{
    setVisible(Control::RadioGroup10, false);
    setVisible(Control::Panel36, false);
    const MessageAnswer answer = m_dialogs->message(
        this, MessageKind::Warning,
        QStringLiteral("The Hint delay setting has been changed \n\nDo you wish to save this "
                       "setting as your default (default.zrd)?"),
        MessageButtons::YesNo, messageAt(250, 250));
    if (answer == MessageAnswer::Yes) {
        refreshCurrentDirectory();
        SaveStationFile();
    }
    Recalculate();
}

void TForm1::RadioGroup111Exit()
{
    setVisible(Control::Panel33, false);
    const MessageAnswer answer = m_dialogs->message(
        this, MessageKind::Warning,
        QStringLiteral("You have changed the S designator display.\n\nDo you wish to save this "
                       "setting as your default (default.zrd)?"),
        MessageButtons::YesNo, messageAt(250, 250));
    if (answer == MessageAnswer::Yes) {
        refreshCurrentDirectory();
        SaveStationFile();
    }
}

void TForm1::wireDataHandlers()
{
    auto &c = m_controls;
    c.as<BitBtn>(Control::BitBtn3).onClick = [this] { BitBtn3Click(); };
    c.as<BitBtn>(Control::Save_Data).onClick = [this] { Save_DataClick(); };
    c.as<BitBtn>(Control::Get_File).onClick = [this] { Get_FileClick(); };
    c.as<BitBtn>(Control::BitBtn9).onClick = [this] { BitBtn9Click(); };
    c.as<BitBtn>(Control::DefaultData).onClick = [this] { DefaultDataClick(); };
    // The focus also leaves a group when the window is closed or torn down; a prompt then would
    // ask about a window that is going, or reach parts of it already gone.
    const std::weak_ptr<const bool> live = m_savePromptsLive;
    c.as<RadioGroup>(Control::RadioGroup10).onExit = [this, live] {
        if (!live.expired() && !m_finished)
            RadioGroup10Exit();
    };
    c.as<RadioGroup>(Control::RadioGroup11).onExit = [this, live] {
        if (!live.expired() && !m_finished)
            RadioGroup111Exit();
    };
}

} // namespace ui
