// The station report's figures: one row per band of the range, both categories, the distance
// named, the FCC exemption test, and the stations whose antenna or limit changes the rows.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "report/bandallocations.h"
#include "report/render.h"
#include "report/stationreport.h"
#include "reportlookup.h"
#include "reportstations.h"

namespace
{

using namespace reporttest;
using report::LengthUnit;
using report::StationReport;

// Builds a report with fixed version and time. Without a distance the request's default applies,
// which is 3 m, and the separators stay at their defaults: a comma between thousands and a decimal
// point.
StationReport reportOf(const model::StationSettings &s, report::ReportDistance distance = {})
{
    report::ReportRequest request;
    request.distance = distance;
    request.programVersion = "1.2.3.4";
    request.madeAt = "2026-05-03 12:00";
    return report::buildStationReport(s, request);
}

// Gives the cell's number before rounding, for checks finer than its text allows. A cell without a
// number fails here, and the NaN returned then fits no EXPECT_NEAR.
double value(const report::ReportCell &cell)
{
    EXPECT_TRUE(cell.value.has_value()) << cell.text;
    return cell.value ? static_cast<double>(*cell.value) : std::nan("");
}

// Keys in the order the rows stand, so comparing the lists checks the order as well as the
// content.
std::vector<std::string> rowKeys(const report::ReportTable &t)
{
    std::vector<std::string> keys;
    for (const report::ReportRow &row : t.rows)
        keys.push_back(row.key);
    return keys;
}

// Keeps the order of the tables, which the tests therefore check too.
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
        (std::vector<std::string> {
            "exclusion", "nearField", "distance", "checks", "byStandard" }));
    EXPECT_EQ(tableKeys(reportOf(fccExample())),
        (std::vector<std::string> {
            "exclusion", "distance", "fccExemption", "checks", "byStandard" }));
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
    // The flags are independent, so the old antenna is switched off by hand; the beam further down
    // does the same with the G5RV.
    g5rv.DipoleSelected = false;
    g5rv.G5rvSelected = true;
    g5rv.G5rvBandIndex = 3;
    const StationReport r = reportOf(g5rv);
    // A band the antenna has no variant for keeps its row, with dashes for the gain and for what
    // depends on it.
    EXPECT_EQ(cellOf(r, "exclusion", "1.8", "gain").text, "—");
    EXPECT_EQ(cellOf(r, "exclusion", "1.8", "generalPublicExclusionM").text, "—");
    // The gain changes from row to row although one band item is selected: each row takes the
    // variant of its own band.
    EXPECT_EQ(cellOf(r, "exclusion", "7.2", "gain").text, "3.00");
    EXPECT_EQ(cellOf(r, "exclusion", "28.5", "gain").text, "5.00");

    model::StationSettings beam = g5rv;
    beam.G5rvSelected = false;
    beam.TriBandSelected = true;
    // One selected item again, yet 21.2 MHz below finds its own variant and 10.3 MHz has none.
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
    // Bands from both ends and the middle of the range show that the limit stays the same across
    // frequencies; under ARPANSA the two categories differ, as with 2.16 and 10.80 W/m² at 432
    // MHz.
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
    // Finite itself, but any product with a factor above 1 overflows; with the infinite diameter
    // and the efficiency that is no number, it covers three ways to a figure that cannot be shown.
    s.TransmitterPowerW = std::numeric_limits<long double>::max();
    const StationReport r = reportOf(s);
    // The three renderers share one report, so each of them is checked on the same damaged
    // figures.
    for (const std::string &text :
        { report::renderText(r), report::renderCsv(r), report::renderHtml(r) }) {
        EXPECT_EQ(text.find("NAN"), std::string::npos);
        EXPECT_EQ(text.find("INF"), std::string::npos);
    }
}

} // namespace

namespace
{

// Blanks and line breaks as single blanks, so that a text found in one form is found in all.
std::string flowed(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r';
        if (blank && !out.empty() && out.back() == ' ')
            continue;
        out += blank ? ' ' : c;
    }
    return out;
}

const report::ReportColumn *columnOf(const report::ReportTable &t, const std::string &key)
{
    for (const report::ReportColumn &column : t.columns) {
        if (column.key == key)
            return &column;
    }
    return nullptr;
}

model::StationSettings onBand(model::StationSettings s, long double frequencyMHz, int item)
{
    s.FrequencyMHz = frequencyMHz;
    (s.HfRangeSelected ? s.HfBandIndex : s.VhfBandIndex) = item;
    s.UserFrequencyEntered = false;
    return s;
}

