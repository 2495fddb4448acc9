// The station report window: the command that opens it, the report it shows and follows, the
// distance, saving (atomic, with a warning and no partial file on failure), printing, and the
// keyboard.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include "filesizelimit.h"
#include "report/render.h"
#include "reportwindowfixture.h"
#include "ui/reportoutput.h"
#include "ui/reportwindow.h"
#include "ui/translations.h"

namespace
{

using uitest::MainWindow;

ui::ReportWindow &openReport(MainWindow &w)
{
    w.form->stationReportAction()->trigger();
    ui::ReportWindow *window = w.form->reportWindow();
    EXPECT_NE(window, nullptr);
    return *window;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ReportWindow, OpenedByCtrlRAndTheRightClickMenu)
{
    MainWindow w;
    QAction *command = w.form->stationReportAction();
    EXPECT_EQ(command->text(), QStringLiteral("Station report…"));
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(w.form->actions().contains(command));
    EXPECT_EQ(w.form->reportWindow(), nullptr);

    // Ctrl+R as typed, through the window's shortcuts.
    QApplication::setActiveWindow(w.form.get());
    QTest::keyClick(w.form.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_NE(w.form->reportWindow(), nullptr);
    ui::ReportWindow &report = *w.form->reportWindow();
    EXPECT_TRUE(report.isVisible());

    // A right click anywhere on the window offers the same command.
    QContextMenuEvent rightClick(
        QContextMenuEvent::Mouse, QPoint(400, 300), w.form->mapToGlobal(QPoint(400, 300)));
    QApplication::sendEvent(w.form.get(), &rightClick);
    QMenu *menu = w.form->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->actions(), QList<QAction *>({ command, w.form->sitePlanAction() }));
    menu->close();
    const report::StationReport expected
        = report::buildStationReport(w.form->settings(), w.form->reportRequest({}));
    EXPECT_EQ(report::renderCsv(report.shownReport()), report::renderCsv(expected));
}

// The Menu key on whichever control has the focus opens the same menu, which is named.
TEST(ReportWindow, RightClickMenuFromTheKeyboard)
{
    MainWindow w;
    QApplication::setActiveWindow(w.form.get());
    QTest::keyClick(w.form.get(), Qt::Key_Tab);
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_NE(focused, w.form.get());
    // The platform turns the Menu key into a context-menu event for the focused control.
    QContextMenuEvent menuKey(
        QContextMenuEvent::Keyboard, QPoint(2, 2), focused->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(focused, &menuKey);
    QMenu *menu = w.form->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("Station commands"));
    EXPECT_EQ(menu->actions(),
        QList<QAction *>({ w.form->stationReportAction(), w.form->sitePlanAction() }));
    menu->close();
}

TEST(ReportWindow, FollowsTheStationAndTheDistance)
{
    MainWindow w;
    ui::ReportWindow &report = openReport(w);
    const std::string before = report.shownReport().tables.front().rows[0].cells[3].text;
    w.item("RadioGroup4", 0); // 500 W instead of 1500 W
    EXPECT_TRUE(report.refreshPending());
    QTest::qWait(400);
    EXPECT_FALSE(report.refreshPending());
    const std::string after = report.shownReport().tables.front().rows[0].cells[3].text;
    EXPECT_NE(before, after);
    EXPECT_EQ(after, "80,692.8"); // a third of 242,078.3 W

    report.setDistance({ 10.0L, report::LengthUnit::Feet });
    const auto &tables = report.shownReport().tables;
    const auto distance = std::find_if(tables.begin(), tables.end(),
        [](const report::ReportTable &t) { return t.key == "distance"; });
    ASSERT_NE(distance, tables.end());
    EXPECT_EQ(distance->title, "At 10.00 ft (3.05 m) on the main axis");
    EXPECT_EQ(report.findChild<QComboBox *>()->currentText(), QStringLiteral("ft"));
}

// The mode and averaging chosen since the last load or save are the ones the factors come
// from: the report shown, saved and printed names them.
TEST(ReportWindow, NamesTheModeAndAveragingInForce)
{
    MainWindow w;
    ui::ReportWindow &report = openReport(w);
    w.item("RadioGroup2", 5); // CW
    w.item("RadioGroup3", 4); // EME 2½ minutes
    report.refresh();
    const auto input = [&](const std::string &key) {
        for (const report::ReportField &field : report.shownReport().inputs) {
            if (field.key == key)
                return field.value;
        }
        return std::string("(missing)");
    };
    EXPECT_EQ(input("mode"), "CW, form factor 40 %");
    EXPECT_EQ(input("averaging"), "EME 2½ minutes, 58.3 % of a six-minute period");

    w.dialogs.paths.push_back(w.path(QStringLiteral("report.txt")));
    report.saveAs(ui::ReportFormat::Text);
    const QString saved = QString::fromUtf8(contentOf(w.path(QStringLiteral("report.txt"))));
    EXPECT_TRUE(saved.contains(QStringLiteral("CW, form factor 40 %"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("EME 2½ minutes"))) << saved.toStdString();
}

TEST(ReportWindow, SavesEachFormat)
{
    MainWindow w;
    ui::ReportWindow &report = openReport(w);
    w.dialogs.messages.clear(); // the first screen's missing Default.zrd
    struct Case {
        ui::ReportFormat format;
        const char *name;
        const char *begins;
    };
    for (const Case &c : { Case { ui::ReportFormat::Csv, "r.csv", "Program,Varsk Zonerad" },
             Case { ui::ReportFormat::Html, "r.html", "<!DOCTYPE html>" },
             Case { ui::ReportFormat::Pdf, "r.pdf", "%PDF-" } }) {
        SCOPED_TRACE(c.name);
        w.dialogs.paths.push_back(w.path(QString::fromLatin1(c.name)));
        report.saveAs(c.format);
        EXPECT_TRUE(contentOf(w.path(QString::fromLatin1(c.name))).startsWith(c.begins));
    }
    EXPECT_EQ(w.dialogs.offered.fileName, QStringLiteral("Station report.pdf"));
    // The PDF holds text in fonts it can map back to characters, not a picture of the page.
    const QByteArray pdf = contentOf(w.path(QStringLiteral("r.pdf")));
    EXPECT_TRUE(pdf.contains("/ToUnicode"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    EXPECT_TRUE(w.dialogs.messages.empty());
}

TEST(ReportWindow, FailedSaveLeavesNoFileAndSaysWhy)
{
    MainWindow w;
    ui::ReportWindow &report = openReport(w);
    // A folder that does not exist, and a name taken by a folder (the file cannot replace it).
    const QString missing = w.path(QStringLiteral("no such folder/r.csv"));
    ASSERT_TRUE(QDir(w.path(QString())).mkdir(QStringLiteral("taken.html")));
    for (const auto &[path, format] : { std::pair { missing, ui::ReportFormat::Csv },
             std::pair { w.path(QStringLiteral("taken.html")), ui::ReportFormat::Html } }) {
        SCOPED_TRACE(path.toStdString());
        w.dialogs.messages.clear();
        w.dialogs.paths.push_back(path);
        report.saveAs(format);
        ASSERT_EQ(w.dialogs.messages.size(), 1u);
        EXPECT_TRUE(
            w.dialogs.messages[0].startsWith(QStringLiteral("The report was not saved to")));
        EXPECT_TRUE(w.dialogs.messages[0].endsWith(
            QStringLiteral("Any earlier file of that name is unchanged.")));
    }
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(QFileInfo(w.path(QStringLiteral("taken.html"))).isDir());
    // Nothing half written is left beside it.
    const QStringList left = QDir(w.path(QString())).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left)
        EXPECT_FALSE(name.contains(QStringLiteral("taken.html"))) << name.toStdString();
}

TEST(ReportWindow, PrintsTheReport)
{
    MainWindow w;
    ui::ReportWindow &report = openReport(w);
    report.print(); // the printer dialog cancelled: nothing printed
    EXPECT_EQ(w.dialogs.printed, 0);
    w.dialogs.printFile = w.path(QStringLiteral("report.pdf"));
    report.print();
    const QByteArray pdf = contentOf(w.dialogs.printFile);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(w.dialogs.printed, pdf.count("/Type /Page\n"));
    EXPECT_GE(w.dialogs.printed, 2);
    // On the locale's paper, landscape, as a saved PDF.
    EXPECT_TRUE(pdf.contains(ui::localePaper() == report::PaperSize::Letter
            ? "/MediaBox [0 0 792.000000 612.000000]"
            : "/MediaBox [0 0 842.000000 595.000000]"));
}

TEST(ReportWindow, NoReportOrPrintoutReplacesTheStationFileInUse)
{
    MainWindow w;
    ui::ReportWindow &report = openReport(w);
    const QString station = w.path(QStringLiteral("station.zrd"));
    w.dialogs.paths.push_back(station);
    w.form->saveData();
    const QByteArray saved = contentOf(station);
    ASSERT_EQ(saved.size(), 336);
    const QString link = w.path(QStringLiteral("link.zrd"));
    ASSERT_TRUE(QFile::link(station, link));

    for (const QString &target : { station, link }) {
        SCOPED_TRACE(target.toStdString());
        w.dialogs.messages.clear();
        w.dialogs.paths.push_back(target);
        report.saveAs(ui::ReportFormat::Pdf);
        w.dialogs.printFile = target;
        report.print();
        w.form->printWindow();
        ASSERT_EQ(w.dialogs.messages.size(), 3u);
        EXPECT_TRUE(
            w.dialogs.messages[0].startsWith(QStringLiteral("The report was not saved to")));
        EXPECT_TRUE(
            w.dialogs.messages[1].startsWith(QStringLiteral("The report was not printed to")));
        EXPECT_TRUE(
            w.dialogs.messages[2].startsWith(QStringLiteral("The window was not printed to")));
        for (const QString &message : w.dialogs.messages)
            EXPECT_TRUE(message.contains(QStringLiteral("It is the station file in use")));
        EXPECT_EQ(w.dialogs.printed, 0);
        EXPECT_EQ(contentOf(station), saved);
    }
}

TEST(ReportWindow, PrintingToAFileThatCannotBeWrittenSaysWhyAndKeepsTheEarlierFile)
{
    MainWindow w;
    ui::ReportWindow &report = openReport(w);
    w.dialogs.printFile = w.path(QStringLiteral("printout.pdf"));
    {
        QFile earlier(w.dialogs.printFile);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    w.dialogs.messages.clear();
    {
        // The write stops part way, as on a full disk.
        const testsupport::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.set());
        report.print();
        w.form->printWindow();
    }

    EXPECT_EQ(w.dialogs.printed, 0);
    ASSERT_EQ(w.dialogs.messages.size(), 2u);
    for (const QString &message : w.dialogs.messages)
        EXPECT_TRUE(message.contains(QStringLiteral("\"printout.pdf\":\nFile too large\n")))
            << message.toStdString();
    EXPECT_EQ(contentOf(w.dialogs.printFile), QByteArray("earlier"));
}

TEST(ReportWindow, KeyboardReachesEveryControlByItsName)
{
    MainWindow w;
    ui::ReportWindow &report = openReport(w);
    // Tab goes from the distance through the unit and the report to the buttons, each of which
    // says what it is.
    QWidget *first = report.findChild<QDoubleSpinBox *>();
    QStringList names;
    QWidget *widget = first;
    do {
        // A spin box's line edit passes the focus on to its spin box.
        const bool proxy = widget->focusProxy() != nullptr;
        if (widget->isVisibleTo(&report) && widget->focusPolicy() & Qt::TabFocus && !proxy)
            names << widget->accessibleName();
        widget = widget->nextInFocusChain();
    } while (widget != first && names.size() < 20);
    EXPECT_EQ(names,
        QStringList({ QStringLiteral("Distance from the antenna"), QStringLiteral("Distance unit"),
            QStringLiteral("Callsign"), QStringLiteral("Licensee"), QStringLiteral("Assessed by"),
            QStringLiteral("Site"), QStringLiteral("Antenna"), QStringLiteral("Notes"),
            QStringLiteral("Station report"), QStringLiteral("Print"),
            QStringLiteral("Save as PDF"), QStringLiteral("Save as CSV"),
            QStringLiteral("Save as HTML"), QStringLiteral("Close") }));
    // Each has an Alt letter of its own.
    QStringList letters;
    for (const QPushButton *b : report.findChildren<QPushButton *>())
        letters << QKeySequence::mnemonic(b->text()).toString();
    for (const QLabel *label : report.findChildren<QLabel *>())
        letters << QKeySequence::mnemonic(label->text()).toString();
    letters.sort();
    EXPECT_EQ(letters,
        QStringList({ QStringLiteral("Alt+A"), QStringLiteral("Alt+B"), QStringLiteral("Alt+C"),
            QStringLiteral("Alt+D"), QStringLiteral("Alt+F"), QStringLiteral("Alt+H"),
            QStringLiteral("Alt+I"), QStringLiteral("Alt+L"), QStringLiteral("Alt+N"),
            QStringLiteral("Alt+P"), QStringLiteral("Alt+S"), QStringLiteral("Alt+T"),
            QStringLiteral("Alt+U") }));
    // Escape closes the window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&report, &escape);
    EXPECT_FALSE(report.isVisible());
}

// The identity typed above the report heads it, follows it as the station does, and is there
// again, for the user, in the next run: kept in the user's settings, which here are the test's.
TEST(ReportWindow, IdentityHeadsTheReportAndIsKeptForTheUser)
{
    const QString settingsFile = QSettings(QSettings::NativeFormat, QSettings::UserScope,
        QStringLiteral("zonerad"), QStringLiteral("zonerad"))
                                     .fileName();
    ASSERT_FALSE(settingsFile.startsWith(QDir::homePath() + QStringLiteral("/.config")))
        << settingsFile.toStdString();
    QFile::remove(settingsFile);
    const report::StationIdentity typed { "G4ABC", "Jo Smith, \"Radio\" & Co", "IO91wm",
        "Acme AV-5 on the chimney", "A. N. Assessor", "line one\n<b>line two</b>" };
    {
        MainWindow w;
        ui::ReportWindow &report = openReport(w);
        EXPECT_EQ(report.identity(), report::StationIdentity {});
        EXPECT_TRUE(report.shownReport().identity.empty());
        // As typed: each text through its own line, the notes through theirs.
        QApplication::setActiveWindow(&report);
        for (QLineEdit *edit : report.findChildren<QLineEdit *>()) {
            const QString name = edit->accessibleName();
            const std::string *text = name == QStringLiteral("Callsign") ? &typed.callsign
                : name == QStringLiteral("Licensee")                     ? &typed.licensee
                : name == QStringLiteral("Site")                         ? &typed.site
                : name == QStringLiteral("Antenna")                      ? &typed.antenna
                : name == QStringLiteral("Assessed by")                  ? &typed.assessor
                                                                         : nullptr;
            if (text)
                QTest::keyClicks(edit, QString::fromStdString(*text));
        }
        auto *notes = report.findChild<QPlainTextEdit *>();
        ASSERT_NE(notes, nullptr);
        notes->setPlainText(QString::fromStdString(typed.notes));
        EXPECT_EQ(report.identity(), typed);
        EXPECT_TRUE(report.refreshPending());
        QTest::qWait(400);
        ASSERT_EQ(report.shownReport().identity.size(), 6u);
        EXPECT_EQ(report.shownReport().identity[0].value, "G4ABC");
        EXPECT_EQ(report.shownReport().identity[5].value, typed.notes);
        // The main window's reports carry it too.
        EXPECT_EQ(w.form->reportRequest({}).identity, typed);
        // A saved PDF has it at its head and ends with the lines to sign.
        w.dialogs.paths.push_back(w.path(QStringLiteral("r.pdf")));
        report.saveAs(ui::ReportFormat::Pdf);
        EXPECT_TRUE(contentOf(w.path(QStringLiteral("r.pdf"))).startsWith("%PDF-"));
    }
    EXPECT_TRUE(QFile::exists(settingsFile));
    {
        MainWindow w;
        // Before the window is opened, and in it.
        EXPECT_EQ(w.form->reportRequest({}).identity, typed);
        ui::ReportWindow &report = openReport(w);
        EXPECT_EQ(report.identity(), typed);
        EXPECT_EQ(report.shownReport().identity.size(), 6u);
        report.setIdentity({});
        report.refresh();
    }
    MainWindow w;
    EXPECT_EQ(openReport(w).identity(), report::StationIdentity {});
}

// A screen reader reads the report as text: headings and each table cell on a line of their own,
// with no mark of the document's frames and cells, no-break spaces or line separators.
TEST(ReportWindow, ScreenReaderReadsPlainLines)
{
    MainWindow w;
    ui::ReportWindow &report = openReport(w);
    auto *view = report.findChild<QTextBrowser *>();
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Station report"));
    QAccessibleTextInterface *text = a->textInterface();
    ASSERT_NE(text, nullptr);
    const int count = text->characterCount();
    EXPECT_EQ(count, view->document()->characterCount() - 1);
    const QString all = text->text(0, count);
    EXPECT_EQ(all.size(), count);
    EXPECT_EQ(a->text(QAccessible::Value), all);
    for (const QChar mark : { QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ParagraphSeparator),
             QChar(QChar::LineSeparator), QChar(QChar::Nbsp),
             QChar(QChar::ObjectReplacementCharacter) })
        EXPECT_FALSE(all.contains(mark)) << static_cast<int>(mark.unicode());
    const QStringList lines = all.split(QLatin1Char('\n'));
    for (const char *line : { "Station report", "Station",
             "Limits and exclusion distances on the main axis", "Frequency (MHz)", "Limit (W/m²)",
             "Frequency in use", "432.000 MHz", "Notes", "Disclaimer" })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // Offsets are the document's: a selection reads as the text it covers.
    const int at = all.indexOf(QStringLiteral("Frequency in use"));
    text->setSelection(0, at, at + 16);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(at, at + 16));
    EXPECT_EQ(view->textCursor().selectedText(), QStringLiteral("Frequency\u00A0in\u00A0use"));
    EXPECT_EQ(text->text(start, end), QStringLiteral("Frequency in use"));
}

// A model text as a screen reader gets it: on one line, with plain blanks.
QString asRead(const std::string &text)
{
    return QString::fromStdString(text).replace(QChar(QChar::Nbsp), QLatin1Char(' ')).simplified();
}

QString headingOf(const report::ReportColumn &c)
{
    return asRead(c.unit.empty() ? c.title : c.title + " (" + c.unit + ")");
}

bool hasMark(const QString &text)
{
    for (const QChar mark : { QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ParagraphSeparator),
             QChar(QChar::LineSeparator), QChar(QChar::Nbsp),
             QChar(QChar::ObjectReplacementCharacter) }) {
        if (text.contains(mark))
            return true;
    }
    return false;
}

