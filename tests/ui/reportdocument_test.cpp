// The report window's document brought to the next report in place: where it applies, the
// document is exactly what importing the next report's HTML gives; where it does not, the
// document is left as it was for the window to import the HTML.

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>

#include "engine/engine.h"
#include "report/render.h"
#include "reportwindowfixture.h"
#include "ui/reportdocument.h"
#include "ui/reporttextaccessible.h"
#include "ui/reportwindow.h"

namespace
{

using uitest::MainWindow;

// The document importing the report's HTML makes, as Qt writes it back out: every text with
// its character, block, list and table formats.
QString imported(const report::StationReport &r, const QFont &font)
{
    QTextDocument document;
    // Set before the import because toHtml writes the document's default font out as well. Two
    // documents with equal content but different default fonts would compare as different.
    document.setDefaultFont(font);
    document.setHtml(QString::fromStdString(report::renderHtml(r, report::HtmlStyle::RichText)));
    return document.toHtml();
}

// Returns a reference into the report passed in, so a caller changes that report and not a copy.
// An unknown key records a non-fatal failure and falls back to the first table, which lets the
// test run on. The report must therefore have at least one table.
report::ReportTable &tableOf(report::StationReport &r, const std::string &key)
{
    for (report::ReportTable &t : r.tables) {
        if (t.key == key)
            return t;
    }
    ADD_FAILURE() << "no table " << key;
    return r.tables.front();
}

// Gives the position of a column, which is also the position of its cell in each row, as cells are
// kept in column order. An unknown key records a failure and yields 0.
std::size_t columnIndex(const report::ReportTable &t, const std::string &key)
{
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
        if (t.columns[c].key == key)
            return c;
    }
    ADD_FAILURE() << "no column " << key;
    return 0;
}

report::ReportColumn &column(
    report::StationReport &r, const std::string &table, const std::string &key)
{
    report::ReportTable &t = tableOf(r, table);
    return t.columns[columnIndex(t, key)];
}

// Finds the cell by column key: the table by its key, the column's index in it, then the same
// index in the row's cells. It hands out only the cell's text, so a change made through it leaves
// the rest of the cell as it was. A row past the end throws from at().
std::string &cell(
    report::StationReport &r, const std::string &table, std::size_t row, const std::string &key)
{
    report::ReportTable &t = tableOf(r, table);
    return t.rows.at(row).cells.at(columnIndex(t, key)).text;
}

// The remark cells of the first table with remarks: those given, or every one.
std::vector<std::string *> remarkCells(report::StationReport &r, bool empty = false)
{
    std::vector<std::string *> cells;
    for (report::ReportTable &t : r.tables) {
        for (report::ReportRow &row : t.rows) {
            // The search starts at the third column. With empty set, a remark cell without text
            // counts too, so a table with a remark column and at least one row is enough to end
            // the search.
            for (std::size_t c = 2; c < t.columns.size(); ++c) {
                if (t.columns[c].remark && (empty || !row.cells[c].text.empty()))
                    cells.push_back(&row.cells[c].text);
            }
        }
        // Checked after a whole table, so the pointers come from one table only. They point into
        // the report's own cells and hold only while its tables and rows are not added to, removed
        // or moved.
        if (!cells.empty())
            return cells;
    }
    ADD_FAILURE() << "no remarks";
    return cells;
}

