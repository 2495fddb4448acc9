/*
 * Shows the station report in a modeless dialog with fields for the distance and the identity, and
 * prints or saves it. Changes lead to refresh(), at once or after a short pause; it gets a request
 * from the main window, builds the report and updates the view. m_report and m_request then hold
 * what is shown: printing draws the former, while saving builds the file from the latter and the
 * station. A Preparation can make the window ahead of its first opening, and made() hands it over
 * or makes a new one.
 */
#include "ui/reportwindow.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "report/render.h"
#include "ui/controls/controlstate.h"
#include "ui/dialogfolder.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"
#include "ui/printtofile.h"
#include "ui/reportdocument.h"
#include "ui/reportidentity.h"
#include "ui/reportoutput.h"
#include "ui/reporttextaccessible.h"

namespace ui
{

namespace
{

    // The smallest value the field's two decimals can show, which also keeps the distance above
    // zero.
    constexpr double MinimumDistance = 0.01;
    // How long the station must stay unchanged before the report follows it.
    constexpr int RefreshPauseMs = 150;
    constexpr double MaximumDistance = 100000.0;

    // The unit list's items, in this order.
    constexpr int MetresItem = 0;
    constexpr int FeetItem = 1;

    // The filter is for the file dialog; the suffix has no dot, as saveAs() adds it after one.
    struct FileKind {
        const char *filter;
        const char *suffix;
    };

    FileKind fileKind(ReportFormat format)
    {
        // Without a default label, a compiler can warn when a format is added but not handled
        // here. Text leaves the switch and takes the return below.
        switch (format) {
        case ReportFormat::Pdf:
            return { "PDF (*.pdf)", "pdf" };
        case ReportFormat::Csv:
            return { "CSV (*.csv)", "csv" };
        case ReportFormat::Html:
            return { "HTML (*.html *.htm)", "html" };
        case ReportFormat::Text:
            break;
        }
        return { "Text (*.txt)", "txt" };
    }

    // The object name under which made() finds a waiting Preparation among the main window's
    // children.
    constexpr char PreparationName[] = "zonerad.reportPreparation";

    // Waits for the event loop to wait for input with the main window on the screen (its first
    // frame is painted then), and makes the report window then; keeps it for the first opening.
    class Preparation : public QObject
    {
    public:
        explicit Preparation(MainWindow &form)
            : QObject(&form)
            , m_form(form)
        {
            setObjectName(QLatin1String(PreparationName));
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                this, [this] {
                    // The loop may go to wait several times before the window is exposed. Such
                    // rounds return here and leave the connection in place for the next one.
                    const QWindow *shown = m_form.windowHandle();
                    if (!shown || !shown->isExposed())
                        return;
                    // Cut before the work is queued, so that later waits of the loop do not queue
                    // it again.
                    disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
                    // On the next turn of the loop, not inside its wait.
                    QTimer::singleShot(0, this, [this] { prepare(); });
                });
        }

        // The window made, if it is made yet.
        ReportWindow *window() const { return m_window; }

    private:
        void prepare()
        {
            // The main window already has a report window, so there is nothing left to prepare and
            // window() stays null.
            if (m_form.reportWindow())
                return;
            // In two turns of the loop: the report imported, then laid out.
            m_window = new ReportWindow(m_form);
            // The report is put into the view before layOutAhead() runs, so that the layout works
            // on the real text. The timer's context is the new window: if that is destroyed first,
            // the call is not made.
            m_window->refresh();
            QTimer::singleShot(0, m_window, [window = m_window] { window->layOutAhead(); });
        }

        MainWindow &m_form;
        // Belongs to the main window as its dialog and not to this object, so it outlives the
        // Preparation that made() deletes.
        ReportWindow *m_window = nullptr;
    };

    QPushButton *button(QWidget *parent, const QString &text, const QString &accessibleName)
    {
        auto *b = new QPushButton(shownText(text), parent);
        b->setAccessibleName(shownText(accessibleName));
        // Enter in the distance field takes the distance; it presses no button.
        b->setAutoDefault(false);
        return b;
    }

    // A line for one of the identity's texts, named by its label.
    // NOLINTNEXTLINE(readability-function-size): the grid place and the three texts are each one.
    QLineEdit *identityLine(QWidget *parent, QGridLayout *grid, int row, int column,
        const QString &label, const QString &name, const QString &hint)
    {
        auto *edit = new QLineEdit(parent);
        edit->setAccessibleName(shownText(name));
        edit->setPlaceholderText(shownText(hint));
        auto *caption = new QLabel(shownText(label), parent);
        caption->setBuddy(edit);
        // Each field takes two columns, label and edit. That is why the callers pass columns 0, 2
        // and 4, and why columns 1, 3 and 5 are the ones that stretch.
        grid->addWidget(caption, row, column);
        grid->addWidget(edit, row, column + 1);
        return edit;
    }

} // namespace