model::StationSettings typedAt(model::StationSettings s, long double frequencyMHz)
{
    s.FrequencyMHz = frequencyMHz;
    s.UserFrequencyEntered = true;
    return s;
}

constexpr char ReactiveAt160m[]
    = "in the reactive near field, closer than λ/2π = 26.5 m: the far-field figures are only an "
      "estimate here; E and H must be assessed separately, by measurement or a near-field model";

TEST(StationReport, FiguresInTheReactiveNearFieldAreMarkedInEveryForm)
{
    // 160 m: λ/2π is 26.5 m, so both the figures at 3 m and the exclusion distances are
    // closer than that.
    const StationReport r = reportOf(onBand(hfStation(), 1.8L, 0));
    EXPECT_EQ(cellOf(r, "distance", "inUse", "distanceRemark").text, ReactiveAt160m);
    EXPECT_EQ(cellOf(r, "exclusion", "inUse", "exclusionRemark").text,
        std::string("Exclusion distances of both categories: ") + ReactiveAt160m + ".");
    for (const std::string &form :
        { report::renderText(r), report::renderCsv(r), report::renderHtml(r) })
        EXPECT_NE(flowed(form).find(ReactiveAt160m), std::string::npos) << form;

    // From 26.5 m out the figures at the distance are far-field figures on every HF band.
    const StationReport far = reportOf(onBand(hfStation(), 1.8L, 0), { 27.0L, LengthUnit::Metres });
    EXPECT_EQ(columnOf(*findTable(far, "distance"), "distanceRemark"), nullptr);
    EXPECT_EQ(flowed(report::renderText(far)).find("closer than λ/2π = 26.5 m"),
        flowed(report::renderText(far)).find("closer than λ/2π = 26.5 m: the far-field figures"));
}

TEST(StationReport, InsideAYagisOrADishsFarFieldBoundaryTheFiguresAreMarked)
{
    // The array of 24 dBi at 144 MHz has its far field from 70.6 m: 3 m is inside, 100 m is
    // not.
    const StationReport yagi = reportOf(fccExample());
    EXPECT_EQ(cellOf(yagi, "distance", "inUse", "distanceRemark")
                  .text.rfind("inside the Yagi array's far-field boundary, closer than 70.6 m", 0),
        0u);
    EXPECT_NE(cellOf(yagi, "distance", "inUse", "distanceRemark")
                  .text.find("where the report has no near-field model for it"),
        std::string::npos);
    EXPECT_EQ(
        columnOf(*findTable(reportOf(fccExample(), { 100.0L, LengthUnit::Metres }), "distance"),
            "distanceRemark"),
        nullptr);

    // The dish's density inside its boundary has a model, its E and H do not; its general
    // public exclusion distance (94.44 m, inside the 259.92 m boundary) is the far-field one.
    const StationReport dish = reportOf(firstScreen());
    EXPECT_EQ(
        cellOf(dish, "distance", "inUse", "distanceRemark")
            .text.rfind(
                "inside the dish's far-field boundary, closer than 259.9 m: the density follows "
                "the near-field model",
                0),
        0u);
    EXPECT_EQ(cellOf(dish, "exclusion", "inUse", "exclusionRemark")
                  .text.rfind(
                      "General public exclusion distance: inside the dish's far-field boundary", 0),
        0u);
}

TEST(StationReport, DishZonesNearestFirstInMetresAndFeet)
{
    // The 23 cm band at its upper edge: two closed zones for the general public; the window's
    // exclusion read-outs keep their own order.
    const StationReport r = reportOf(firstScreen());
    EXPECT_EQ(cellOf(r, "nearField", "1296", "generalPublicZones").text,
        "22.37 to 35.67, 45.52 to 144.78");
    EXPECT_EQ(cellOf(r, "nearField", "1296", "generalPublicZonesFt").text,
        "73.39 to 117.02, 149.35 to 475.00");
    EXPECT_EQ(cellOf(r, "exclusion", "1296", "generalPublicExclusionM").text,
        "45.52 to 144.78, 22.37 to 35.67");
    EXPECT_EQ(cellOf(r, "nearField", "1296", "occupationalZones").text, "none");
}

