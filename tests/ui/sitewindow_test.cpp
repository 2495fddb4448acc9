// The site window: new with the main window's station, the quotient it shows against the site
// calculation, saving and opening, undo and redo, the question before changes are lost, and
// moving an antenna by mouse and keyboard.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include "largesite.h"
#include "reportwindowfixture.h"
#include "site/files/sitefile.h"
#include "site/siteexposure.h"
#include "ui/reportidentity.h"
#include "ui/site/sitebackgrounddialog.h"
#include "ui/site/sitewindow.h"
#include "ui/siteplan.h"

namespace
{

using ui::SiteSelection;
using uitest::MainWindow;

ui::SiteWindow &openSite(MainWindow &w)
{
    ui::SiteWindow &window = ui::openSiteWindow(*w.form);
    QCoreApplication::processEvents();
    return window;
}

void mouse(QWidget *widget, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void drag(QWidget *widget, const QPointF &from, const QPointF &to)
{
    mouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        mouse(widget, QEvent::MouseMove, from + (to - from) * step / 4.0, Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

TEST(SiteWindow, OpenedByCtrlLNewWithTheMainWindowsStation)
{
    MainWindow w;
    QAction *command = w.form->sitePlanAction();
    EXPECT_EQ(command->text(), QStringLiteral("Site plan…"));
    QApplication::setActiveWindow(w.form.get());
    QTest::keyClick(w.form.get(), Qt::Key_L, Qt::ControlModifier);
    ui::SiteWindow &window = w.form->siteWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModified());
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("New site")));

    ASSERT_EQ(window.site().antennas.size(), 1u);
    const site::SiteAntenna &a = window.site().antennas[0];
    EXPECT_EQ(a.stationRecord.size(), 336u);
    EXPECT_EQ(a.station.FrequencyMHz, w.form->reportStation().FrequencyMHz);
    EXPECT_GE(window.site().boundary.size(), 3u);
    EXPECT_EQ(window.antennaTable().rowCount(), 1);
}

// The point's quotients in the report, the table and the calculation are one figure.
TEST(SiteWindow, APointShowsTheSiteCalculationsQuotient)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    window.addPoint({ "Gate", 4.0L, 3.0L, 2.0L, {} });
    ASSERT_EQ(window.report().points.size(), 1u);

    const site::SiteCalculation calculation(window.site());
    const site::PointExposure expected = calculation.exposureAt({ 4.0L, 3.0L, 2.0L });
    for (const core::Category c : { core::Category::GeneralPublic, core::Category::Occupational }) {
        const long double shown
            = window.report().points[0].category[site::categoryIndex(c)].quotient;
        EXPECT_EQ(shown, expected.of(c).quotients.largest());
        EXPECT_GT(shown, 0.0L);
        EXPECT_EQ(window.pointTable().item(0, 4 + static_cast<int>(site::categoryIndex(c)))->text(),
            QString::fromStdString(site::quotientText(shown)));
    }
    EXPECT_EQ(window.selection(), (SiteSelection { SiteSelection::Kind::Point, 0 }));
}

TEST(SiteWindow, SaveAndOpenKeepTheSite)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    window.addPoint({ "Window", -3.5L, 7.25L, 4.5L, {} });
    window.antennaTable().item(0, 5)->setText(QStringLiteral("135"));
    const QString path = w.path(QStringLiteral("home.zsite"));
    w.dialogs.paths.push_back(path);
    ASSERT_TRUE(window.save());
    EXPECT_FALSE(window.isModified());
    EXPECT_EQ(window.filePath(), path);
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("home.zsite")));
    const QByteArray saved = site::siteFileContent(window.site());

    // Opened again after a change let go: the site as saved.
    window.antennaTable().item(0, 2)->setText(QStringLiteral("6"));
    ASSERT_TRUE(window.isModified());
    w.dialogs.queueAnswer(ui::MessageAnswer::No);
    ASSERT_TRUE(window.openFile(path));
    EXPECT_FALSE(window.isModified());
    EXPECT_EQ(site::siteFileContent(window.site()), saved);
    EXPECT_EQ(window.site().antennas[0].azimuthDeg, 135.0L);
    ASSERT_EQ(window.site().points.size(), 1u);
    EXPECT_EQ(window.site().points[0].yM, 7.25L);

    // A file that is no site is refused with its reason, and the site stays.
    const QString bad = w.path(QStringLiteral("bad.zsite"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ \"format\": \"something else\" }");
    file.close();
    w.dialogs.messages.clear();
    EXPECT_FALSE(window.openFile(bad));
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    EXPECT_TRUE(w.dialogs.messages[0].contains(QStringLiteral("format")))
        << w.dialogs.messages[0].toStdString();
    EXPECT_EQ(window.filePath(), path);
}

TEST(SiteWindow, SavesTheDrawingAsPdfAndPng)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    const QString pdf = w.path(QStringLiteral("plan.pdf"));
    const QString png = w.path(QStringLiteral("plan.png"));
    w.dialogs.paths = { pdf, png };
    ASSERT_TRUE(window.saveDrawing(ui::SiteWindow::DrawingFormat::Pdf));
    ASSERT_TRUE(window.saveDrawing(ui::SiteWindow::DrawingFormat::Png));
    QFile pdfFile(pdf), pngFile(png);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.read(5) == "%PDF-");
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pngFile.read(4) == "\x89PNG");
    EXPECT_FALSE(window.isModified());
}

// A site of many antennas has its figures worked out on a thread of their own: edits come back
// with them pending ("…" in the points' table), the newest edit is the one worked out, and the
// figures that come are the calculation's for that site; a saved drawing waits for them.
TEST(SiteWindow, ALargeSitesFiguresFollowTheNewestEdit)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    const QString path = w.path(QStringLiteral("large.zsite"));
    ASSERT_TRUE(uitest::saveLargeSite(QStringLiteral(ZONERAD_SITE_FIXTURE), path, 300, 200));
    ASSERT_TRUE(window.openFile(path));
    for (const char *height : { "11", "12", "13" })
        window.antennaTable().item(0, ui::AntennaHeight)->setText(QString::fromLatin1(height));
    EXPECT_EQ(window.site().antennas[0].heightM, 13.0L);
    EXPECT_TRUE(window.figuresPending());
    EXPECT_EQ(window.pointTable().item(0, ui::PointPublic)->text(), QStringLiteral("…"));

    const site::SiteReport &shown = window.exactReport();
    EXPECT_FALSE(window.figuresPending());
    site::SiteReportRequest request;
    request.gridCells = shown.plan.request.columns;
    const site::SiteReport expected = site::buildSiteReport(window.site(), request);
    site::Site earlier = window.site();
    earlier.antennas[0].heightM = 11.0L;
    const site::SiteReport stale = site::buildSiteReport(earlier, request);
    ASSERT_EQ(shown.points.size(), 200u);
    ASSERT_NE(stale.points[0].category[0].quotient, expected.points[0].category[0].quotient);
    for (std::size_t i = 0; i < shown.points.size(); ++i)
        for (std::size_t c = 0; c < site::CategoryCount; ++c) {
            const long double q = shown.points[i].category[c].quotient;
            EXPECT_EQ(q, expected.points[i].category[c].quotient) << i;
            EXPECT_EQ(window.pointTable()
                          .item(static_cast<int>(i), ui::PointPublic + static_cast<int>(c))
                          ->text(),
                QString::fromStdString(site::quotientText(q)));
        }
    for (std::size_t c = 0; c < site::CategoryCount; ++c) {
        EXPECT_EQ(shown.boundary[c].figure.quotient, expected.boundary[c].figure.quotient);
        EXPECT_EQ(shown.plan.maximum[c], expected.plan.maximum[c]);
    }
    EXPECT_EQ(shown.compliant, expected.compliant);

    window.antennaTable().item(0, ui::AntennaHeight)->setText(QStringLiteral("14"));
    ASSERT_TRUE(window.figuresPending());
    w.dialogs.paths = { w.path(QStringLiteral("large.pdf")) };
    ASSERT_TRUE(window.saveDrawing(ui::SiteWindow::DrawingFormat::Pdf));
    EXPECT_FALSE(window.figuresPending());
    EXPECT_EQ(window.report().points[0].category[0].quotient,
        site::buildSiteReport(window.site(), request).points[0].category[0].quotient);
}

