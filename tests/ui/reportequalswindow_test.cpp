// Every row of the station report says what the main window shows for that band and category:
// the same station is stepped through the bands of its range in the window, in both categories
// and in metres and feet, and each read-out is compared with its cell of the report. And a
// station file read without a window (as the command line reads it) gives the report the window
// gives once it has loaded the same file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <QFile>

#include "report/stationfromfile.h"
#include "report/stationreport.h"
#include "reportwindowfixture.h"

namespace
{

using uitest::MainWindow;

const report::ReportCell &cell(
    const report::StationReport &r, const char *table, const std::string &row, const char *column)
{
    for (const report::ReportTable &t : r.tables) {
        if (t.key != table)
            continue;
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            if (t.columns[c].key != column)
                continue;
            for (const report::ReportRow &rr : t.rows) {
                if (rr.key == row)
                    return rr.cells[c];
            }
        }
    }
    static const report::ReportCell missing { "(missing)", std::nullopt };
    ADD_FAILURE() << "no cell " << table << "/" << row << "/" << column;
    return missing;
}

QString text(const report::ReportCell &c)
{
    return QString::fromStdString(c.text);
}

// A distance read-out without its unit, as the report writes it.
QString bare(QString caption)
{
    for (const char *unit : { " Metres", " Feet" }) {
        if (caption.endsWith(QLatin1String(unit)))
            caption.chop(static_cast<int>(std::strlen(unit)));
    }
    return caption.trimmed();
}

// Steps the window's station through its range and compares every read-out of each band.
void compareBands(MainWindow &w, const char *bandList)
{
    const report::StationReport r = report::buildStationReport(
        w.form->settings(), w.form->reportRequest({ 3.0L, report::LengthUnit::Metres }));
    const report::ReportTable &table = r.tables.front();
    const int bands = static_cast<int>(w.control(bandList).items().size());
    ASSERT_EQ(static_cast<int>(table.rows.size()), bands);
    const bool dish = w.form->settings().ParabolicSelected;
    const bool fcc = w.form->settings().StandardFcc;

    for (int band = 0; band < bands; ++band) {
        w.item(bandList, band);
        const std::string row = table.rows[static_cast<std::size_t>(band)].key;
        SCOPED_TRACE(row);
        EXPECT_EQ(static_cast<double>(*cell(r, "exclusion", row, "frequency").value),
            static_cast<double>(w.form->settings().FrequencyMHz));
        for (const bool generalPublic : { true, false }) {
            if (w.form->settings().IsGeneralPublic != generalPublic)
                w.click("EMRLimit");
            SCOPED_TRACE(generalPublic ? "general public" : "occupational");
            const std::string tier = generalPublic ? "generalPublic" : "occupational";
            EXPECT_EQ(text(cell(r, "exclusion", row, (tier + "Limit").c_str())) + " W/m²",
                w.caption("Panel9"));
            EXPECT_EQ(
                text(cell(r, "exclusion", row, "averageEirp")) + " Watts", w.caption("Panel68"));
            EXPECT_EQ(text(cell(r, "exclusion", row, "gain")) + " dBi",
                w.caption(dish                            ? "Panel6"
                        : w.form->settings().YagiSelected ? "Panel41"
                                                          : "Panel81"));
            if (fcc && generalPublic) {
                EXPECT_EQ(text(cell(r, "fccExemption", row, "formerTable"))
                              .startsWith("evaluation required"),
                    w.caption("Label59") == QStringLiteral("FCC Evaluation is required"));
            }
            for (const bool metric : { true, false }) {
                if (w.form->settings().IsMetric != metric)
                    w.click("MetricButton");
                SCOPED_TRACE(metric ? "metres" : "feet");
                const std::string column = tier + (metric ? "ExclusionM" : "ExclusionFt");
                const QString exclusion = w.shown("Panel64")
                    ? bare(w.caption("Panel64"))
                    : bare(w.caption("Panel31")) + ", " + bare(w.caption("Panel63"));
                EXPECT_EQ(text(cell(r, "exclusion", row, column.c_str())), exclusion);
                if (dish) {
                    EXPECT_EQ(text(cell(r, "nearField", row,
                                  metric ? "farFieldBoundaryM" : "farFieldBoundaryFt")),
                        bare(w.caption("Panel47")));
                }
            }
        }
    }
}

TEST(ReportEqualsWindow, DishOverTheVhfShfRange)
{
    MainWindow w;
    compareBands(w, "RadioGroup1");
}

TEST(ReportEqualsWindow, StackedYagisUnderFcc)
{
    MainWindow w;
    w.click("Panel46"); // the Yagi family
    w.up("SpinButton8");
    w.up("SpinButton8"); // four of them
    w.click("Panel78"); // FCC, with ground reflection
    compareBands(w, "RadioGroup1");
}

TEST(ReportEqualsWindow, DipoleOverTheHfRangeUnderCeu)
{
    MainWindow w;
    w.tab("TabSet2", 1);
    w.click("Panel75");
    compareBands(w, "RadioGroup8");
}

TEST(ReportEqualsWindow, LimitSetByHand)
{
    MainWindow w;
    w.click("Panel79");
    for (int step = 0; step < 3; ++step)
        w.up("RadUpDn");
    compareBands(w, "RadioGroup1");
}

void compareLoad(const std::filesystem::path &file)
{
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const report::StationFromFile read = report::stationFromFile(bytes);
    if (!read.station)
        return;

    MainWindow w;
    w.dialogs.paths.push_back(QString::fromStdString(file.string()));
    w.click("BitBtn3");
    w.click("Get_File");
    const report::ReportRequest request = w.form->reportRequest({});
    uitest::expectSameReport(report::buildStationReport(w.form->settings(), request),
        report::buildStationReport(*read.station, request));
}

// The scenarios' station files, odd ones included.
TEST(ReportEqualsWindow, StationFileReadWithoutAWindow)
{
    for (const auto &entry : std::filesystem::directory_iterator(ZONERAD_STATION_FIXTURES)) {
        if (entry.path().extension() == ".zrd")
            compareLoad(entry.path());
    }
}

} // namespace