// For each case a document is imported from the base report and then updated to a changed copy.
// Both the returned flag and the written-out HTML are checked, so an update that reports false
// after changing part of the document fails too.
TEST(ReportDocument, ReplacesTextsAsTheImportWouldOrLeavesTheDocument)
{
    MainWindow w;
    const report::StationReport base
        = report::buildStationReport(w.form->reportStation(), w.form->reportRequest({}));
    // Fatal, as the next line and the cases below read the first table.
    ASSERT_FALSE(base.tables.empty());
    const std::string band = base.tables.front().key;
    using Change = std::function<void(report::StationReport &)>;
    struct Case {
        const char *name;
        Change change;
        // What the update should return. It also selects the HTML expected afterwards: that of the
        // changed report if true, that of the base if false.
        bool inPlace;
    };
    const Case cases[] = {
        { "nothing changes", [](report::StationReport &) {}, true },
        { "figures change",
            [&](report::StationReport &r) {
                cell(r, band, 0, "averageEirp") = "1.5";
                cell(r, band, 1, "averageEirp") = "80,692.8";
            },
            true },
        { "a one-line cell with a blank (a no-break space)",
            [&](report::StationReport &r) { cell(r, band, 0, "averageEirp") = "12 345.6"; }, true },
        { "wrapping cells",
            [&](report::StationReport &r) {
                // Both texts go into the same column, one in each of the first two rows, so two
                // rows may change their height in one update.
                cell(r, band, 0, "band") = "a text that is long enough to wrap";
                cell(r, band, 1, "band") = "another text that is long enough";
            },
            true },
        { "a wrapping cell now on one line, a one-line cell now wrapping",
            [&](report::StationReport &r) {
                // The two directions in one update: a short text in the column that wraps, and a
                // long one in a column whose figures take one line.
                cell(r, band, 0, "band") = "in use";
                cell(r, band, 1, "gain") = "far more than one line holds";
            },
            true },
        { "a table's title", [&](report::StationReport &r) { r.tables.front().title += " (2)"; },
            true },
        { "a field's value",
            [](report::StationReport &r) { r.record.back().value = "elsewhere.zrd"; }, true },
        { "a station input's value",
            [](report::StationReport &r) { r.inputs.front().value = "1 W"; }, true },
        { "a figure emptied", [&](report::StationReport &r) { cell(r, band, 0, "gain").clear(); },
            false },
        { "blanks the import would run together",
            [&](report::StationReport &r) { cell(r, band, 0, "gain") = "1  dB"; }, false },
        { "a line break in a field",
            [](report::StationReport &r) { r.inputs.front().value = "one\ntwo"; }, true },
        { "a blank beside a line break",
            [](report::StationReport &r) { r.inputs.front().value = "one \ntwo"; }, false },
        { "a column's unit",
            [&](report::StationReport &r) { column(r, band, "averageEirp").unit = "mW"; }, true },
        { "a column's unit dropped",
            [&](report::StationReport &r) { column(r, band, "averageEirp").unit.clear(); }, false },
        { "a remark changes",
            [&](report::StationReport &r) { remarkCells(r).front()->append(" Again."); }, true },
        { "a remark more",
            [&](report::StationReport &r) {
                // Asks for the empty remark cells as well, since the new remark has to go into one
                // of them.
                for (std::string *remark : remarkCells(r, true)) {
                    if (remark->empty()) {
                        *remark = "A remark.";
                        // Stops after the first empty cell, so exactly one remark is added.
                        break;
                    }
                }
            },
            true },
        { "the remarks gone",
            [&](report::StationReport &r) {
                // Without the flag only cells with text come back, and clearing those leaves the
                // first table that had remarks with none.
                for (std::string *remark : remarkCells(r))
                    remark->clear();
            },
            true },
        { "a row more",
            [](report::StationReport &r) {
                r.tables.front().rows.push_back(r.tables.front().rows.back());
            },
            false },
        { "a note", [](report::StationReport &r) { r.notes.push_back("One more."); }, false },
        { "a field more",
            [](report::StationReport &r) {
                r.identity.push_back({ "callsign", "Callsign", "G4ABC" });
            },
            false },
    };
    QFont font;
    font.setPointSize(7);
    // Computed once, as the base report does not change. A refused update must leave exactly this
    // HTML.
    const QString before = imported(base, font);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that the changes do not add up from one case to the next.
        report::StationReport next = base;
        c.change(next);
        QTextDocument document;
        document.setDefaultFont(font);
        document.setHtml(
            QString::fromStdString(report::renderHtml(base, report::HtmlStyle::RichText)));
        // The document has to hold the base report at this point, as the update is given that
        // report as the one to start from.
        EXPECT_EQ(ui::updateReportDocument(document, base, next), c.inPlace);
        EXPECT_EQ(document.toHtml(), c.inPlace ? imported(next, font) : before);
    }
}

