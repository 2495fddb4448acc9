// The report under each standard: every check with its levels and distance, which binds, the
// comparison under every standard at the frequency in use, and a standard chosen for the report
// in place of the station's own.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/standardchoice.h"
#include "model/standardedition.h"
#include "readback.h"
#include "report/render.h"
#include "report/standards.h"
#include "report/stationreport.h"
#include "reportlookup.h"
#include "reportstations.h"

namespace
{

using namespace reporttest;
using core::StandardId;

report::StationReport reportUnder(
    const model::StationSettings &s, std::optional<StandardId> standard = std::nullopt)
{
    report::ReportRequest request;
    request.separators = report::plainSeparators();
    request.standard = standard;
    return report::buildStationReport(s, request);
}

double value(const report::ReportCell &cell)
{
    EXPECT_TRUE(cell.value.has_value()) << cell.text;
    return cell.value ? static_cast<double>(*cell.value) : std::nan("");
}

// 100 W PEP of SSB at 3.6 MHz into an isotropic antenna (a low-gain antenna of 0 dBi set by
// hand), no feed loss.
model::StationSettings ssbAt3600kHz()
{
    model::StationSettings s = hfStation();
    s.FrequencyMHz = 3.6L;
    s.UserFrequencyEntered = true;
    s.TransmitterPowerW = 100.0L;
    s.TransmissionLossHfDb = 0.0L;
    s.DipoleSelected = false;
    s.VerticalSelected = false;
    s.TriBandSelected = false;
    s.G5rvSelected = false;
    s.LowGainGainDbi = 0.0L;
    return s;
}

TEST(ReportStandards, NamesParsedAndListed)
{
    for (const report::StandardName &s : report::StandardNames) {
        EXPECT_EQ(report::parseStandardName(s.name), s.id);
        EXPECT_EQ(report::standardName(s.id), s.name);
        // The window's runner takes the same names.
        EXPECT_EQ(engine::standardName(s.id), s.name);
    }
    // The edition the station keeps refines its flag; Safety Code 6 has none.
    model::StationSettings s1 = firstScreen();
    s1.StandardEdition = static_cast<std::int32_t>(model::StandardEdition::ArpansaRpsS1);
    EXPECT_EQ(report::stationStandard(s1), StandardId::ArpansaRpsS1);
    model::StationSettings sc6 = firstScreen();
    sc6.StandardArpansa = false;
    sc6.StandardEdition = static_cast<std::int32_t>(model::StandardEdition::SafetyCode6);
    EXPECT_EQ(report::stationStandard(sc6), StandardId::SafetyCode6);
    EXPECT_FALSE(report::parseStandardName("icnirp"));
    EXPECT_FALSE(report::parseStandardName("ICNIRP-2020"));
    EXPECT_EQ(report::standardNameList(),
        "arpansa-rps3, arpansa-rps-s1, icnirp-1998, icnirp-2020, fcc, sc6");
    EXPECT_EQ(report::stationStandard(firstScreen()), StandardId::Arpansa2002);
    model::StationSettings fcc = fccExample();
    EXPECT_EQ(report::stationStandard(fcc), StandardId::Fcc);
}

// Under ICNIRP 2020 at 14.2 MHz both E and H are limits in their own right; E binds
// (300/f^0.7 V/m gives 5.57 W/m², 2.2/f A/m gives 9.07 W/m²) and the whole-body check over
// 30 minutes decides, the same share of time standing for both periods.
TEST(ReportStandards, Icnirp2020At14MHzEBindsTheWholeBodyCheck)
{
    const report::StationReport r = reportUnder(hfStation(), StandardId::Icnirp2020);
    EXPECT_NEAR(value(cellOf(r, "checks", "inUse/wholeBody", "generalPublicE")),
        300.0 / std::pow(14.2, 0.7), 1e-9);
    EXPECT_NEAR(value(cellOf(r, "checks", "inUse/wholeBody", "generalPublicH")), 2.2 / 14.2, 1e-9);
    EXPECT_EQ(cellOf(r, "checks", "inUse/wholeBody", "generalPublicS").text, "—");
    const report::ReportCell binding
        = cellOf(r, "checks", "inUse/wholeBody", "generalPublicBinding");
    EXPECT_NEAR(value(binding), std::pow(300.0 / std::pow(14.2, 0.7), 2) / 377.0, 1e-9);
    EXPECT_NE(binding.text.find("(E²/377)"), std::string::npos);
    EXPECT_EQ(cellOf(r, "checks", "inUse/wholeBody", "generalPublicBinds").text, "yes");
    EXPECT_EQ(cellOf(r, "checks", "inUse/local", "generalPublicBinds").text, "");
    EXPECT_EQ(cellOf(r, "checks", "inUse/local", "averaging").text, "6 min");
    EXPECT_EQ(cellOf(r, "byStandard", "icnirp-2020", "binding").text, "whole body, 30 min");
    EXPECT_EQ(cellOf(r, "byStandard", "icnirp-2020", "followed").text, "yes");
    // The exclusion distance is the binding check's, in every table that gives it.
    const double wholeBody = value(cellOf(r, "checks", "inUse/wholeBody", "generalPublicDistance"));
    EXPECT_NEAR(
        value(cellOf(r, "exclusion", "inUse", "generalPublicExclusionM")), wholeBody, 0.005);
    EXPECT_NEAR(
        value(cellOf(r, "byStandard", "icnirp-2020", "generalPublicDistance")), wholeBody, 0.005);
    // RPS S-1 adopts the same levels.
    EXPECT_EQ(cellOf(r, "byStandard", "arpansa-rps-s1", "generalPublicDistance").text,
        cellOf(r, "byStandard", "icnirp-2020", "generalPublicDistance").text);
}

// 100 W PEP of SSB at 3.6 MHz: averaged, the power is a fifth of the PEP, while the peak check
// takes the PEP as it is; the peak distance exceeds the averaged ones and binds.
TEST(ReportStandards, PeakCheckDecidesAt3600kHzOnPep)
{
    const report::StationReport r = reportUnder(ssbAt3600kHz(), StandardId::Icnirp2020);
    const double peak = value(cellOf(r, "checks", "inUse/peak", "generalPublicDistance"));
    // √(100 W / (4π × 83²/377 W/m²))
    EXPECT_NEAR(peak, std::sqrt(100.0 / (4.0 * M_PI * 83.0 * 83.0 / 377.0)), 1e-3);
    EXPECT_GT(peak, value(cellOf(r, "checks", "inUse/wholeBody", "generalPublicDistance")));
    EXPECT_EQ(cellOf(r, "checks", "inUse/peak", "generalPublicBinds").text, "yes");
    EXPECT_EQ(cellOf(r, "checks", "inUse/peak", "averaging").text, "none: PEP");
    EXPECT_EQ(cellOf(r, "byStandard", "icnirp-2020", "binding").text.rfind("peak, PEP", 0), 0u);
    EXPECT_NEAR(value(cellOf(r, "exclusion", "inUse", "generalPublicExclusionM")), peak, 0.005);
    // Within λ/2π (13.3 m) the far-field E and H are only an estimate: said, never silently.
    EXPECT_NE(
        cellOf(r, "checks", "inUse/peak", "region").text.find("estimate only"), std::string::npos);
}

// Safety Code 6 at 14.2 MHz: 27.46 V/m, 0.0728 A/m, 2 W/m² for the general public (uncontrolled
// environments), 6-minute averaging.
TEST(ReportStandards, SafetyCode6At14MHz)
{
    const report::StationReport r = reportUnder(hfStation(), StandardId::SafetyCode6);
    EXPECT_EQ(cellOf(r, "checks", "inUse/averaged", "generalPublicE").text, "27.46");
    EXPECT_EQ(cellOf(r, "checks", "inUse/averaged", "generalPublicS").text, "2.000");
    EXPECT_EQ(cellOf(r, "checks", "inUse/averaged", "averaging").text, "6 min");
    EXPECT_EQ(cellOf(r, "checks", "inUse/averaged", "occupationalE").text, "61.40");
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "generalPublicLimit").text, "2.00");
    EXPECT_EQ(cellOf(r, "byStandard", "sc6", "followed").text, "yes");
    EXPECT_EQ(cellOf(r, "byStandard", "arpansa-rps3", "followed").text, "");
    // At the same density limit as ARPANSA RPS 3 at this frequency, the same distance.
    EXPECT_EQ(cellOf(r, "byStandard", "sc6", "generalPublicDistance").text,
        cellOf(r, "byStandard", "arpansa-rps3", "generalPublicDistance").text);
}

