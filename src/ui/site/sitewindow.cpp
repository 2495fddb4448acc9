/*
 * Runs the window in which a site of antennas, points and a boundary is drawn, edited, judged and
 * saved. The site shown is m_site; an edit changes a copy of it and pushes both states onto the
 * undo stack, whose redo and undo hand one of them to showSite. From there refresh builds the
 * report and passes it on to the plan, the side view, the results and the tables. The figures of a
 * large site come later, from another thread, through figuresDone. The flag m_filling marks
 * changes the program itself makes to controls, so that their signals are not taken for the user's
 * edits; m_dragging puts off the costly part of a refresh until the drag ends.
 */
#include "ui/site/sitewindow.h"

#include <cmath>
#include <span>
#include <thread>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUndoCommand>
#include <QVBoxLayout>

#include "engine/controlid.h"
#include "files/stationfile.h"
#include "model/stationrecord.h"
#include "report/standards.h"
#include "report/stationfromfile.h"
#include "site/files/sitefile.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"
#include "ui/printtofile.h"
#include "ui/reportidentity.h"
#include "ui/reportoutput.h"
#include "ui/site/sitebackgrounddialog.h"
#include "ui/site/sitetext.h"
#include "ui/siteplan.h"
#include "ui/translations.h"

namespace ui
{

namespace
{
    // The merge number of an edit that stands alone as one undo step. The steps of a drag carry
    // the drag's own number instead, and edit() also tells from it whether a drag is under way.
    constexpr int MergeNothing = -1;
    constexpr long double FirstAntennaHeightM = 10.0L;
    // The cap refresh() puts on the report's grid during a drag: at most 100 × 100 = 10,000 cells
    // a step, where the full grid has 400 × 400 = 160,000.
    constexpr std::size_t DragGridCells = 100;
    // The report's grid, cells a side: as the command line's, fewer for a site of many
    // antennas, never below the least.
    constexpr std::size_t FullGridCells = 400;
    constexpr std::size_t LeastGridCells = 20;
    // A site of more antennas times points, or antennas, than this has its report's figures
    // worked out on a thread of their own (some milliseconds' work below it), over
    // figureThreads() threads.
    constexpr std::size_t ApartPointEvaluations = 20000;
    constexpr std::size_t ApartAntennas = 200;
    // The Results tab lists the antennas and points of a site of at most this many of them.
    constexpr std::size_t ResultsRowsAtMost = 200;
    constexpr int ColumnWidthRows = 100;
    // One source for this text, because figuresDone compares the status bar's message with it and
    // clears the bar only if it still shows these very words.
    QString workingOutText()
    {
        return siteText("Working out the figures…");
    }
    // hardware_concurrency() may give 0 where the number is not known; the clamp then makes it 2.
    // Sixteen hardware threads still give 4.
    unsigned figureThreads()
    {
        return std::clamp(std::thread::hardware_concurrency(), 2U, 4U);
    }
    // Fewer corners enclose no area, so removeCorner refuses to go below this number.
    constexpr std::size_t MinimumBoundaryCorners = 3;
    // The boundary a new site starts with: a square this far out from its first antenna.
    constexpr long double NewBoundaryHalfSideM = 10.0L;

    // The site before and after one edit.
    class SiteEdit : public QUndoCommand
    {
    public:
        // Holds the whole site twice, so that no kind of edit needs an inverse of its own: undo
        // and redo each show one of the two states. The window is held by reference and has to
        // outlive the command.
        SiteEdit(
            SiteWindow &window, const QString &text, site::Site before, site::Site after, int merge)
            : QUndoCommand(text)
            , m_window(window)
            , m_before(std::move(before))
            , m_after(std::move(after))
            , m_merge(merge)
        {
        }
        void undo() override { m_window.showSite(m_before); }
        void redo() override { m_window.showSite(m_after); }
        // Every step of a drag has the one id; only those of the same drag merge.
        int id() const override { return m_merge == MergeNothing ? -1 : 1; }
        // Called by the undo stack on its newest command when one of the same id is pushed; an id
        // of -1 is never merged. Edits that stand alone therefore don't get here, and since edit()
        // pushes nothing but SiteEdit the cast holds.
        bool mergeWith(const QUndoCommand *other) override
        {
            const auto *next = static_cast<const SiteEdit *>(other);
            if (next->m_merge != m_merge)
                return false;
            // Only the later state is taken over. A drag from x = 0 through 1 and 2 to 3 ends as
            // one command from 0 to 3, and one undo puts the item back where the drag began.
            m_after = next->m_after;
            return true;
        }
        // Both states changed alike (the files they name, after the site moved folder).
        void rewrite(const std::function<void(site::Site &)> &change)
        {
            change(m_before);
            change(m_after);
        }

    private:
        SiteWindow &m_window;
        site::Site m_before;
        site::Site m_after;
        // The number of the drag this step belongs to, or MergeNothing. Two drags one after the
        // other have the same id, and it is this number that keeps them two undo steps.
        int m_merge;
    };

    // Six significant digits with a decimal point whatever the user's locale, as the tables' edits
    // are read back with the C locale. 12.3456789 is shown as 12.3457; the site itself keeps the
    // full value.
    QString number(long double value)
    {
        return QString::number(static_cast<double>(value), 'g', 6);
    }

    // The table's cell given that text; a cell already there is kept, its text changed only
    // when it differs (a table of thousands of rows filled afresh at every edit would take a good
    // part of a frame).
    QTableWidgetItem *setCell(
        QTableWidget &table, int row, int column, const QString &text, bool editable)
    {
        // Null for a cell that was never filled; the table owns the item once it is set. Changing
        // the text or flags of an item already in a table raises cellChanged, so the callers hold
        // m_filling while they fill.
        QTableWidgetItem *item = table.item(row, column);
        if (!item) {
            item = new QTableWidgetItem(text);
            table.setItem(row, column, item);
        } else if (item->text() != text)
            item->setText(text);
        // Only the editable bit is changed; whether the cell can be selected or is enabled stays
        // as it was.
        const Qt::ItemFlags flags
            = editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable;
        if (flags != item->flags())
            item->setFlags(flags);
        return item;
    }

    // Makes a table without rows, with one column for each header. The headers' order has to be
    // that of the column constants, since cells are filled and edits are read by column number.
    QTableWidget *table(const QStringList &headers, const QString &name)
    {
        auto *t = new QTableWidget(0, static_cast<int>(headers.size()));
        t->setHorizontalHeaderLabels(headers);
        t->setAccessibleName(name);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        // Sized to the contents once a fill is done (fillTables): sized at every cell, a table of
        // thousands of rows would take minutes.
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        // Sized to the first rows and those in view: measured over a thousand rows, a table of
        // thousands takes a good part of a frame at every fill.
        t->horizontalHeader()->setResizeContentsPrecision(ColumnWidthRows);
        // Tab then leaves the table for the next control, where it would otherwise step through
        // every cell.
        t->setTabKeyNavigation(false);
        return t;
    }