TEST(SiteWindow, EveryEditIsUndoneAndRedone)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    window.antennaTable().item(0, 4)->setText(QStringLiteral("12.5"));
    EXPECT_EQ(window.site().antennas[0].heightM, 12.5L);
    EXPECT_TRUE(window.isModified());
    // A value that is no number changes nothing.
    window.antennaTable().item(0, 4)->setText(QStringLiteral("tall"));
    EXPECT_EQ(window.site().antennas[0].heightM, 12.5L);
    EXPECT_EQ(window.antennaTable().item(0, 4)->text(), QStringLiteral("12.5"));

    window.undoStack().undo();
    EXPECT_EQ(window.site().antennas[0].heightM, 10.0L);
    EXPECT_EQ(window.antennaTable().item(0, 4)->text(), QStringLiteral("10"));
    EXPECT_FALSE(window.isModified());
    window.undoStack().redo();
    EXPECT_EQ(window.site().antennas[0].heightM, 12.5L);

    window.addPoint({ "P", 1.0L, 1.0L, 2.0L, {} });
    window.undoStack().undo();
    EXPECT_TRUE(window.site().points.empty());
    EXPECT_EQ(window.selection().kind, SiteSelection::Kind::None);
}

TEST(SiteWindow, AsksBeforeChangesAreLost)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    window.addPoint({ "P", 1.0L, 1.0L, 2.0L, {} });
    w.dialogs.messages.clear(); // the main window's own, at start

    w.dialogs.queueAnswer(ui::MessageAnswer::Cancel);
    EXPECT_FALSE(window.newSite());
    EXPECT_EQ(window.site().points.size(), 1u);
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    EXPECT_EQ(w.dialogs.messages.back(), QStringLiteral("Save the changes to the new site?"));

    // Cancelled, closing keeps the window open.
    w.dialogs.queueAnswer(ui::MessageAnswer::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());

    // Yes saves first; a cancelled save dialog keeps everything.
    w.dialogs.queueAnswer(ui::MessageAnswer::Yes);
    EXPECT_FALSE(window.newSite());
    EXPECT_TRUE(window.isModified());
    const QString path = w.path(QStringLiteral("kept.zsite"));
    w.dialogs.paths.push_back(path);
    w.dialogs.queueAnswer(ui::MessageAnswer::Yes);
    EXPECT_TRUE(window.newSite());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(window.site().points.empty());

    // Nothing to lose: no question.
    w.dialogs.messages.clear();
    EXPECT_TRUE(window.newSite());
    EXPECT_TRUE(w.dialogs.messages.empty());
}

TEST(SiteWindow, DraggingAnAntennaMovesItAsOneStep)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    ui::SitePlanView &plan = window.planView();
    const QPointF from = plan.pixelAt(0.0, 0.0);
    const QPointF to = from + QPointF(40, -20);
    const site::PlanPosition expected = plan.positionAt(to);
    drag(&plan, from, to);

    const site::SiteAntenna &a = window.site().antennas[0];
    EXPECT_NEAR(static_cast<double>(a.xM), static_cast<double>(expected.xM), 1e-6);
    EXPECT_NEAR(static_cast<double>(a.yM), static_cast<double>(expected.yM), 1e-6);
    EXPECT_GT(a.xM, 0.0L);
    EXPECT_GT(a.yM, 0.0L);
    EXPECT_EQ(window.selection(), (SiteSelection { SiteSelection::Kind::Antenna, 0 }));
    EXPECT_EQ(window.antennaTable().item(0, 2)->text(),
        QString::number(static_cast<double>(a.xM), 'g', 6));

    // The arrow keys move it on by a tenth of a metre.
    const long double x = a.xM;
    QTest::keyClick(&plan, Qt::Key_Right);
    EXPECT_NEAR(static_cast<double>(window.site().antennas[0].xM - x), 0.1, 1e-9);
    window.undoStack().undo();
    EXPECT_EQ(window.site().antennas[0].xM, x);
    // The drag is undone as a whole.
    window.undoStack().undo();
    EXPECT_EQ(window.site().antennas[0].xM, 0.0L);
    EXPECT_EQ(window.site().antennas[0].yM, 0.0L);

    // Dragging the empty plan pans it and changes no value.
    const site::PlanPosition centre = plan.centre();
    drag(&plan, plan.pixelAt(6.0, -6.0), plan.pixelAt(6.0, -6.0) + QPointF(30, 0));
    EXPECT_LT(plan.centre().xM, centre.xM);
    EXPECT_FALSE(window.isModified());
}

} // namespace

namespace
{

std::size_t cellsOf(const site::PlanGrid &grid)
{
    return grid.request.columns * grid.request.rows;
}

} // namespace

// While a drag goes on the plan is shaded on a quarter of the cells and the tables wait; the
// drag's end makes both whole, the shading the site calculation's at every cell.
TEST(SiteWindow, ADragIsDrawnInDraftAndMadeWholeAtItsEnd)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    ui::SitePlanView &plan = window.planView();
    const std::size_t whole = cellsOf(plan.grid());
    const QPointF from = plan.pixelAt(0.0, 0.0);
    const QPointF to = from + QPointF(40, 0);
    mouse(&plan, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(&plan, QEvent::MouseMove, to, Qt::LeftButton);
    EXPECT_GT(window.site().antennas[0].xM, 0.0L);
    EXPECT_LE(cellsOf(plan.grid()) * 3, whole);
    EXPECT_EQ(window.antennaTable().item(0, 2)->text(), QStringLiteral("0"));

    mouse(&plan, QEvent::MouseButtonRelease, to, Qt::NoButton);
    EXPECT_EQ(cellsOf(plan.grid()), whole);
    EXPECT_EQ(window.antennaTable().item(0, 2)->text(),
        QString::number(static_cast<double>(window.site().antennas[0].xM), 'g', 6));
    const site::PlanGrid expected
        = site::SiteCalculation(window.site()).planGrid(plan.grid().request);
    EXPECT_EQ(plan.grid().quotient, expected.quotient);
}

