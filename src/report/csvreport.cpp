#include "report/render.h"

namespace report
{

namespace
{

    // A field is quoted when it holds a comma, a quote or a line break; quotes are doubled.
    std::string field(const std::string &text)
    {
        if (text.find_first_of(",\"\r\n") == std::string::npos)
            return text;
        std::string quoted = "\"";
        for (char c : text) {
            if (c == '"')
                quoted += '"';
            quoted += c;
        }
        return quoted + '"';
    }

    void appendLine(std::string &out, const std::vector<std::string> &fields)
    {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += ',';
            out += field(fields[i]);
        }
        out += '\n';
    }

} // namespace

std::string renderCsv(const StationReport &report)
{
    // Every table starts with the frequency and the band: the first table gives them once.
    constexpr std::size_t SharedColumns = 2;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> lines;
    for (std::size_t t = 0; t < report.tables.size(); ++t) {
        const ReportTable &table = report.tables[t];
        const std::size_t first = t == 0 ? 0 : SharedColumns;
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
    appendLine(out, header);
    for (const std::vector<std::string> &line : lines)
        appendLine(out, line);
    return out;
}

} // namespace report
