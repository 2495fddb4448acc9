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

class QTextDocument;

namespace ui
{

// Replaces the texts of `shown` in `document` (imported from the rich-text HTML of `shown`) with
// those of `next`. False, with the document as it was, where the two are not laid out alike.
bool updateReportDocument(
    QTextDocument &document, const report::StationReport &shown, const report::StationReport &next);

} // namespace ui
