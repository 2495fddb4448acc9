// The report in the reader's language: every word goes through the lookup given, and only the
// words; the user's names and the file's name never do. Without a lookup the report is English.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "report/render.h"
#include "report/stationreport.h"
#include "stations.h"

namespace
{

// A lookup that notes every text it is asked for and marks it, so that a text that was looked
// up can be told from one that was not.
struct NotingLookup {
    std::set<std::string> asked;

    report::TextLookup lookUp()
    {
        return [this](const std::string &english) {
            asked.insert(english);
            return "«" + english + "»";
        };
    }
};

report::ReportRequest requestWith(const report::TextLookup &lookUp)
{
    report::ReportRequest request;
    request.stationFile = "Notes.zrd";
    request.madeAt = "2026-05-01 12:00 UTC";
    request.identity.callsign = "Station";
    request.identity.notes = "Band";
    request.lookUp = lookUp;
    return request;
}

TEST(ReportTextLookup, EveryWordAndNoNameGoesThroughTheLookup)
{
    NotingLookup noting;
    const report::StationReport r
        = report::buildStationReport(enginetest::yagiStation(), requestWith(noting.lookUp()));
    const std::string text = report::renderText(r);
    const std::string csv = report::renderCsv(r);
    const std::string paper = report::renderHtml(r, report::HtmlStyle::Paper);

    for (const char *word : { "Station report", "Callsign", "Notes", "Station file", "Frequency",
             "General public", "general public", "Limits and exclusion distances on the main axis",
             "Station", "Standards", "Disclaimer", "Categories", "Distance",
             "Assessed by:", "Signature:", "Date:", "in use (band button)", "yes" })
        EXPECT_TRUE(noting.asked.contains(word)) << word;
    // The identity's values and the file's name are shown as given, even where they read like
    // one of the report's words; figures and units are not looked up.
    EXPECT_NE(text.find("«Callsign»      Station\n"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("«Station file»  Notes.zrd\n"), std::string::npos);
    for (const char *kept : { "Notes.zrd", "2026-05-01 12:00 UTC", "W/m²", "MHz", "3.00 m" })
        EXPECT_FALSE(noting.asked.contains(kept)) << kept;
    // Every heading the renderers add themselves.
    EXPECT_NE(text.find("\n«Station»\n---------\n"), std::string::npos);
    EXPECT_NE(csv.find("\n«Categories»,«General public»,«Occupational»\n"), std::string::npos)
        << csv.substr(0, 400);
    EXPECT_NE(csv.find(",\"«Limit», «general public» (W/m²)\","), std::string::npos);
    EXPECT_NE(paper.find("«Signature:» ____"), std::string::npos);
}

TEST(ReportTextLookup, WithoutALookupTheReportIsAsBuilt)
{
    const report::StationReport plain
        = report::buildStationReport(enginetest::yagiStation(), requestWith({}));
    report::StationReport identity = report::buildStationReport(
        enginetest::yagiStation(), requestWith([](const std::string &s) { return s; }));
    EXPECT_EQ(report::renderText(identity), report::renderText(plain));
    EXPECT_EQ(report::renderCsv(identity), report::renderCsv(plain));
    EXPECT_EQ(report::renderHtml(identity, report::HtmlStyle::Paper),
        report::renderHtml(plain, report::HtmlStyle::Paper));
    EXPECT_EQ(report::renderText(plain).substr(0, 29), "Station report\n==============");
}

} // namespace
