// The report laid out: CSV a spreadsheet reads back, HTML with its markup escaped and its
// category groups spanned, text with its figures in aligned columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "readback.h"
#include "report/render.h"
#include "report/stationreport.h"
#include "reportstations.h"

namespace
{

using namespace reporttest;

report::StationReport dishReport(engine::NumberSeparators separators = {})
{
    report::ReportRequest request;
    request.stationFile = "a<b & \"c\".zrd";
    request.separators = std::move(separators);
    return report::buildStationReport(firstScreen(), request);
}

// RFC 4180 fields of one line.
std::vector<std::string> csvFields(const std::string &line)
{
    return csvRows(line + '\n').front();
}

TEST(ReportCsv, OneLinePerBandWithEveryColumnOnce)
{
    std::vector<std::string> csv = lines(report::renderCsv(dishReport(report::plainSeparators())));
    // The rows that say what the table is end at an empty row.
    const auto empty = std::find(csv.begin(), csv.end(), std::string());
    ASSERT_NE(empty, csv.end());
    csv.erase(csv.begin(), empty + 1);
    ASSERT_EQ(csv.size(), 13u); // the header and the twelve VHF-SHF bands
    const std::vector<std::string> header = csvFields(csv[0]);
    EXPECT_EQ(header[0], "Frequency (MHz)");
    EXPECT_EQ(header[3], "Limit, general public (W/m²)");
    for (const std::string &line : csv)
        EXPECT_EQ(csvFields(line).size(), header.size()) << line;
    // 1296 MHz: the two near-field stretches hold a comma, so the field is quoted.
    const std::vector<std::string> at1296 = csvFields(csv[6]);
    EXPECT_EQ(at1296[0], "1296");
    EXPECT_EQ(at1296[4], "45.30 to 144.65, 22.15 to 35.64");
    EXPECT_EQ(at1296[2], "2178704.8"); // no thousands separator
}

TEST(ReportHtml, EscapedAndGrouped)
{
    const std::string html = report::renderHtml(dishReport());
    EXPECT_NE(html.find("a&lt;b &amp; &quot;c&quot;.zrd"), std::string::npos);
    EXPECT_EQ(html.find("a<b"), std::string::npos);
    EXPECT_NE(html.find("<th colspan=\"3\">General public</th>"), std::string::npos);
    EXPECT_NE(html.find("rowspan=\"2\">Frequency<br>(MHz)</th>"), std::string::npos);
    EXPECT_NE(html.find("<td align=\"right\" style=\"white-space: nowrap\">242,078.3</td>"),
        std::string::npos);
}

TEST(ReportText, FiguresAlignedUnderTheirHeadings)
{
    const std::vector<std::string> text = lines(report::renderText(dishReport({ ",", "." })));
    // In the first table, every band's gain ends where the heading "Gain" ends.
    const auto heading = std::find_if(text.begin(), text.end(),
        [](const std::string &l) { return l.rfind("Frequency  ", 0) == 0; });
    ASSERT_NE(heading, text.end());
    const std::size_t end = heading->find("Gain") + std::string("Gain").size();
    for (auto line = heading + 2; line != heading + 14; ++line) {
        SCOPED_TRACE(*line);
        ASSERT_GT(line->size(), end);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>((*line)[end - 1])));
        EXPECT_EQ((*line)[end], ' ');
        EXPECT_EQ((*line)[end - 3], ',');
    }
}

} // namespace
