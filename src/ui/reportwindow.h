#pragma once

// The station report window: the report of the main window's station as it stands, at a distance
// the user names in metres or feet, with Print, Save as PDF, Save as CSV and Save as HTML. It
// follows the station: a change in the main window is shown once the change is over. Above the
// report the user enters the station's identity (callsign, licensee, site, antenna, assessor,
// notes), which heads the report and is kept for the user between runs. Everything in it is
// reached from the keyboard (Alt and the underlined letter; Esc closes it).

#include <memory>

#include <QDialog>

#include "report/render.h"
#include "report/stationreport.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QTextBrowser;
class QTimer;

namespace ui
{

class Dialogs;
class MainWindow;

class ReportWindow : public QDialog
{
public:
    explicit ReportWindow(MainWindow &form);
    ~ReportWindow() override;

    // The window a first opening shows: the one made ahead of it (prepareWhenIdle()) where there
    // is one, else a new one.
    static ReportWindow *made(MainWindow &form);
    // Makes the window and its report, hidden, once the event loop first waits for input after
    // the main window's first frame: a first opening then shows a window already built, with
    // the report already imported. Nothing where the report window is opened before.
    static void prepareWhenIdle(MainWindow &form);
    // What that does to a window not shown yet after its refresh(): the window laid out as it
    // is shown, its report laid out at the view's width (what lies below the view once the event
    // loop is idle).
    void layOutAhead();

    // The main window's station changed: the report is made again once the changes have
    // paused for a moment, so that a run of clicks (a spin button held down) is not slowed by
    // making it after each of them.
    void stationChanged();
    bool refreshPending() const;
    // Makes the report again now.
    void refresh();

    report::ReportDistance distance() const;
    void setDistance(report::ReportDistance distance);
    const report::StationReport &shownReport() const { return m_report; }

    // The identity as entered.
    report::StationIdentity identity() const;
    void setIdentity(const report::StationIdentity &identity);

    // The buttons' commands.
    void print();
    void saveAs(report::ReportFormat format);

private:
    Dialogs &dialogs() const;
    void warn(const QString &text);

    MainWindow &m_form;
    QDoubleSpinBox *m_distance = nullptr;
    QComboBox *m_unit = nullptr;
    QLineEdit *m_callsign = nullptr;
    QLineEdit *m_licensee = nullptr;
    QLineEdit *m_site = nullptr;
    QLineEdit *m_antenna = nullptr;
    QLineEdit *m_assessor = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    // The identity as last kept in the user's settings.
    report::StationIdentity m_keptIdentity;
    QTextBrowser *m_view = nullptr;
    // The report shown, and what it was made with: a save writes that same report.
    report::StationReport m_report;
    report::ReportRequest m_request;
    std::unique_ptr<QPrinter> m_printer;
    QTimer *m_refreshTimer = nullptr;
};

} // namespace ui