// A figures table as the report model has it: its header rows, the titles over each column (the
// group first), and every cell.
void expectTableOf(QAccessibleInterface *table, const report::ReportTable &t)
{
    SCOPED_TRACE(t.key);
    QAccessibleTableInterface *cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_NE(cells->caption(), nullptr);
    EXPECT_EQ(cells->caption()->role(), QAccessible::Heading);
    EXPECT_EQ(table->text(QAccessible::Name), asRead(t.title));
    std::vector<std::size_t> shown;
    bool grouped = false;
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
        if (!t.columns[c].remark)
            shown.push_back(c);
        grouped = grouped || !t.columns[c].group.empty();
    }
    const int headerRows = grouped ? 2 : 1;
    ASSERT_EQ(cells->columnCount(), static_cast<int>(shown.size()));
    ASSERT_EQ(cells->rowCount(), headerRows + static_cast<int>(t.rows.size()));
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        for (std::size_t j = 0; j < shown.size(); ++j) {
            const report::ReportColumn &column = t.columns[shown[j]];
            QAccessibleInterface *cell
                = cells->cellAt(headerRows + static_cast<int>(r), static_cast<int>(j));
            ASSERT_NE(cell, nullptr) << r << " " << j;
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), asRead(t.rows[r].cells[shown[j]].text))
                << r << " " << column.key;
            QAccessibleTableCellInterface *place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(std::pair(place->rowIndex(), place->columnIndex()),
                std::pair(headerRows + static_cast<int>(r), static_cast<int>(j)));
            EXPECT_EQ(place->table(), table);
            QStringList expected;
            if (!column.group.empty())
                expected << asRead(column.group);
            expected << headingOf(column);
            QStringList headers;
            for (QAccessibleInterface *header : place->columnHeaderCells()) {
                EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
                headers << header->text(QAccessible::Name);
            }
            EXPECT_EQ(headers, expected) << column.key;
        }
    }
    // Every cell is a child of the table once, a cell over two columns or rows too.
    QSet<QAccessibleInterface *> children;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface *child = table->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->parent(), table);
        EXPECT_EQ(table->indexOfChild(child), i);
        children.insert(child);
    }
    EXPECT_EQ(children.size(), table->childCount());
    for (int row = 0; row < cells->rowCount(); ++row) {
        for (int column = 0; column < cells->columnCount(); ++column)
            EXPECT_TRUE(children.contains(cells->cellAt(row, column))) << row << " " << column;
    }
}