// NOLINTNEXTLINE(readability-function-size): the window's controls in their order on screen.
ReportWindow::ReportWindow(MainWindow &form)
    : QDialog(&form)
    , m_form(form)
{
    setObjectName(QStringLiteral("StationReport"));
    setWindowTitle(shownText(QStringLiteral("Station report")));
    setModal(false);

    auto *distanceLabel
        = new QLabel(shownText(QStringLiteral("&Distance from the antenna:")), this);
    m_distance = new QDoubleSpinBox(this);
    m_distance->setRange(MinimumDistance, MaximumDistance);
    m_distance->setDecimals(2);
    // Set before the signals are connected, so no report is built while the window is still being
    // put together.
    m_distance->setValue(3.0);
    // The report is made again once the distance is entered, not at every key.
    m_distance->setKeyboardTracking(false);
    m_distance->setAccessibleName(shownText(QStringLiteral("Distance from the antenna")));
    distanceLabel->setBuddy(m_distance);
    auto *unitLabel = new QLabel(shownText(QStringLiteral("&Unit:")), this);
    m_unit = new QComboBox(this);
    m_unit->insertItem(MetresItem, QStringLiteral("m"));
    m_unit->insertItem(FeetItem, QStringLiteral("ft"));
    m_unit->setAccessibleName(shownText(QStringLiteral("Distance unit")));
    unitLabel->setBuddy(m_unit);

    auto *identityGrid = new QGridLayout;
    m_callsign = identityLine(this, identityGrid, 0, 0, QStringLiteral("Call&sign:"),
        QStringLiteral("Callsign"), QString());
    m_licensee = identityLine(this, identityGrid, 0, 2, QStringLiteral("L&icensee:"),
        QStringLiteral("Licensee"), QString());
    m_assessor = identityLine(this, identityGrid, 0, 4, QStringLiteral("Assessed &by:"),
        QStringLiteral("Assessed by"), QString());
    m_site = identityLine(this, identityGrid, 1, 0, QStringLiteral("Si&te:"),
        QStringLiteral("Site"), QStringLiteral("address or Maidenhead locator"));
    m_antenna = identityLine(this, identityGrid, 1, 2, QStringLiteral("&Antenna:"),
        QStringLiteral("Antenna"), QStringLiteral("make, model, where it is mounted"));
    m_notes = new QPlainTextEdit(this);
    m_notes->setAccessibleName(shownText(QStringLiteral("Notes")));
    m_notes->setTabChangesFocus(true);
    m_notes->setFixedHeight(m_notes->fontMetrics().lineSpacing() * 3);
    auto *notesLabel = new QLabel(shownText(QStringLiteral("&Notes:")), this);
    notesLabel->setBuddy(m_notes);
    identityGrid->addWidget(notesLabel, 2, 0, Qt::AlignTop);
    identityGrid->addWidget(m_notes, 2, 1, 1, 5);
    for (int column : { 1, 3, 5 })
        identityGrid->setColumnStretch(column, 1);
    // The loaded texts are kept beside the fields for comparison, so an identity nobody has edited
    // is not written back.
    m_keptIdentity = loadReportIdentity();
    setIdentity(m_keptIdentity);

    m_view = new QTextBrowser(this);
    // Comes before the accessible name is set, because a change of name can already make Qt create
    // the view's interface and keep it.
    makeReportTextReadable(m_view);
    m_view->setAccessibleName(shownText(QStringLiteral("Station report")));
    // A clicked link would otherwise make the browser load its target in place of the report.
    m_view->setOpenLinks(false);
    // Tab leaves the report for the buttons; the arrows and Page keys scroll it.
    m_view->setTabChangesFocus(true);

    auto *printButton = button(this, QStringLiteral("&Print…"), QStringLiteral("Print"));
    auto *pdfButton = button(this, QStringLiteral("Save as PD&F…"), QStringLiteral("Save as PDF"));
    auto *csvButton = button(this, QStringLiteral("Save as &CSV…"), QStringLiteral("Save as CSV"));
    auto *htmlButton
        = button(this, QStringLiteral("Save as &HTML…"), QStringLiteral("Save as HTML"));
    auto *closeButton = button(this, QStringLiteral("C&lose"), QStringLiteral("Close"));

    auto *top = new QHBoxLayout;
    top->addWidget(distanceLabel);
    top->addWidget(m_distance);
    top->addWidget(unitLabel);
    top->addWidget(m_unit);
    top->addStretch();
    auto *bottom = new QHBoxLayout;
    for (QPushButton *b : { printButton, pdfButton, csvButton, htmlButton })
        bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(identityGrid);
    layout->addWidget(m_view, 1);
    layout->addLayout(bottom);
    QWidget *order[] = { m_distance, m_unit, m_callsign, m_licensee, m_assessor, m_site, m_antenna,
        m_notes, m_view, printButton };
    // Each call puts one control after the one before it, so the pairs must be linked from first
    // to last. The assessor comes before the site, as in the first row of the grid.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(1000, 720);

    // Starting a single-shot timer that is already running starts its time afresh, so the 150 ms
    // count from the last change and a burst of typing ends in one refresh. Distance and unit do
    // not use it and refresh at once.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(RefreshPauseMs);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] { refresh(); });
    connect(m_distance, &QDoubleSpinBox::valueChanged, this, [this] { refresh(); });
    connect(m_unit, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    // The report follows the identity as it follows the station, once the typing pauses.
    for (QLineEdit *edit : { m_callsign, m_licensee, m_site, m_antenna, m_assessor })
        connect(edit, &QLineEdit::textChanged, m_refreshTimer, [this] { m_refreshTimer->start(); });
    connect(
        m_notes, &QPlainTextEdit::textChanged, m_refreshTimer, [this] { m_refreshTimer->start(); });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { saveAs(ReportFormat::Pdf); });
    connect(csvButton, &QPushButton::clicked, this, [this] { saveAs(ReportFormat::Csv); });
    connect(htmlButton, &QPushButton::clicked, this, [this] { saveAs(ReportFormat::Html); });
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
}