// The side view along a bearing through the chosen antenna: its cells are the calculation's
// quotients at their centres, along the line through that antenna and upwards from the ground.
TEST(SiteWindow, TheSideViewShowsTheCalculationsQuotientAlongTheBearing)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    window.addStation();
    window.edit(QStringLiteral("Move antenna"), [](site::Site &s) {
        s.antennas[1].xM = 6.0L;
        s.antennas[1].yM = -2.0L;
        s.antennas[1].heightM = 4.0L;
    });
    window.views().setCurrentIndex(1);
    window.sideViewAntenna().setCurrentIndex(1);
    window.sideViewBearing().setValue(60.0);
    ui::SiteSectionView &side = window.sideView();
    EXPECT_EQ(side.antenna(), 1u);
    EXPECT_EQ(side.bearing(), 60.0);

    const site::SectionGrid &grid = side.section();
    const site::SectionRequest &r = grid.request;
    ASSERT_GT(r.columns, 10u);
    ASSERT_GT(r.rows, 10u);
    EXPECT_EQ(r.bottomM, 0.0);
    EXPECT_GT(r.topM, 4.0);
    // The line runs through the antenna along 60°.
    EXPECT_NEAR((r.xFromM + r.xToM) / 2.0, 6.0, 1e-9);
    EXPECT_NEAR((r.yFromM + r.yToM) / 2.0, -2.0, 1e-9);
    EXPECT_NEAR(
        std::atan2(r.xToM - r.xFromM, r.yToM - r.yFromM) * 180.0 / 3.14159265358979, 60.0, 1e-9);

    const site::SiteCalculation calculation(window.site());
    EXPECT_EQ(grid.quotient, calculation.sectionGrid(r).quotient);
    for (const auto &[column, row] : { std::pair<std::size_t, std::size_t> { 0, 0 },
             { r.columns / 2 + 3, r.rows / 3 }, { r.columns - 1, r.rows - 1 } }) {
        const double t = (static_cast<double>(column) + 0.5) / static_cast<double>(r.columns);
        const double height = r.bottomM
            + (static_cast<double>(row) + 0.5) * (r.topM - r.bottomM) / static_cast<double>(r.rows);
        const site::Position at { static_cast<long double>(r.xFromM + (r.xToM - r.xFromM) * t),
            static_cast<long double>(r.yFromM + (r.yToM - r.yFromM) * t),
            static_cast<long double>(height) };
        const double expected = static_cast<double>(
            calculation.exposureAt(at).of(core::Category::GeneralPublic).quotients.largest());
        EXPECT_NEAR(grid.quotient[0][row * r.columns + column], expected, expected * 1e-9 + 1e-15)
            << column << ", " << row;
    }

    // An edit of the site is followed.
    window.edit(QStringLiteral("Move antenna"), [](site::Site &s) { s.antennas[1].xM = 8.0L; });
    EXPECT_NEAR((side.section().request.xFromM + side.section().request.xToM) / 2.0, 8.0, 1e-9);
}

// The beam's handle, its arrow's tip, turns it toward the pointer; the turn is one step of undo
// and moves nothing.
// The side view looks along its antenna's beam: from the start, through the antenna selected,
// as the beam turns; a bearing the user set stays until an antenna is chosen in the side view.
TEST(SiteWindow, TheSideViewFollowsTheAntennasBeamUntilTheUserSetsABearing)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    const auto turn = [&](std::size_t antenna, long double azimuth) {
        window.edit(QStringLiteral("Turn beam"),
            [=](site::Site &s) { s.antennas[antenna].azimuthDeg = azimuth; });
    };
    struct Step {
        const char *what;
        std::function<void()> act;
        std::size_t antenna;
        double bearing;
    };
    const Step steps[] = {
        { "opened", [&] { ASSERT_TRUE(window.openFile(QStringLiteral(ZONERAD_SITE_FIXTURE))); }, 0,
            90.0 },
        { "the Yagi selected",
            [&] {
                window.select({ SiteSelection::Kind::Antenna, 2 });
            },
            2, 45.0 },
        { "its beam turned", [&] { turn(2, 100.0L); }, 2, 100.0 },
        { "turned past north", [&] { turn(2, -30.0L); }, 2, 330.0 },
        { "a bearing typed", [&] { window.sideViewBearing().setValue(30.0); }, 2, 30.0 },
        { "the dish selected",
            [&] {
                window.select({ SiteSelection::Kind::Antenna, 3 });
            },
            3, 30.0 },
        { "its beam turned", [&] { turn(3, 10.0L); }, 3, 30.0 },
        { "the dipole chosen in the side view",
            [&] { window.sideViewAntenna().setCurrentIndex(0); }, 0, 90.0 },
        { "its beam turned", [&] { turn(0, 75.0L); }, 0, 75.0 },
        { "a point selected",
            [&] {
                window.select({ SiteSelection::Kind::Point, 0 });
            },
            0, 75.0 },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(window.sideView().antenna(), step.antenna);
        EXPECT_EQ(window.sideViewAntenna().currentIndex(), static_cast<int>(step.antenna));
        EXPECT_DOUBLE_EQ(window.sideView().bearing(), step.bearing);
        EXPECT_DOUBLE_EQ(window.sideViewBearing().value(), step.bearing);
    }
    // A site opened again starts along its antenna's beam.
    window.sideViewBearing().setValue(12.0);
    w.dialogs.queueAnswer(ui::MessageAnswer::No);
    ASSERT_TRUE(window.openFile(QStringLiteral(ZONERAD_SITE_FIXTURE)));
    EXPECT_DOUBLE_EQ(window.sideView().bearing(), 90.0);
}

TEST(SiteWindow, TurningABeamByItsHandle)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    ASSERT_TRUE(window.openFile(QStringLiteral(ZONERAD_SITE_FIXTURE)));
    ui::SitePlanView &plan = window.planView();
    const site::SiteAntenna before = window.site().antennas[0];
    ASSERT_EQ(before.azimuthDeg, 90.0L);
    const std::optional<QPointF> handle = plan.beamHandle(0);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(plan.beamHandle(1)); // the vertical has none

    // Round to the south-west and on to the south.
    drag(&plan, *handle, plan.pixelAt(-4.0, -4.0));
    EXPECT_EQ(window.site().antennas[0].azimuthDeg, 225.0L);
    drag(&plan, *plan.beamHandle(0), plan.pixelAt(0.0, -6.0));
    const site::SiteAntenna &a = window.site().antennas[0];
    EXPECT_EQ(a.azimuthDeg, 180.0L);
    EXPECT_EQ(a.xM, before.xM);
    EXPECT_EQ(a.yM, before.yM);
    EXPECT_EQ(window.antennaTable().item(0, 5)->text(), QStringLiteral("180"));
    EXPECT_EQ(window.report().antennas[0].azimuthDeg, 180.0L);

    window.undoStack().undo();
    EXPECT_EQ(window.site().antennas[0].azimuthDeg, 225.0L);
    window.undoStack().undo();
    EXPECT_EQ(window.site().antennas[0].azimuthDeg, 90.0L);
}

