/*
 * Matches format and paper words exactly, case included, and composes column headings from title,
 * group and unit. No function here keeps state.
 */
#include <cctype>

#include "report/render.h"

namespace report
{

std::string columnHeading(const ReportColumn &column, bool withGroup)
{
    std::string heading = column.title;
    if (withGroup && !column.group.empty()) {
        // A groupAfterTitle is used as it stands; otherwise the first byte of the group is
        // lowered. Index 0 exists because the group was found non-empty above.
        std::string group = column.groupAfterTitle;
        if (group.empty()) {
            group = column.group;
            group[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(group[0])));
        }
        heading += ", " + group;
    }
    if (!column.unit.empty())
        heading += " (" + column.unit + ")";
    return heading;
}

std::optional<ReportFormat> parseReportFormat(std::string_view name)
{
    if (name == "text")
        return ReportFormat::Text;
    if (name == "csv")
        return ReportFormat::Csv;
    if (name == "html")
        return ReportFormat::Html;
    if (name == "pdf")
        return ReportFormat::Pdf;
    return std::nullopt;
}

std::optional<PaperSize> parsePaperSize(std::string_view name)
{
    if (name == "a4")
        return PaperSize::A4;
    if (name == "letter")
        return PaperSize::Letter;
    return std::nullopt;
}

PaperSize paperForTerritory(std::string_view isoCode)
{
    // The codes are compared in upper case, so "us" or an empty code gives A4.
    return isoCode == "US" || isoCode == "CA" ? PaperSize::Letter : PaperSize::A4;
}

engine::NumberSeparators plainSeparators()
{
    return { ".", "" };
}

} // namespace report
