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

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include <QDir>
#include <QFileInfo>

#include "engine/antennatables.h"
#include "engine/calculation.h"
#include "engine/controlgroups.h"
#include "engine/transmissionmodes.h"
#include "files/stationfile.h"
#include "model/stationload.h"
#include "ui/controls/bitbtn.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/controls/trackbar.h"
#include "ui/dialogfolder.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"
#include "ui/unitbutton.h"

namespace ui
{

using engine::Control;
using engine::NamedColor;

namespace
{

    const QString MissingFileText
        = QStringLiteral("File \"default.zrd\" not found, create one first with Save Data!");

    // LastIoResult after a file that was read but holds no whole record. Failures of the file
    // itself give the number of their files::StationFileStatus; success gives 0.
    constexpr std::int32_t NotAStationFileResult = -1;

    FileDialogOptions dataFileDialog(const QString &fileName)
    {
        return { QStringLiteral("Data (*.zrd)"), QStringLiteral("zrd"), dialogFolder(), fileName };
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

} // namespace

void MainWindow::showFileWarning(const QString &text)
{
    // The window behind the warning shows the station as far as it stands.
    applyState();
    m_dialogs->message(this, MessageKind::Warning, text, MessageButtons::Ok, messageAt(250, 250));
}

// A stored item beyond the last item selects the last; below −1 it selects none (−1 is none).
// The field keeps the item actually selected, so that later saves write what is shown.
void MainWindow::selectStoredItem(Control group, std::int32_t &index)
{
    const auto count = static_cast<std::int32_t>(m_controls.at(group).items().size());
    if (index < -1)
        index = -1;
    else if (index >= count)
        index = count - 1;
    setItemIndex(group, index);
}

// The stored position rounded and kept within the bar's range (a value beyond any integer
// takes the nearer end); one that is not a number leaves the bar where it is. The field keeps
// the position actually used.
void MainWindow::moveStoredTrackBar(Control trackBar, long double &position)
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

void MainWindow::openDataPanel()
{
    setVisible(Control::DataPanel, true);
    Recalculate();
}

void MainWindow::saveData()
{
    keepControlPositions();
    refreshCurrentDirectory();
    SaveStationFile();
    setVisible(Control::DataPanel, false);
    Recalculate();
}

// The items and track positions the record keeps, as the controls show them.
void MainWindow::keepControlPositions()
{
    auto &s = m_settings;
    auto &c = m_controls;
    s.VhfBandIndex = itemIndex(Control::VhfShfBands);
    s.HfBandIndex = itemIndex(Control::HfBands);
    s.ModeIndex = itemIndex(Control::ModeChoices);
    s.AveragingOptionIndex = itemIndex(Control::AveragingChoices);
    s.HfTowerHeightPosition = static_cast<long double>(c.at(Control::HfTowerHeightBar).position());
    s.TowerHeightPosition = static_cast<long double>(c.at(Control::VhfTowerHeightBar).position());
}

model::PowerDigitItems MainWindow::powerDigitItems() const
{
    return { itemIndex(Control::PowerThousands), itemIndex(Control::PowerHundreds),
        itemIndex(Control::PowerTens), itemIndex(Control::PowerUnits) };
}

void MainWindow::SaveStationFile()
{
    auto &s = m_settings;
    if (s.VhfRangeSelected)
        s.HfRangeSelected = false;
    else if (s.HfRangeSelected)
        s.VhfRangeSelected = false;

    refreshCurrentDirectory();
    const std::optional<QString> path = m_dialogs->saveFile(this, dataFileDialog(m_saveFileName));
    if (path) {
        dialogFolderUsed(*path);
        m_saveFileName = *path;
        saveStationTo(*path);
    }
    Recalculate();
}

void MainWindow::saveStationTo(const QString &path)
{
    // The record keeps the figures as they are worked out.
    runDue();
    auto &s = m_settings;
    // The record takes the selected power items; the watts in memory stay as they are.
    const model::PowerDigitItems digits = powerDigitItems();
    // The whole station, unless the spare fields hold another program's data.
    const bool extended = model::placeStationExtension(s, m_stationRecord.buffer());
    m_stationRecord.encode(s, digits);
    const model::StationDataRecord &record = m_stationRecord.buffer();
    const files::StationFileSave saved = files::saveStationFile(path,
        QByteArray(
            reinterpret_cast<const char *>(record.data()), static_cast<qsizetype>(record.size())));
    s.LastIoResult = static_cast<std::int32_t>(saved.status);
    // Silence here would let the user believe a station was kept that was not.
    if (saved.status == files::StationFileStatus::Ok) {
        m_stationFileName = QFileInfo(path).fileName();
        m_stationFilePath = QFileInfo(path).absoluteFilePath();
        m_spareContent
            = extended ? model::SpareContent::Extension : model::readSpareContent(record).content;
    }
    if (saved.status != files::StationFileStatus::Ok)
        showFileWarning(QStringLiteral("The station was not saved to %1:\n%2\n\nAny earlier "
                                       "file of that name is unchanged.")
                            .arg(quotedName(path), saved.reason));
}

void MainWindow::saveDefaultStationAtStart()
{
    m_saveDefaultStation = true;
}

// The first screen's station as Default.zrd, as Save Data would write it there: for a folder
// without one, so that the next start finds a station and the first one gives no warning.
void MainWindow::saveStartupStation()
{
    keepControlPositions();
    refreshCurrentDirectory();
    const QString path = files::findDefaultStationFile(QDir::currentPath());
    if (!QFileInfo::exists(path))
        saveStationTo(path);
}

void MainWindow::getData()
{
    const ActionScope action(*this);
    refreshCurrentDirectory();
    LoadStationFile();
    finishAskedLoad();
}

void MainWindow::finishAskedLoad()
{
    if (m_stationRecordRead) {
        restoreAfterLoad();
        restoreExtensionAfterLoad();
        applyInstantaneousFlag();
    }
    m_settings.DefaultFileMissing = false;
    Recalculate();
}

void MainWindow::openAtStart(const QStringList &paths)
{
    m_startStationFile.clear();
    m_startSiteFile.clear();
    m_startNotes.clear();
    for (const QString &path : paths) {
        if (path.endsWith(QStringLiteral(".zsite"), Qt::CaseInsensitive)) {
            if (m_startSiteFile.isEmpty())
                m_startSiteFile = path;
            else
                m_startNotes << QStringLiteral("File %1 was not opened: the site window opens "
                                               "one site at a time.")
                                    .arg(quotedName(path));
        } else if (m_startStationFile.isEmpty())
            m_startStationFile = path;
        else
            m_startNotes << QStringLiteral("File %1 was not opened: the window opens one station "
                                           "at a time.")
                                .arg(quotedName(path));
    }
}

void MainWindow::LoadStationFile()
{
    auto &s = m_settings;
    m_stationRecordRead = false;
    refreshCurrentDirectory();

    QString path;
    const bool defaultFile = s.LoadDefaultFileNext;
    if (defaultFile) {
        s.LoadDefaultFileNext = false;
        // A station the program was started with stands in for Default.zrd, once; when it
        // cannot be read, the default station is loaded after all.
        if (!m_startStationFile.isEmpty()) {
            path = std::exchange(m_startStationFile, QString());
            m_openFileName = QFileInfo(path).fileName();
            if (readStationFrom(
                    path, false, QStringLiteral("The window starts with the default station."))) {
                refreshControlsAfterLoad();
                return;
            }
        }
        path = files::findDefaultStationFile(QDir::currentPath());
        m_openFileName = QFileInfo(path).fileName();
    } else {
        const std::optional<QString> chosen
            = m_dialogs->openFile(this, dataFileDialog(m_openFileName));
        if (!chosen)
            return;
        dialogFolderUsed(*chosen);
        m_openFileName = *chosen;
        path = *chosen;
    }
    readStationFrom(path, defaultFile, QStringLiteral("Nothing was loaded."));
    refreshControlsAfterLoad();
}

bool MainWindow::readStationFrom(const QString &path, bool defaultFile, const QString &failureTail)
{
    auto &s = m_settings;
    const files::StationFileRead file = files::readStationFile(path);
    s.LastIoResult = static_cast<std::int32_t>(file.status);
    if (file.status == files::StationFileStatus::OpenFailed)
        s.DefaultFileMissing = true;
    // The missing-file warning names the default file and says to create it: it is for that
    // case. Any other file that cannot be read is named with the reason.
    if (defaultFile && file.missing) {
        setVisible(Control::DataPanel, false);
        // A folder just made has no default station yet: it is written at the end of start-up.
        if (!m_saveDefaultStation)
            showFileWarning(MissingFileText);
        return false;
    }
    if (file.status != files::StationFileStatus::Ok) {
        setVisible(Control::DataPanel, false);
        showFileWarning(QStringLiteral("File %1 could not be read:\n%2\n\n%3")
                            .arg(quotedName(path), file.reason, failureTail));
        return false;
    }
    return readStationBytes(file.bytes, path, failureTail);
}

bool MainWindow::readStationBytes(
    const QByteArray &record, const QString &path, const QString &failureTail)
{
    auto &s = m_settings;
    const auto bytes
        = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t *>(record.constData()),
            static_cast<std::size_t>(record.size()));
    const model::StationSettings before = s;
    const model::RecordReadResult read = m_stationRecord.load(bytes, s, m_loadedPowerDigits);
    if (const std::optional<std::string> reason
        = model::notAStationFileReason(read, static_cast<std::size_t>(record.size()))) {
        s.LastIoResult = NotAStationFileResult;
        setVisible(Control::DataPanel, false);
        showFileWarning(QStringLiteral("File %1 is not a station file: %2.\n\n%3")
                            .arg(quotedName(path), QString::fromStdString(*reason), failureTail));
        return false;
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
    // A station kept in a site file has no file of its own.
    m_stationFileName = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    m_stationFilePath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    return true;
}

bool MainWindow::openSiteStation(
    const QString &path, const QByteArray &embedded, const QString &name)
{
    const ActionScope action(*this);
    m_stationRecordRead = false;
    refreshCurrentDirectory();
    m_openFileName = path.isEmpty() ? name : QFileInfo(path).fileName();
    const QString tail = QStringLiteral("Nothing was loaded.");
    const bool read = path.isEmpty() ? readStationBytes(embedded, {}, tail)
                                     : readStationFrom(path, false, tail);
    refreshControlsAfterLoad();
    finishAskedLoad();
    return read;
}

// What every load that got as far as a file name refreshes, read or not.
void MainWindow::refreshControlsAfterLoad()
{
    auto &s = m_settings;

    setCaption(Control::CurrentFileLabel,
        QStringLiteral("Current file is ") + shownFileName(m_openFileName));

    setVisible(Control::VhfChartPanel, s.ShowTowerChart);

    paintHeadToggle(Control::VhfHeadToggle, Control::VhfHeadCaption);

    selectStoredItem(Control::ModeChoices, s.ModeIndex);
    selectStoredItem(Control::AveragingChoices, s.AveragingOptionIndex);

    showAntennaAccessibility();

    moveStoredTrackBar(Control::VhfTowerHeightBar, s.TowerHeightPosition);
    DrawVhfTowerChart();
    moveStoredTrackBar(Control::HfTowerHeightBar, s.HfTowerHeightPosition);
    DrawHfTowerChart();

    selectStoredItem(Control::HintChoices, s.HintTimeIndex);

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
        ShowVhfShfRange();
        setItemIndex(Control::RangeTabs, 0);
    } else {
        ShowHfRange();
        setItemIndex(Control::RangeTabs, 1);
    }
    if (s.HfRangeSelected) {
        ShowHfRange();
        setItemIndex(Control::RangeTabs, 1);
    } else {
        ShowVhfShfRange();
        setItemIndex(Control::RangeTabs, 0);
    }
}

// After a record was read: the controls that depend on the loaded settings, in this order.
void MainWindow::restoreAfterLoad()
{
    auto &s = m_settings;
    auto &c = m_controls;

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

    if (s.VhfRangeSelected) {
        selectStoredItem(Control::VhfShfBands, s.VhfBandIndex);
        ApplyVhfShfBand();
        for (Control hidden :
            { Control::LowGainPanel, Control::LowGainSelector, Control::HfChartPanel })
            setVisible(hidden, false);
    }
    if (s.HfRangeSelected) {
        for (Control shown :
            { Control::LowGainPanel, Control::LowGainSelector, Control::HfChartPanel })
            setVisible(shown, true);
        selectStoredItem(Control::HfBands, s.HfBandIndex);
        ApplyHfBand();
        setItemIndex(Control::RangeTabs, 1);
        ShowHfRange();
    }

    restoreLoadedFamily();

    // The colours too, as the button's own click sets them, so that the button never shows the
    // other unit's colour under this unit's caption.
    showUnitButton(c.as<TColorButton>(Control::UnitButton), s.IsMetric);

    selectStoredItem(Control::ModeChoices, s.ModeIndex);
    applyTransmissionModeChoice();
    selectStoredItem(Control::AveragingChoices, s.AveragingOptionIndex);
    applyAveragingChoice();

    // Each digit sets its watts and the power to the sum of the four.
    const std::array<int *, 4> storedItems = { &m_loadedPowerDigits.thousands,
        &m_loadedPowerDigits.hundreds, &m_loadedPowerDigits.tens, &m_loadedPowerDigits.units };
    for (std::size_t i = 0; i < engine::PowerDigitGroups.size(); ++i) {
        selectStoredItem(engine::PowerDigitGroups[i], *storedItems[i]);
        applyPowerDigit(engine::PowerDigitGroups[i]);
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
// station into a low-gain one. The selector arrow LowGainSelector keeps its design place: the
// window's geometry belongs to the proportional resizer, which would undo a move at the next
// resize.
void MainWindow::restoreLoadedFamily()
{
    auto &s = m_settings;
    if (m_loadedStation.LowGainSelected) {
        setColor(Control::LowGainSelector, NamedColor::clSkyBlue);
        setColor(Control::LowGainPanel, NamedColor::clInfoBk);
        setVisible(Control::LowGainPanel, true);
        setColor(Control::LowGainApertureCaption, NamedColor::clInfoBk);
        setColor(Control::DishSelector, NamedColor::clSkyBlue);
        for (Control plain : { Control::DishPanel, Control::DishApertureCaption, Control::YagiPanel,
                 Control::YagiApertureCaption, Control::YagiSelector })
            setColor(plain, NamedColor::clBtnFace);
        s.YagiSelected = false;
        s.ParabolicSelected = false;
        SelectLowGainFamily();
    } else if (m_loadedStation.YagiSelected) {
        setColor(Control::YagiPanel, NamedColor::clInfoBk);
        setColor(Control::YagiApertureCaption, NamedColor::clInfoBk);
        setVisible(Control::LowGainSelector, true);
        for (Control plain :
            { Control::DishPanel, Control::DishApertureCaption, Control::DipoleSelector })
            setColor(plain, NamedColor::clBtnFace);
        setColor(Control::YagiSelector, NamedColor::clSkyBlue);
        for (Control plain : { Control::DishSelector, Control::LowGainSelector,
                 Control::LowGainPanel, Control::LowGainApertureCaption })
            setColor(plain, NamedColor::clBtnFace);
        setVisible(Control::LowGainPanel, true);
        // The VHF-SHF range offers no low-gain antenna: its panel and arrow stay hidden there,
        // as the range switch leaves them.
        if (s.VhfRangeSelected) {
            setVisible(Control::LowGainPanel, false);
            setVisible(Control::LowGainSelector, false);
        }
        s.LowGainSelected = false;
        s.ParabolicSelected = false;
        SelectYagiFamily();
    } else if (m_loadedStation.ParabolicSelected) {
        for (Control hidden :
            { Control::LowGainPanel, Control::LowGainSelector, Control::HfChartPanel })
            setVisible(hidden, false);
        setColor(Control::DishPanel, NamedColor::clInfoBk);
        setColor(Control::DishApertureCaption, NamedColor::clInfoBk);
        setColor(Control::YagiPanel, NamedColor::clBtnFace);
        setColor(Control::YagiApertureCaption, NamedColor::clBtnFace);
        setColor(Control::DishSelector, NamedColor::clSkyBlue);
        for (Control plain : { Control::YagiSelector, Control::LowGainSelector,
                 Control::LowGainPanel, Control::LowGainApertureCaption })
            setColor(plain, NamedColor::clBtnFace);
        s.LowGainSelected = false;
        s.YagiSelected = false;
        SelectParabolicFamily();
    }
}

// The settings of the extension block that the restore's handlers set from the controls: the
// category through its switch (which takes the averaging item's share again), then the share
// set by hand of the variable averaging item.
void MainWindow::restoreExtensionAfterLoad()
{
    auto &s = m_settings;
    if (!m_loadedExtension)
        return;
    if (m_loadedExtension->generalPublic != s.IsGeneralPublic)
        m_station.toggleCategory();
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
void MainWindow::applyInstantaneousFlag()
{
    auto &s = m_settings;
    if (!s.StandardArpansa && s.InstantaneousSelected) {
        s.InstantaneousSelected = false;
        // The restore's mode handlers held the factor at 1 for the flag: averaged again.
        s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
    }
    const bool on = s.InstantaneousSelected;
    // The mode groups are disabled exactly while the window shows the option on.
    const bool wasShownOn = !m_controls.at(Control::ModeChoices).ownEnabled();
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
        m_station.showInstantaneousOffForThePublic();
    }
    m_engine.UpdateRadiationLimits();
}

void MainWindow::loadDefaults()
{
    SetUp();
    // The defaults clear the instantaneous flag; without a Default.zrd that sets it again, the
    // indicator and the mode groups must not stay as the option left them.
    if (!m_stationRecordRead)
        applyInstantaneousFlag();
    setVisible(Control::DataPanel, false);
    Recalculate();
}

void MainWindow::getDefaultData()
{
    m_settings.LoadDefaultFileNext = true;
    getData();
}

void MainWindow::offerToSaveHintChoice()
{
    setVisible(Control::HintChoices, false);
    setVisible(Control::HintsPanel, false);
    const MessageAnswer answer = m_dialogs->message(this, MessageKind::Warning,
        QStringLiteral("The Hint delay setting has been changed \n\nDo you wish to save this "
                       "setting as your default (default.zrd)?"),
        MessageButtons::YesNo, messageAt(250, 250));
    if (answer == MessageAnswer::Yes) {
        refreshCurrentDirectory();
        SaveStationFile();
    }
    Recalculate();
}

void MainWindow::offerToSaveDensityUnit()
{
    setVisible(Control::DensityUnitPanel, false);
    const MessageAnswer answer = m_dialogs->message(this, MessageKind::Warning,
        QStringLiteral("You have changed the S designator display.\n\nDo you wish to save this "
                       "setting as your default (default.zrd)?"),
        MessageButtons::YesNo, messageAt(250, 250));
    if (answer == MessageAnswer::Yes) {
        refreshCurrentDirectory();
        SaveStationFile();
    }
}

} // namespace ui