// Double-clicking an antenna loads its station in the main window, from its station file or
// from the bytes the site keeps; the main window's station then goes back to that antenna.
TEST(SiteWindow, DoubleClickingAnAntennaOpensItsStationInTheMainWindow)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    ASSERT_TRUE(window.openFile(QStringLiteral(ZONERAD_SITE_FIXTURE)));
    ui::SitePlanView &plan = window.planView();
    const auto doubleClick = [&](double x, double y) {
        const QPointF at = plan.pixelAt(x, y);
        mouse(&plan, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(&plan, QEvent::MouseButtonRelease, at, Qt::NoButton);
        mouse(&plan, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(&plan, QEvent::MouseButtonRelease, at, Qt::NoButton);
    };
    const site::Site opened = window.site();
    ASSERT_EQ(opened.antennas[2].stationFile, "yagi.zrd");

    doubleClick(3.0, -2.0);
    EXPECT_EQ(window.linkedAntenna(), std::optional<std::size_t>(2));
    EXPECT_TRUE(w.form->stationFilePath().endsWith(QStringLiteral("yagi.zrd")));
    EXPECT_EQ(w.form->reportStation().FrequencyMHz, opened.antennas[2].station.FrequencyMHz);

    doubleClick(0.0, 0.0);
    EXPECT_EQ(window.linkedAntenna(), std::optional<std::size_t>(0));
    EXPECT_TRUE(w.form->stationFilePath().isEmpty());
    EXPECT_EQ(w.form->reportStation().FrequencyMHz, opened.antennas[0].station.FrequencyMHz);
    EXPECT_NE(opened.antennas[0].station.FrequencyMHz, opened.antennas[2].station.FrequencyMHz);
    EXPECT_FALSE(window.isModified());

    // Taken back into the antenna last opened (not the one selected): its station is the main
    // window's, its name and placement its own.
    doubleClick(3.0, -2.0);
    window.select({ SiteSelection::Kind::Antenna, 0 });
    window.takeMainWindowStation();
    const site::SiteAntenna &yagi = window.site().antennas[2];
    EXPECT_EQ(yagi.station.FrequencyMHz, opened.antennas[2].station.FrequencyMHz);
    EXPECT_TRUE(yagi.stationFile.empty());
    EXPECT_EQ(yagi.name, opened.antennas[2].name);
    EXPECT_EQ(yagi.xM, opened.antennas[2].xM);
    EXPECT_EQ(
        window.site().antennas[0].station.FrequencyMHz, opened.antennas[0].station.FrequencyMHz);
    window.undoStack().undo();
    EXPECT_EQ(window.site().antennas[2].stationFile, "yagi.zrd");
    EXPECT_FALSE(window.isModified());
}

// A corner of the boundary dragged moves that corner alone, undone as one step; double-clicking
// an edge puts a corner in, double-clicking a corner takes it away, but never below three.
TEST(SiteWindow, TheBoundaryIsEditedByItsCorners)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    ui::SitePlanView &plan = window.planView();
    const std::vector<site::PlanPosition> before = window.site().boundary;
    ASSERT_EQ(before.size(), 4u);
    const int steps = window.undoStack().count();

    const QPointF corner
        = plan.pixelAt(static_cast<double>(before[2].xM), static_cast<double>(before[2].yM));
    drag(&plan, corner, corner + QPointF(30, -20));
    const std::vector<site::PlanPosition> &moved = window.site().boundary;
    ASSERT_EQ(moved.size(), 4u);
    EXPECT_NEAR(static_cast<double>(moved[2].xM - before[2].xM), 30 * plan.metresPerPixel(), 1e-6);
    EXPECT_NEAR(static_cast<double>(moved[2].yM - before[2].yM), 20 * plan.metresPerPixel(), 1e-6);
    for (const std::size_t other : { 0u, 1u, 3u })
        EXPECT_EQ(moved[other].xM, before[other].xM);
    EXPECT_EQ(window.undoStack().count(), steps + 1);
    EXPECT_EQ(window.report().boundaryCorners.size(), 4u);
    window.undoStack().undo();
    EXPECT_EQ(window.site().boundary[2].xM, before[2].xM);
    EXPECT_EQ(window.site().boundary[2].yM, before[2].yM);

    const auto doubleClick = [&](const QPointF &at) {
        mouse(&plan, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(&plan, QEvent::MouseButtonRelease, at, Qt::NoButton);
        mouse(&plan, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(&plan, QEvent::MouseButtonRelease, at, Qt::NoButton);
    };
    // The middle of the edge from corner 0 to corner 1.
    const QPointF edge
        = (plan.pixelAt(static_cast<double>(before[0].xM), static_cast<double>(before[0].yM))
              + plan.pixelAt(static_cast<double>(before[1].xM), static_cast<double>(before[1].yM)))
        / 2.0;
    doubleClick(edge);
    ASSERT_EQ(window.site().boundary.size(), 5u);
    EXPECT_NEAR(static_cast<double>(window.site().boundary[1].xM),
        static_cast<double>(before[0].xM + before[1].xM) / 2.0, 2 * plan.metresPerPixel());

    for (std::size_t left = 5; left > 3; --left)
        EXPECT_TRUE(window.removeCorner(0));
    EXPECT_FALSE(window.removeCorner(0));
    doubleClick(plan.pixelAt(static_cast<double>(window.site().boundary[0].xM),
        static_cast<double>(window.site().boundary[0].yM)));
    EXPECT_EQ(window.site().boundary.size(), 3u);
}

// A picture of one colour, in the format its name ends in.
bool savePicture(const QString &path, QSize size, Qt::GlobalColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path);
}

// A picture under the plan, placed by two of its pixels 100 apart that are 5 m apart on the
// ground: it is drawn at 0.05 m a pixel from where its first point lies, saved relative to the
// site file and read back; a file that is no picture is refused with its reason.
TEST(SiteWindow, ABackgroundPictureIsDrawnToScaleAndKept)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    const QString picturePath = w.path(QStringLiteral("garden.png"));
    ASSERT_TRUE(savePicture(picturePath, { 200, 100 }, Qt::blue));
    QFile notPicture(w.path(QStringLiteral("notes.png")));
    ASSERT_TRUE(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("not a picture");
    notPicture.close();

    const std::array<site::PlanPosition, 2> pixels { { { 10, 20 }, { 110, 20 } } };
    w.dialogs.messages.clear();
    EXPECT_FALSE(window.setBackground(w.path(QStringLiteral("notes.png")), pixels, 5.0L));
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    EXPECT_TRUE(w.dialogs.messages[0].startsWith(QStringLiteral("notes.png is not a PNG or JPEG")))
        << w.dialogs.messages[0].toStdString();
    EXPECT_FALSE(window.site().background);
    EXPECT_FALSE(window.setBackground(picturePath, { { { 4, 4 }, { 4, 4 } } }, 5.0L));

    const int steps = window.undoStack().count();
    ASSERT_TRUE(window.setBackground(picturePath, pixels, 5.0L, { -2.0L, 3.0L }));
    EXPECT_EQ(window.undoStack().count(), steps + 1);
    ui::SitePlanView &plan = window.planView();
    plan.fitSite();
    EXPECT_FALSE(plan.background().isNull());

    // The picture spans x from -2.5 m to 7.5 m and y from -1 m to 4 m: a blue picture under the
    // shading takes away its red and green, the white plan beside it does not.
    const QImage shot = plan.grab().toImage();
    const auto redAndGreen = [&](double xM, double yM) {
        const QColor c = shot.pixelColor(plan.pixelAt(xM, yM).toPoint());
        return c.red() + c.green();
    };
    for (const auto &[inside, outside] :
        { std::pair { std::pair { 7.2, -0.5 }, std::pair { 7.8, -0.5 } },
            std::pair { std::pair { -2.2, 3.7 }, std::pair { -2.8, 3.7 } },
            std::pair { std::pair { 3.0, -0.7 }, std::pair { 3.0, -1.3 } },
            std::pair { std::pair { 3.0, 3.7 }, std::pair { 3.0, 4.3 } } }) {
        SCOPED_TRACE(testing::Message() << inside.first << ", " << inside.second);
        EXPECT_GT(
            redAndGreen(outside.first, outside.second) - redAndGreen(inside.first, inside.second),
            100);
    }

    const QString sitePath = w.path(QStringLiteral("home.zsite"));
    w.dialogs.paths.push_back(sitePath);
    ASSERT_TRUE(window.save());
    const site::SiteFileRead read = site::readSiteFile(sitePath);
    ASSERT_TRUE(read.site) << read.error.toStdString();
    ASSERT_TRUE(read.site->background);
    EXPECT_EQ(read.site->background->file, "garden.png");
    EXPECT_EQ(read.site->background->distanceM, 5.0L);
    EXPECT_EQ(read.site->background->origin.yM, 3.0L);

    // Opened again with the picture gone: said why, the picture kept in the site.
    ASSERT_TRUE(QFile::remove(picturePath));
    w.dialogs.messages.clear();
    ASSERT_TRUE(window.openFile(sitePath));
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    EXPECT_TRUE(w.dialogs.messages[0].startsWith(QStringLiteral("garden.png cannot be read")))
        << w.dialogs.messages[0].toStdString();
    EXPECT_TRUE(window.site().background);
    EXPECT_TRUE(plan.background().isNull());
}

// The picture placed by hand: chosen, two clicks on it and their distance typed.
TEST(SiteWindow, ABackgroundPictureIsPlacedByTwoClicksAndADistance)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    const QString picturePath = w.path(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(savePicture(picturePath, { 400, 200 }, Qt::darkGreen));
    w.dialogs.paths.push_back(picturePath);
    ASSERT_TRUE(window.chooseBackground());
    ui::SiteBackgroundDialog *dialog = window.backgroundDialog();
    ASSERT_TRUE(dialog);
    dialog->resize(720, 620);
    dialog->show();
    QCoreApplication::processEvents();
    QWidget &pane = dialog->picturePane();
    // A click after two starts the points again: the last two of four count.
    for (const site::PlanPosition at :
        { site::PlanPosition { 300, 100 }, site::PlanPosition { 10, 10 },
            site::PlanPosition { 50, 150 }, site::PlanPosition { 250, 150 } }) {
        mouse(&pane, QEvent::MouseButtonPress, dialog->paneAt(at), Qt::LeftButton);
        mouse(&pane, QEvent::MouseButtonRelease, dialog->paneAt(at), Qt::NoButton);
    }
    dialog->distance().setValue(8.0);
    dialog->originY().setValue(-1.5);
    ASSERT_TRUE(dialog->isComplete());
    dialog->accept();

    ASSERT_TRUE(window.site().background);
    const site::SiteBackground &b = *window.site().background;
    EXPECT_NEAR(static_cast<double>(b.points[0].xM), 50.0, 1.0);
    EXPECT_NEAR(static_cast<double>(b.points[1].xM), 250.0, 1.0);
    EXPECT_NEAR(static_cast<double>(b.metresPerPixel()), 0.04, 0.001);
    EXPECT_EQ(b.origin.yM, -1.5L);
    EXPECT_FALSE(window.planView().background().isNull());
    window.undoStack().undo();
    EXPECT_FALSE(window.site().background);
}

// A station file chosen from an antenna's row: its station taken, the file named relative to
// the site file and kept on save; a file holding no station is refused with its reason.
TEST(SiteWindow, AStationFileIsChosenFromTheAntennasRow)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    const QString sitePath = w.path(QStringLiteral("home.zsite"));
    w.dialogs.paths.push_back(sitePath);
    ASSERT_TRUE(window.save());
    ASSERT_TRUE(QDir(w.path(QString())).mkpath(QStringLiteral("stations")));
    const QString yagi = w.path(QStringLiteral("stations/yagi.zrd"));
    ASSERT_TRUE(QFile::copy(
        QFileInfo(QStringLiteral(ZONERAD_SITE_FIXTURE)).dir().filePath(QStringLiteral("yagi.zrd")),
        yagi));
    QFile bad(w.path(QStringLiteral("bad.zrd")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("short");
    bad.close();

    w.dialogs.messages.clear();
    w.dialogs.paths.push_back(w.path(QStringLiteral("bad.zrd")));
    EXPECT_FALSE(window.chooseStationFile(0));
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    EXPECT_TRUE(w.dialogs.messages[0].startsWith(QStringLiteral("bad.zrd holds no station: ")))
        << w.dialogs.messages[0].toStdString();
    EXPECT_TRUE(window.site().antennas[0].stationFile.empty());

    const long double before = window.site().antennas[0].station.FrequencyMHz;
    QTableWidget &table = window.antennaTable();
    w.dialogs.paths.push_back(yagi);
    w.dialogs.messages.clear();
    emit table.cellDoubleClicked(0, 1);
    EXPECT_TRUE(w.dialogs.messages.empty())
        << (w.dialogs.messages.empty() ? std::string() : w.dialogs.messages[0].toStdString());
    const site::SiteAntenna &a = window.site().antennas[0];
    EXPECT_EQ(a.stationFile, "stations/yagi.zrd");
    EXPECT_EQ(a.station.FrequencyMHz, 144.0L);
    EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("stations/yagi.zrd"));
    ASSERT_TRUE(window.save());
    const site::SiteFileRead read = site::readSiteFile(sitePath);
    ASSERT_TRUE(read.site) << read.error.toStdString();
    EXPECT_EQ(read.site->antennas[0].stationFile, "stations/yagi.zrd");
    EXPECT_EQ(read.site->antennas[0].station.FrequencyMHz, 144.0L);

    window.undoStack().undo();
    EXPECT_TRUE(window.site().antennas[0].stationFile.empty());
    EXPECT_EQ(window.site().antennas[0].station.FrequencyMHz, before);
}

namespace
{

// The site file and its station files copied into a folder of the test's.
QString copySiteFixture(const MainWindow &w, const QString &folder)
{
    const QDir from = QFileInfo(QStringLiteral(ZONERAD_SITE_FIXTURE)).dir();
    EXPECT_TRUE(QDir(w.path(QString())).mkpath(folder));
    for (const char *name : { "home.zsite", "yagi.zrd", "dish.zrd" })
        EXPECT_TRUE(QFile::copy(from.filePath(QLatin1String(name)),
            w.path(folder + QLatin1Char('/') + QLatin1String(name))));
    return w.path(folder + QStringLiteral("/home.zsite"));
}

} // namespace

// Saved into another folder, the site names its station files from there, and so do the states
// undo brings back; a save that fails leaves the names as they were.
TEST(SiteWindow, SaveAsIntoAnotherFolderNamesTheStationFilesFromThere)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    ASSERT_TRUE(window.openFile(copySiteFixture(w, QStringLiteral("old"))));
    window.antennaTable().item(2, ui::AntennaX)->setText(QStringLiteral("4"));

    w.dialogs.paths.push_back(w.path(QStringLiteral("gone/folder/home.zsite")));
    EXPECT_FALSE(window.saveAs());
    EXPECT_EQ(window.site().antennas[2].stationFile, "yagi.zrd");

    ASSERT_TRUE(QDir(w.path(QString())).mkpath(QStringLiteral("new/sites")));
    const QString moved = w.path(QStringLiteral("new/sites/home.zsite"));
    w.dialogs.paths.push_back(moved);
    ASSERT_TRUE(window.saveAs());
    EXPECT_EQ(window.site().antennas[2].stationFile, "../../old/yagi.zrd");
    EXPECT_EQ(window.site().antennas[3].stationFile, "../../old/dish.zrd");
    EXPECT_TRUE(window.site().antennas[0].stationFile.empty());
    const site::SiteFileRead read = site::readSiteFile(moved);
    ASSERT_TRUE(read.site) << read.error.toStdString();
    EXPECT_EQ(read.site->antennas[2].xM, 4.0L);

    window.undoStack().undo();
    EXPECT_EQ(window.site().antennas[2].xM, 3.0L);
    EXPECT_EQ(window.site().antennas[2].stationFile, "../../old/yagi.zrd");
    w.dialogs.paths.push_back(moved);
    ASSERT_TRUE(window.save());
    EXPECT_TRUE(site::readSiteFile(moved).site);
}