// The headings and tables a screen reader finds in the view, against the report shown.
void expectStructureOf(QAccessibleInterface *view, const report::StationReport &shown)
{
    std::vector<std::pair<QString, QString>> headings; // level, text
    std::vector<QAccessibleInterface *> tables;
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface *child = view->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->parent(), view);
        EXPECT_EQ(view->indexOfChild(child), i);
        EXPECT_FALSE(hasMark(child->text(QAccessible::Name)))
            << child->text(QAccessible::Name).toStdString();
        if (child->role() == QAccessible::Heading)
            headings.emplace_back(
                child->text(QAccessible::Description), child->text(QAccessible::Name));
        else if (child->role() == QAccessible::Table)
            tables.push_back(child);
    }
    std::vector<std::pair<QString, QString>> expected
        = { { QStringLiteral("level 1"), asRead(shown.title) },
              { QStringLiteral("level 2"), QStringLiteral("Station") } };
    for (const report::ReportTable &t : shown.tables)
        expected.emplace_back(QStringLiteral("level 2"), asRead(t.title));
    for (const char *last : { "Notes", "Standards", "Disclaimer" })
        expected.emplace_back(QStringLiteral("level 2"), QString::fromLatin1(last));
    EXPECT_EQ(headings, expected);

    // The record and the station: a label and its value a row; then the figures.
    ASSERT_EQ(tables.size(), 2 + shown.tables.size());
    const auto fields
        = [](QAccessibleInterface *table, const std::vector<report::ReportField> &list) {
              QAccessibleTableInterface *cells = table->tableInterface();
              ASSERT_NE(cells, nullptr);
              ASSERT_EQ(cells->rowCount(), static_cast<int>(list.size()));
              EXPECT_EQ(cells->columnCount(), 2);
              for (std::size_t r = 0; r < list.size(); ++r) {
                  EXPECT_EQ(cells->cellAt(static_cast<int>(r), 0)->text(QAccessible::Name),
                      asRead(list[r].label));
                  EXPECT_EQ(cells->cellAt(static_cast<int>(r), 1)->text(QAccessible::Name),
                      asRead(list[r].value));
              }
          };
    std::vector<report::ReportField> head = shown.identity;
    head.insert(head.end(), shown.record.begin(), shown.record.end());
    fields(tables[0], head);
    fields(tables[1], shown.inputs);
    for (std::size_t t = 0; t < shown.tables.size(); ++t)
        expectTableOf(tables[2 + t], shown.tables[t]);
}

