// The station report's figures: one row per band of the range, both categories, the distance
// named, the FCC exemption test, and the stations whose antenna or limit changes the rows.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "report/render.h"
#include "report/stationreport.h"
#include "reportlookup.h"
#include "reportstations.h"

namespace
{

using namespace reporttest;
using report::LengthUnit;
using report::StationReport;

StationReport reportOf(const model::StationSettings &s, report::ReportDistance distance = {})
{
    report::ReportRequest request;
    request.distance = distance;
    request.programVersion = "1.2.3.4";
    request.madeAt = "2026-05-03 12:00";
    return report::buildStationReport(s, request);
}

double value(const report::ReportCell &cell)
{
    EXPECT_TRUE(cell.value.has_value()) << cell.text;
    return cell.value ? static_cast<double>(*cell.value) : std::nan("");
}

std::vector<std::string> rowKeys(const report::ReportTable &t)
{
    std::vector<std::string> keys;
    for (const report::ReportRow &row : t.rows)
        keys.push_back(row.key);
    return keys;
}

std::vector<std::string> tableKeys(const StationReport &r)
{
    std::vector<std::string> keys;
    for (const report::ReportTable &t : r.tables)
        keys.push_back(t.key);
    return keys;
}

// OET Bulletin 65 Supplement B works the example out to 287.4 ft (controlled) and 642.7 ft
// (uncontrolled); the report's feet are exact.
TEST(StationReport, FccExampleOfOet65SupplementB)
{
    const StationReport r = reportOf(fccExample());
    EXPECT_NEAR(value(cellOf(r, "exclusion", "inUse", "occupationalExclusionFt")), 287.4, 0.1);
    EXPECT_NEAR(value(cellOf(r, "exclusion", "inUse", "generalPublicExclusionFt")), 642.7, 0.1);
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "occupationalLimit").text, "10.00");
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "generalPublicLimit").text, "2.00");
}

TEST(StationReport, TheFrequencyInUseThenOneRowPerBandOfTheRange)
{
    const StationReport vhf = reportOf(firstScreen());
    EXPECT_EQ(rowKeys(vhf.tables.front()),
        (std::vector<std::string> { "inUse", "50", "144", "220", "432", "900", "1296", "2304",
            "3456", "5760", "10368", "24000", "47000" }));
    EXPECT_EQ(cellOf(vhf, "exclusion", "inUse", "frequency").text, "432");
    EXPECT_EQ(cellOf(vhf, "exclusion", "inUse", "band").text, "in use (band button)");

    model::StationSettings hf = hfStation();
    EXPECT_EQ(rowKeys(reportOf(hf).tables.front()),
        (std::vector<std::string> {
            "inUse", "1.8", "3.5", "7.2", "10.3", "14.2", "18.3", "21.2", "24.6", "28.5" }));

    hf.FrequencyMHz = 14.1L;
    hf.UserFrequencyEntered = true;
    const StationReport typed = reportOf(hf);
    EXPECT_EQ(typed.tables.front().rows.size(), 10u);
    EXPECT_EQ(cellOf(typed, "exclusion", "inUse", "frequency").text, "14.100");
    EXPECT_EQ(cellOf(typed, "exclusion", "inUse", "band").text, "in use (typed)");
}

TEST(StationReport, TablesFollowTheAntennaAndTheStandard)
{
    EXPECT_EQ(tableKeys(reportOf(firstScreen())),
        (std::vector<std::string> { "exclusion", "nearField", "distance" }));
    EXPECT_EQ(tableKeys(reportOf(fccExample())),
        (std::vector<std::string> { "exclusion", "distance", "fccExemption" }));
}