// An antenna whose station file is gone is opened marked, in the table and on the plan, and
// counted nowhere; the window says which.
TEST(SiteWindow, OpensASiteWithAMissingStationFileMarkingThatAntenna)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    const QString path = copySiteFixture(w, QStringLiteral("site"));
    ASSERT_TRUE(QFile::remove(w.path(QStringLiteral("site/dish.zrd"))));
    w.dialogs.messages.clear();
    ASSERT_TRUE(window.openFile(path));
    ASSERT_EQ(window.site().antennas.size(), 4u);
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    EXPECT_TRUE(w.dialogs.messages[0].contains(QStringLiteral("3 cm dish: cannot read")))
        << w.dialogs.messages[0].toStdString();
    EXPECT_EQ(window.antennaTable().item(3, ui::AntennaStation)->text(),
        QStringLiteral("missing: dish.zrd"));
    EXPECT_TRUE(window.report().antennas[3].stationMissing);
    EXPECT_FALSE(window.report().antennas[2].stationMissing);
    EXPECT_FALSE(window.isModified());

    // Choosing its station file again counts it.
    w.dialogs.paths.push_back(w.path(QStringLiteral("site/yagi.zrd")));
    ASSERT_TRUE(window.chooseStationFile(3));
    EXPECT_TRUE(window.site().antennas[3].stationProblem.empty());
    EXPECT_TRUE(window.report().antennas[3].counted);
}

