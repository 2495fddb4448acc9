// The report as plain text: headings underlined, fields in two columns, each table with its
// category groups above their columns, figures aligned right, and the notes wrapped; no line
// longer than TextLineWidth characters but where a single column is.

#include <algorithm>

#include "report/render.h"

namespace report
{

namespace
{

    constexpr std::size_t LineWidth = TextLineWidth;
    constexpr std::size_t ColumnGap = 2;

    bool continuationByte(char c)
    {
        return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    }

    // Characters, not bytes: the texts are UTF-8 ("W/m²", "µs").
    std::size_t width(std::string_view text)
    {
        return static_cast<std::size_t>(
            std::count_if(text.begin(), text.end(), [](char c) { return !continuationByte(c); }));
    }

    // The bytes of the first `characters` characters of the text.
    std::size_t bytesOf(std::string_view text, std::size_t characters)
    {
        std::size_t i = 0;
        for (std::size_t seen = 0; i < text.size(); ++i) {
            if (!continuationByte(text[i]) && seen++ == characters)
                break;
        }
        return i;
    }

    std::string padded(const std::string &text, std::size_t to, bool right)
    {
        // The test comes before the subtraction because the sizes are unsigned and would wrap.
        // Text already wider than the target comes back whole, never cut.
        const std::string fill(to > width(text) ? to - width(text) : 0, ' ');
        return right ? fill + text : text + fill;
    }

    // Without the blanks that pad its last column.
    void line(std::string &out, std::string text)
    {
        // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole
        // text goes and an empty line is written.
        text.erase(text.find_last_not_of(' ') + 1);
        out += text + '\n';
    }

    void heading(std::string &out, const std::string &title, char rule)
    {
        out += title + '\n' + std::string(std::min(width(title), LineWidth), rule) + "\n\n";
    }

    // The text in lines of at most LineWidth characters, broken at blanks, and within a word
    // longer than a line; a line break in the text starts a line. The first line starts with
    // `firstIndent`, the others with `indent`.
    void wrapped(std::string &out, std::string_view text, const std::string &firstIndent,
        const std::string &indent)
    {
        std::string line = firstIndent;
        bool lineEmpty = true;
        const auto endLine = [&] {
            line.erase(line.find_last_not_of(' ') + 1);
            out += line + '\n';
            line = indent;
            lineEmpty = true;
        };
        std::size_t begin = 0;
        while (begin <= text.size()) {
            const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
            std::string_view word = text.substr(begin, end - begin);
            if (!lineEmpty && width(line) + 1 + width(word) > LineWidth)
                endLine();
            if (!lineEmpty)
                line += ' ';
            while (width(line) + width(word) > LineWidth && width(line) < LineWidth) {
                const std::size_t fits = bytesOf(word, LineWidth - width(line));
                line += word.substr(0, fits);
                word.remove_prefix(fits);
                endLine();
            }
            line += word;
            lineEmpty = false;
            if (end < text.size() && text[end] == '\n')
                endLine();
            begin = end + 1;
        }
        endLine();
    }

    // Labels in a column of their own, values beside them, wrapped under themselves.
    void fields(std::string &out, const std::vector<ReportField> &list)
    {
        std::size_t labelWidth = 0;
        for (const ReportField &f : list)
            labelWidth = std::max(labelWidth, width(f.label));
        const std::string indent(labelWidth + ColumnGap, ' ');
        for (const ReportField &f : list)
            wrapped(out, f.value, padded(f.label, indent.size(), false), indent);
        out += '\n';
    }

    struct ColumnLayout {
        std::vector<std::size_t> widths;
        std::vector<bool> right;
    };

    ColumnLayout layoutOf(const ReportTable &t)
    {
        ColumnLayout layout;
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            const ReportColumn &column = t.columns[c];
            layout.right.push_back(!column.unit.empty());
            std::size_t w = std::max(width(column.title), width(column.unit) + 2);
            for (const ReportRow &row : t.rows)
                w = std::max(w, width(row.cells[c].text));
            layout.widths.push_back(w);
        }
        return layout;
    }

    // The widths of a block's columns (indexes into the table's), each group's last column
    // widened where the group's name is longer than its columns.
    std::vector<std::size_t> blockWidths(
        const ReportTable &t, const ColumnLayout &layout, const std::vector<std::size_t> &block)
    {
        std::vector<std::size_t> widths;
        widths.reserve(block.size());
        for (std::size_t c : block)
            widths.push_back(layout.widths[c]);
        for (std::size_t first = 0; first < block.size();) {
            const std::string &group = t.columns[block[first]].group;
            std::size_t end = first + 1;
            while (end < block.size() && t.columns[block[end]].group == group)
                ++end;
            std::size_t spanned = (end - first - 1) * ColumnGap;
            for (std::size_t i = first; i < end; ++i)
                spanned += widths[i];
            if (width(group) > spanned)
                widths[end - 1] += width(group) - spanned;
            first = end;
        }
        return widths;
    }