TEST(StationReport, PowerAndEirpWithoutTheGroundFactor)
{
    // 1500 W at 0 dB loss, a carrier: 1500 W at the feed, however much the ground reflects.
    const StationReport r = reportOf(fccExample());
    const auto field = [&](const std::string &key) {
        for (const report::ReportField &f : r.inputs) {
            if (f.key == key)
                return f.value;
        }
        return std::string("(missing)");
    };
    EXPECT_EQ(field("averagePower"), "1500 W");
    EXPECT_EQ(field("groundReflection"),
        "× 2.56, applied to the power densities (and so to the exclusion distances), not to the "
        "power or the EIRP");
    EXPECT_NEAR(
        value(cellOf(r, "exclusion", "inUse", "averageEirp")), 1500.0 * std::pow(10.0, 2.4), 0.1);
    // The density keeps it.
    const double metres = 3.0;
    EXPECT_NEAR(value(cellOf(r, "distance", "inUse", "density")),
        1500.0 * 2.56 * std::pow(10.0, 2.4) / (4.0 * M_PI * metres * metres), 1e-3);
}

// Every digit shown is a digit of the figure: the text read back is the figure to half a unit
// of its last place.
TEST(StationReport, FieldStrengthsShowOnlyTheirOwnDigits)
{
    for (const model::StationSettings &s : { firstScreen(), fccExample(), hfStation() }) {
        report::ReportRequest request;
        request.separators = report::plainSeparators();
        for (const long double metres : { 0.5L, 3.0L, 40.0L }) {
            request.distance = { metres, LengthUnit::Metres };
            const StationReport r = report::buildStationReport(s, request);
            const report::ReportTable &t = *findTable(r, "distance");
            for (const report::ReportRow &row : t.rows) {
                for (const auto &[column, halfUnit] :
                    { std::pair<std::string, double> { "eField", 0.005 }, { "hField", 0.00005 },
                        { "density", 0.00005 } }) {
                    const report::ReportCell &c = cellOf(t, row.key, column);
                    SCOPED_TRACE(row.key + " " + column + " " + c.text);
                    EXPECT_LE(std::fabs(std::stod(c.text) - value(c)), halfUnit * 1.000001);
                }
            }
        }
    }
}

// One distance, one answer: "No restriction" stands in metres and feet alike, and feet are
// metres / 0.3048.
TEST(StationReport, ExclusionInFeetIsTheSameDistance)
{
    // A dipole of 2 W at 28.5 MHz keeps 0.15 m clear: under a foot, but not nothing (the main
    // window says "No restriction" in feet).
    model::StationSettings weak = onBand(hfStation(), 28.5L, 8);
    weak.TransmitterPowerW = 2.0L;
    const StationReport small = reportOf(weak);
    EXPECT_EQ(cellOf(small, "exclusion", "inUse", "generalPublicExclusionM").text, "0.15");
    EXPECT_EQ(cellOf(small, "exclusion", "inUse", "generalPublicExclusionFt").text, "0.50");

    for (const model::StationSettings &s : { firstScreen(), fccExample(), hfStation(), weak }) {
        const StationReport r = reportOf(s);
        const report::ReportTable &t = r.tables.front();
        for (const report::ReportRow &row : t.rows) {
            for (const std::string tier : { "generalPublic", "occupational" }) {
                const report::ReportCell &m = cellOf(t, row.key, tier + "ExclusionM");
                const report::ReportCell &ft = cellOf(t, row.key, tier + "ExclusionFt");
                SCOPED_TRACE(row.key + " " + m.text + " / " + ft.text);
                EXPECT_EQ(m.text == "No restriction", ft.text == "No restriction");
                if (m.value && ft.value) {
                    EXPECT_NEAR(value(ft), value(m) / 0.3048, 1e-9 * value(ft));
                }
            }
        }
    }
}

