#pragma once

// The site window: a site of several antennas drawn over its plan (the quotient shaded at the
// evaluation height, the contours at 1 and 0.5, antennas, points, boundary), the tables of its
// antennas and points, and the site report beside them. New (the main window's station as its
// first antenna), Open, Save and Save As of site files; every edit is one step of undo; the
// window asks before changes would be lost. Reached from the main window's right-click menu and
// Ctrl+L ("Site plan…").

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPointer>
#include <QUndoStack>

#include "site/site.h"
#include "site/sitereport.h"
#include "ui/site/sitebackgrounddialog.h"
#include "ui/site/sitefigures.h"
#include "ui/site/siteplanview.h"
#include "ui/site/sitesectionview.h"

class QCheckBox;
class QPrinter;
class QComboBox;
class QDoubleSpinBox;
class QTabWidget;
class QTableWidget;
class QTextBrowser;

namespace ui
{

class Dialogs;
class MainWindow;

// The columns of the antennas' and the points' tables.
enum AntennaColumn {
    AntennaName,
    AntennaStation,
    AntennaX,
    AntennaY,
    AntennaHeight,
    AntennaAzimuth,
    AntennaTilt,
    AntennaTransmitter,
    AntennaFrontToBack,
    AntennaColumns
};
enum CornerColumn { CornerX, CornerY, CornerColumns };
enum PointColumn {
    PointName,
    PointX,
    PointY,
    PointHeight,
    PointPublic,
    PointOccupational,
    PointDominant,
    PointColumns
};

class SiteWindow : public QMainWindow
{
public:
    explicit SiteWindow(MainWindow &form);
    ~SiteWindow() override;

    const site::Site &site() const { return m_site; }
    // The report as it stands: on a site of many antennas and points, without its figures while
    // figuresPending() (they are worked out on a thread of their own and follow in the tables,
    // the plan and the results once ready).
    const site::SiteReport &report() const { return m_report; }
    bool figuresPending() const { return m_report.figuresPending; }
    // The report with its figures, waited for when they are still to come.
    const site::SiteReport &exactReport();
    // The site file last read or saved, or empty.
    const QString &filePath() const { return m_filePath; }
    bool isModified() const { return !m_undo.isClean(); }
    QUndoStack &undoStack() { return m_undo; }
    SitePlanView &planView() { return *m_plan; }
    SiteSectionView &sideView() { return *m_section; }
    // The tabs of the plan and the side view; the side view's antenna and bearing.
    QTabWidget &views() { return *m_views; }
    QComboBox &sideViewAntenna() { return *m_sectionAntenna; }
    QDoubleSpinBox &sideViewBearing() { return *m_bearing; }
    QTableWidget &antennaTable() { return *m_antennaTable; }
    QTableWidget &pointTable() { return *m_pointTable; }
    // The boundary's corners, one a row (numbered from 1), their x and y to edit.
    QTableWidget &cornerTable() { return *m_cornerTable; }
    const SiteSelection &selection() const { return m_selection; }
    void select(const SiteSelection &selection);
    core::Category category() const { return m_category; }
    void setCategory(core::Category category);

    // The commands; those that would lose changes ask first. False when the user cancelled or
    // the file could not be read or written (the window then says why).
    bool newSite();
    bool open();
    bool openFile(const QString &path);
    bool save();
    bool saveAs();
    // The plan and the site report (as zonerad site makes them), dated now.
    // With the side view as the Side view tab shows it, the report's identity (the station
    // report's) and the date.
    enum class DrawingFormat { Pdf, Png };
    bool saveDrawing(DrawingFormat format);
    // The same drawing to a printer, chosen in the printer dialog; false when cancelled or not
    // printed (the window then says why).
    bool print();
    // The side view as the drawing has it.
    SiteSideView sideViewForDrawing() const;
    // A picture (PNG or JPEG) under the plan: its pixels `pixels[0]` and `pixels[1]` are
    // `distanceM` apart on the ground, the first at the plan position `origin`; kept in the site
    // relative to the site file's folder. One step of undo; a picture that cannot be read is
    // refused with its reason (false).
    bool setBackground(const QString &picturePath, const std::array<site::PlanPosition, 2> &pixels,
        long double distanceM, site::PlanPosition origin = {});
    void removeBackground();
    // Asks for a picture file and opens the dialog placing it (backgroundDialog()); its OK
    // sets the background. False when cancelled or the picture cannot be read.
    bool chooseBackground();
    SiteBackgroundDialog *backgroundDialog() const { return m_backgroundDialog; }
    // Asks for a station file for the antenna (double-clicking its row's station cell): its
    // station, named relative to the site file's folder. One step of undo; a file that holds no
    // station is refused with its reason (false).
    bool chooseStationFile(std::size_t antenna);
    bool setStationFile(std::size_t antenna, const QString &stationPath);
    // The main window's station as one more antenna, beside the first.
    void addStation();
    void addPoint(const site::SitePoint &point);
    void removeSelection();
    // A corner of the boundary moved (one step of undo for a drag, `drag` as for edit), taken
    // away (refused, false, when only three are left) or put in after another.
    void moveCorner(std::size_t corner, site::PlanPosition to, int drag = -1);
    bool removeCorner(std::size_t corner);
    void addCorner(std::size_t after, site::PlanPosition at);
    // A corner put in halfway along the edge after the selected corner (or the last), and
    // selected.
    void addCornerAfterSelection();
    // The antenna's station opened in the main window (as a station file's load; double-click
    // in the plan), remembered as the antenna the main window's station goes back to.
    void openInMainWindow(std::size_t antenna);
    // The main window's station as it now stands for that antenna (or the selected one), its
    // name and placement kept: one step of undo.
    void takeMainWindowStation();
    std::optional<std::size_t> linkedAntenna() const { return m_linkedAntenna; }