// A printout the printer would write where it cannot, or over the site file itself, is not
// printed: the window says why and the file there is kept.
TEST(SiteWindow, APrintoutThatCannotBeWrittenIsRefusedWithItsReason)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    w.dialogs.paths = { w.path(QStringLiteral("kept.zsite")) };
    ASSERT_TRUE(window.saveAs());
    QFile siteFile(window.filePath());
    ASSERT_TRUE(siteFile.open(QIODevice::ReadOnly));
    const QByteArray kept = siteFile.readAll();
    siteFile.close();
    struct Case {
        QString target;
        const char *said;
    };
    const Case cases[] = {
        { window.filePath(), "It is the station file in use" },
        { w.path(QStringLiteral("no such folder/site.pdf")), "was not printed to \"site.pdf\"" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        w.dialogs.messages.clear();
        w.dialogs.printed = 0;
        w.dialogs.printFile = c.target;
        EXPECT_FALSE(window.print());
        EXPECT_EQ(w.dialogs.printed, 0);
        ASSERT_EQ(w.dialogs.messages.size(), 1u);
        EXPECT_TRUE(w.dialogs.messages[0].startsWith(QStringLiteral("The drawing was not printed")))
            << w.dialogs.messages[0].toStdString();
        EXPECT_TRUE(w.dialogs.messages[0].contains(QLatin1String(c.said)))
            << w.dialogs.messages[0].toStdString();
    }
    ASSERT_TRUE(siteFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(siteFile.readAll(), kept);
}

// Print and the saved drawing: the plan, dated and with the report identity, the side view, then
// the report; a cancelled printer dialog prints nothing.
TEST(SiteWindow, PrintsTheDrawingWithTheSideViewTheIdentityAndTheDate)
{
    MainWindow w;
    const report::StationIdentity kept = ui::loadReportIdentity();
    report::StationIdentity identity;
    identity.callsign = "DL0ZZ";
    identity.assessor = "A. Assessor";
    ui::saveReportIdentity(identity);
    ui::SiteWindow &window = openSite(w);

    EXPECT_FALSE(window.print());
    EXPECT_EQ(w.dialogs.printed, 0);
    w.dialogs.printFile = w.path(QStringLiteral("site.pdf"));
    ASSERT_TRUE(window.print());
    QFile printed(w.dialogs.printFile);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray pdf = printed.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(w.dialogs.printed, pdf.count("/Type /Page\n"));
    EXPECT_GE(w.dialogs.printed, 3);

    const QStringList stamp = ui::sitePlanStamp(window.report());
    EXPECT_TRUE(stamp.contains(QStringLiteral("Callsign: DL0ZZ")))
        << stamp.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(stamp.contains(QStringLiteral("Assessed by: A. Assessor")));
    EXPECT_EQ(stamp.back(),
        QStringLiteral("Made %1").arg(QString::fromStdString(window.report().madeAt)));
    EXPECT_FALSE(window.report().madeAt.empty());
    EXPECT_NE(site::siteReportText(window.report()).find("DL0ZZ"), std::string::npos);

    // The saved picture has the side view under the plan: not blank there.
    const QString png = w.path(QStringLiteral("site.png"));
    w.dialogs.paths.push_back(png);
    ASSERT_TRUE(window.saveDrawing(ui::SiteWindow::DrawingFormat::Png));
    const QImage picture(png);
    const ui::SiteSideView side = window.sideViewForDrawing();
    ASSERT_FALSE(side.picture.isNull());
    ASSERT_GT(picture.height(), side.picture.height());
    int coloured = 0;
    for (int y = picture.height() - side.picture.height(); y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            coloured += picture.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(coloured, 1000);
    ui::saveReportIdentity(kept);
}

// The boundary's corners by keyboard and table: a corner clicked in the plan is selected in the
// corners table; its cells and the arrow keys move it, each edit one step of undo; a corner is
// put in halfway along the selected corner's edge and taken away by Delete.
TEST(SiteWindow, TheBoundarysCornersAreEditedInTheirTableAndByKeys)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    ui::SitePlanView &plan = window.planView();
    QTableWidget &corners = window.cornerTable();
    const std::vector<site::PlanPosition> before = window.site().boundary;
    ASSERT_EQ(corners.rowCount(), static_cast<int>(before.size()));
    EXPECT_EQ(corners.item(2, ui::CornerY)->text().toDouble(), static_cast<double>(before[2].yM));

    const QPointF corner
        = plan.pixelAt(static_cast<double>(before[1].xM), static_cast<double>(before[1].yM));
    mouse(&plan, QEvent::MouseButtonPress, corner, Qt::LeftButton);
    mouse(&plan, QEvent::MouseButtonRelease, corner, Qt::NoButton);
    EXPECT_EQ(window.selection(), (SiteSelection { SiteSelection::Kind::Corner, 1 }));
    EXPECT_EQ(corners.currentRow(), 1);

    const int steps = window.undoStack().count();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        long double dx, dy;
    };
    long double x = before[1].xM, y = before[1].yM;
    for (const Key k : { Key { Qt::Key_Right, Qt::NoModifier, 0.1L, 0.0L },
             Key { Qt::Key_Up, Qt::ShiftModifier, 0.0L, 1.0L },
             Key { Qt::Key_Down, Qt::NoModifier, 0.0L, -0.1L } }) {
        QTest::keyClick(&plan, k.key, k.modifiers);
        x += k.dx;
        y += k.dy;
        EXPECT_NEAR(
            static_cast<double>(window.site().boundary[1].xM), static_cast<double>(x), 1e-9);
        EXPECT_NEAR(
            static_cast<double>(window.site().boundary[1].yM), static_cast<double>(y), 1e-9);
    }
    EXPECT_EQ(window.undoStack().count(), steps + 3);
    EXPECT_EQ(window.site().boundary[0].xM, before[0].xM);

    corners.item(3, ui::CornerX)->setText(QStringLiteral("-12.5"));
    EXPECT_EQ(window.site().boundary[3].xM, -12.5L);
    EXPECT_EQ(window.site().boundary[3].yM, before[3].yM);
    EXPECT_EQ(window.undoStack().count(), steps + 4);
    corners.item(3, ui::CornerY)->setText(QStringLiteral("north"));
    EXPECT_EQ(window.site().boundary[3].yM, before[3].yM);
    EXPECT_EQ(corners.item(3, ui::CornerY)->text().toDouble(), static_cast<double>(before[3].yM));
    EXPECT_EQ(window.undoStack().count(), steps + 4);
    window.undoStack().undo();
    EXPECT_EQ(window.site().boundary[3].xM, before[3].xM);
    EXPECT_EQ(corners.item(3, ui::CornerX)->text().toDouble(), static_cast<double>(before[3].xM));

    // Put in after corner 1, halfway to corner 2; then deleted again.
    const site::PlanPosition moved = window.site().boundary[1];
    window.select({ SiteSelection::Kind::Corner, 1 });
    window.addCornerAfterSelection();
    ASSERT_EQ(window.site().boundary.size(), before.size() + 1);
    EXPECT_EQ(window.site().boundary[2].xM, (moved.xM + before[2].xM) / 2.0L);
    EXPECT_EQ(window.site().boundary[2].yM, (moved.yM + before[2].yM) / 2.0L);
    EXPECT_EQ(window.selection(), (SiteSelection { SiteSelection::Kind::Corner, 2 }));
    EXPECT_EQ(corners.rowCount(), static_cast<int>(before.size() + 1));
    window.removeSelection();
    EXPECT_EQ(window.site().boundary.size(), before.size());
    EXPECT_EQ(window.site().boundary[2].xM, before[2].xM);
}