// Under the window's standards the one check carries the window's own figures, and the row of
// the standard in force in the comparison is the frequency in use's row, cell for cell.
TEST(ReportStandards, WindowStandardsKeepTheirFiguresInTheChecksAndTheComparison)
{
    for (const model::StationSettings &s : { firstScreen(), hfStation(), fccExample() }) {
        const report::StationReport r = reportUnder(s);
        const std::string own(report::standardName(report::stationStandard(s)));
        for (const char *tier : { "generalPublic", "occupational" }) {
            const std::string t(tier);
            EXPECT_EQ(cellOf(r, "byStandard", own, t + "Distance").text,
                cellOf(r, "exclusion", "inUse", t + "ExclusionM").text)
                << own;
            EXPECT_EQ(cellOf(r, "checks", "inUse/averaged", t + "Binds").text, "yes");
        }
        EXPECT_EQ(cellOf(r, "byStandard", own, "followed").text, "yes");
        EXPECT_EQ(findTable(r, "byStandard")->rows.size(), report::StandardNames.size());
    }
    // FCC averages over 30 minutes for the general population, 6 for occupational exposure.
    const report::StationReport fcc = reportUnder(fccExample());
    EXPECT_EQ(cellOf(fcc, "byStandard", "fcc", "binding").text,
        "time-averaged, 30 min (occupational 6 min)");
}