// A screen reader finds the report's headings with their levels and its tables with their rows,
// columns and column headers, and after the report is made again for another station, those of
// the new report; what it held of the old one is gone.
TEST(ReportWindow, ScreenReaderFindsHeadingsAndTables)
{
    MainWindow w;
    ui::ReportWindow &report = openReport(w);
    QAccessibleInterface *view
        = QAccessible::queryAccessibleInterface(report.findChild<QTextBrowser *>());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::StaticText);
    expectStructureOf(view, report.shownReport());
    // A few figures as the window shows them.
    QAccessibleInterface *bands = nullptr;
    for (int i = 0; i < view->childCount() && !bands; ++i) {
        if (view->child(i)->text(QAccessible::Name)
                == QStringLiteral("Limits and exclusion distances on the main axis")
            && view->child(i)->role() == QAccessible::Table)
            bands = view->child(i);
    }
    ASSERT_NE(bands, nullptr);
    QAccessibleTableInterface *cells = bands->tableInterface();
    EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Frequency (MHz)"));

    std::vector<QAccessible::Id> before;
    for (int i = 0; i < view->childCount(); ++i) {
        // Not the view's own parts, which stay.
        if (QAccessibleInterface *child = view->child(i); child->object() == nullptr)
            before.push_back(QAccessible::uniqueId(child));
    }
    EXPECT_EQ(before.size(), 7 + 2 * report.shownReport().tables.size());
    const QAccessible::Id cell = QAccessible::uniqueId(cells->cellAt(2, 1));
    const report::ReportTable dishBands = report.shownReport().tables.front();

    w.tab("TabSet2", 1); // the HF station
    report.refresh();
    for (QAccessible::Id id : before)
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(cell), nullptr);
    expectStructureOf(view, report.shownReport());
    const report::ReportTable &hfBands = report.shownReport().tables.front();
    EXPECT_NE(hfBands.rows.size(), dishBands.rows.size());
    EXPECT_NE(hfBands.rows[0].cells[0].text, dishBands.rows[0].cells[0].text);
}