TEST(StationReport, BothCategoriesInMetresAndFeet)
{
    const StationReport r = reportOf(firstScreen());
    // The first screen's worked figures: 2.16 W/m² and 94.44 m for the general public.
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "generalPublicLimit").text, "2.16");
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "generalPublicExclusionM").text, "94.44");
    // Feet are exact: 94.44 m / 0.3048.
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "generalPublicExclusionFt").text, "309.84");
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "averageEirp").text, "242,078.3");
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "occupationalLimit").text, "10.80");
    // Occupational: the near field exceeds the limit between two distances.
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "occupationalExclusionM").text, "20.56 to 31.19");
    EXPECT_EQ(cellOf(r, "nearField", "inUse", "farFieldBoundaryM").text, "259.92");
    EXPECT_EQ(cellOf(r, "nearField", "inUse", "farFieldBoundaryFt").text, "852.76");
    EXPECT_EQ(cellOf(r, "nearField", "inUse", "occupationalZones").text, "20.56 to 31.19");
    EXPECT_EQ(cellOf(r, "nearField", "inUse", "occupationalZonesFt").text, "67.45 to 102.33");
    // General public: above the limit all the way in from 91.49 m.
    EXPECT_EQ(cellOf(r, "nearField", "inUse", "generalPublicZones").text,
        "above the limit from the aperture to 91.49 m");
    EXPECT_EQ(cellOf(r, "nearField", "inUse", "generalPublicZonesFt").text,
        "above the limit from the aperture to 300.17 ft");
}

TEST(StationReport, ExposureAtTheDistanceNamed)
{
    // 10 ft is 3.048 m. The array of 24 dBi at 144 MHz has its far field from 3.7 m.
    const StationReport r = reportOf(fccExample(), { 10.0L, LengthUnit::Feet });
    const report::ReportTable *t = findTable(r, "distance");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->title, "At 10.00 ft (3.05 m) on the main axis");
    const double metres = 3.048;
    const double density = 1500.0 * 2.56 * std::pow(10.0, 2.4) / (4.0 * M_PI * metres * metres);
    EXPECT_NEAR(value(cellOf(*t, "inUse", "density")), density, 1e-6 * density);
    EXPECT_NEAR(value(cellOf(*t, "inUse", "eField")), std::sqrt(density * 377.0), 1e-6);
    EXPECT_EQ(cellOf(*t, "inUse", "generalPublicCompliant").text, "no");

    // Under a centimetre the distance keeps the places it needs.
    const StationReport close = reportOf(fccExample(), { 0.004L, LengthUnit::Metres });
    EXPECT_EQ(findTable(close, "distance")->title, "At 0.004 m (0.013 ft) on the main axis");

    const StationReport far = reportOf(fccExample(), { 1000.0L, LengthUnit::Metres });
    EXPECT_EQ(cellOf(far, "distance", "inUse", "generalPublicCompliant").text, "yes");
    EXPECT_EQ(cellOf(far, "distance", "inUse", "occupationalCompliant").text, "yes");
}

TEST(StationReport, FccExemptionAtTheDistance)
{
    model::StationSettings s = hfStation();
    chooseFcc(s);
    chooseMode(s, 5); // CW, 40 %
    s.TransmitterPowerW = 100.0L;
    s.TransmissionLossHfDb = 0.0L;
    // 14.2 MHz at 10 m: 1711 W; 40 W into a dipole is exempt.
    const StationReport at10 = reportOf(s, { 10.0L, LengthUnit::Metres });
    EXPECT_EQ(cellOf(at10, "fccExemption", "inUse", "thresholdErp").text, "1,710.97");
    EXPECT_EQ(cellOf(at10, "fccExemption", "inUse", "stationErp").text, "40.00");
    EXPECT_EQ(cellOf(at10, "fccExemption", "inUse", "exempt").text, "yes");
    // The former amateur power table, superseded in 2021, has no column.
    for (const report::ReportColumn &column : findTable(at10, "fccExemption")->columns)
        EXPECT_NE(column.key, "formerTable");
    // At 3 m, 14.2 MHz is inside λ/2π (3.36 m); the 10 m band at its upper edge, 29.7 MHz
    // (1.61 m), is not.
    const StationReport at3 = reportOf(s);
    EXPECT_EQ(cellOf(at3, "fccExemption", "inUse", "exempt").text,
        "closer than λ/2π: outside the formula's range");
    EXPECT_EQ(cellOf(at3, "fccExemption", "inUse", "thresholdErp").text, "—");
    EXPECT_EQ(cellOf(at3, "fccExemption", "28.5", "frequency").text, "29.700");
    EXPECT_EQ(cellOf(at3, "fccExemption", "28.5", "thresholdErp").text, "35.20");
}

