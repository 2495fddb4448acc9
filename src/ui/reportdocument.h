#pragma once

// The report window's document brought from the report it shows to the next one in place: only
// the texts that differ are replaced, so that Qt lays out again just the tables and headings
// whose texts changed, not the whole report (a click in the main window changes a few figures;
// laying out the report's HTML anew costs several times more than the click itself).
//
// It applies where the two reports are laid out alike: the same title, tables with the same
// columns and as many rows, the same labels, remarks, notes, standards and disclaimer, and every
// changed text one that Qt's HTML import keeps as it stands (not empty, no line break, no blank
// at either end or next to another) in a cell that stays on one line or wraps as before. The
// document is then what importing the next report's rich-text HTML gives, character and format
// alike; anywhere else the caller imports the HTML.

namespace report
{
struct StationReport;
}

class QTextBrowser;
class QTextDocument;

namespace ui
{

// Replaces the texts of `shown` in `document` (imported from the rich-text HTML of `shown`) with
// those of `next`. False, with the document as it was, where the two are not laid out alike.
bool updateReportDocument(
    QTextDocument &document, const report::StationReport &shown, const report::StationReport &next);

// The same for the document `view` shows: at once down to the view's lower edge, what lies below
// it once the event loop is idle (it is not seen before; a part of the report a turn of the
// loop), or when settleReportView() is called, as whatever reads the document does first. A
// change of a figures table lays the whole table out again: the tables below the view wait, so
// that the reader's click is answered first. Where the two are not laid out alike, the parts of
// the report that differ (the record, the station, a table, the notes, the standards, the
// disclaimer) are made anew, each from the HTML of that part alone; parts come and go.
bool updateReportView(
    QTextBrowser &view, const report::StationReport &shown, const report::StationReport &next);
void settleReportView(QTextBrowser &view);
// Whether the view's document still waits for part of the report.
bool reportViewWaits(const QTextBrowser &view);

} // namespace ui
