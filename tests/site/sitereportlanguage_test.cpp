// The site report in the reader's language: its words go through the lookup given, the site's,
// the antennas', the points' and the transmitters' names never do; without a lookup it is
// English as built.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "site/sitereport.h"
#include "sitestations.h"

namespace
{

// The file name and time are fixed, so two reports built from the same site can differ only
// through the lookup.
site::SiteReportRequest requestWith(const report::TextLookup &lookUp)
{
    site::SiteReportRequest request;
    request.siteFile = "garden.zsite";
    request.madeAt = "2026-05-01 12:00 UTC";
    request.gridCells = 40;
    request.lookUp = lookUp;
    return request;
}

TEST(SiteReportLanguage, EveryWordAndNoNameGoesThroughTheLookup)
{
    std::set<std::string> asked;
    // Records each text asked for and returns it in guillemets, so a word in the output without
    // them did not come from the lookup. It holds asked by reference, which must therefore outlive
    // the report calls.
    const report::TextLookup noting = [&asked](const std::string &english) {
        asked.insert(english);
        return "«" + english + "»";
    };
    const site::SiteReport r
        = site::buildSiteReport(sitetest::fourAntennaSite(), requestWith(noting));
    // All three forms are produced before asked is examined, so words looked up while building or
    // while writing both count.
    const std::string text = site::siteReportText(r);
    const std::string csv = site::siteReportCsv(r);
    const std::string html = site::siteReportHtml(r);
    for (const char *word : { "Site report", "Site file", "Antennas", "Transmitter", "embedded",
             "own", "Points", "general public", "whole body", "Notes",
             "Each station's ground-reflection factor applies in every direction." })
        EXPECT_TRUE(asked.contains(word)) << word;
    EXPECT_TRUE(asked.contains("yes") || asked.contains("no"));
    // The set matches whole strings, so "antenna" as a name does not collide with the heading
    // "Antennas".
    for (const char *name : { "test", "antenna", "Neighbour's window", "HF rig", "garden.zsite" })
        EXPECT_FALSE(asked.contains(name)) << name;
    EXPECT_TRUE(text.starts_with("«Site report»\n\n")) << text.substr(0, 40);
    // The label is marked and the value after it is not.
    EXPECT_NE(text.find("\n«Site file»: garden.zsite\n"), std::string::npos);
    EXPECT_NE(text.find("\n    «Transmitter»: HF rig\n"), std::string::npos);
    EXPECT_NE(csv.find("«Notes»"), std::string::npos);
    // The page's language code is itself looked up, so a translation supplies its own in place of
    // "en".
    EXPECT_NE(html.find("<html lang=\"«en»\">"), std::string::npos);
}

// An empty lookup must give the same output as one that returns its input.
TEST(SiteReportLanguage, WithoutALookupTheReportIsAsBuilt)
{
    const site::SiteReport plain
        = site::buildSiteReport(sitetest::fourAntennaSite(), requestWith({}));
    const site::SiteReport same = site::buildSiteReport(
        sitetest::fourAntennaSite(), requestWith([](const std::string &s) { return s; }));
    EXPECT_EQ(site::siteReportText(same), site::siteReportText(plain));
    EXPECT_EQ(site::siteReportCsv(same), site::siteReportCsv(plain));
    EXPECT_EQ(site::siteReportHtml(same), site::siteReportHtml(plain));
    // The comparisons above would also pass if both reports were wrong alike, so the English
    // heading is checked by itself.
    EXPECT_TRUE(site::siteReportText(plain).starts_with("Site report\n\n"));
}

} // namespace