namespace
{

// The site fixture with `change` made to its JSON, written to `name` in the test's folder.
QString changedFixture(
    const MainWindow &w, const QString &name, const std::function<void(QJsonObject &)> &change)
{
    const QString folder = QStringLiteral("odd-") + QFileInfo(name).completeBaseName();
    const QString path = copySiteFixture(w, folder);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    change(o);
    const QString changed = w.path(folder + QLatin1Char('/') + name);
    QFile out(changed);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(o).toJson());
    return changed;
}

} // namespace

// Thousands of antennas and points, coordinates far out, a boundary that encloses nothing: the
// site opens as it stands with a message saying what is odd, stays editable, and saves back
// every antenna and value it was opened with.
TEST(SiteWindow, OddSitesOpenWithAMessageAndLoseNothing)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    // That many more antennas and points, copies of the first antenna on a square grid.
    const auto many = [](int antennaCount, int pointCount) {
        return [=](QJsonObject &o) {
            QJsonArray antennas = o.value(QStringLiteral("antennas")).toArray();
            const QJsonObject first = antennas[0].toObject();
            for (int i = 0; i < antennaCount; ++i) {
                QJsonObject a = first;
                a.insert(QStringLiteral("name"), QStringLiteral("a%1").arg(i));
                a.insert(QStringLiteral("x"), i % 60);
                a.insert(QStringLiteral("y"), i / 60);
                antennas.append(a);
            }
            QJsonArray points = o.value(QStringLiteral("points")).toArray();
            for (int i = 0; i < pointCount; ++i)
                points.append(
                    QJsonObject { { QStringLiteral("name"), QStringLiteral("p%1").arg(i) },
                        { QStringLiteral("x"), i % 50 }, { QStringLiteral("y"), -i / 50 },
                        { QStringLiteral("height"), 2 } });
            o.insert(QStringLiteral("antennas"), antennas);
            o.insert(QStringLiteral("points"), points);
        };
    };
    struct Case {
        const char *file;
        std::function<void(QJsonObject &)> change;
        const char *said;
        bool coarser = false; // the report's grid fewer than its 400 cells a side
    };
    const Case cases[] = {
        { "antennas.zsite", many(3000, 0),
            "The site has 3004 antennas: the plan, the side view and the search", true },
        { "points.zsite", many(20, 5000), "The site has 24 antennas: the plan", true },
        { "far.zsite",
            [](QJsonObject &o) {
                QJsonArray antennas = o.value(QStringLiteral("antennas")).toArray();
                QJsonObject a = antennas[1].toObject();
                a.insert(QStringLiteral("x"), 1.5e300);
                antennas[1] = a;
                o.insert(QStringLiteral("antennas"), antennas);
            },
            "The antenna 40 m vertical lies at x 1.5e+300 m" },
        { "flat.zsite",
            [](QJsonObject &o) {
                o.insert(QStringLiteral("boundary"),
                    QJsonArray { QJsonArray { 0, 0 }, QJsonArray { 4, 4 }, QJsonArray { 8, 8 } });
            },
            "The boundary encloses no area" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = changedFixture(w, QLatin1String(c.file), c.change);
        const site::SiteFileRead read = site::readSiteFile(path);
        ASSERT_TRUE(read.site) << read.error.toStdString();
        w.dialogs.messages.clear();
        w.dialogs.queueAnswer(ui::MessageAnswer::No);
        ASSERT_TRUE(window.openFile(path));
        ASSERT_EQ(w.dialogs.messages.size(), 1u);
        EXPECT_TRUE(w.dialogs.messages[0].contains(QLatin1String(c.said)))
            << w.dialogs.messages[0].toStdString();
        EXPECT_EQ(window.antennaTable().rowCount(), static_cast<int>(read.site->antennas.size()));
        EXPECT_EQ(window.pointTable().rowCount(), static_cast<int>(read.site->points.size()));
        EXPECT_EQ(window.report().plan.request.columns < 400u, c.coarser);

        window.antennaTable().item(0, ui::AntennaHeight)->setText(QStringLiteral("11"));
        EXPECT_EQ(window.site().antennas[0].heightM, 11.0L);
        ASSERT_TRUE(window.save());
        const site::SiteFileRead saved = site::readSiteFile(path);
        ASSERT_TRUE(saved.site) << saved.error.toStdString();
        site::Site expected = *read.site;
        expected.antennas[0].heightM = 11.0L;
        EXPECT_EQ(site::siteFileContent(*saved.site), site::siteFileContent(expected));
    }
}

