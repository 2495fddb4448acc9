#pragma once

// The report laid out for people and for programs. Each takes the document as built and adds no
// figure of its own.

#include <optional>
#include <string>
#include <string_view>

#include "engine/numberformat.h"
#include "report/reportmodel.h"
#include "report/textlookup.h"

namespace report
{

// The forms a report is written in.
enum class ReportFormat { Text, Csv, Html, Pdf };

// "text", "csv", "html" or "pdf"; nothing for any other word.
std::optional<ReportFormat> parseReportFormat(std::string_view name);

// The paper a PDF or a printout is laid out on.
enum class PaperSize { A4, Letter };

// "a4" or "letter"; nothing for any other word.
std::optional<PaperSize> parsePaperSize(std::string_view name);

// Letter in the United States and Canada, A4 elsewhere; the territory as its ISO 3166 code.
PaperSize paperForTerritory(std::string_view isoCode);

// Plain text in UTF-8 whose lines fit TextLineWidth characters: the tables with aligned columns,
// a table too wide for a line in blocks of its columns, each block led by the frequency.
inline constexpr std::size_t TextLineWidth = 100;
std::string renderText(const StationReport &report);

// The band tables as one CSV table (RFC 4180, UTF-8) that says what it is: first rows of a label
// and its value (the program, the date, the identity given, the station file, the standard, the
// categories of the columns, the distance), an empty row, then a header line and one line per
// band with every column of every band table. The tables whose rows are not bands (the checks,
// a row per check; the comparison under each standard) follow, each after an empty row, led by
// its title and a header line. Build the report with plainSeparators() for it, so that the
// numbers read back in any spreadsheet.
std::string renderCsv(const StationReport &report);
engine::NumberSeparators plainSeparators();

// How the HTML is styled: with a style sheet for a browser; for Qt's rich text (the report
// window, printing, PDF) with the table attributes alone, which it lays out alike and several
// times faster than a style sheet matched against every cell. On paper (PDF, printing) the
// report ends with lines for the assessor's signature and the date.
enum class HtmlStyle { Browser, RichText, Paper };

// A whole HTML document (UTF-8).
std::string renderHtml(const StationReport &report, HtmlStyle style = HtmlStyle::Browser);

// A table cell of the HTML whose text is this long at most (in UTF-8 bytes) stays on one line;
// a longer one wraps at blanks.
inline constexpr std::size_t HtmlOneLineCell = 16;

// "Limit (W/m²)"; with the group for a heading that must stand alone:
// "Limit, general public (W/m²)".
std::string columnHeading(const ReportColumn &column, bool withGroup = false);

} // namespace report
