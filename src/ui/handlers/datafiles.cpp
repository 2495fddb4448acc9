// Station data files: the data panel (Save Data, Get Data, &Cancel), Default File, the load of
// Default.zrd at start-up, and the two prompts that offer to save a changed display setting.
// The window asks its dialogs, reads and writes the files and shows the messages; the station
// controller decides what a file restores and in which order, and what a save keeps
// (station/stationfiles.cpp).

#include <optional>
#include <span>
#include <utility>

#include <QDir>
#include <QFileInfo>

#include "files/stationfile.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/controls/trackbar.h"
#include "ui/dialogfolder.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"
#include "ui/unitbutton.h"

namespace ui
{

using engine::Control;
using station::StationController;

namespace
{

    const QString MissingFileText
        = QStringLiteral("File \"default.zrd\" not found, create one first with Save Data!");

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

    std::span<const std::uint8_t> byteSpan(const QByteArray &bytes)
    {
        return { reinterpret_cast<const std::uint8_t *>(bytes.constData()),
            static_cast<std::size_t>(bytes.size()) };
    }

} // namespace

// The controls a load or a save needs that the window keeps: the tower bars, the hint delay's
// choices and the unit button.
class MainWindow::StationControls : public StationController::WindowControls
{
public:
    explicit StationControls(MainWindow &window)
        : m_window(window)
    {
    }

    TrackBar trackBar(Control bar) const override
    {
        const auto &shown = m_window.m_controls.as<ui::TrackBar>(bar);
        return { shown.minimum(), shown.maximum(), shown.position() };
    }
    // The bar's own handler runs when it moves.
    void moveTrackBar(Control bar, int position) override
    {
        m_window.m_controls.as<ui::TrackBar>(bar).setPosition(position);
    }
    int hintChoiceCount() const override
    {
        return static_cast<int>(m_window.m_controls.at(Control::HintChoices).items().size());
    }
    void selectHintChoice(int item) override { m_window.setItemIndex(Control::HintChoices, item); }
    void showUnitButton(bool metric) override
    {
        ui::showUnitButton(m_window.m_controls.as<TColorButton>(Control::UnitButton), metric);
    }

private:
    MainWindow &m_window;
};

void MainWindow::showFileWarning(const QString &text)
{
    // The window behind the warning shows the station as far as it stands.
    applyState();
    m_dialogs->message(this, MessageKind::Warning, text, MessageButtons::Ok, messageAt(250, 250));
}

void MainWindow::openDataPanel()
{
    setVisible(Control::DataPanel, true);
    Recalculate();
}

void MainWindow::saveData()
{
    m_station.keepControlPositions(StationControls(*this));
    refreshCurrentDirectory();
    SaveStationFile();
    setVisible(Control::DataPanel, false);
    Recalculate();
}

model::PowerDigitItems MainWindow::powerDigitItems() const
{
    return m_station.powerDigitItems();
}

void MainWindow::SaveStationFile()
{
    m_station.settleRangeFlagsForSave();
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
    const model::StationDataRecord &record = m_station.recordToSave();
    const files::StationFileSave saved = files::saveStationFile(path,
        QByteArray(
            reinterpret_cast<const char *>(record.data()), static_cast<qsizetype>(record.size())));
    const bool ok = saved.status == files::StationFileStatus::Ok;
    m_station.recordSaved(static_cast<std::int32_t>(saved.status), ok);
    if (ok) {
        m_stationFileName = QFileInfo(path).fileName();
        m_stationFilePath = QFileInfo(path).absoluteFilePath();
        return;
    }
    // Silence here would let the user believe a station was kept that was not.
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
    m_station.keepControlPositions(StationControls(*this));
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
    StationControls controls(*this);
    m_station.finishLoad(controls);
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
    m_station.beginLoad();
    refreshCurrentDirectory();

    QString path;
    const bool defaultFile = m_station.takeDefaultFileRequest();
    if (defaultFile) {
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
    const files::StationFileRead file = files::readStationFile(path);
    StationController::FileRead read;
    read.status = static_cast<std::int32_t>(file.status);
    read.ok = file.status == files::StationFileStatus::Ok;
    read.openFailed = file.status == files::StationFileStatus::OpenFailed;
    read.missing = file.missing;
    read.bytes = byteSpan(file.bytes);
    return loadShown(m_station.readStationFile(read, defaultFile, m_saveDefaultStation), path,
        file.reason, failureTail);
}

bool MainWindow::loadShown(const StationController::LoadResult &result, const QString &path,
    const QString &fileReason, const QString &failureTail)
{
    using Outcome = StationController::LoadOutcome;
    switch (result.outcome) {
    case Outcome::Read:
        // A station kept in a site file has no file of its own.
        m_stationFileName = path.isEmpty() ? QString() : QFileInfo(path).fileName();
        m_stationFilePath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
        return true;
    case Outcome::DefaultFileMissing:
        showFileWarning(MissingFileText);
        return false;
    case Outcome::DefaultFileToBeWritten:
        return false;
    case Outcome::Unreadable:
        showFileWarning(QStringLiteral("File %1 could not be read:\n%2\n\n%3")
                            .arg(quotedName(path), fileReason, failureTail));
        return false;
    case Outcome::NotAStationFile:
        showFileWarning(
            QStringLiteral("File %1 is not a station file: %2.\n\n%3")
                .arg(quotedName(path), QString::fromStdString(result.reason), failureTail));
        return false;
    }
    return false;
}

bool MainWindow::openSiteStation(
    const QString &path, const QByteArray &embedded, const QString &name)
{
    const ActionScope action(*this);
    m_station.beginLoad();
    refreshCurrentDirectory();
    m_openFileName = path.isEmpty() ? name : QFileInfo(path).fileName();
    const QString tail = QStringLiteral("Nothing was loaded.");
    const bool read = path.isEmpty()
        ? loadShown(m_station.readStationBytes(byteSpan(embedded)), {}, {}, tail)
        : readStationFrom(path, false, tail);
    refreshControlsAfterLoad();
    finishAskedLoad();
    return read;
}

// What every load that got as far as a file name refreshes, read or not.
void MainWindow::refreshControlsAfterLoad()
{
    StationControls controls(*this);
    m_station.refreshAfterLoad(shownFileName(m_openFileName).toStdString(), controls);
}

void MainWindow::loadDefaults()
{
    SetUp();
    m_station.finishDefaults();
    Recalculate();
}

void MainWindow::getDefaultData()
{
    m_station.askForDefaultFile();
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
