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
    // The tables whose rows are not bands follow after the next empty row.
    csv.erase(std::find(csv.begin(), csv.end(), std::string()), csv.end());
    ASSERT_EQ(csv.size(), 14u); // the header, the frequency in use and the twelve VHF-SHF bands
    const std::vector<std::string> header = csvFields(csv[0]);
    EXPECT_EQ(header[0], "Frequency (MHz)");
    EXPECT_EQ(header[1], "Band");
    EXPECT_EQ(header[4], "Limit, general public (W/m²)");
    for (const std::string &line : csv)
        EXPECT_EQ(csvFields(line).size(), header.size()) << line;
    // The 23 cm band at its upper edge: the two near-field stretches hold a comma, so the
    // field is quoted.
    const std::vector<std::string> at1296 = csvFields(csv[7]);
    EXPECT_EQ(at1296[0], "1300");
    EXPECT_EQ(at1296[1], "1240–1300 MHz, upper edge");
    EXPECT_EQ(at1296[5], "45.52 to 144.78, 22.37 to 35.67");
    EXPECT_EQ(at1296[3], "2192174.4"); // no thousands separator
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
    for (auto row = heading + 2; row != heading + 15; ++row) {
        SCOPED_TRACE(*row);
        // A character a byte: the band's range holds a dash of three bytes.
        std::string shown;
        for (const char c : *row) {
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
                shown += (static_cast<unsigned char>(c) & 0x80) ? '?' : c;
        }
        const std::string *line = &shown;
        ASSERT_GT(line->size(), end);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>((*line)[end - 1])));
        EXPECT_EQ((*line)[end], ' ');
        EXPECT_EQ((*line)[end - 3], ',');
    }
}

// A remark on the figures of a row is set out beneath its table, named by the row's frequency
// and band, in the text and in HTML; the table keeps its figures.
TEST(ReportRemarks, BeneathTheTableInTextAndHtml)
{
    model::StationSettings s = hfStation();
    s.FrequencyMHz = 1.8L;
    s.HfBandIndex = 0;
    const report::StationReport r = report::buildStationReport(s, {});
    const std::string text = report::renderText(r);
    EXPECT_NE(text.find("\n* 1.8 MHz, in use (band button): in the reactive near field, closer"),
        std::string::npos);
    EXPECT_EQ(text.find("  Near field"), std::string::npos);
    const std::string html = report::renderHtml(r);
    EXPECT_NE(html.find("<li>1.8 MHz, in use (band button): in the reactive near field, closer"),
        std::string::npos);
    EXPECT_EQ(html.find(">Near field"), std::string::npos);
}

} // namespace
