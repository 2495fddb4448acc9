// The report as one HTML document. It keeps to what both a browser and Qt's rich text (the
// report window, printing, PDF) lay out alike: tables with border, spacing and padding
// attributes, right-aligned figures, row and column spans for the category groups.

#include "report/escaping.h"
#include "report/render.h"

namespace report
{

namespace
{

    // Escaped, its line breaks kept.
    std::string escapedLines(const std::string &text)
    {
        std::string out = htmlEscaped(text);
        for (std::size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at))
            out.replace(at, 1, "<br>");
        return out;
    }

    // The title and unit of a column each on a line of its own, neither of them broken.
    constexpr char HeadingCell[] = "<th style=\"white-space: nowrap\"";

    constexpr char TableStart[]
        = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" class=\"figures\">\n";
    constexpr char RichTextTableStart[] = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                          "style=\"font-size: 8pt\">\n";

    void fields(std::string &out, const std::vector<ReportField> &list)
    {
        out += "<table cellspacing=\"0\" cellpadding=\"2\" class=\"fields\">\n";
        for (const ReportField &f : list)
            out += "<tr><th align=\"left\" style=\"white-space: nowrap\">" + htmlEscaped(f.label)
                + "</th><td dir=\"auto\" style=\"padding-left: 12px\">" + escapedLines(f.value)
                + "</td></tr>\n";
        out += "</table>\n";
    }

    // Two heading rows when the table has category groups: the groups over their columns, then
    // the columns of the groups; the other columns span both rows.
    void tableHead(std::string &out, const ReportTable &t)
    {
        const auto heading = [](const ReportColumn &c) {
            std::string text = htmlEscaped(c.title);
            if (!c.unit.empty()) {
                text += "<br>(";
                text += htmlEscaped(c.unit);
                text += ")";
            }
            return text;
        };
        bool grouped = false;
        for (const ReportColumn &c : t.columns)
            grouped = grouped || !c.group.empty();
        out += "<thead>\n<tr>";
        if (!grouped) {
            for (const ReportColumn &c : t.columns) {
                if (!c.remark)
                    out += std::string(HeadingCell) + ">" + heading(c) + "</th>";
            }
            out += "</tr>\n</thead>\n";
            return;
        }
        std::string second;
        for (std::size_t i = 0; i < t.columns.size();) {
            const ReportColumn &c = t.columns[i];
            if (c.remark) {
                ++i;
                continue;
            }
            if (c.group.empty()) {
                out += std::string(HeadingCell) + " rowspan=\"2\">" + heading(c) + "</th>";
                ++i;
                continue;
            }
            std::size_t span = 0;
            for (; i + span < t.columns.size() && t.columns[i + span].group == c.group; ++span)
                second += std::string(HeadingCell) + ">" + heading(t.columns[i + span]) + "</th>";
            out += "<th colspan=\"" + std::to_string(span) + "\">" + htmlEscaped(c.group) + "</th>";
            i += span;
        }
        out += "</tr>\n<tr>" + second + "</tr>\n</thead>\n";
    }

    // A table's remark columns, beneath it: one item a remark, named by the row's frequency
    // and band (the first two columns).
    void remarks(std::string &out, const ReportTable &t)
    {
        std::string items;
        for (const ReportRow &row : t.rows) {
            for (std::size_t c = 2; c < t.columns.size() && c < row.cells.size(); ++c) {
                if (t.columns[c].remark && !row.cells[c].text.empty())
                    items += "<li>"
                        + htmlEscaped(row.cells[0].text + " MHz, " + row.cells[1].text + ": "
                            + row.cells[c].text)
                        + "</li>\n";
            }
        }
        if (!items.empty())
            out += "<ul>\n" + items + "</ul>\n";
    }

    void table(std::string &out, const ReportTable &t, const std::string &h2, bool browser)
    {
        out += h2 + htmlEscaped(t.title) + "</h2>\n";
        out += browser ? TableStart : RichTextTableStart;
        tableHead(out, t);
        out += "<tbody>\n";
        for (const ReportRow &row : t.rows) {
            out += "<tr>";
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                if (t.columns[c].remark)
                    continue;
                const std::string &text = row.cells[c].text;
                out += "<td";
                if (!t.columns[c].unit.empty())
                    out += " align=\"right\"";
                // A figure or a short text stays on one line; longer texts wrap at blanks.
                if (text.size() <= HtmlOneLineCell)
                    out += " style=\"white-space: nowrap\"";
                out += '>';
                out += htmlEscaped(text);
                out += "</td>";
            }
            out += "</tr>\n";
        }
        out += "</tbody>\n</table>\n";
        remarks(out, t);
    }

    void list(std::string &out, const std::string &h2, const std::string &title,
        const std::vector<std::string> &items)
    {
        out += h2 + htmlEscaped(title) + "</h2>\n<ul>\n";
        for (const std::string &item : items)
            out += "<li>" + htmlEscaped(item) + "</li>\n";
        out += "</ul>\n";
    }

    // Lines to sign on paper, with the assessor's name where it is given.
    void signature(std::string &out, const StationReport &report)
    {
        std::string assessor = "________________________________";
        for (const ReportField &f : report.identity) {
            if (f.key == "assessor")
                assessor = escapedLines(f.value);
        }
        const auto said
            = [&](const char *english) { return htmlEscaped(translated(report.lookUp, english)); };
        out += "<p style=\"margin-top: 24px\">" + said("Assessed by:") + " " + assessor
            + "</p>\n<p style=\"margin-top: 18px\">" + said("Signature:")
            + " ________________________________&nbsp;&nbsp;&nbsp;&nbsp;" + said("Date:")
            + " ____________________</p>\n";
    }

} // namespace

std::string renderHtml(const StationReport &report, HtmlStyle style)
{
    const bool browser = style == HtmlStyle::Browser;
    const bool paper = style == HtmlStyle::Paper;
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    out += htmlEscaped(report.title);
    out += "</title>\n";
    if (browser)
        out += "<style>\n"
               "body { font-family: sans-serif; font-size: 9pt; }\n"
               "h1 { font-size: 14pt; } h2 { font-size: 11pt; margin-top: 12pt; }\n"
               "table.figures { border-collapse: collapse; font-size: 8pt; }\n"
               "table.figures th, table.figures td { border: 1px solid #888; padding: 2px 5px; }\n"
               "</style>\n";
    // Without a style sheet the few elements that set a size carry it themselves.
    out += browser ? "</head>\n<body>\n" : "</head>\n<body style=\"font-size: 9pt\">\n";
    const std::string h2 = browser ? "<h2>" : "<h2 style=\"font-size: 11pt\">";
    out += browser ? "<h1>" : "<h1 style=\"font-size: 14pt\">";
    out += htmlEscaped(report.title) + "</h1>\n";
    std::vector<ReportField> head = report.identity;
    head.insert(head.end(), report.record.begin(), report.record.end());
    fields(out, head);
    out += h2 + htmlEscaped(translated(report.lookUp, "Station")) + "</h2>\n";
    fields(out, report.inputs);
    for (const ReportTable &t : report.tables)
        table(out, t, h2, browser);
    list(out, h2, translated(report.lookUp, "Notes"), report.notes);
    list(out, h2, translated(report.lookUp, "Standards"), report.standards);
    out += h2 + htmlEscaped(translated(report.lookUp, "Disclaimer")) + "</h2>\n";
    for (const std::string &paragraph : report.disclaimer)
        out += "<p>" + htmlEscaped(paragraph) + "</p>\n";
    if (paper)
        signature(out, report);
    out += "</body>\n</html>\n";
    return out;
}

} // namespace report