ReportWindow *ReportWindow::made(MainWindow &form)
{
    // Preparation declares no meta-object of its own, so the name is what tells it from the other
    // children.
    auto *preparation
        = form.findChild<Preparation *>(QLatin1String(PreparationName), Qt::FindDirectChildrenOnly);
    // Null when the Preparation is still waiting. Deleting it then ends its connection and any
    // queued prepare(), so a second window cannot turn up later.
    ReportWindow *window = preparation ? preparation->window() : nullptr;
    // Made now, nothing more is made ahead.
    delete preparation;
    return window ? window : new ReportWindow(form);
}

void ReportWindow::prepareWhenIdle(MainWindow &form)
{
    // No pointer is kept: the main window owns the object as its parent, and made() finds it by
    // name.
    new Preparation(form);
}

void ReportWindow::layOutAhead()
{
    // Once shown, the window has received these events in the ordinary way.
    if (isVisible())
        return;
    // Styled and laid out as it will be shown, its report laid out at the view's width: the
    // resizes showing it would send are sent now (as showing it would, parents first).
    ensurePolished();
    // Gives the controls their sizes now. Events for widgets that are still hidden are held back
    // and marked as pending, which is what the loop below looks for.
    layout()->activate();
    QList<QWidget *> widgets = findChildren<QWidget *>();
    widgets.prepend(this);
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget->testAttribute(Qt::WA_PendingMoveEvent)) {
            QMoveEvent moved(widget->pos(), widget->pos());
            QCoreApplication::sendEvent(widget, &moved);
            // Cleared so that showing the window does not send the same event a second time.
            widget->setAttribute(Qt::WA_PendingMoveEvent, false);
        }
        // For the report this is the costly step: the view lays its text out for its width when it
        // is resized.
        if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
            QResizeEvent resized(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &resized);
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        }
    }
    // Makes the native window without showing it.
    create();
}

ReportWindow::~ReportWindow()
{
    // Typing not yet shown in the report is kept too.
    if (identity() != m_keptIdentity)
        saveReportIdentity(identity());
}

report::StationIdentity ReportWindow::identity() const
{
    // The texts go in the order callsign, licensee, site, antenna, assessor, notes, which is not
    // their order on screen. They are all strings, so a swapped pair would compile unnoticed.
    const auto text = [](const QString &s) { return s.toStdString(); };
    return { text(m_callsign->text()), text(m_licensee->text()), text(m_site->text()),
        text(m_antenna->text()), text(m_assessor->text()), text(m_notes->toPlainText()) };
}

void ReportWindow::setIdentity(const report::StationIdentity &identity)
{
    const auto set = [](QLineEdit *edit, const std::string &text) {
        // Keeps textChanged from starting the refresh timer when the program fills the field and
        // not the user. The block ends with each call.
        const QSignalBlocker block(edit);
        edit->setText(QString::fromStdString(text));
    };
    set(m_callsign, identity.callsign);
    set(m_licensee, identity.licensee);
    set(m_site, identity.site);
    set(m_antenna, identity.antenna);
    set(m_assessor, identity.assessor);
    const QSignalBlocker block(m_notes);
    m_notes->setPlainText(QString::fromStdString(identity.notes));
}

Dialogs &ReportWindow::dialogs() const
{
    return m_form.dialogs();
}

