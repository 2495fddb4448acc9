// The station report from the main window: the command that opens its window (the right-click
// menu and Ctrl+R, which leave the window's layout as it is), the request every report of the
// station is made with, and the report's pages that follow the window's picture on paper.

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPrinter>

#include "ui/controls/controlstate.h"
#include "ui/mainwindow.h"
#include "ui/reportidentity.h"
#include "ui/reportoutput.h"
#include "ui/reportwindow.h"
#include "ui/translations.h"

namespace ui
{

void MainWindow::wireReportCommand()
{
    m_stationReportAction = new QAction(shownText(QStringLiteral("Station report…")), this);
    m_stationReportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_stationReportAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_stationReportAction);
    connect(m_stationReportAction, &QAction::triggered, this, [this] { showStationReport(); });
    ReportWindow::prepareWhenIdle(*this);
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // Shown without a modal loop of its own; it goes once closed.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(shownText(QStringLiteral("Station commands")));
    menu->addAction(m_stationReportAction);
    menu->addAction(m_sitePlanAction);
    menu->popup(event->globalPos());
}

void MainWindow::showStationReport()
{
    if (!m_reportWindow)
        m_reportWindow = ReportWindow::made(*this);
    m_reportWindow->refresh();
    m_reportWindow->show();
    m_reportWindow->raise();
    m_reportWindow->activateWindow();
}

report::ReportRequest MainWindow::reportRequest(report::ReportDistance distance) const
{
    report::ReportRequest request;
    request.distance = distance;
    request.stationFile = m_stationFileName.toStdString();
    // The program file's version, or the running program's own where the working folder holds no
    // program file.
    request.programVersion = m_settings.VersionString.empty()
        ? QCoreApplication::applicationVersion().toStdString()
        : m_settings.VersionString;
    request.madeAt = reportTimeStamp().toStdString();
    request.separators = m_engine.separators();
    request.identity = m_reportWindow ? m_reportWindow->identity() : loadReportIdentity();
    if (const auto note = model::spareContentNote(m_station.spareContent()))
        request.stationFileNotes.push_back(*note);
    request.lookUp = reportTextLookup();
    return request;
}

model::StationSettings MainWindow::reportStation() const
{
    return m_station.reportStation();
}

int MainWindow::printReportPages(QPainter &painter, QPagedPaintDevice &device)
{
    const report::ReportDistance distance
        = m_reportWindow ? m_reportWindow->distance() : report::ReportDistance {};
    return paintReportPages(painter, device,
        report::buildStationReport(reportStation(), reportRequest(distance)), true);
}

} // namespace ui