// Each band row is the band's allocation at the edge where the exclusion distance is largest:
// a station typed at either edge keeps no more clear.
TEST(StationReport, BandsAtTheWorstEdgeOfTheirAllocation)
{
    model::StationSettings fccDish = firstScreen();
    chooseFcc(fccDish);
    for (const model::StationSettings &s : { hfStation(), fccDish }) {
        const StationReport r = reportOf(s);
        for (const report::ReportRow &row : r.tables.front().rows) {
            if (row.key == "inUse")
                continue;
            SCOPED_TRACE(row.key);
            const auto allocation = report::bandAllocation(std::stold(row.key));
            ASSERT_TRUE(allocation.has_value());
            double reach[2];
            int i = 0;
            for (const long double edge : { allocation->lowMHz, allocation->highMHz }) {
                const StationReport atEdge = reportOf(typedAt(s, edge));
                const report::ReportCell &c
                    = cellOf(atEdge, "exclusion", "inUse", "generalPublicExclusionM");
                reach[i++] = c.value ? static_cast<double>(*c.value) : 0.0;
            }
            const report::ReportCell &band = cellOf(r, "exclusion", row.key, "band");
            const bool upper = band.text.ends_with(", upper edge");
            EXPECT_TRUE(upper || band.text.ends_with(", lower edge")) << band.text;
            const report::ReportCell &frequency = cellOf(r, "exclusion", row.key, "frequency");
            EXPECT_EQ(static_cast<double>(*frequency.value),
                static_cast<double>(upper ? allocation->highMHz : allocation->lowMHz));
            EXPECT_GE(reach[upper ? 1 : 0], reach[upper ? 0 : 1]);
        }
    }
    // 10.3 MHz lies outside the 30 m band: its row is at one of the band's edges.
    EXPECT_EQ(cellOf(reportOf(hfStation()), "exclusion", "10.3", "band")
                  .text.rfind("10.100–10.150 MHz, ", 0),
        0u);
}

TEST(StationReport, BandRowsOnlyWhereTheAntennaHoldsThere)
{
    // A Yagi's gain is given for the frequency in use; so is the variable antenna's.
    EXPECT_EQ(rowKeys(reportOf(fccExample()).tables.front()), std::vector<std::string> { "inUse" });
    model::StationSettings variable = hfStation();
    variable.DipoleSelected = false;
    variable.VariableGainSelected = true;
    const StationReport v = reportOf(variable);
    EXPECT_EQ(rowKeys(v.tables.front()), std::vector<std::string> { "inUse" });
    EXPECT_NE(v.notes.front().find("given for the frequency in use only"), std::string::npos);
    // A dish and a dipole hold on every band of the range, and the report says so.
    EXPECT_EQ(reportOf(firstScreen()).tables.front().rows.size(), 13u);
    EXPECT_NE(reportOf(hfStation()).notes.front().find("made for each band"), std::string::npos);
}

TEST(StationReport, LabelsClaimNoMoreThanTheyAre)
{
    const auto inputOf = [](const StationReport &r, const std::string &key) {
        for (const report::ReportField &f : r.inputs) {
            if (f.key == key)
                return f.value;
        }
        return std::string("(missing)");
    };
    const StationReport arpansa = reportOf(firstScreen());
    EXPECT_EQ(inputOf(arpansa, "averaging"), "Conversational, 100.0 % of a six-minute period");
    EXPECT_EQ(arpansa.standards.front(),
        "ARPANSA RPS 3 (2002), superseded: replaced by ARPANSA RPS S-1 (2021)");
    EXPECT_EQ(inputOf(arpansa, "standard").rfind("ARPANSA RPS 3 (2002), superseded", 0), 0u);

    model::StationSettings ceu = firstScreen();
    ceu.StandardArpansa = false;
    ceu.StandardCeu = true;
    const StationReport r = reportOf(ceu);
    EXPECT_EQ(columnOf(r.tables.front(), "occupationalLimit")->group,
        "Occupational (EU recommendation: general public only)");
    EXPECT_EQ(columnOf(r.tables.front(), "generalPublicLimit")->group, "General public");
}

// Every column whose figure depends on the distance names it, in every form.
TEST(StationReport, ColumnsThatDependOnTheDistanceSaySo)
{
    model::StationSettings s = hfStation();
    chooseFcc(s);
    const StationReport r = reportOf(s, { 10.0L, LengthUnit::Feet });
    for (const auto &[table, column] : std::vector<std::pair<std::string, std::string>> {
             { "distance", "density" }, { "distance", "eField" }, { "distance", "hField" },
             { "distance", "generalPublicCompliant" }, { "distance", "occupationalCompliant" },
             { "fccExemption", "thresholdErp" }, { "fccExemption", "exempt" } }) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(columnOf(*findTable(r, table), column)->title.ends_with(" at 10.00 ft"));
    }
    const std::string csv = report::renderCsv(r);
    EXPECT_NE(csv.find(",Power density at 10.00 ft (W/m²),"), std::string::npos);
    EXPECT_NE(csv.find(",\"Compliant at 10.00 ft, general public\","), std::string::npos);
}

} // namespace