TEST(StationReport, TriBandBeamAndG5rvTakeTheVariantOfEachBand)
{
    model::StationSettings g5rv = hfStation();
    g5rv.DipoleSelected = false;
    g5rv.G5rvSelected = true;
    g5rv.G5rvBandIndex = 3;
    const StationReport r = reportOf(g5rv);
    EXPECT_EQ(cellOf(r, "exclusion", "1.8", "gain").text, "—");
    EXPECT_EQ(cellOf(r, "exclusion", "1.8", "generalPublicExclusionM").text, "—");
    EXPECT_EQ(cellOf(r, "exclusion", "7.2", "gain").text, "3.00");
    EXPECT_EQ(cellOf(r, "exclusion", "28.5", "gain").text, "5.00");

    model::StationSettings beam = g5rv;
    beam.G5rvSelected = false;
    beam.TriBandSelected = true;
    beam.TriBandIndex = 0;
    const StationReport b = reportOf(beam);
    EXPECT_EQ(cellOf(b, "exclusion", "10.3", "gain").text, "—");
    EXPECT_EQ(cellOf(b, "exclusion", "21.2", "gain").text, "7.00");
}

TEST(StationReport, LimitSetByHandServesBothCategories)
{
    model::StationSettings s = firstScreen();
    s.StandardArpansa = false;
    s.StandardVariable = true;
    s.RadiationLimitWm2 = 0.5L;
    const StationReport r = reportOf(s);
    for (const char *band : { "50", "1296", "47000" }) {
        SCOPED_TRACE(band);
        EXPECT_EQ(cellOf(r, "exclusion", band, "generalPublicLimit").text, "0.50");
        EXPECT_EQ(cellOf(r, "exclusion", band, "occupationalLimit").text, "0.50");
    }
}

TEST(StationReport, TypedFrequencyOutsideEveryLimitTable)
{
    model::StationSettings s = hfStation();
    chooseFcc(s);
    s.FrequencyMHz = 0.2L; // FCC starts at 0.3 MHz
    s.UserFrequencyEntered = true;
    const StationReport r = reportOf(s);
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "generalPublicLimit").text, "—");
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "occupationalExclusionFt").text, "—");
    EXPECT_EQ(cellOf(r, "distance", "inUse", "generalPublicCompliant").text, "—");
    EXPECT_NE(cellOf(r, "exclusion", "inUse", "averageEirp").text, "—");
}

TEST(StationReport, SeparatorsOfTheLocale)
{
    report::ReportRequest request;
    request.separators = { ",", "." };
    const StationReport r = report::buildStationReport(firstScreen(), request);
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "generalPublicLimit").text, "2,16");
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "averageEirp").text, "242.078,3");
    EXPECT_EQ(r.record[2].value, "unsaved");
    const StationReport hf = report::buildStationReport(hfStation(), request);
    EXPECT_EQ(cellOf(hf, "exclusion", "inUse", "frequency").text, "14,2");
    EXPECT_EQ(cellOf(hf, "exclusion", "18.3", "band").text, "18,068–18,168 MHz, lower edge");
}

// A station nobody could set up in the window (from a damaged file, say) still gives a report
// without NAN or INF in it.
TEST(StationReport, FiguresThatAreNoNumbersAreDashes)
{
    model::StationSettings s = firstScreen();
    s.DishDiameterCm = std::numeric_limits<long double>::infinity();
    s.DishEfficiency = std::numeric_limits<long double>::quiet_NaN();
    s.TransmitterPowerW = std::numeric_limits<long double>::max();
    const StationReport r = reportOf(s);
    for (const std::string &text :
        { report::renderText(r), report::renderCsv(r), report::renderHtml(r) }) {
        EXPECT_EQ(text.find("NAN"), std::string::npos);
        EXPECT_EQ(text.find("INF"), std::string::npos);
    }
}

} // namespace
