#pragma once

// What assistive technology reads of the report window's report. Qt's own interface for a text
// browser gives the document's raw text: the marks that begin and end each table cell and frame
// (U+FDD0, U+FDD1), line and paragraph separators and no-break spaces, which a screen reader
// spells out or runs together. This one gives the same text with each of them as the line break
// or blank it stands for, character for character, so that offsets, the caret and selections
// stay those of the document: headings, each table cell and each list item on a line of their
// own, in reading order. Its children are the document's headings and tables
// (ui/reportstructureaccessible.h), then the view's own parts.

#include <QString>

class QTextBrowser;

namespace ui
{

// Gives `view` the interface above (installed for the application once; views are marked by
// this call).
void makeReportTextReadable(QTextBrowser *view);

// The document's text as read: every mark replaced, the length unchanged.
QString readableText(QString raw);

} // namespace ui