    std::size_t lineWidthOf(const std::vector<std::size_t> &widths)
    {
        std::size_t total = widths.empty() ? 0 : (widths.size() - 1) * ColumnGap;
        for (std::size_t w : widths)
            total += w;
        return total;
    }

    // The table's columns in blocks that each fit a line, every block led by the columns that
    // name a row (the frequency) so that each row of it can be read on its own. A block ends before
    // a category group rather than within one where it can; a column wider than a line takes a
    // block of its own.
    std::vector<std::vector<std::size_t>> blocksOf(const ReportTable &t, const ColumnLayout &layout)
    {
        const std::size_t keys = std::clamp<std::size_t>(t.keyColumns, 1, t.columns.size());
        std::vector<std::size_t> lead;
        for (std::size_t c = 0; c < keys; ++c)
            lead.push_back(c);
        std::vector<std::vector<std::size_t>> blocks;
        std::vector<std::size_t> block = lead;
        for (std::size_t c = keys; c < t.columns.size(); ++c) {
            block.push_back(c);
            if (block.size() <= keys + 1 || lineWidthOf(blockWidths(t, layout, block)) <= LineWidth)
                continue;
            // Where the last column's group starts in the block: the cut, unless that leaves
            // nothing but the leading columns before it.
            std::size_t cut = block.size() - 1;
            const std::string &group = t.columns[c].group;
            while (!group.empty() && cut > keys + 1 && t.columns[block[cut - 1]].group == group)
                --cut;
            if (cut == keys + 1 && t.columns[block[keys]].group == group)
                cut = block.size() - 1;
            std::vector<std::size_t> next = lead;
            next.insert(next.end(), block.begin() + static_cast<std::ptrdiff_t>(cut), block.end());
            block.resize(cut);
            blocks.push_back(std::move(block));
            block = std::move(next);
        }
        blocks.push_back(block);
        return blocks;
    }

    void tableBlock(std::string &out, const ReportTable &t, const ColumnLayout &layout,
        const std::vector<std::size_t> &block)
    {
        const std::vector<std::size_t> widths = blockWidths(t, layout, block);
        std::string groups;
        std::string titles;
        std::string units;
        bool anyGroup = false;
        for (std::size_t i = 0; i < block.size(); ++i) {
            const ReportColumn &column = t.columns[block[i]];
            const bool right = layout.right[block[i]];
            const std::string gap = i == 0 ? "" : std::string(ColumnGap, ' ');
            const bool groupStarts = !column.group.empty()
                && (i == 0 || t.columns[block[i - 1]].group != column.group);
            if (groupStarts) {
                const std::size_t start = width(titles) + width(gap);
                groups += width(groups) < start ? std::string(start - width(groups), ' ') : " ";
                groups += column.group;
                anyGroup = true;
            }
            titles += gap + padded(column.title, widths[i], right);
            units += gap
                + padded(column.unit.empty() ? "" : "(" + column.unit + ")", widths[i], right);
        }
        if (anyGroup)
            line(out, groups);
        line(out, titles);
        line(out, units);
        for (const ReportRow &row : t.rows) {
            std::string text;
            for (std::size_t i = 0; i < block.size(); ++i) {
                if (i > 0)
                    text.append(ColumnGap, ' ');
                text += padded(row.cells[block[i]].text, widths[i], layout.right[block[i]]);
            }
            line(out, text);
        }
        out += '\n';
    }

    void table(std::string &out, const ReportTable &t)
    {
        heading(out, t.title, '-');
        if (t.columns.empty())
            return;
        const ColumnLayout layout = layoutOf(t);
        for (const std::vector<std::size_t> &block : blocksOf(t, layout))
            tableBlock(out, t, layout, block);
    }

    // A table's remark columns are set out beneath it, row by row, as wrapped sentences; the
    // table itself keeps its figures.
    void tableWithRemarks(std::string &out, const ReportTable &t)
    {
        ReportTable figures { t.key, t.title, {}, {}, t.bandRows, t.keyColumns };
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

} // namespace

std::string renderText(const StationReport &report)
{
    std::string out;
    heading(out, report.title, '=');
    std::vector<ReportField> head = report.identity;
    head.insert(head.end(), report.record.begin(), report.record.end());
    fields(out, head);
    heading(out, translated(report.lookUp, "Station"), '-');
    fields(out, report.inputs);
    for (const ReportTable &t : report.tables)
        tableWithRemarks(out, t);
    heading(out, translated(report.lookUp, "Notes"), '-');
    for (const std::string &note : report.notes)
        wrapped(out, note, "- ", "  ");
    out += '\n';
    heading(out, translated(report.lookUp, "Standards"), '-');
    for (const std::string &standard : report.standards)
        wrapped(out, standard, "- ", "  ");
    out += '\n';
    heading(out, translated(report.lookUp, "Disclaimer"), '-');
    for (std::size_t i = 0; i < report.disclaimer.size(); ++i) {
        if (i > 0)
            out += '\n';
        wrapped(out, report.disclaimer[i], "", "");
    }
    return out;
}

} // namespace report