namespace
{

// The widgets Tab brings the focus to, in order, from `start` round to it again (at most
// `most` presses).
std::vector<QWidget *> tabChain(QWidget *start, int most = 60)
{
    std::vector<QWidget *> reached;
    start->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    for (int i = 0; i < most; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || (!reached.empty() && focus == reached.front()))
            break;
        reached.push_back(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    return reached;
}

QString accessibleName(QWidget *widget)
{
    const QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Name) : QString();
}

} // namespace

// What a screen reader is told of a table's cell: its text.
QString cellRead(QTableWidget &table, int row, int column)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&table);
    QAccessibleTableInterface *cells = a ? a->tableInterface() : nullptr;
    QAccessibleInterface *cell = cells ? cells->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

// Every control of the window has a name and Tab reaches it, whichever page of the views (plan,
// side view) and of the tables (antennas, points, boundary, results) is shown.
TEST(SiteWindowAccessibility, EveryControlIsNamedAndReachedByTab)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    QApplication::setActiveWindow(&window);
    QTabWidget *tables = nullptr;
    for (QTabWidget *t : window.findChildren<QTabWidget *>())
        if (t != &window.views())
            tables = t;
    ASSERT_NE(tables, nullptr);
    QStringList controls;
    for (QWidget *c : window.findChildren<QWidget *>())
        if (c->focusPolicy() & Qt::TabFocus)
            controls << c->accessibleName();
    for (const char *name : { "Evaluation height", "Standard", "Category", "Antenna patterns",
             "Site plan", "Side view", "Side view through antenna", "Side view bearing" })
        EXPECT_TRUE(controls.contains(QLatin1String(name))) << name;

    for (int view = 0; view < window.views().count(); ++view)
        for (int page = 0; page < tables->count(); ++page) {
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(window.views().tabText(view), tables->tabText(page))
                             .toStdString());
            window.views().setCurrentIndex(view);
            tables->setCurrentIndex(page);
            const std::vector<QWidget *> chain = tabChain(window.views().tabBar());
            std::vector<QWidget *> expected { window.views().tabBar(), tables->tabBar(),
                tables->currentWidget() };
            // A spin box's line edit passes its focus on to the box.
            for (QWidget *c : window.views().currentWidget()->findChildren<QWidget *>())
                if (c->focusPolicy() & Qt::TabFocus && c->isVisible() && !c->focusProxy())
                    expected.push_back(c);
            if (window.views().currentWidget()->focusPolicy() & Qt::TabFocus)
                expected.push_back(window.views().currentWidget());
            for (QWidget *c : expected)
                EXPECT_NE(std::find(chain.begin(), chain.end(), c), chain.end())
                    << c->metaObject()->className() << " " << c->accessibleName().toStdString();
            for (QWidget *c : chain)
                EXPECT_FALSE(accessibleName(c).trimmed().isEmpty()) << c->metaObject()->className();
            QStringList reached;
            for (QWidget *c : chain)
                reached << c->accessibleName();
            for (const char *name :
                { "Evaluation height", "Standard", "Category", "Antenna patterns" })
                EXPECT_TRUE(reached.contains(QLatin1String(name))) << name;
        }
}

namespace
{

// The access key of a text ("Save &as…": 'A'); none when it has no single '&'.
std::optional<QChar> accessKey(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toUpper();
            ++i;
        }
    return std::nullopt;
}

// The texts of `texts` that share an access key with an earlier one, and those with none, said
// one after another; empty when there is none.
std::string accessKeyFaults(const QStringList &texts)
{
    QStringList faults;
    std::map<QChar, QString> taken;
    for (const QString &text : texts) {
        const std::optional<QChar> key = accessKey(text);
        if (!key)
            faults << QStringLiteral("%1 has no access key").arg(text);
        else if (const auto [at, added] = taken.emplace(*key, text); !added)
            faults << QStringLiteral("%1 and %2 share %3").arg(at->second, text, *key);
    }
    return faults.join(QStringLiteral("; ")).toStdString();
}

} // namespace

// Within each menu every item has an access key of its own; so have the menus, the labelled
// controls and the tabs of the window, which Alt and a letter all reach at once.
TEST(SiteWindowAccessibility, AccessKeysAreDistinct)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    QList<const QMenu *> menus;
    for (const QAction *title : window.menuBar()->actions())
        if (title->menu())
            menus << title->menu();
    ASSERT_GE(menus.size(), 3);
    QStringList windowTexts;
    for (const QMenu *menu : menus) {
        SCOPED_TRACE(menu->title().toStdString());
        windowTexts << menu->title();
        QStringList items;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                items << action->text();
        ASSERT_GE(items.size(), 3);
        EXPECT_EQ(accessKeyFaults(items), "");
    }
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->buddy())
            windowTexts << label->text();
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (accessKey(button->text()))
            windowTexts << button->text();
    for (const QTabBar *tabs : window.findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            windowTexts << tabs->tabText(i);
    ASSERT_GE(windowTexts.size(), 12);
    EXPECT_EQ(accessKeyFaults(windowTexts), "");
}

// Every figure the plan draws is also in a table or the results, as a screen reader reads them:
// each antenna's place and beam, each point's quotient, each corner, the boundary maximum.
TEST(SiteWindowAccessibility, EveryValueInThePlanIsAlsoInATable)
{
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    ASSERT_TRUE(window.openFile(QStringLiteral(ZONERAD_SITE_FIXTURE)));
    const site::SiteReport &r = window.report();
    const auto shown
        = [](long double v) { return QString::number(static_cast<double>(v), 'g', 6); };
    ASSERT_FALSE(r.antennas.empty());
    for (std::size_t i = 0; i < r.antennas.size(); ++i) {
        const int row = static_cast<int>(i);
        const site::AntennaRow &a = r.antennas[i];
        EXPECT_EQ(
            cellRead(window.antennaTable(), row, ui::AntennaName), QString::fromStdString(a.name));
        EXPECT_EQ(cellRead(window.antennaTable(), row, ui::AntennaX), shown(a.xM));
        EXPECT_EQ(cellRead(window.antennaTable(), row, ui::AntennaY), shown(a.yM));
        EXPECT_EQ(cellRead(window.antennaTable(), row, ui::AntennaAzimuth), shown(a.azimuthDeg));
    }
    ASSERT_FALSE(r.points.empty());
    for (std::size_t i = 0; i < r.points.size(); ++i)
        for (std::size_t c = 0; c < site::CategoryCount; ++c)
            EXPECT_EQ(cellRead(window.pointTable(), static_cast<int>(i),
                          ui::PointPublic + static_cast<int>(c)),
                QString::fromStdString(site::quotientText(r.points[i].category[c].quotient)));
    for (std::size_t i = 0; i < r.boundaryCorners.size(); ++i) {
        EXPECT_EQ(cellRead(window.cornerTable(), static_cast<int>(i), ui::CornerX),
            shown(r.boundaryCorners[i].xM));
        EXPECT_EQ(cellRead(window.cornerTable(), static_cast<int>(i), ui::CornerY),
            shown(r.boundaryCorners[i].yM));
    }
    const std::string results = site::siteReportText(r);
    EXPECT_NE(results.find(site::quotientText(r.boundary[0].figure.quotient)), std::string::npos);
    QTextBrowser *browser = window.findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(accessibleName(browser), QStringLiteral("Site report"));
    EXPECT_TRUE(browser->toPlainText().contains(
        QString::fromStdString(site::quotientText(r.boundary[0].figure.quotient))));
}