// A window standard chosen for the report is worked out as if its indicator were chosen:
// the same report, cell for cell, as the station set to it.
TEST(ReportStandards, ChosenWindowStandardEqualsTheStationSetToIt)
{
    const model::StationSettings arpansa = fccExample();
    model::StationSettings asFcc = arpansa;
    asFcc.StandardFcc = false;
    asFcc.StandardArpansa = true;
    const report::StationReport chosen = reportUnder(asFcc, StandardId::Fcc);
    const report::StationReport own = reportUnder(arpansa);
    for (const report::ReportTable &t : own.tables) {
        const report::ReportTable *other = findTable(chosen, t.key);
        ASSERT_NE(other, nullptr) << t.key;
        ASSERT_EQ(other->rows.size(), t.rows.size());
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            for (std::size_t c = 0; c < t.columns.size(); ++c)
                EXPECT_EQ(other->rows[r].cells[c].text, t.rows[r].cells[c].text)
                    << t.key << " " << t.rows[r].key << " " << t.columns[c].key;
        }
    }
    EXPECT_NE(chosen.inputs[10].value.find("chosen for this report"), std::string::npos);
}

// The comparison is in every format: its own CSV table after the band table, a table in HTML
// and in the text.
TEST(ReportStandards, ComparisonInEveryFormat)
{
    const report::StationReport r = reportUnder(hfStation(), StandardId::Icnirp2020);
    const std::vector<std::vector<std::string>> rows = csvRows(report::renderCsv(r));
    const auto title
        = std::find(rows.begin(), rows.end(), std::vector<std::string> { "Under each standard" });
    ASSERT_NE(title, rows.end());
    EXPECT_EQ(*(title - 1), std::vector<std::string> { "" });
    ASSERT_GT(rows.end() - title, 7);
    EXPECT_EQ((*(title + 1))[2], "Exclusion, general public (m)");
    EXPECT_EQ((*(title + 2))[1], "ARPANSA RPS 3 (2002), superseded");
    EXPECT_EQ((*(title + 5))[4], "yes"); // ICNIRP 2020, the standard followed
    EXPECT_NE(report::renderHtml(r).find("<h2>Under each standard</h2>"), std::string::npos);
    EXPECT_NE(report::renderText(r).find("\nUnder each standard\n"), std::string::npos);
}

} // namespace