// The window follows the station by replacing the texts where it can and importing the report
// anew where it cannot; either way it shows what the report's HTML gives.
TEST(ReportDocument, TheWindowShowsTheReportItFollows)
{
    MainWindow w;
    w.form->stationReportAction()->trigger();
    ui::ReportWindow &report = *w.form->reportWindow();
    auto *view = report.findChild<QTextBrowser *>();
    // Qt's tables are frames too, so this is the third frame directly under the root. The QPointer
    // turns null once its frame is deleted, so a new frame that happens to get the same address is
    // not taken for the old one.
    const auto tableShown
        = [&] { return QPointer<QTextFrame>(view->document()->rootFrame()->childFrames().at(2)); };
    struct Step {
        const char *name;
        std::function<void()> change;
        // Whether the frame seen before the step is still the one in the document after it.
        bool inPlace;
    };
    // The steps run in order on one window, each from the station the one before left. The return
    // to the VHF-SHF station, for example, is a change only because an earlier step chose HF.
    const Step steps[] = {
        { "another distance",
            [&] {
                report.setDistance({ 12.5L, report::LengthUnit::Feet });
            },
            true },
        { "the HF station", [&] { w.tab("TabSet2", 1); }, false },
        { "a power without remarks", [&] { w.item("RadioGroup4", 0); }, true },
        { "a power with them again", [&] { w.item("RadioGroup4", 2); }, true },
        { "a distance in metres",
            [&] {
                report.setDistance({ 4.0L, report::LengthUnit::Metres });
            },
            true },
        { "the station refreshed unchanged", [] {}, true },
        { "the VHF-SHF station again: a table comes back", [&] { w.tab("TabSet2", 0); }, false },
        { "another power, then the HF station again",
            [&] {
                w.item("RadioGroup4", 1);
                w.tab("TabSet2", 1);
            },
            false },
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        // Taken anew for each step, as the import at the end of the previous one has replaced the
        // frames.
        const QPointer<QTextFrame> table = tableShown();
        s.change();
        // Brings the report up to date now instead of waiting for the delayed refresh that a
        // change to the station starts.
        report.refresh();
        // Below the view once the window is idle.
        while (ui::reportViewWaits(*view))
            QCoreApplication::processEvents();
        EXPECT_EQ(!table.isNull() && table == tableShown(), s.inPlace);
        EXPECT_EQ(view->document()->toHtml(),
            imported(report.shownReport(), view->document()->defaultFont()));
        // Drawn as the report imported anew would be.
        const QImage shown = view->viewport()->grab().toImage();
        // The picture above has to be taken first, because this replaces the document it shows.
        // The next step then starts from a freshly imported report.
        view->setHtml(QString::fromStdString(
            report::renderHtml(report.shownReport(), report::HtmlStyle::RichText)));
        EXPECT_EQ(shown, view->viewport()->grab().toImage());
    }

    // What waits below the view is there for a screen reader's first question. (Qt lays the
    // report just imported out in steps; its size is that of the whole.)
    view->document()->documentLayout()->documentSize();
    w.item("RadioGroup4", 0);
    report.refresh();
    const QString expected = imported(report.shownReport(), view->document()->defaultFont());
    // No events are processed after the refresh, so part of the document is still to be made.
    // Without this check the comparison after the question could pass with nothing having waited.
    EXPECT_NE(view->document()->toHtml(), expected);
    // Asking for the value is what completes the document, with no turn of the event loop in
    // between.
    const QString read = QAccessible::queryAccessibleInterface(view)->text(QAccessible::Value);
    EXPECT_EQ(view->document()->toHtml(), expected);
    EXPECT_EQ(read, ui::readableText(view->document()->toRawText()));
}

// The report's window and its document are made while the main window waits for input after
// start-up, without the main window's calculation run again; the first opening shows that
// window with the station as it is by then, exactly as the report's HTML imported anew shows.
TEST(ReportDocument, MadeAheadOnceTheWindowIsIdle)
{
    MainWindow w;
    const auto calculations = w.form->engine().recalculationCount();
    // A nested event loop gives the main window its idle time, and the timer ends it after 300 ms.
    QEventLoop idle;
    QTimer::singleShot(300, &idle, &QEventLoop::quit);
    idle.exec();
    auto *ahead = w.form->findChild<ui::ReportWindow *>();
    ASSERT_NE(ahead, nullptr);
    EXPECT_FALSE(ahead->isVisible());
    // The window already exists as a child of the form, but reportWindow() stays null until the
    // command opens it.
    EXPECT_EQ(w.form->reportWindow(), nullptr);
    EXPECT_EQ(w.form->engine().recalculationCount(), calculations);

    // Changes the station after the window was made, so the report made ahead is out of date and
    // opening it has to bring it up to date.
    w.item("RadioGroup4", 0);
    w.form->stationReportAction()->trigger();
    ASSERT_EQ(w.form->reportWindow(), ahead);
    EXPECT_TRUE(ahead->isVisible());
    // Compares the two reports by their CSV text, the second built from the station as it is now.
    EXPECT_EQ(report::renderCsv(ahead->shownReport()),
        report::renderCsv(
            report::buildStationReport(w.form->reportStation(), w.form->reportRequest({}))));
    auto *view = ahead->findChild<QTextBrowser *>();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->document()->toHtml(),
        imported(ahead->shownReport(), view->document()->defaultFont()));
    const QImage shown = view->viewport()->grab().toImage();
    view->setHtml(QString::fromStdString(
        report::renderHtml(ahead->shownReport(), report::HtmlStyle::RichText)));
    EXPECT_EQ(shown, view->viewport()->grab().toImage());
}