    // One step of undo: `change` applied to a copy of the site. Steps of one `merge` number
    // (a drag) are undone together; -1 merges with nothing.
    void edit(const QString &text, const std::function<void(site::Site &)> &change, int merge = -1);
    // The drag under way has ended: the report, the plan, the results and the tables made
    // whole again (during a drag only the plan follows, coarser).
    void endDrag();

    // Shows the site as given (undo and redo put it back through here).
    void showSite(const site::Site &site);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Dialogs &dialogs() const;
    // True when nothing unsaved would be lost: there is none, or the user saved it or chose to
    // let it go.
    bool changesMayBeLost();
    void startWith(site::Site site, const QString &path);
    // Reads the site file and shows it, or says why it cannot.
    bool readAndShow(const QString &path);
    // A new site of the main window's station, without asking.
    void startNew();
    site::SiteAntenna stationAntenna() const;
    // The cells a side of the report's grid: fewer for a site of many antennas.
    std::size_t reportGridCells() const;
    void refresh();
    // The figures worked out apart have come: into the report, the plan, the results and the
    // points' table.
    void figuresDone(site::SiteReport exact);
    void fillTables();
    void fillPointFigures();
    void showResults();
    void tableEdited(bool antennas, int row, int column);
    void cornerEdited(int row, int column);
    void moveSelection(const SiteSelection &which, site::PlanPosition to, int drag);
    void updateTitle();
    void warn(const QString &text);
    void buildMenus();
    QWidget *buildControls();
    QWidget *buildViews();
    void fillSideView();
    // The side view's bearing along its antenna's beam, unless the user set one.
    void followBeam();
    QString siteFolder() const;
    // The site's background picture read again when it names another file; false, with the
    // reason in `error`, when it cannot be read.
    bool loadBackground(QString *error = nullptr);

    MainWindow &m_form;
    site::Site m_site;
    site::SiteReport m_report;
    QString m_filePath;
    QUndoStack m_undo;
    SiteSelection m_selection;
    core::Category m_category = core::Category::GeneralPublic;
    bool m_filling = false;
    bool m_dragging = false;
    // The side view's bearing was set by the user: it no longer follows the antenna's beam.
    bool m_bearingByUser = false;
    std::optional<std::size_t> m_linkedAntenna;
    QString m_backgroundPath; // the picture the plan has, absolute
    QPointer<SiteBackgroundDialog> m_backgroundDialog;
    std::unique_ptr<QPrinter> m_printer;
    report::StationIdentity m_identity;
    // The figures of a large site, and the site and grid they were last worked out for (its
    // number of changes and the grid's cells a side).
    std::unique_ptr<SiteFigures> m_figures;
    std::uint64_t m_siteChanges = 0;
    std::uint64_t m_exactChanges = 0;
    std::size_t m_exactGridCells = 0;
    site::SiteReport m_exact;

    SitePlanView *m_plan = nullptr;
    SiteSectionView *m_section = nullptr;
    QTabWidget *m_views = nullptr;
    QComboBox *m_sectionAntenna = nullptr;
    QDoubleSpinBox *m_bearing = nullptr;
    QTableWidget *m_antennaTable = nullptr;
    QTableWidget *m_pointTable = nullptr;
    QTableWidget *m_cornerTable = nullptr;
    QTextBrowser *m_results = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QComboBox *m_standard = nullptr;
    QComboBox *m_categoryChoice = nullptr;
    QCheckBox *m_patterns = nullptr;
};

// The main window's site window, made on first use (new, with the main window's station) and
// shown; with a file, that site file is opened in it, asking first when unsaved changes would
// be lost. Whether it was opened shows in the window's filePath(); why not, in a message.
SiteWindow &openSiteWindow(MainWindow &form, const QString &file = {});

} // namespace ui
