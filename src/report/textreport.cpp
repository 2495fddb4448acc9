// The report as plain text: headings underlined, fields in two columns, each table with its
// category groups above their columns, figures aligned right, and the notes wrapped.

#include <algorithm>

#include "report/render.h"

namespace report
{

namespace
{

    constexpr std::size_t LineWidth = 80;
    constexpr std::size_t ColumnGap = 2;

    // Characters, not bytes: the texts are UTF-8 ("W/m²", "µs").
    std::size_t width(const std::string &text)
    {
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(),
            [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }

    std::string padded(const std::string &text, std::size_t to, bool right)
    {
        const std::string fill(to > width(text) ? to - width(text) : 0, ' ');
        return right ? fill + text : text + fill;
    }

    // Without the blanks that pad its last column.
    void line(std::string &out, std::string text)
    {
        text.erase(text.find_last_not_of(' ') + 1);
        out += text + '\n';
    }

    void heading(std::string &out, const std::string &title, char rule)
    {
        out += title + '\n' + std::string(width(title), rule) + "\n\n";
    }

    void fields(std::string &out, const std::vector<ReportField> &list)
    {
        std::size_t labelWidth = 0;
        for (const ReportField &f : list)
            labelWidth = std::max(labelWidth, width(f.label));
        for (const ReportField &f : list)
            out += padded(f.label, labelWidth + ColumnGap, false) + f.value + '\n';
        out += '\n';
    }

    void wrapped(std::string &out, const std::string &text, const std::string &firstIndent,
        const std::string &indent)
    {
        std::string line = firstIndent;
        std::size_t begin = 0;
        bool lineEmpty = true;
        while (begin < text.size()) {
            std::size_t end = text.find(' ', begin);
            if (end == std::string::npos)
                end = text.size();
            const std::string word = text.substr(begin, end - begin);
            if (!lineEmpty && width(line) + 1 + width(word) > LineWidth) {
                out += line + '\n';
                line = indent;
                lineEmpty = true;
            }
            if (!lineEmpty)
                line += ' ';
            line += word;
            lineEmpty = false;
            begin = end + 1;
        }
        out += line + '\n';
    }

    void table(std::string &out, const ReportTable &t);

    // A table's remark columns are set out beneath it, row by row, as wrapped sentences; the
    // table itself keeps its figures.
    void tableWithRemarks(std::string &out, const ReportTable &t)
    {
        ReportTable figures { t.key, t.title, {}, {} };
        std::vector<std::size_t> kept;
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            if (!t.columns[c].remark) {
                kept.push_back(c);
                figures.columns.push_back(t.columns[c]);
            }
        }
        if (kept.size() == t.columns.size()) {
            table(out, t);
            return;
        }
        for (const ReportRow &row : t.rows) {
            ReportRow shown { row.key, {} };
            for (std::size_t c : kept)
                shown.cells.push_back(row.cells[c]);
            figures.rows.push_back(std::move(shown));
        }
        table(out, figures);
        bool any = false;
        for (const ReportRow &row : t.rows) {
            for (std::size_t c = 0; c < t.columns.size(); ++c) {
                if (!t.columns[c].remark || row.cells[c].text.empty())
                    continue;
                // The row named by its frequency and band (the first two columns).
                wrapped(out,
                    row.cells[0].text + " MHz, " + (row.cells.size() > 1 ? row.cells[1].text : "")
                        + ": " + row.cells[c].text,
                    "* ", "  ");
                any = true;
            }
        }
        if (any)
            out += '\n';
    }

    void table(std::string &out, const ReportTable &t)
    {
        heading(out, t.title, '-');
        const std::size_t columns = t.columns.size();
        std::vector<std::size_t> widths(columns);
        std::vector<bool> right(columns);
        for (std::size_t c = 0; c < columns; ++c) {
            const ReportColumn &column = t.columns[c];
            right[c] = !column.unit.empty();
            widths[c] = std::max(width(column.title), width(column.unit) + 2);
            for (const ReportRow &row : t.rows)
                widths[c] = std::max(widths[c], width(row.cells[c].text));
        }
        // A group's name stands over its columns, which are widened where it is longer.
        for (std::size_t first = 0; first < columns;) {
            std::size_t end = first + 1;
            while (end < columns && t.columns[end].group == t.columns[first].group)
                ++end;
            std::size_t spanned = (end - first - 1) * ColumnGap;
            for (std::size_t c = first; c < end; ++c)
                spanned += widths[c];
            if (width(t.columns[first].group) > spanned)
                widths[end - 1] += width(t.columns[first].group) - spanned;
            first = end;
        }
        std::string groups;
        std::string titles;
        std::string units;
        bool anyGroup = false;
        for (std::size_t c = 0; c < columns; ++c) {
            const ReportColumn &column = t.columns[c];
            const std::string gap = c == 0 ? "" : std::string(ColumnGap, ' ');
            const bool groupStarts
                = !column.group.empty() && (c == 0 || t.columns[c - 1].group != column.group);
            if (groupStarts) {
                const std::size_t start = width(titles) + width(gap);
                groups += width(groups) < start ? std::string(start - width(groups), ' ') : " ";
                groups += column.group;
                anyGroup = true;
            }
            titles += gap + padded(column.title, widths[c], right[c]);
            units += gap
                + padded(column.unit.empty() ? "" : "(" + column.unit + ")", widths[c], right[c]);
        }
        if (anyGroup)
            line(out, groups);
        line(out, titles);
        line(out, units);
        for (const ReportRow &row : t.rows) {
            std::string text;
            for (std::size_t c = 0; c < columns; ++c) {
                if (c > 0)
                    text.append(ColumnGap, ' ');
                text += padded(row.cells[c].text, widths[c], right[c]);
            }
            line(out, text);
        }
        out += '\n';
    }

} // namespace

std::string renderText(const StationReport &report)
{
    std::string out;
    heading(out, report.title, '=');
    fields(out, report.record);
    heading(out, "Station", '-');
    fields(out, report.inputs);
    for (const ReportTable &t : report.tables)
        tableWithRemarks(out, t);
    heading(out, "Notes", '-');
    for (const std::string &note : report.notes)
        wrapped(out, note, "- ", "  ");
    out += '\n';
    heading(out, "Standards", '-');
    for (const std::string &standard : report.standards)
        wrapped(out, standard, "- ", "  ");
    out += '\n';
    heading(out, "Disclaimer", '-');
    for (std::size_t i = 0; i < report.disclaimer.size(); ++i) {
        if (i > 0)
            out += '\n';
        wrapped(out, report.disclaimer[i], "", "");
    }
    return out;
}

} // namespace report