    QString siteFileDialogFilter()
    {
        return siteText("Site (*.zsite)");
    }
} // namespace

// NOLINTNEXTLINE(readability-function-size): the window's controls in their order on screen.
SiteWindow::SiteWindow(MainWindow &form)
    : QMainWindow(&form, Qt::Window)
    , m_form(form)
{
    setObjectName(QStringLiteral("SiteWindow"));
    // Closing only hides the window, so that openSiteWindow can show the same one again with its
    // site; closeEvent sees to what it holds by then.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // What the user does on the plan comes back through these calls. Those that change the site
    // end in edit(), as an edit in a table does, and the drag number given with a move or a turn
    // becomes the edit's merge number, so that a drag is one undo step. The call at the drag's end
    // brings the full refresh that the steps left out.
    m_plan = new SitePlanView({ [this](const SiteSelection &s) { select(s); },
        [this](const SiteSelection &s, site::PlanPosition to, int drag) {
            moveSelection(s, to, drag);
        },
        [this] { endDrag(); },
        [this](std::size_t antenna, long double azimuthDeg, int drag) {
            if (antenna < m_site.antennas.size())
                edit(
                    siteText("Turn beam"),
                    [=](site::Site &s) { s.antennas[antenna].azimuthDeg = azimuthDeg; }, drag);
        },
        [this](std::size_t antenna) { openInMainWindow(antenna); },
        [this](
            std::size_t corner, site::PlanPosition to, int drag) { moveCorner(corner, to, drag); },
        [this](std::size_t corner) { removeCorner(corner); },
        [this](std::size_t after, site::PlanPosition at) { addCorner(after, at); } });
    m_antennaTable
        = table({ siteText("Name"), siteText("Station"), siteText("x (m)"), siteText("y (m)"),
                    siteText("Height (m)"), siteText("Azimuth (°)"), siteText("Tilt (°)"),
                    siteText("Transmitter"), siteText("Front-to-back (dB)") },
            siteText("Antennas"));
    // The first four columns are the user's to edit and are filled by fillTables; the last three
    // are figures from the report, filled by fillPointFigures and read-only.
    m_pointTable = table(
        { siteText("Name"), siteText("x (m)"), siteText("y (m)"), siteText("Height (m)"),
            siteText("General public"), siteText("Occupational"), siteText("Dominant antenna") },
        siteText("Points"));
    m_cornerTable = table({ siteText("x (m)"), siteText("y (m)") }, siteText("Boundary corners"));
    m_results = new QTextBrowser;
    m_results->setAccessibleName(siteText("Site report"));

    // Raised by the program's own changes to cells as well as by the user's; tableEdited returns
    // at once while m_filling is set.
    connect(m_antennaTable, &QTableWidget::cellChanged, this,
        [this](int row, int column) { tableEdited(true, row, column); });
    connect(m_pointTable, &QTableWidget::cellChanged, this,
        [this](int row, int column) { tableEdited(false, row, column); });
    // The station cell can't be edited in place, so a double click on it is free to open the file
    // dialog.
    connect(m_antennaTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (row >= 0 && column == AntennaStation)
            chooseStationFile(static_cast<std::size_t>(row));
    });
    // The row is -1 when the table has no current cell. select() itself moves the current row, and
    // without the check of m_filling it would be called again from here.
    connect(m_antennaTable, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_filling && row >= 0)
            select({ SiteSelection::Kind::Antenna, static_cast<std::size_t>(row) });
    });
    connect(m_pointTable, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_filling && row >= 0)
            select({ SiteSelection::Kind::Point, static_cast<std::size_t>(row) });
    });
    connect(m_cornerTable, &QTableWidget::cellChanged, this,
        [this](int row, int column) { cornerEdited(row, column); });
    connect(m_cornerTable, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_filling && row >= 0)
            select({ SiteSelection::Kind::Corner, static_cast<std::size_t>(row) });
    });

    auto *tabs = new QTabWidget;
    tabs->addTab(m_antennaTable, siteText("&Antennas"));
    tabs->addTab(m_pointTable, siteText("P&oints"));
    tabs->addTab(m_cornerTable, siteText("Bo&undary"));
    tabs->addTab(m_results, siteText("&Results"));

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(buildViews());
    splitter->addWidget(tabs);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(buildControls());
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    buildMenus();
    // The first call creates the status bar, so that it has its place in the layout before there
    // is a message to show.
    statusBar();

    connect(&m_undo, &QUndoStack::cleanChanged, this, [this] { updateTitle(); });
    m_figures = std::make_unique<SiteFigures>(
        *this, [this](site::SiteReport exact) { figuresDone(std::move(exact)); });
    resize(1200, 760);
    // Has to come last: startNew ends in refresh(), which fills the tables, the controls, the plan
    // and the side view and calls on m_figures, all made above.
    startNew();
}

// The figures' thread stops before the window it reports to goes.
SiteWindow::~SiteWindow()
{
    m_figures.reset();
}

Dialogs &SiteWindow::dialogs() const
{
    return m_form.dialogs();
}

void SiteWindow::warn(const QString &text)
{
    dialogs().message(this, MessageKind::Warning, text, MessageButtons::Ok, std::nullopt);
}

// The row of controls above the views. Height, standard and patterns belong to the site, so a
// change of theirs goes through edit() and can be undone; the category only chooses what is shown
// and goes to setCategory.
QWidget *SiteWindow::buildControls()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    m_height = new QDoubleSpinBox;
    // The limits and the two decimals are the control's, not the site's. A height of 1.234 m in
    // the site is shown as 1.23, and as refresh() sets the box under m_filling the site keeps
    // 1.234 until the user changes the box.
    m_height->setRange(0.0, 1000.0);
    m_height->setDecimals(2);
    m_height->setSingleStep(0.1);
    m_height->setSuffix(QStringLiteral(" m"));
    // The value is reported once typing is finished, by Enter or by leaving the box. Otherwise
    // typing 12 would give one edit for the 1 and another for the 12, each with its own undo step
    // and refresh.
    m_height->setKeyboardTracking(false);
    // Each entry carries its standard's id as data. The handler and refresh() go by that id, so
    // the order of the list is free to change.
    m_standard = new QComboBox;
    for (const report::StandardName &s : report::StandardNames)
        m_standard->addItem(
            QString::fromStdString(report::standardShortName(s.id)), static_cast<int>(s.id));
    // The two entries stand in the order of site::categoryIndex, because setCategory uses that
    // index to choose the current entry.
    m_categoryChoice = new QComboBox;
    m_categoryChoice->addItem(siteText("General public"));
    m_categoryChoice->addItem(siteText("Occupational"));
    m_patterns = new QCheckBox(siteText("&Patterns"));
    m_patterns->setAccessibleName(siteText("Antenna patterns"));

    // The label is made the control's buddy, so that the letter after the & moves the focus to the
    // control. The same text without the & becomes the name a screen reader gives.
    const auto labelled = [&](const QString &text, QWidget *control) {
        auto *label = new QLabel(text);
        label->setBuddy(control);
        control->setAccessibleName(QString(text).remove(QLatin1Char('&')));
        row->addWidget(label);
        row->addWidget(control);
    };
    labelled(siteText("Evaluation &height"), m_height);
    labelled(siteText("&Standard"), m_standard);
    labelled(siteText("&Category"), m_categoryChoice);
    row->addWidget(m_patterns);
    row->addStretch(1);

    connect(m_height, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!m_filling)
            edit(siteText("Evaluation height"),
                [value](site::Site &s) { s.evaluationHeightM = static_cast<long double>(value); });
    });
    connect(m_standard, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling || index < 0)
            return;
        const auto id = static_cast<core::StandardId>(m_standard->itemData(index).toInt());
        edit(siteText("Standard"), [id](site::Site &s) { s.standard = id; });
    });
    connect(m_categoryChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling)
            setCategory(index == 1 ? core::Category::Occupational : core::Category::GeneralPublic);
    });
    connect(m_patterns, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            edit(siteText("Patterns"), [on](site::Site &s) { s.patterns = on; });
    });
    return bar;
}

void SiteWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(siteText("&File"));
    const auto add = [this](QMenu *menu, const QString &text, const QKeySequence &keys, auto slot) {
        QAction *action = menu->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(file, siteText("&New"), QKeySequence::New, [this] { newSite(); });
    add(file, siteText("&Open…"), QKeySequence::Open, [this] { open(); });
    add(file, siteText("&Save"), QKeySequence::Save, [this] { save(); });
    add(file, siteText("Save &as…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        [this] { saveAs(); });
    file->addSeparator();
    add(file, siteText("Save the drawing as P&DF…"), QKeySequence(),
        [this] { saveDrawing(DrawingFormat::Pdf); });
    add(file, siteText("Save the drawing as PN&G…"), QKeySequence(),
        [this] { saveDrawing(DrawingFormat::Png); });
    add(file, siteText("&Print the drawing…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
        [this] { print(); });
    file->addSeparator();
    add(file, siteText("&Close"), QKeySequence::Close, [this] { close(); });

    QMenu *editMenu = menuBar()->addMenu(siteText("&Edit"));
    // Actions made by the stack enable and disable themselves and add the text of the edit
    // concerned, which is why edit() is given a text for the user.
    QAction *undo = m_undo.createUndoAction(this, siteText("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_undo.createRedoAction(this, siteText("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    editMenu->addAction(undo);
    editMenu->addAction(redo);
    editMenu->addSeparator();
    add(editMenu, siteText("Add the main window's &station"), QKeySequence(Qt::CTRL | Qt::Key_T),
        [this] { addStation(); });
    add(editMenu, siteText("Add a &point"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        // A new point is put in the middle of what the plan shows, at the site's evaluation
        // height, and is named from the count: with two points there it becomes Point 3.
        const site::PlanPosition at = m_plan->centre();
        addPoint({ siteText("Point %1").arg(m_site.points.size() + 1).toStdString(), at.xM, at.yM,
            m_site.evaluationHeightM, {} });
    });
    add(editMenu, siteText("Add a boundary &corner"), QKeySequence(),
        [this] { addCornerAfterSelection(); });
    add(editMenu, siteText("&Delete the selection"), QKeySequence::Delete,
        [this] { removeSelection(); });
    add(editMenu, siteText("&Take the main window's station"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), [this] { takeMainWindowStation(); });

    add(editMenu, siteText("Choose a station &file…"), QKeySequence(), [this] {
        if (m_selection.kind == SiteSelection::Kind::Antenna)
            chooseStationFile(m_selection.index);
        else
            statusBar()->showMessage(
                siteText("Select the antenna to choose a station file for."), 5000);
    });
    editMenu->addSeparator();
    add(editMenu, siteText("&Background picture…"), QKeySequence(), [this] { chooseBackground(); });
    add(editMenu, siteText("Remove the back&ground picture"), QKeySequence(),
        [this] { removeBackground(); });

    QMenu *view = menuBar()->addMenu(siteText("&View"));
    add(view, siteText("&Whole site"), QKeySequence(Qt::CTRL | Qt::Key_0),
        [this] { m_plan->fitSite(); });
    // This factor and the one for zooming out are each other's inverse (1.25 × 0.8 = 1), so a step
    // in and a step out give the former scale again.
    add(view, siteText("Zoom &in"), QKeySequence::ZoomIn, [this] { m_plan->zoom(1.25); });
    add(view, siteText("Zoom &out"), QKeySequence::ZoomOut, [this] { m_plan->zoom(0.8); });
}

QWidget *SiteWindow::buildViews()
{
    m_section = new SiteSectionView;
    m_sectionAntenna = new QComboBox;
    m_sectionAntenna->setAccessibleName(siteText("Side view through antenna"));
    m_bearing = new QDoubleSpinBox;
    m_bearing->setRange(0.0, 360.0);
    m_bearing->setDecimals(1);
    m_bearing->setWrapping(true);
    m_bearing->setSuffix(QStringLiteral(" °"));
    m_bearing->setAccessibleName(siteText("Side view bearing"));
    // Reached by the user's choice alone: fillSideView and select() change the list under
    // m_filling and set the section's antenna themselves.
    connect(m_sectionAntenna, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling || index < 0)
            return;
        m_section->setAntenna(static_cast<std::size_t>(index));
        // An antenna chosen here is seen along its beam, and followed again.
        m_bearingByUser = false;
        followBeam();
    });
    // The section is given the bearing even while m_filling is set, because followBeam turns the
    // section by setting this box. Only the mark that the user chose the bearing depends on the
    // flag.
    connect(m_bearing, &QDoubleSpinBox::valueChanged, this, [this](double degrees) {
        m_section->setBearing(degrees);
        if (!m_filling)
            m_bearingByUser = true;
    });

    auto *side = new QWidget;
    auto *sideLayout = new QVBoxLayout(side);
    auto *choice = new QHBoxLayout;
    auto *antennaLabel = new QLabel(siteText("Through a&ntenna"));
    antennaLabel->setBuddy(m_sectionAntenna);
    auto *bearingLabel = new QLabel(siteText("&Bearing"));
    bearingLabel->setBuddy(m_bearing);
    choice->addWidget(antennaLabel);
    choice->addWidget(m_sectionAntenna, 1);
    choice->addWidget(bearingLabel);
    choice->addWidget(m_bearing);
    sideLayout->addLayout(choice);
    sideLayout->addWidget(m_section, 1);

    m_views = new QTabWidget;
    m_views->addTab(m_plan, siteText("P&lan"));
    m_views->addTab(side, siteText("Si&de view"));
    return m_views;
}

// Fills the list of antennas afresh and keeps the choice by its position, not by name. m_filling
// is let go before followBeam, which sets and clears it on its own.
void SiteWindow::fillSideView()
{
    m_filling = true;
    const int chosen = std::max(0, m_sectionAntenna->currentIndex());
    m_sectionAntenna->clear();
    for (const site::SiteAntenna &a : m_site.antennas)
        m_sectionAntenna->addItem(QString::fromStdString(a.name));
    // Kept within the new list: with the fifth of five chosen (4) and one antenna deleted, min(4,
    // 3) gives 3. A site without antennas gives -1, no choice, and the section is then given 0.
    const int index = std::min(chosen, m_sectionAntenna->count() - 1);
    m_sectionAntenna->setCurrentIndex(index);
    m_filling = false;
    m_section->setAntenna(static_cast<std::size_t>(std::max(index, 0)));
    m_section->setSite(m_site);
    followBeam();
}

// Turns the side view to the azimuth of its antenna. A bearing the user set stays until an antenna
// is chosen in the side view's own list or another site is started, both of which clear
// m_bearingByUser.
void SiteWindow::followBeam()
{
    const std::size_t antenna = m_section->antenna();
    if (m_bearingByUser || antenna >= m_site.antennas.size())
        return;
    const long double azimuth = m_site.antennas[antenna].azimuthDeg;
    if (!std::isfinite(static_cast<double>(azimuth)))
        return;
    m_filling = true;
    // Brings any azimuth into 0 up to 360, since the remainder keeps the sign: -30 stays -30,
    // becomes 330 and stays 330; 725 becomes 5, then 365, then 5.
    m_bearing->setValue(
        static_cast<double>(std::fmod(std::fmod(azimuth, 360.0L) + 360.0L, 360.0L)));
    m_filling = false;
}

// The share siteGridShare gives is one of all cells, so its square root applies to a side: a share
// of 0.25 halves the side from 400 to 200. A share of 0.001 would give 12 and is raised to the
// least, 20.
std::size_t SiteWindow::reportGridCells() const
{
    const double cells = static_cast<double>(FullGridCells * FullGridCells);
    const double side = std::sqrt(siteGridShare(cells, m_site.antennas.size()));
    return std::clamp(static_cast<std::size_t>(static_cast<double>(FullGridCells) * side),
        LeastGridCells, FullGridCells);
}

// Makes an antenna of the main window's station, for a new site, for an added antenna and for
// taking the station back. Its position is left as SiteAntenna has it; the caller places it.
site::SiteAntenna SiteWindow::stationAntenna() const
{
    // The station as a station file would keep it, read back as a site file's antenna is: the
    // window shows what saving and opening the site would give.
    model::StationSettings station = m_form.reportStation();
    model::StationRecordCodec codec;
    model::placeStationExtension(station, codec.buffer());
    codec.encode(station, m_form.powerDigitItems());
    const model::StationDataRecord &record = codec.buffer();
    site::SiteAntenna a;
    // The bytes are copied into the antenna before they are read back, so what is read is exactly
    // the record the site will keep.
    a.stationRecord.assign(record.begin(), record.end());
    const report::StationFromFile read = report::stationFromFile(std::span(a.stationRecord));
    // Should the record not read back as a station, the settings just encoded are used as they
    // are.
    a.station = read.station.value_or(station);
    a.spareContent = read.spareContent;
    // The file's name without its last suffix: mast.north.zrd gives mast.north. A station that has
    // no file yet is called Station.
    const QString file = QFileInfo(m_form.stationFilePath()).completeBaseName();
    a.name = file.isEmpty() ? "Station" : file.toStdString();
    a.heightM = FirstAntennaHeightM;
    return a;
}

// The folder that the relative names of station files and of the picture start from. It follows
// m_filePath, so saveAs gets the old and the new folder by calling it before and after the path
// changes; for a site not yet saved it is the working directory.
QString SiteWindow::siteFolder() const
{
    return m_filePath.isEmpty() ? QDir::currentPath() : QFileInfo(m_filePath).absolutePath();
}

// Gives the plan the picture the site names, or none. refresh() calls it after each edit, undo and
// redo, so a picture added or removed by any of these is followed here.
bool SiteWindow::loadBackground(QString *error)
{
    const QString path = m_site.background
        ? QDir(siteFolder()).absoluteFilePath(QString::fromStdString(m_site.background->file))
        : QString();
    // The same picture as last time is not decoded again. This is also the answer after a failed
    // read: the path is noted before reading, so a picture that can't be read is tried, and its
    // error given, once and not at every refresh.
    if (path == m_backgroundPath)
        return true;
    m_backgroundPath = path;
    QImage picture;
    if (!path.isEmpty()) {
        QImageReader reader(path);
        picture = reader.read();
        if (picture.isNull()) {
            if (error)
                *error = siteText("%1 cannot be read as a picture: %2")
                             .arg(QFileInfo(path).fileName(), reader.errorString());
            // The plan lets go of the picture it had, which belongs to another path.
            m_plan->setBackground({});
            return false;
        }
    }
    m_plan->setBackground(picture);
    return true;
}

// Checks the picture and its placing before the site is touched: when it returns false the user
// has been told why and the site is as it was. The two points are pixels of the picture and
// distanceM is the distance between them on the ground, from which its scale follows.
bool SiteWindow::setBackground(const QString &picturePath,
    const std::array<site::PlanPosition, 2> &pixels, long double distanceM,
    site::PlanPosition origin)
{
    QImageReader reader(picturePath);
    const QByteArray format = reader.format();
    // Other formats are refused even where Qt could read them. The reader's reason is added only
    // if it can't read the file at all; for a picture of another kind there is no error to give.
    if (format != "png" && format != "jpeg") {
        warn(siteText("%1 is not a PNG or JPEG picture%2.")
                 .arg(QFileInfo(picturePath).fileName(),
                     reader.canRead() ? QString() : QStringLiteral(": ") + reader.errorString()));
        return false;
    }
    // Decoded in full, because a file can begin as a proper picture and still be cut short.
    if (reader.read().isNull()) {
        warn(siteText("%1 cannot be read as a picture: %2")
                 .arg(QFileInfo(picturePath).fileName(), reader.errorString()));
        return false;
    }
    // Written as not above 0 so that a NaN is refused too. The test as a double also refuses
    // infinity and values too large for a double, and two equal points would leave no length to
    // take a scale from.
    if (!(distanceM > 0.0L) || !std::isfinite(static_cast<double>(distanceM))
        || (pixels[0].xM == pixels[1].xM && pixels[0].yM == pixels[1].yM)) {
        warn(siteText("The picture is placed by two different points and their distance "
                      "in metres, above 0."));
        return false;
    }
    site::SiteBackground b;
    b.file = QDir(siteFolder())
                 .relativeFilePath(QFileInfo(picturePath).absoluteFilePath())
                 .toStdString();
    b.points = pixels;
    b.distanceM = distanceM;
    b.origin = origin;
    // Members of the background that the program read but doesn't know go over to the new one, so
    // that changing the picture doesn't drop them.
    if (m_site.background)
        b.unknownMembers = m_site.background->unknownMembers;
    // The picture reaches the plan from here: the edit ends in refresh(), whose loadBackground
    // finds a new path and reads it.
    edit(siteText("Background picture"), [&](site::Site &s) { s.background = b; });
    return true;
}

// True means that the dialog for placing the picture was opened, not that the picture was placed:
// open() returns at once, and setBackground runs only when the user accepts.
bool SiteWindow::chooseBackground()
{
    FileDialogOptions options;
    options.filter = siteText("Pictures (*.png *.jpg *.jpeg)");
    options.directory = siteFolder();
    const std::optional<QString> path = dialogs().openFile(this, options);
    if (!path)
        return false;
    QImageReader reader(*path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        warn(siteText("%1 cannot be read as a picture: %2")
                 .arg(QFileInfo(*path).fileName(), reader.errorString()));
        return false;
    }
    delete m_backgroundDialog;
    m_backgroundDialog = new SiteBackgroundDialog(picture, this);
    m_backgroundDialog->setAttribute(Qt::WA_DeleteOnClose);
    // The handler below keeps the dialog it was made for and a copy of the path, since this
    // function has long returned when the user accepts.
    SiteBackgroundDialog *dialog = m_backgroundDialog;
    connect(dialog, &QDialog::accepted, this, [this, dialog, file = *path] {
        // Both points have to be set before they are dereferenced below.
        if (!dialog->isComplete())
            return;
        setBackground(file, { *dialog->points()[0], *dialog->points()[1] },
            static_cast<long double>(dialog->distance().value()),
            { static_cast<long double>(dialog->originX().value()),
                static_cast<long double>(dialog->originY().value()) });
    });
    dialog->open();
    return true;
}

void SiteWindow::removeBackground()
{
    if (m_site.background)
        edit(siteText("Remove background picture"), [](site::Site &s) { s.background.reset(); });
}

// Replaces the site and all that hangs on the former one: the selection, the link to the main
// window, the user's bearing and the undo steps, whose states belong to the site that goes. It
// doesn't ask about unsaved changes; the callers settle that first.
void SiteWindow::startWith(site::Site site, const QString &path)
{
    m_site = std::move(site);
    // Makes the exact figures kept from the former site out of date, whatever the new site holds.
    ++m_siteChanges;
    m_filePath = path;
    m_selection = {};
    m_linkedAntenna.reset();
    m_bearingByUser = false;
    m_undo.clear();
    m_backgroundPath.clear();
    QString error;
    // Called here ahead of refresh(), whose own call passes no place for the error and would use
    // up the one attempt at this path without a word.
    if (!loadBackground(&error))
        warn(error + siteText(".\n\nThe site keeps it, but the plan is drawn without it."));
    refresh();
    m_plan->fitSite();
    updateTitle();
}

// True if the caller may go on and replace or close the site: nothing was changed, the changes
// were saved, or the user gave them up. Cancel gives false, and so does Yes when the save fails or
// its dialog is cancelled.
bool SiteWindow::changesMayBeLost()
{
    if (!isModified())
        return true;
    const QString name
        = m_filePath.isEmpty() ? siteText("the new site") : QFileInfo(m_filePath).fileName();
    const MessageAnswer answer = dialogs().message(this, MessageKind::Confirmation,
        siteText("Save the changes to %1?").arg(name), MessageButtons::YesNoCancel, std::nullopt);
    if (answer == MessageAnswer::Yes)
        return save();
    return answer == MessageAnswer::No;
}

bool SiteWindow::newSite()
{
    if (!changesMayBeLost())
        return false;
    startNew();
    return true;
}

// Starts a site with the main window's station as its one antenna, without asking about changes.
void SiteWindow::startNew()
{
    site::Site s;
    s.antennas.push_back(stationAntenna());
    const long double r = NewBoundaryHalfSideM;
    // With 10 m either way the corners are (-10, -10), (10, -10), (10, 10) and (-10, 10), a square
    // of 20 m a side. The last corner joins the first again without being repeated.
    s.boundary = { { -r, -r }, { r, -r }, { r, r }, { -r, r } };
    startWith(std::move(s), {});
}

bool SiteWindow::open()
{
    if (!changesMayBeLost())
        return false;
    FileDialogOptions options;
    options.filter = siteFileDialogFilter();
    options.defaultSuffix = QStringLiteral("zsite");
    options.directory = m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).absolutePath();
    const std::optional<QString> path = dialogs().openFile(this, options);
    return path && readAndShow(*path);
}

// False if the user kept the present site as well as if the file could not be read.
bool SiteWindow::openFile(const QString &path)
{
    return changesMayBeLost() && readAndShow(path);
}

bool SiteWindow::readAndShow(const QString &path)
{
    // An antenna whose station file is gone stays, marked, rather than the site refused.
    const site::SiteFileRead read = site::readSiteFile(path, site::MissingStations::Keep);
    // Nothing has been replaced at this point, so a file that can't be read leaves the present
    // site and its undo steps as they are.
    if (!read.site) {
        warn(siteText("%1 was not opened: %2.")
                 .arg(QFileInfo(path).fileName(), siteText(read.error)));
        return false;
    }
    // Kept as an absolute path, so that names relative to the site's folder don't depend on the
    // working directory later on.
    startWith(*read.site, QFileInfo(path).absoluteFilePath());
    // What is odd about the site, said once; it is opened as it stands all the same.
    QStringList said;
    QStringList missing;
    for (const site::SiteAntenna &a : m_site.antennas)
        if (!a.stationProblem.empty())
            missing << QStringLiteral("%1: %2").arg(
                QString::fromStdString(a.name), siteText(QString::fromStdString(a.stationProblem)));
    if (!missing.isEmpty())
        said << siteText("A station file is missing:\n%1\n\nEach of these antennas is "
                         "kept as it stands, marked as missing, and left out of the sums; "
                         "saving keeps it unchanged. Choose a station file from its row to "
                         "count it again.")
                    .arg(missing.join(QLatin1Char('\n')));
    for (const std::string &caution : site::siteCautions(m_site))
        said << siteText(QString::fromStdString(caution));
    // Asked after startWith, because the number of cells follows from the antennas of m_site.
    if (const std::size_t cells = reportGridCells(); cells < FullGridCells)
        said << siteText("The site has %1 antennas: the plan, the side view and the search "
                         "for the boundary maximum use coarser grids (the report's %2 × %2 "
                         "cells) to keep the window responsive. The figures at the points "
                         "are exact.")
                    .arg(m_site.antennas.size())
                    .arg(cells);
    if (!said.isEmpty())
        warn(said.join(QStringLiteral("\n\n")));
    return true;
}

// Writes m_site to its file, or asks for a name if it has none. False means nothing was written,
// whether the save failed or the user cancelled the dialog, and the changes still count as
// unsaved.
bool SiteWindow::save()
{
    if (m_filePath.isEmpty())
        return saveAs();
    // The picture named from the folder the site is saved in.
    if (m_site.background && !m_backgroundPath.isEmpty())
        m_site.background->file = QDir(QFileInfo(m_filePath).absolutePath())
                                      .relativeFilePath(m_backgroundPath)
                                      .toStdString();
    const files::StationFileSave saved = site::saveSiteFile(m_filePath, m_site);
    if (saved.status != files::StationFileStatus::Ok) {
        warn(siteText("The site was not saved to %1:\n%2\n\nAny earlier file of that name "
                      "is unchanged.")
                 .arg(QFileInfo(m_filePath).fileName(), siteText(saved.reason)));
        return false;
    }
    // Only a file actually written makes this state the clean one. The title is set directly as
    // well, since the stack signals only a change of its clean state, and there is none when an
    // unchanged site is saved under a new name.
    m_undo.setClean();
    updateTitle();
    return true;
}

// Moves the site to the chosen path, names its files anew from there, and lets save() write it. If
// that fails, the names and the path are put back as they were.
bool SiteWindow::saveAs()
{
    FileDialogOptions options;
    options.filter = siteFileDialogFilter();
    options.defaultSuffix = QStringLiteral("zsite");
    options.fileName
        = m_filePath.isEmpty() ? QStringLiteral("Site.zsite") : QFileInfo(m_filePath).fileName();
    options.directory = m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).absolutePath();
    const std::optional<QString> path = dialogs().saveFile(this, options);
    if (!path)
        return false;
    const QString previous = m_filePath;
    // Taken before m_filePath changes; the same call two lines further down gives the new folder.
    const QDir from(siteFolder());
    m_filePath = QFileInfo(*path).absoluteFilePath();
    const QDir to(siteFolder());
    // The station files and the picture named again from the folder the site goes to, in every
    // state undo can bring back too.
    const auto rebase = [&](const QDir &a, const QDir &b) {
        return [a, b](site::Site &s) {
            const auto moved = [&](std::string &file) {
                // An empty name stands for a station kept in the site itself and has to stay
                // empty. Any other goes through its absolute path: ../a.zrd seen from /s/x is
                // /s/a.zrd, which from /s/y/z is ../../a.zrd.
                if (!file.empty())
                    file = b.relativeFilePath(a.absoluteFilePath(QString::fromStdString(file)))
                               .toStdString();
            };
            for (site::SiteAntenna &antenna : s.antennas)
                moved(antenna.stationFile);
            if (s.background)
                moved(s.background->file);
        };
    };
    // Changes the present site and both states of every undo step. Were the steps left out, an
    // undo after saving in another folder would bring back names that start from the old one. The
    // stack gives its commands out as const, hence the cast; all of them are SiteEdit.
    const auto rewriteAll = [&](const std::function<void(site::Site &)> &change) {
        change(m_site);
        for (int i = 0; i < m_undo.count(); ++i)
            static_cast<SiteEdit *>(const_cast<QUndoCommand *>(m_undo.command(i)))->rewrite(change);
    };
    if (from != to)
        rewriteAll(rebase(from, to));
    // m_filePath is already set, so save() writes to it and doesn't come back here for a name.
    if (!save()) {
        if (from != to)
            rewriteAll(rebase(to, from));
        m_filePath = previous;
        updateTitle();
        return false;
    }
    refresh(); // the report names the file
    return true;
}

// Makes the whole drawing in memory before it writes the file, so a drawing that can't be made
// never touches an earlier file of that name.
bool SiteWindow::saveDrawing(DrawingFormat format)
{
    const bool pdf = format == DrawingFormat::Pdf;
    FileDialogOptions options;
    options.filter = pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("PNG (*.png)");
    options.defaultSuffix = pdf ? QStringLiteral("pdf") : QStringLiteral("png");
    const QString base
        = m_filePath.isEmpty() ? QStringLiteral("Site") : QFileInfo(m_filePath).completeBaseName();
    options.fileName = base + QLatin1Char('.') + options.defaultSuffix;
    options.directory = m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).absolutePath();
    const std::optional<QString> path = dialogs().saveFile(this, options);
    if (!path)
        return false;
    refresh(); // dated now
    // After refresh(), which may have set a large site's figures going on their thread; the
    // drawing has to wait for them, or it would show them as pending.
    const site::SiteReport &report = exactReport();
    const SiteSideView side = sideViewForDrawing();
    const QByteArray content
        = pdf ? sitePdf(report, localePaper(), &side) : sitePlanPng(report, &side);
    // Empty content means that the drawing failed. It is given the form of a failed save, so that
    // one warning serves both cases.
    const files::StationFileSave saved = content.isEmpty()
        ? files::StationFileSave { files::StationFileStatus::SaveFailed,
              siteText("the drawing could not be made") }
        : saveReportFile(*path, content);
    if (saved.status != files::StationFileStatus::Ok) {
        warn(siteText("The drawing was not saved to %1:\n%2\n\nAny earlier file of that "
                      "name is unchanged.")
                 .arg(QFileInfo(*path).fileName(), siteText(saved.reason)));
        return false;
    }
    return true;
}

