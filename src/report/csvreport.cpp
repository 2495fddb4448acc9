#include <algorithm>

#include "report/escaping.h"
#include "report/render.h"

namespace report
{

namespace
{

    void appendLine(std::string &out, const std::vector<std::string> &fields)
    {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += ',';
            out += csvField(fields[i]);
        }
        out += '\n';
    }

    // The categories the columns are grouped in, in the order the tables give them.
    std::vector<std::string> categories(const StationReport &report)
    {
        std::vector<std::string> out { translated(report.lookUp, "Categories") };
        for (const ReportTable &table : report.tables) {
            for (const ReportColumn &column : table.columns) {
                if (!column.group.empty()
                    && std::find(out.begin() + 1, out.end(), column.group) == out.end())
                    out.push_back(column.group);
            }
        }
        return out;
    }

    // What a table read on its own needs: whose station, what made it, when, from which file, the
    // standard, the categories and the distance.
    void appendPreamble(std::string &out, const StationReport &report)
    {
        for (const std::vector<ReportField> *list : { &report.identity, &report.record }) {
            for (const ReportField &f : *list)
                appendLine(out, { f.label, f.value });
        }
        if (!report.standards.empty())
            appendLine(out, { translated(report.lookUp, "Standard"), report.standards.front() });
        appendLine(out, categories(report));
        appendLine(out, { translated(report.lookUp, "Distance"), report.distance });
        out += '\n';
    }

} // namespace

std::string renderCsv(const StationReport &report)
{
    // Every table starts with the frequency and the band: the first table gives them once.
    constexpr std::size_t SharedColumns = 2;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> lines;
    bool firstTable = true;
    for (const ReportTable &table : report.tables) {
        if (!table.bandRows)
            continue;
        const std::size_t first = firstTable ? 0 : SharedColumns;
        firstTable = false;
        for (std::size_t c = first; c < table.columns.size(); ++c)
            header.push_back(columnHeading(table.columns[c], true));
        lines.resize(std::max(lines.size(), table.rows.size()));
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const std::vector<ReportCell> &cells = table.rows[r].cells;
            for (std::size_t c = first; c < cells.size(); ++c)
                lines[r].push_back(cells[c].text);
        }
    }
    std::string out;
    appendPreamble(out, report);
    appendLine(out, header);
    for (const std::vector<std::string> &line : lines)
        appendLine(out, line);
    // The tables of other rows each after an empty row, led by their title.
    for (const ReportTable &table : report.tables) {
        if (table.bandRows)
            continue;
        out += '\n';
        appendLine(out, { table.title });
        std::vector<std::string> titles;
        for (const ReportColumn &column : table.columns)
            titles.push_back(columnHeading(column, true));
        appendLine(out, titles);
        for (const ReportRow &row : table.rows) {
            std::vector<std::string> cells;
            for (const ReportCell &cell : row.cells)
                cells.push_back(cell.text);
            appendLine(out, cells);
        }
    }
    return out;
}

} // namespace report
