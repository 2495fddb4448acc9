#pragma once

// The main window. Every input of the calculator is a control of this one
// window; every result is written into the caption of a panel or label.
//
//   control event -> one user action (wiring.cpp)
//                 -> a command of the station controller (station/), which
//                    changes the StationSettings and the view state, runs the
//                    cascades the window's behaviour requires and works the
//                    station out once, at the action's end (Engine::Recalculate,
//                    whose read-outs land in the controller's WindowState)
//                 -> the window puts what changed in that state on its widgets
//                    (applyState), once per action.
//
// What stays here is what needs the widgets or Qt: dialogs and files, help,
// printing, the report and site windows, focus and placement.
//
// Start-up: the placement of VIZE.ini is applied when the window is shown
// (applyPlacement) and SetUp runs right after it, before the first paint;
// keepPlacement writes the placement back when the window closes for good.

#include <functional>
#include <memory>

#include <QChar>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "engine/engine.h"
#include "engine/window.h"
#include "model/stationextension.h"
#include "model/stationrecord.h"
#include "model/stationsettings.h"
#include "report/stationreport.h"
#include "station/stationcontroller.h"
#include "station/windowstate.h"
#include "ui/controlregistry.h"

class QAction;

namespace files
{
class WindowSlot;
}
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace ui
{

class Dialogs;
class FramePlacement;
class HelpViewer;
class HintSettings;
class ProportionalResizer;
class ReportWindow;
class SiteWindow;

class MainWindow : public QWidget
{
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The dialogs the window shows; the scenario runner puts its own in.
    void setDialogs(Dialogs *dialogs);
    // The file read for the version and build date when the working folder holds no program
    // file: the running program's own file unless set. The scenario runner, which stands in
    // for the program but carries no version, sets none.
    void setOwnProgramFile(const QString &path) { m_ownProgramFile = path; }
    Dialogs &dialogs() const { return *m_dialogs; }

    model::StationSettings &settings() { return m_settings; }
    const model::StationSettings &settings() const { return m_settings; }
    // The station file last read or saved (absolute), or empty.
    const QString &stationFilePath() const { return m_stationFilePath; }
    engine::Engine &engine() { return m_engine; }
    const ControlRegistry &controls() const { return m_controls; }

    // The window became the active window: its frame is where the window manager put it
    // (SetUp runs here if the window was never shown).
    void windowActivated();
    // The window's outer geometry (frame included), as VIZE.ini keeps it.
    QRect outerGeometry() const;
    // The frame's position and size, title bar included. Any values: the frame is kept whole
    // on the available part of the screen asked for (or its own), never larger than it.
    void setOuterGeometry(int left, int top, int width, int height);
    void setOuterSize(int width, int height);
    // True once the window was closed for good (the program then ends).
    bool isFinished() const { return m_finished; }

    station::StationController &station() { return m_station; }
    const station::StationController &station() const { return m_station; }
    // Selecting a radio group's item runs the group's own click handler when the item changes,
    // exactly as a user click would.
    void setItemIndex(engine::Control group, int index);
    // The item selected in a radio group, list or tab strip, as the window state holds it.
    int itemIndex(engine::Control group) const;
    using QWidget::isVisible;
    using QWidget::setEnabled;
    using QWidget::setVisible;
    void setVisible(bool visible) override;

    // The commands that reach the window other than by its controls (the runner, tests,
    // benchmarks): Save Data, Get Data and the defaults of the data panel, Print, the transmit
    // pattern put into its field, the standard's indicators painted from the settings (after
    // a load).
    void saveData();
    void getData();
    void loadDefaults();
    void printWindow();
    void enterTransmitPattern();
    void paintStandardChoice();

    // The files the program was started with (absolute paths), before the window is shown: the
    // first station file among them is loaded at start-up in place of Default.zrd (which is
    // loaded after all when it cannot be read); the others are named in a note at start-up.
    void openAtStart(const QStringList &paths);
    // A site antenna's station loaded as a station file is: from its file at `path`, or, with
    // none, from the bytes the site keeps (`name` shown as the current file). False, with the
    // reason shown, when it cannot be read.
    bool openSiteStation(const QString &path, const QByteArray &embedded, const QString &name);
    // The working folder is the program's own: when it holds no Default.zrd, start-up writes
    // the first screen's station there as one, in place of the warning that there is none.
    void saveDefaultStationAtStart();

    // The station report (handlers/report.cpp): a window of its own, reached by the right-click
    // menu and Ctrl+R ("Station report…"), and what every report of the station as it stands is
    // made with (the program's version, the date and time, the station file's name, the
    // window's number separators), and the station every such report is made from.
    void showStationReport();
    report::ReportRequest reportRequest(report::ReportDistance distance) const;
    model::StationSettings reportStation() const;
    ReportWindow *reportWindow() const { return m_reportWindow; }
    QAction *stationReportAction() const { return m_stationReportAction; }
    // The power digit groups' items as they are selected, as a station file keeps them.
    model::PowerDigitItems powerDigitItems() const;

    // The site window (handlers/site.cpp, ui/site/sitewindow.h): reached by the right-click
    // menu and Ctrl+L ("Site plan…"); made on first use, new with this window's station.
    SiteWindow &siteWindow();
    // The site window when it has been made, else null.
    const SiteWindow *siteWindowIfMade() const { return m_siteWindow; }
    QAction *sitePlanAction() const { return m_sitePlanAction; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and Shift+Tab pass over controls that a page or overlay covers.
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The window's handlers, each named by what it does; the controls reach them through the
    // wiring of their events (wiring.cpp).

    // The engine's runs, asked of the station controller with the tower heights the track bars
    // stand at (engineruns.cpp).
    void Recalculate();
    void UpdateLowGainAntenna();
    void DrawVhfTowerChart();
    void DrawHfTowerChart();

    // What the controls show, written into the station's window state; the widgets take it
    // when the state is applied.
    void setCaption(engine::Control control, std::string_view text);
    void setCaption(engine::Control control, const char *text)
    {
        setCaption(control, std::string_view(text));
    }
    void setCaption(engine::Control control, const QString &text);
    void setVisible(engine::Control control, bool visible);
    void setEnabled(engine::Control control, bool enabled);
    void setColor(engine::Control control, engine::NamedColor color);
    void setFontColor(engine::Control control, engine::NamedColor color);
    void bringToFront(engine::Control control);
    void sendToBack(engine::Control control);
    void repaintChart(engine::Control chart);
    // The control's own visibility flag, whatever its parent shows.
    bool isVisible(engine::Control control) const;
    // Puts what changed in the station's window state on the widgets.
    void applyState();

    // Start-up and lifecycle (handlers/startup.cpp).
    void applyPlacement();
    // The inside size applyPlacement gives the window, as far as it is known before it is
    // shown (the frame is not known yet).
    QSize expectedClientSize() const;
    void SetUp();
    void keepPlacement();
    void ApplyHintSettings();
    void askToQuit();

    // Display units (handlers/displayunits.cpp).
    void toggleUnits();
    void resetWindowSize();

    // Bands and the typed frequency (handlers/bands.cpp).
    void ApplyVhfShfBand();
    void ApplyHfBand();
    void openFrequencyEntry();
    void keepFrequencyCharacters(QChar &key);
    void frequencyTyped(int key);

    // The frequency ranges and their tabs (handlers/ranges.cpp).
    void ShowVhfShfRange();
    void ShowHfRange();

    // Transmitter power, losses, height, accessibility, multiplier (handlers/power.cpp).
    void showAntennaAccessibility();

    // Antenna families (handlers/families.cpp).
    void SelectParabolicFamily();
    void SelectYagiFamily();
    void SelectLowGainFamily();

    // Yagi arrays and the catalogue (handlers/yagi.cpp).
    void showYagiGainUnit();

    // Tower-height charts and the circular-aperture page (handlers/towers.cpp).
    void UpdateVhfTowerHeight();
    void UpdateHfTowerHeight();
    void vhfTowerBarMoved();
    void hfTowerBarMoved();

    // Station data files (handlers/datafiles.cpp).
    void openDataPanel();
    void getDefaultData();
    void SaveStationFile();
    void LoadStationFile();
    void offerToSaveHintChoice();
    void offerToSaveDensityUnit();

    // Shell: About, Help, Exit, information panels, hints, printing (handlers/shell.cpp).
    void chooseShellTab();
    void toggleDisclaimer();
    void closeExposureWarning();
    void closeDisclaimer();
    void showStandardInformation();
    void showPowerDefinitions();
    void toggleHints();
    void applyHintChoice();
    void closeHints();
    void closeYagiCatalogue();
    void focusVhfTowerHeightOnEntry();

    // Every group's controls are connected to their handlers in one file, wiring.cpp, and
    // every control event is there made one user action.
    void wireHandlers();
    // `handler` as one user action of control `name`.
    template <typename... Args>
    std::function<void(Args...)> asAction(
        engine::Control name, std::function<void(Args...)> handler);
    // Runs `handler`, as one user action, whenever control `name` reports `signal`.
    template <typename Sender, typename Handler, typename... Args>
    void onAction(engine::Control name, void (Sender::*signal)(Args...), Handler handler);
    void wireStartupHandlers();
    void wireBandHandlers();
    void wireRangeHandlers();
    void wirePowerHandlers();
    void wireAntennaHandlers();
    void wireDishHandlers();
    void wireYagiHandlers();
    void wireLowGainHandlers();
    void wireModeHandlers();
    void wireStandardHandlers();
    void wireChartHandlers();
    void wireDataHandlers();
    void wireShellHandlers();
    void wireReportCommand();
    void wireSiteCommand();
    // The report's pages after the window's picture when the window is printed.
    int printReportPages(QPainter &painter, QPagedPaintDevice &device);
    // The window's picture, then the station report; the number of pages.
    int paintPrintout(QPainter &painter, QPagedPaintDevice &device);
    QPoint messageAt(int dx, int dy) const;
    void refreshCurrentDirectory();
    void readVersionInfo();
    QString versionSourceFile() const;
    // SetUp, once: when the window is first shown (or activated unshown).
    void setUp();
    // Takes what the layout shows as the first window state.
    void takeLayoutState();
    // Takes what a control of a part built later shows as it is built.
    void takePartState(engine::Control name);
    // A user action: the widgets take the state once, when the outermost one ends.
    class ActionScope
    {
    public:
        explicit ActionScope(MainWindow &window);
        ~ActionScope();
        ActionScope(const ActionScope &) = delete;
        ActionScope &operator=(const ActionScope &) = delete;

    private:
        MainWindow &m_window;
    };
    // The height a tower chart's track bar stands at.
    long double towerHeightM(engine::Control trackBar) const;
    // A field shows the text the user typed.
    void captionShown(engine::Control control, const QString &caption);
    // The item the user chose in a group whose handler the station controller runs.
    void chooseItem(engine::Control group);
    // A group's widget shows `index`, chosen by the user or selected there from code.
    void itemShown(engine::Control group, int index);
    // Gives the focus to a control once the state is on screen (a hidden one takes none).
    void focusControl(engine::Control control);
    // The runs the action asked for, at its end.
    void runDue();
    // Paints a tower chart's head-height toggle and its caption from UseSafeHeadHeight.
    void paintHeadToggle(engine::Control toggle, engine::Control caption);
    // A power digit group's item: its digit in watts, the power the sum of the four.
    void applyPowerDigit(engine::Control group);
    // The transmission mode's and the averaging period's choices, as their groups hold them.
    void applyTransmissionModeChoice();
    void applyAveragingChoice();

    // Before the members that refer into it.
    station::StationController m_station;
    model::StationSettings &m_settings = m_station.settings();
    ControlRegistry m_controls;
    engine::Engine &m_engine = m_station.engine();
    // The window state as the widgets show it.
    station::WindowState m_shownState;
    // While the widgets take the items the state holds, their groups' handlers do not run.
    bool m_applyingItems = false;
    std::unique_ptr<Dialogs> m_ownDialogs;
    Dialogs *m_dialogs = nullptr;
    HintSettings *m_hints = nullptr;
    FramePlacement *m_framePlacement = nullptr;
    ProportionalResizer *m_resizer = nullptr;
    // Made on the first Print and kept, so that a cancelled printer dialog
    // prints with the settings chosen before. A shared_ptr takes its deleter
    // where the printer is made, so this header needs no QPrinter.
    std::shared_ptr<QPrinter> m_printer;
    // The help window (a window of its own, owned by this one), made on the
    // first Help.
    HelpViewer *m_helpViewer = nullptr;
    QString m_ownProgramFile;
    QAction *m_stationReportAction = nullptr;
    // Made on the first report and kept (with its distance) when closed.
    ReportWindow *m_reportWindow = nullptr;
    QAction *m_sitePlanAction = nullptr;
    SiteWindow *m_siteWindow = nullptr;
    // The station file last read or saved, without its folder; empty while the station was
    // never loaded or saved.
    QString m_stationFileName;
    // The station file last read or saved, as an absolute path (empty before either): no report
    // or printout may replace it.
    QString m_stationFilePath;
    // The window's slot among those open on its placement file, from show to close.
    std::unique_ptr<files::WindowSlot> m_windowSlot;
    bool m_shown = false;
    bool m_activated = false;
    bool m_setUp = false;
    bool m_finished = false;

    // Station data files (handlers/datafiles.cpp): the dialogs, the files and the messages; the
    // station controller restores what a file holds and gathers what a save keeps. The names
    // the open and save dialogs offer next.
    class StationControls;
    void refreshControlsAfterLoad();
    void showFileWarning(const QString &text);
    // Reads one station file into the settings; false, after its warning (which ends in
    // `failureTail`), when nothing was read.
    bool readStationFrom(const QString &path, bool defaultFile, const QString &failureTail);
    // The message a load's outcome calls for (`fileReason`: why the file could not be read);
    // true when a station was read.
    bool loadShown(const station::StationController::LoadResult &result, const QString &path,
        const QString &fileReason, const QString &failureTail);
    // After a load the user asked for, read or not: the station's controls restored, the
    // window worked out again.
    void finishAskedLoad();
    // Writes the station to `path`, with a warning when it could not be saved.
    void saveStationTo(const QString &path);
    void saveStartupStation();
    bool m_saveDefaultStation = false;
    QString m_startStationFile;
    QString m_startSiteFile; // opened in the site window once start-up is done
    QStringList m_startNotes;
    QString m_openFileName = QStringLiteral("*.zrd");
    QString m_saveFileName = QStringLiteral("*.zrd");
    // Expires with the window's members, before its widget part is torn down and the focus
    // leaves the prompting groups: their exit handlers hold it weakly and then do nothing.
    std::shared_ptr<const bool> m_savePromptsLive = std::make_shared<const bool>(true);
};

} // namespace ui