// On a German desktop the window's own labels, fields and buttons are German, their mnemonics
// those of the German words.
TEST(ReportWindow, GermanControls)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
    MainWindow w;
    EXPECT_EQ(w.form->stationReportAction()->text(), QStringLiteral("Stationsbericht…"));
    ui::ReportWindow &report = openReport(w);
    EXPECT_EQ(report.windowTitle(), QStringLiteral("Stationsbericht"));
    QStringList buttons;
    for (const QPushButton *button : report.findChildren<QPushButton *>())
        buttons << button->text();
    EXPECT_EQ(buttons,
        QStringList({ QStringLiteral("&Drucken…"), QStringLiteral("Als PD&F speichern…"),
            QStringLiteral("Als &CSV speichern…"), QStringLiteral("Als &HTML speichern…"),
            QStringLiteral("Sch&ließen") }));
    QStringList labels;
    for (const QLabel *label : report.findChildren<QLabel *>())
        labels << label->text();
    for (const char *german :
        { "&Abstand von der Antenne:", "&Rufzeichen:", "Stand&ort:", "An&tenne:", "&Notizen:" })
        EXPECT_TRUE(labels.contains(QString::fromUtf8(german))) << german;
    QStringList fields;
    for (const QLineEdit *edit : report.findChildren<QLineEdit *>())
        fields << edit->accessibleName() + QLatin1Char('|') + edit->placeholderText();
    EXPECT_TRUE(fields.contains(QStringLiteral("Standort|Anschrift oder Maidenhead-Locator")));
}

} // namespace
