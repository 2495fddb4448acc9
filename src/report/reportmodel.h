#pragma once

// The station report as a document: a few fields that date and name it, the station's inputs,
// tables with one row per band, notes, the editions of the standards it follows and the
// disclaimer. Every figure is already written out as the report shows it; the renderers
// (render.h) only lay the document out as text, CSV or HTML.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace report
{

struct ReportField {
    std::string key; // stable name, for the JSON dump
    std::string label;
    std::string value;
};

struct ReportColumn {
    std::string key;
    std::string group; // "General public", "Occupational", or empty
    std::string title;
    std::string unit; // empty for text and yes/no columns
    // A remark on the row's figures, in sentences: the text form sets it out beneath the table.
    bool remark = false;
    // The group as a heading that must stand alone names it after the title ("Limit, general
    // public"); empty: the group with a small first letter.
    std::string groupAfterTitle = {};
};

struct ReportCell {
    std::string text;
    // The figure behind the text, in the column's unit; none for a text, or where the row has
    // no such figure.
    std::optional<long double> value;
};

struct ReportRow {
    std::string key; // the band ("14.2", "10368") or "typed"
    std::vector<ReportCell> cells; // one per column
};

struct ReportTable {
    std::string key;
    std::string title;
    std::vector<ReportColumn> columns;
    std::vector<ReportRow> rows;
    // One row per band (the frequency in use first), as every table's rows are but those of
    // the checks (a row per check) and of the comparison under each standard. The CSV joins
    // the band tables into one and sets out the others after it.
    bool bandRows = true;
    // The columns that name a row (the frequency; with the check, for the checks): a text
    // form too wide for a line repeats them in every block of its columns.
    std::size_t keyColumns = 1;
};

struct StationReport {
    std::string title;
    std::vector<ReportField> identity; // the station's and assessor's names, only those given
    std::vector<ReportField> record; // program, date and time, station file
    std::vector<ReportField> inputs;
    std::string distance; // the distance named, in the unit it was named in: "3.00 m"
    std::vector<ReportTable> tables;
    std::vector<std::string> notes;
    std::vector<std::string> standards; // the edition of each standard the report names
    std::vector<std::string> disclaimer; // paragraphs
    // The reader's language for the words the renderers add ("Notes"); empty: English.
    std::function<std::string(const std::string &)> lookUp = {};
};

} // namespace report