report::ReportDistance ReportWindow::distance() const
{
    // The number is passed on in the unit shown, not converted: 10 with "ft" chosen gives 10 and
    // Feet.
    return { static_cast<long double>(m_distance->value()),
        m_unit->currentIndex() == FeetItem ? report::LengthUnit::Feet
                                           : report::LengthUnit::Metres };
}

void ReportWindow::setDistance(report::ReportDistance distance)
{
    // Both signals are blocked so that no report is built from the new number with the old unit;
    // the single refresh below sees both. It reads the field back, so the report uses the value as
    // rounded and limited there: 0.001 becomes 0.01.
    const QSignalBlocker blockValue(m_distance);
    const QSignalBlocker blockUnit(m_unit);
    m_distance->setValue(static_cast<double>(distance.value));
    m_unit->setCurrentIndex(distance.unit == report::LengthUnit::Feet ? FeetItem : MetresItem);
    refresh();
}

void ReportWindow::stationChanged()
{
    // A hidden window is made again when it is shown.
    if (isVisible())
        m_refreshTimer->start();
}

bool ReportWindow::refreshPending() const
{
    return m_refreshTimer->isActive();
}

void ReportWindow::refresh()
{
    // Whoever calls this, a waiting refresh is now served; left running, the timer would build the
    // same report again.
    m_refreshTimer->stop();
    m_request = m_form.reportRequest(distance());
    // Stored only when a text differs from the copy last kept, so changes of the distance or the
    // station write nothing.
    if (m_request.identity != m_keptIdentity) {
        saveReportIdentity(m_request.identity);
        m_keptIdentity = m_request.identity;
    }
    // Built beside the old report because updateReportView() is given both. m_report is replaced
    // only at the end, once the view shows the new one.
    report::StationReport next = report::buildStationReport(m_form.reportStation(), m_request);
    // Most changes of the station change a few figures: those alone are replaced in the view.
    if (!updateReportView(*m_view, m_report, next)) {
        // The reader keeps their place in a report made again.
        QScrollBar *scroll = m_view->verticalScrollBar();
        // Read before the text is replaced. If the new report is shorter, the scroll bar limits
        // the old value to its own end.
        const int position = scroll->value();
        m_view->setHtml(
            QString::fromStdString(report::renderHtml(next, report::HtmlStyle::RichText)));
        scroll->setValue(position);
    }
    m_report = std::move(next);
}

void ReportWindow::warn(const QString &text)
{
    dialogs().message(this, MessageKind::Warning, text, MessageButtons::Ok, std::nullopt);
}

void ReportWindow::print()
{
    printPagedDocument(this, dialogs(), m_printer,
        { QStringLiteral("The report"), m_form.stationFilePath(), {},
            [this](QPainter &painter, QPagedPaintDevice &device) {
                // The first page goes on the page the device has already begun, hence false.
                return paintReportPages(painter, device, m_report, false);
            } });
}

void ReportWindow::saveAs(ReportFormat format)
{
    const FileKind kind = fileKind(format);
    const QString suffix = QString::fromLatin1(kind.suffix);
    // Drops only the last suffix: a station file "Roof.v2.json" is offered as "Roof.v2
    // report.pdf". Without a station file the name is "Station report.pdf".
    const QString station
        = QFileInfo(QString::fromStdString(m_request.stationFile)).completeBaseName();
    const QString offered = (station.isEmpty() ? QStringLiteral("Station") : station)
        + QStringLiteral(" report.") + suffix;
    const std::optional<QString> path = dialogs().saveFile(
        this, { QString::fromLatin1(kind.filter), suffix, dialogFolder(), offered });
    if (!path)
        return;
    dialogFolderUsed(*path);
    // Wrapped in a lambda so that a refusal, a failed layout and a failed write all come back as
    // one status and share the warning below.
    const files::StationFileSave saved = [&] {
        if (const QString refused = replacesStationFile(*path, m_form.stationFilePath());
            !refused.isEmpty())
            return files::StationFileSave { files::StationFileStatus::SaveFailed, refused };
        // A change of the station not shown yet is saved as it will be shown.
        if (refreshPending())
            refresh();
        // The content is made in full in memory before the target is touched, so a layout that
        // yields nothing never reaches the file. The refresh above has to come first, since it
        // renews m_request.
        const QByteArray content = reportFileContent(m_form.reportStation(), m_request, format);
        if (content.isEmpty())
            return files::StationFileSave { files::StationFileStatus::SaveFailed,
                QStringLiteral("The report could not be laid out.") };
        return saveReportFile(*path, content);
    }();
    // Both texts go into one arg() call, which fills the places in a single pass, so a file name
    // that contains "%2" is shown as it is.
    if (saved.status != files::StationFileStatus::Ok)
        warn(QStringLiteral("The report was not saved to \"%1\":\n%2\n\nAny earlier file of that "
                            "name is unchanged.")
                 .arg(QFileInfo(*path).fileName(), saved.reason));
}

} // namespace ui
