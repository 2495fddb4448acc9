/*
 * Turns a finished English report into the reader's language in place, text by text.
 * translateReport walks the report and returns early when there is no lookup; the helpers rely on
 * that and call it unchecked. The English text is itself the key, so a text must not have been
 * translated before it gets here.
 */
#include "report/textlookup.h"

#include <algorithm>
#include <cctype>

namespace report
{

namespace
{

    // The lookup must be set: calling an empty std::function throws std::bad_function_call.
    void translate(const TextLookup &lookUp, std::string &text)
    {
        if (!text.empty())
            text = lookUp(text);
    }

    void translateAll(const TextLookup &lookUp, std::vector<std::string> &texts)
    {
        for (std::string &text : texts)
            translate(lookUp, text);
    }

    bool hasWords(const std::string &text)
    {
        return std::any_of(text.begin(), text.end(),
            [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    }

    void translateTable(const TextLookup &lookUp, ReportTable &table)
    {
        translate(lookUp, table.title);
        for (ReportColumn &column : table.columns) {
            if (!column.group.empty()) {
                // Taken before the group itself is translated, as the lookup needs the English.
                // "General" is looked up as "general", a key of its own, for use after a title.
                std::string after = column.group;
                after[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(after[0])));
                column.groupAfterTitle = lookUp(after);
            }
            translate(lookUp, column.group);
            translate(lookUp, column.title);
        }
        // A cell holds a word or a sentence, or a figure; a figure may have words too ("20.56 to
        // 31.19").
        for (ReportRow &row : table.rows) {
            for (ReportCell &cell : row.cells) {
                // A figure without letters skips the lookup.
                if (!cell.value || hasWords(cell.text))
                    translate(lookUp, cell.text);
            }
        }
    }

} // namespace

std::string translated(const TextLookup &lookUp, const std::string &english)
{
    return lookUp && !english.empty() ? lookUp(english) : english;
}

void translateReport(StationReport &report, const TextLookup &lookUp)
{
    // Stored before the early return, so the report holds the request's lookup either way.
    report.lookUp = lookUp;
    if (!lookUp)
        return;
    translate(lookUp, report.title);
    // The identity's and the record's values are the user's and the program's own.
    for (std::vector<ReportField> *list : { &report.identity, &report.record }) {
        for (ReportField &field : *list)
            translate(lookUp, field.label);
    }
    for (ReportField &field : report.inputs) {
        translate(lookUp, field.label);
        translate(lookUp, field.value);
    }
    for (ReportTable &table : report.tables)
        translateTable(lookUp, table);
    translateAll(lookUp, report.notes);
    translateAll(lookUp, report.standards);
    translateAll(lookUp, report.disclaimer);
}

} // namespace report