// Where the report changes its make-up (a table gains or loses rows, a table or a field comes or
// goes), the parts that differ are made anew: what the view shows at once is what it shows once
// the rest is made, and that is the report's HTML imported anew, wherever the reader is in it.
TEST(ReportDocument, PartsMadeAnewAsTheImportWouldMakeThem)
{
    MainWindow w;
    w.form->stationReportAction()->trigger();
    auto *view = w.form->reportWindow()->findChild<QTextBrowser *>();
    const report::StationReport base = w.form->reportWindow()->shownReport();
    // The cases index the second table and insert before position 2, so fewer tables would put
    // them out of range.
    ASSERT_GE(base.tables.size(), 3U);
    using Change = std::function<void(report::StationReport &)>;
    struct Case {
        const char *name;
        Change change;
    };
    const Case cases[] = {
        { "a table gains rows",
            [](report::StationReport &r) {
                auto &rows = r.tables.front().rows;
                rows.insert(rows.begin() + 1, rows.begin(), rows.begin() + 2);
            } },
        { "a table loses rows", [](report::StationReport &r) { r.tables[1].rows.resize(2); } },
        { "a table gone", [](report::StationReport &r) { r.tables.erase(r.tables.begin() + 1); } },
        { "a table more",
            [](report::StationReport &r) {
                r.tables.insert(r.tables.begin() + 2, r.tables.front());
                // Position 2 now holds the copy just inserted. It shares its key with the first
                // table, and only the title tells them apart.
                r.tables[2].title = "Once more";
            } },
        { "a field more",
            [](report::StationReport &r) {
                r.identity.insert(r.identity.begin(), { "callsign", "Callsign", "G4ABC" });
            } },
        { "a note more and a standard less",
            [](report::StationReport &r) {
                r.notes.push_back("One more.");
                r.standards.pop_back();
            } },
    };
    const auto drawn = [&] { return view->viewport()->grab().toImage(); };
    const auto show = [&](const report::StationReport &r, int scrolled) {
        view->setHtml(QString::fromStdString(report::renderHtml(r, report::HtmlStyle::RichText)));
        // Asking for the size makes Qt lay out the whole document. The scroll bar cuts a value
        // down to its range, so with only part laid out 1200 could end up as less.
        view->document()->documentLayout()->documentSize();
        QCoreApplication::processEvents();
        view->verticalScrollBar()->setValue(scrolled);
    };
    for (const int scrolled : { 0, 1200 }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", scrolled by " << scrolled);
            report::StationReport next = base;
            c.change(next);
            // Each case starts from the base again, as the one before left its changed report in
            // the view.
            show(base, scrolled);
            ASSERT_TRUE(ui::updateReportView(*view, base, next));
            // Grabbed before any event is processed, so it shows what the update itself made,
            // without the parts left for later.
            const QImage atOnce = drawn();
            while (ui::reportViewWaits(*view))
                QCoreApplication::processEvents();
            EXPECT_EQ(view->document()->toHtml(), imported(next, view->document()->defaultFont()));
            const QImage made = drawn();
            EXPECT_EQ(atOnce, made);
            // The position is read back from the view instead of reusing the starting one, as the
            // update may have moved it. It is read before show() replaces the document.
            show(next, view->verticalScrollBar()->value());
            EXPECT_EQ(made, drawn());
        }
    }
}

} // namespace