// Draws the side view in a widget of its own that is never shown, so the picture doesn't depend on
// the size of the tab or on whether it was ever opened.
SiteSideView SiteWindow::sideViewForDrawing() const
{
    // The Side view tab's choice, drawn afresh at the drawing's size.
    SiteSectionView view;
    // The site goes in before the antenna, because the view keeps its antenna within the site it
    // has.
    view.setSite(m_site);
    view.setCategory(site::categoryIndex(m_category));
    view.setAntenna(m_section->antenna());
    view.setBearing(m_section->bearing());
    view.resize(1560, 560);
    QImage picture(view.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    picture.fill(Qt::white);
    view.render(&picture);
    const std::size_t antenna = m_section->antenna();
    const QString name = antenna < m_site.antennas.size()
        ? QString::fromStdString(m_site.antennas[antenna].name)
        : QString();
    return {
        picture,
        siteText("Side view through %1, along %2°").arg(name).arg(m_section->bearing(), 0, 'f', 1)
    };
}

bool SiteWindow::print()
{
    // Filled by the first of the calls below and drawn by the second, which therefore relies on
    // the first having run. Both refer to this variable, so they may be called only while print()
    // runs.
    SiteSideView side;
    return printPagedDocument(this, dialogs(), m_printer,
        { QStringLiteral("The drawing"), m_filePath,
            [&] {
                refresh(); // dated now
                exactReport();
                side = sideViewForDrawing();
            },
            [&](QPainter &painter, QPagedPaintDevice &device) {
                return paintSiteDrawing(painter, device, m_report, &side);
            },
            [](const QString &text) { return siteText(text); } });
}

// Adds the main window's station as another antenna and selects it. With two antennas there its
// name ends in 3.
void SiteWindow::addStation()
{
    site::SiteAntenna a = stationAntenna();
    a.name.append(" ").append(std::to_string(m_site.antennas.size() + 1));
    if (!m_site.antennas.empty()) {
        // One metre along x from the last antenna, so that the two don't lie on top of each other
        // in the plan.
        a.xM = m_site.antennas.back().xM + 1.0L;
        a.yM = m_site.antennas.back().yM;
    }
    edit(siteText("Add antenna"), [&a](site::Site &s) { s.antennas.push_back(a); });
    // The edit has taken effect by now, as pushing it shows the new site, so the last index is
    // that of the new antenna.
    select({ SiteSelection::Kind::Antenna, m_site.antennas.size() - 1 });
}

void SiteWindow::addPoint(const site::SitePoint &point)
{
    edit(siteText("Add point"), [&point](site::Site &s) { s.points.push_back(point); });
    select({ SiteSelection::Kind::Point, m_site.points.size() - 1 });
}

void SiteWindow::removeSelection()
{
    // A copy, because the edit's refresh may clear m_selection. If the index is still valid
    // afterwards it stays: with the second of three deleted, the former third is selected; with
    // the last deleted, nothing is.
    const SiteSelection s = m_selection;
    if (s.kind == SiteSelection::Kind::Antenna && s.index < m_site.antennas.size())
        edit(siteText("Delete antenna"), [s](site::Site &site) {
            site.antennas.erase(site.antennas.begin() + static_cast<std::ptrdiff_t>(s.index));
        });
    else if (s.kind == SiteSelection::Kind::Point && s.index < m_site.points.size())
        edit(siteText("Delete point"), [s](site::Site &site) {
            site.points.erase(site.points.begin() + static_cast<std::ptrdiff_t>(s.index));
        });
    else if (s.kind == SiteSelection::Kind::Corner)
        removeCorner(s.index);
}

// The way the user's changes reach the site: the change is made on a copy and pushed as an undo
// step. It is called once, before edit() returns, so a caller's lambda may refer to local
// variables. An index used inside it has to be checked beforehand.
void SiteWindow::edit(
    const QString &text, const std::function<void(site::Site &)> &change, int merge)
{
    site::Site after = m_site;
    change(after);
    // Set before the push, because the refresh that the push sets off reads it. An edit that
    // belongs to no drag clears it again.
    m_dragging = merge != MergeNothing;
    // The stack calls redo() during the push, and that is what replaces m_site; it is not assigned
    // here.
    m_undo.push(new SiteEdit(*this, text, m_site, std::move(after), merge));
}

// Opens an antenna's station in the main window and remembers the antenna, so that
// takeMainWindowStation knows where the changes belong.
void SiteWindow::openInMainWindow(std::size_t antenna)
{
    if (antenna >= m_site.antennas.size())
        return;
    const site::SiteAntenna &a = m_site.antennas[antenna];
    // A station file named by the site is read from its file (relative to the site file's
    // folder); one kept in the site, from the bytes kept.
    QString path;
    if (!a.stationFile.empty()) {
        path = QDir(siteFolder()).absoluteFilePath(QString::fromStdString(a.stationFile));
    }
    const QByteArray embedded(reinterpret_cast<const char *>(a.stationRecord.data()),
        static_cast<qsizetype>(a.stationRecord.size()));
    // If the main window doesn't take the station, the link to an antenna opened earlier stays.
    if (!m_form.openSiteStation(path, embedded, QString::fromStdString(a.name)))
        return;
    m_linkedAntenna = antenna;
    m_form.raise();
    m_form.activateWindow();
    statusBar()->showMessage(siteText("%1 is open in the main window; Edit > Take the main "
                                      "window's station brings its changes back here.")
                                 .arg(QString::fromStdString(a.name)));
}

void SiteWindow::takeMainWindowStation()
{
    // The antenna last opened in the main window comes first, even when another is selected;
    // without one the selected antenna is meant. If neither is there, the count of antennas serves
    // as an index out of range and leads to the message.
    const std::size_t antenna = m_linkedAntenna.value_or(
        m_selection.kind == SiteSelection::Kind::Antenna ? m_selection.index
                                                         : m_site.antennas.size());
    if (antenna >= m_site.antennas.size()) {
        statusBar()->showMessage(siteText("Select the antenna to take the main window's "
                                          "station for."));
        return;
    }
    // The antenna keeps its name and placement; its station becomes the main window's, kept
    // in the site.
    const site::SiteAntenna station = stationAntenna();
    edit(siteText("Take the main window's station"), [&](site::Site &s) {
        site::SiteAntenna &a = s.antennas[antenna];
        a.station = station.station;
        a.stationRecord = station.stationRecord;
        a.spareContent = station.spareContent;
        // An empty file name is what marks a station as embedded, for the table and for
        // openInMainWindow alike. The problem goes too, as it was about the file no longer named.
        a.stationFile.clear();
        a.stationProblem.clear();
    });
}

bool SiteWindow::chooseStationFile(std::size_t antenna)
{
    if (antenna >= m_site.antennas.size())
        return false;
    FileDialogOptions options;
    options.filter = siteText("Station (*.zrd)");
    options.defaultSuffix = QStringLiteral("zrd");
    options.directory = siteFolder();
    const std::optional<QString> path = dialogs().openFile(this, options);
    return path && setStationFile(antenna, *path);
}

// Reads and checks the file before the edit, so a file that can't be read or holds no station
// leaves the antenna as it was. The antenna keeps its name and placement; the station, its bytes
// and the file's name are replaced together, as they have to agree.
bool SiteWindow::setStationFile(std::size_t antenna, const QString &stationPath)
{
    if (antenna >= m_site.antennas.size())
        return false;
    const QString name = QFileInfo(stationPath).fileName();
    const files::StationFileRead file = files::readStationFile(stationPath);
    if (file.status != files::StationFileStatus::Ok) {
        warn(siteText("%1 was not read: %2").arg(name, siteText(file.reason)));
        return false;
    }
    std::vector<std::uint8_t> bytes(file.bytes.begin(), file.bytes.end());
    const report::StationFromFile read = report::stationFromFile(std::span(bytes));
    if (!read.station) {
        warn(siteText("%1 holds no station: %2.")
                 .arg(name, siteText(QString::fromStdString(read.problem))));
        return false;
    }
    const std::string relative = QDir(siteFolder())
                                     .relativeFilePath(QFileInfo(stationPath).absoluteFilePath())
                                     .toStdString();
    edit(siteText("Station file"), [&](site::Site &s) {
        site::SiteAntenna &a = s.antennas[antenna];
        a.station = *read.station;
        a.spareContent = read.spareContent;
        a.stationRecord = bytes;
        a.stationFile = relative;
        a.stationProblem.clear();
    });
    return true;
}

// Does the part of refresh() that the steps of a drag left out: the full grid, the results and the
// tables. After a press that moved nothing m_dragging is not set, and there is nothing to do.
void SiteWindow::endDrag()
{
    if (m_dragging) {
        m_dragging = false;
        refresh();
    }
}

// Where undo and redo arrive. The count goes up even when an earlier state comes back, so exact
// figures kept for another state are not taken for this one's.
void SiteWindow::showSite(const site::Site &site)
{
    m_site = site;
    ++m_siteChanges;
    refresh();
}

// Moves an antenna or a point; corners have moveCorner. A position that is not finite is dropped,
// since it would spread into every figure worked out from it.
void SiteWindow::moveSelection(const SiteSelection &which, site::PlanPosition to, int drag)
{
    if (!std::isfinite(static_cast<double>(to.xM)) || !std::isfinite(static_cast<double>(to.yM)))
        return;
    if (which.kind == SiteSelection::Kind::Antenna && which.index < m_site.antennas.size())
        edit(
            siteText("Move antenna"),
            [&](site::Site &s) {
                s.antennas[which.index].xM = to.xM;
                s.antennas[which.index].yM = to.yM;
            },
            drag);
    else if (which.kind == SiteSelection::Kind::Point && which.index < m_site.points.size())
        edit(
            siteText("Move point"),
            [&](site::Site &s) {
                s.points[which.index].xM = to.xM;
                s.points[which.index].yM = to.yM;
            },
            drag);
}

void SiteWindow::moveCorner(std::size_t corner, site::PlanPosition to, int drag)
{
    if (corner >= m_site.boundary.size() || !std::isfinite(static_cast<double>(to.xM))
        || !std::isfinite(static_cast<double>(to.yM)))
        return;
    edit(
        siteText("Move boundary corner"), [&](site::Site &s) { s.boundary[corner] = to; }, drag);
}

bool SiteWindow::removeCorner(std::size_t corner)
{
    if (corner >= m_site.boundary.size())
        return false;
    if (m_site.boundary.size() <= MinimumBoundaryCorners) {
        statusBar()->showMessage(siteText("The boundary keeps at least three corners."), 5000);
        return false;
    }
    edit(siteText("Remove boundary corner"), [&](site::Site &s) {
        s.boundary.erase(s.boundary.begin() + static_cast<std::ptrdiff_t>(corner));
    });
    return true;
}

// Puts a corner on the side that starts at the corner given.
void SiteWindow::addCorner(std::size_t after, site::PlanPosition at)
{
    if (after >= m_site.boundary.size() || !std::isfinite(static_cast<double>(at.xM))
        || !std::isfinite(static_cast<double>(at.yM)))
        return;
    edit(siteText("Add boundary corner"), [&](site::Site &s) {
        // Behind the last corner this is the end of the list, which insert allows: with four
        // corners and after = 3 the new one gets index 4, on the side that closes the boundary.
        s.boundary.insert(s.boundary.begin() + static_cast<std::ptrdiff_t>(after) + 1, at);
    });
}

void SiteWindow::addCornerAfterSelection()
{
    const std::size_t count = m_site.boundary.size();
    if (count == 0)
        return;
    // Without a corner selected the closing side is divided. On a new site that is the one from
    // (-10, 10) to (-10, -10), found by (3 + 1) % 4 = 0, and the new corner lies at (-10, 0) with
    // index 4.
    const std::size_t after
        = m_selection.kind == SiteSelection::Kind::Corner && m_selection.index < count
        ? m_selection.index
        : count - 1;
    const site::PlanPosition &a = m_site.boundary[after];
    const site::PlanPosition &b = m_site.boundary[(after + 1) % count];
    addCorner(after, { (a.xM + b.xM) / 2.0L, (a.yM + b.yM) / 2.0L });
    select({ SiteSelection::Kind::Corner, after + 1 });
}

void SiteWindow::cornerEdited(int row, int column)
{
    if (m_filling || row < 0 || static_cast<std::size_t>(row) >= m_site.boundary.size())
        return;
    const QString text = m_cornerTable->item(row, column)->text().trimmed();
    bool ok = true;
    const auto value = static_cast<long double>(QLocale::c().toDouble(text, &ok));
    if (!ok || !std::isfinite(static_cast<double>(value))) {
        statusBar()->showMessage(siteText("%1 is not a finite number.").arg(text), 5000);
        // Writes the site's own value back over the text that was refused.
        fillTables();
        return;
    }
    // Starts from the site's corner and not from the table's cells, so that the coordinate not
    // edited keeps its full value where the table shows six digits.
    site::PlanPosition to = m_site.boundary[static_cast<std::size_t>(row)];
    (column == CornerX ? to.xM : to.yM) = value;
    moveCorner(static_cast<std::size_t>(row), to);
}

// Makes one item the selection everywhere: in the plan, in its table and, for an antenna, in the
// side view. It changes nothing in the site and makes no undo step.
void SiteWindow::select(const SiteSelection &selection)
{
    m_selection = selection;
    m_plan->setSelection(selection);
    // The side view goes through the antenna selected, along its beam unless the user set a
    // bearing.
    if (selection.kind == SiteSelection::Kind::Antenna && selection.index < m_site.antennas.size()
        && selection.index != m_section->antenna()) {
        // The list's own handler is held back here, as it would clear m_bearingByUser. Its work is
        // done by hand below instead, so that a bearing the user set outlasts a selection in the
        // plan or in a table.
        m_filling = true;
        m_sectionAntenna->setCurrentIndex(static_cast<int>(selection.index));
        m_filling = false;
        m_section->setAntenna(selection.index);
        followBeam();
    }
    // Set again, since followBeam may have cleared it; selecting a row would otherwise raise
    // currentCellChanged and lead back into this method.
    m_filling = true;
    if (selection.kind == SiteSelection::Kind::Antenna)
        m_antennaTable->selectRow(static_cast<int>(selection.index));
    if (selection.kind == SiteSelection::Kind::Point)
        m_pointTable->selectRow(static_cast<int>(selection.index));
    if (selection.kind == SiteSelection::Kind::Corner)
        m_cornerTable->selectRow(static_cast<int>(selection.index));
    m_filling = false;
}

// The category is not part of the site, so choosing it makes no undo step and builds no new
// report; the plan and the side view are only told which one to shade.
void SiteWindow::setCategory(core::Category category)
{
    m_category = category;
    m_filling = true;
    m_categoryChoice->setCurrentIndex(static_cast<int>(site::categoryIndex(category)));
    m_filling = false;
    m_plan->setCategory(site::categoryIndex(category));
    m_section->setCategory(site::categoryIndex(category));
}

// Brings the whole window in line with m_site. The report comes first, as the views and tables
// show it; then a selection and a link that no longer fit are dropped before the plan is given
// them.
void SiteWindow::refresh()
{
    site::SiteReportRequest request;
    request.siteFile = QFileInfo(m_filePath).fileName().toStdString();
    request.programVersion = QCoreApplication::applicationVersion().toStdString();
    request.madeAt = reportTimeStamp().toStdString();
    request.lookUp = reportTextLookup();
    // The station report's identity, as the user last entered it; read again when no drag is
    // under way.
    if (!m_dragging)
        m_identity = loadReportIdentity();
    request.identity = m_identity;
    // While a drag goes on the report's own grid, searched for the boundary maximum only (the
    // plan shades the view's grid), is coarser; the drag's end makes it whole again.
    request.gridCells = reportGridCells();
    if (m_dragging)
        request.gridCells = std::min(request.gridCells, DragGridCells);
    // The figures of a large site follow from their thread (the newest site's only), unless
    // they are those of this very site and grid.
    const bool apart = m_site.antennas.size() * m_site.points.size() > ApartPointEvaluations
        || m_site.antennas.size() > ApartAntennas;
    // Exact figures still hold if neither the site nor the grid has changed since. Printing or
    // saving a drawing refreshes only for the date and uses them again; a drag's end goes from 100
    // cells back to the full grid and needs new ones.
    const bool known = m_exactChanges == m_siteChanges && m_exactGridCells == request.gridCells;
    // 50 antennas and 400 points make 20,000, which is still worked out here; one point more makes
    // 20,050 and goes to the thread. 201 antennas go there even without a point.
    request.exactFigures = !apart;
    m_report = site::buildSiteReport(m_site, request);
    // A calculation still running is for an earlier site, and its result would otherwise be put
    // into this report.
    if (!apart)
        m_figures->cancel();
    else if (known) {
        m_figures->cancel();
        site::takeFigures(m_report, m_exact);
    } else {
        request.threads = figureThreads();
        m_figures->start(m_site, request);
        statusBar()->showMessage(workingOutText());
    }

    // A selection the edit took away (an undone addition) goes.
    const std::size_t count = m_selection.kind == SiteSelection::Kind::Antenna
        ? m_site.antennas.size()
        : m_selection.kind == SiteSelection::Kind::Point ? m_site.points.size()
                                                         : m_site.boundary.size();
    // With nothing selected the count above is the boundary's and means nothing, hence the test of
    // the kind first.
    if (m_selection.kind != SiteSelection::Kind::None && m_selection.index >= count)
        m_selection = {};
    if (m_linkedAntenna && *m_linkedAntenna >= m_site.antennas.size())
        m_linkedAntenna.reset();
    loadBackground();
    m_plan->setSite(m_site, m_report, m_dragging);
    m_plan->setSelection(m_selection);
    fillSideView();
    updateTitle();
    // The results and the tables follow at the drag's end: laying them out again at every
    // step would take most of a frame.
    if (m_dragging)
        return;
    showResults();

    // Setting the controls raises their signals, and without the flag each of them would push an
    // edit from inside the refresh of another.
    m_filling = true;
    m_height->setValue(static_cast<double>(m_site.evaluationHeightM));
    m_standard->setCurrentIndex(m_standard->findData(static_cast<int>(m_site.standard)));
    m_patterns->setChecked(m_site.patterns);
    m_filling = false;
    fillTables();
}

void SiteWindow::showResults()
{
    // Laid out as rich text, a report of thousands of rows would hold the window for a good
    // part of a second at every edit: the Results tab then leaves out the antennas and points,
    // which their own tabs list with every figure.
    if (m_report.antennas.size() + m_report.points.size() <= ResultsRowsAtMost) {
        m_results->setHtml(QString::fromStdString(site::siteReportHtml(m_report)));
        return;
    }
    // A copy, because the tables and the drawing still need the antennas and points of m_report.
    site::SiteReport shown = m_report;
    // Has to come before the lists are cleared, as the note gives their sizes.
    shown.notes.insert(shown.notes.begin(),
        siteText("The site's %1 antennas and %2 points are listed with their figures in "
                 "the Antennas and Points tabs, and in the saved or printed drawing.")
            .arg(shown.antennas.size())
            .arg(shown.points.size())
            .toStdString());
    shown.antennas.clear();
    shown.points.clear();
    m_results->setHtml(QString::fromStdString(site::siteReportHtml(shown)));
}

// Waits for figures still being worked out, with the wait cursor shown. What it returns is
// m_report itself, so the reference shows whatever a later refresh() puts there.
const site::SiteReport &SiteWindow::exactReport()
{
    if (m_figures->pending()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_figures->wait();
        QGuiApplication::restoreOverrideCursor();
    }
    return m_report;
}

// Takes the exact figures from their thread into the report shown and keeps them for a later
// refresh of the same site.
void SiteWindow::figuresDone(site::SiteReport exact)
{
    m_exact = std::move(exact);
    // The present count is the right one because refresh(), run at each change of the site,
    // cancels the earlier calculation or starts another in its place.
    m_exactChanges = m_siteChanges;
    m_exactGridCells = m_exact.plan.request.columns;
    site::takeFigures(m_report, m_exact);
    m_plan->setReport(m_report);
    if (statusBar()->currentMessage() == workingOutText())
        statusBar()->clearMessage();
    // During a drag the results and the tables wait for its end, as with every figure.
    if (m_dragging)
        return;
    showResults();
    // Only the figures are new, so the other columns and tables are left alone.
    fillPointFigures();
}

// Fills the three columns of figures, or a … in each while they are pending. The two quotients are
// for fixed categories; the dominant antenna is the one for the category chosen.
void SiteWindow::fillPointFigures()
{
    // Called from within fillTables as well as on its own, so the flag is put back as it was
    // found; cleared here, it would let the rest of that fill pass for the user's edits.
    const bool filling = m_filling;
    m_filling = true;
    m_pointTable->setUpdatesEnabled(false);
    const QString pending = QStringLiteral("…");
    for (std::size_t i = 0; i < m_site.points.size() && i < m_report.points.size(); ++i) {
        const site::PointRow &r = m_report.points[i];
        const int row = static_cast<int>(i);
        const std::string &dominant = r.category[site::categoryIndex(m_category)].dominant;
        const QString cells[] = { m_report.figuresPending
                ? pending
                : QString::fromStdString(site::quotientText(r.category[0].quotient)),
            m_report.figuresPending
                ? pending
                : QString::fromStdString(site::quotientText(r.category[1].quotient)),
            m_report.figuresPending ? pending : QString::fromStdString(dominant) };
        // Relies on the three columns having numbers that follow one another, in the order of the
        // array above.
        for (int c = PointPublic; c <= PointDominant; ++c)
            setCell(*m_pointTable, row, c, cells[c - PointPublic], false);
    }
    m_pointTable->setUpdatesEnabled(true);
    m_filling = filling;
}

// Writes the site's values into the three tables. It also serves to put back a cell whose text was
// refused, since setCell changes just the cells that differ. Painting is off until all is filled.
void SiteWindow::fillTables()
{
    m_filling = true;
    for (QTableWidget *t : { m_antennaTable, m_pointTable, m_cornerTable })
        t->setUpdatesEnabled(false);
    m_antennaTable->setRowCount(static_cast<int>(m_site.antennas.size()));
    for (std::size_t i = 0; i < m_site.antennas.size(); ++i) {
        const site::SiteAntenna &a = m_site.antennas[i];
        const int row = static_cast<int>(i);
        // Three cases: no file name means the station is kept in the site; a file without a
        // problem is shown by its name; one with a problem is marked as missing, with the reason
        // in the cell's tooltip.
        const QString station = a.stationFile.empty() ? siteText("embedded")
            : a.stationProblem.empty()
            ? QString::fromStdString(a.stationFile)
            : siteText("missing: %1").arg(QString::fromStdString(a.stationFile));
        const QString cells[AntennaColumns] = { QString::fromStdString(a.name), station,
            number(a.xM), number(a.yM), number(a.heightM), number(a.azimuthDeg), number(a.tiltDeg),
            QString::fromStdString(a.transmitter), number(a.frontToBackDb) };
        for (int c = 0; c < AntennaColumns; ++c)
            setCell(*m_antennaTable, row, c, cells[c], c != AntennaStation);
        const QString problem = siteText(QString::fromStdString(a.stationProblem));
        if (QTableWidgetItem *item = m_antennaTable->item(row, AntennaStation);
            item->toolTip() != problem)
            item->setToolTip(problem);
    }
    m_pointTable->setRowCount(static_cast<int>(m_site.points.size()));
    for (std::size_t i = 0; i < m_site.points.size(); ++i) {
        const site::SitePoint &p = m_site.points[i];
        const int row = static_cast<int>(i);
        const QString cells[]
            = { QString::fromStdString(p.name), number(p.xM), number(p.yM), number(p.heightM) };
        for (int c = 0; c <= PointHeight; ++c)
            setCell(*m_pointTable, row, c, cells[c], true);
    }
    fillPointFigures();
    m_cornerTable->setRowCount(static_cast<int>(m_site.boundary.size()));
    for (std::size_t i = 0; i < m_site.boundary.size(); ++i) {
        const site::PlanPosition &c = m_site.boundary[i];
        setCell(*m_cornerTable, static_cast<int>(i), CornerX, number(c.xM), true);
        setCell(*m_cornerTable, static_cast<int>(i), CornerY, number(c.yM), true);
    }
    // Widths are measured once, after the last cell is written. m_filling stays set beyond this,
    // because choosing the selected rows again raises signals too.
    for (QTableWidget *t : { m_antennaTable, m_pointTable, m_cornerTable }) {
        t->resizeColumnsToContents();
        t->setUpdatesEnabled(true);
    }
    if (m_selection.kind == SiteSelection::Kind::Antenna)
        m_antennaTable->selectRow(static_cast<int>(m_selection.index));
    if (m_selection.kind == SiteSelection::Kind::Point)
        m_pointTable->selectRow(static_cast<int>(m_selection.index));
    if (m_selection.kind == SiteSelection::Kind::Corner)
        m_cornerTable->selectRow(static_cast<int>(m_selection.index));
    m_filling = false;
}

// Takes an edited cell of the antennas' or the points' table into the site. Numbers are read with
// the C locale, in the form number() writes them.
void SiteWindow::tableEdited(bool antennas, int row, int column)
{
    if (m_filling)
        return;
    QTableWidget *t = antennas ? m_antennaTable : m_pointTable;
    const QString text = t->item(row, column)->text().trimmed();
    const auto index = static_cast<std::size_t>(row);
    bool ok = true;
    const long double value = static_cast<long double>(QLocale::c().toDouble(text, &ok));
    const bool name
        = antennas ? column == AntennaName || column == AntennaTransmitter : column == PointName;
    // Coordinates and angles may be below 0; heights and the front-to-back ratio may not, though 0
    // is taken. So -3 is a valid tilt, while as a height it is refused and the site's value is
    // shown again.
    const bool mayBeNegative = antennas ? column == AntennaX || column == AntennaY
            || column == AntennaAzimuth || column == AntennaTilt
                                        : column == PointX || column == PointY;
    if (!name
        && (!ok || !std::isfinite(static_cast<double>(value))
            || (!mayBeNegative && value < 0.0L))) {
        statusBar()->showMessage(
            siteText("%1 is not a %2 number.")
                .arg(text, mayBeNegative ? siteText("finite") : siteText("positive")),
            5000);
        fillTables();
        return;
    }
    const std::string words = text.toStdString();
    // The edit's refresh writes the cell afresh, so 010.50 typed by the user is shown as 10.5.
    if (antennas)
        edit(siteText("Edit antenna"), [&](site::Site &s) {
            site::SiteAntenna &a = s.antennas[index];
            switch (column) {
            case AntennaName:
                a.name = words;
                break;
            case AntennaX:
                a.xM = value;
                break;
            case AntennaY:
                a.yM = value;
                break;
            case AntennaHeight:
                a.heightM = value;
                break;
            case AntennaAzimuth:
                a.azimuthDeg = value;
                break;
            case AntennaTilt:
                a.tiltDeg = value;
                break;
            case AntennaTransmitter:
                a.transmitter = words;
                break;
            case AntennaFrontToBack:
                a.frontToBackDb = value;
                break;
            default:
                break;
            }
        });
    else
        edit(siteText("Edit point"), [&](site::Site &s) {
            site::SitePoint &p = s.points[index];
            switch (column) {
            case PointName:
                p.name = words;
                break;
            case PointX:
                p.xM = value;
                break;
            case PointY:
                p.yM = value;
                break;
            case PointHeight:
                p.heightM = value;
                break;
            default:
                break;
            }
        });
}

void SiteWindow::updateTitle()
{
    const QString file
        = m_filePath.isEmpty() ? siteText("New site") : QFileInfo(m_filePath).fileName();
    // Qt shows its mark for unsaved changes where [*] stands, and only while the window is set as
    // modified.
    setWindowTitle(siteText("%1[*] – Site plan").arg(file));
    setWindowModified(isModified());
}

// Refusing the event keeps the window open when the user cancels or a save fails. A site that was
// saved, or never changed, stays in the hidden window and is there when it is shown again.
void SiteWindow::closeEvent(QCloseEvent *event)
{
    if (!changesMayBeLost()) {
        event->ignore();
        return;
    }
    // Changes let go are gone: the window opens again on a new site.
    if (isModified())
        startNew();
    event->accept();
}

// Shows the main window's one site window. It is visible before a file is opened, so that a
// question about unsaved changes or a warning appears over it. Without a file the site it holds
// stays as it is, and the window is returned even if the file was not opened.
SiteWindow &openSiteWindow(MainWindow &form, const QString &file)
{
    SiteWindow &window = form.siteWindow();
    window.show();
    window.raise();
    window.activateWindow();
    if (!file.isEmpty())
        window.openFile(file);
    return window;
}

} // namespace ui
