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

#include "engine/numberformat.h"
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

// Steps the window's station through its range and compares every read-out of each band with
// the report's row of the frequency in use. The report gives the EIRP without the ground
// factor, which the window includes, and its feet are exact where the window's are metres ×
// 3.28: those are compared as the same quantities.
void compareBands(MainWindow &w, const char *bandList)
{
    const int bands = static_cast<int>(w.control(bandList).items().size());
    const bool dish = w.form->settings().ParabolicSelected;
    const std::string row = "inUse";

    for (int band = 0; band < bands; ++band) {
        w.item(bandList, band);
        SCOPED_TRACE(band);
        for (const bool generalPublic : { true, false }) {
            if (w.form->settings().IsGeneralPublic != generalPublic)
                w.click("EMRLimit");
            SCOPED_TRACE(generalPublic ? "general public" : "occupational");
            for (const bool metric : { true, false }) {
                if (w.form->settings().IsMetric != metric)
                    w.click("MetricButton");
                const model::StationSettings &s = w.form->settings();
                const report::ReportRequest request
                    = w.form->reportRequest({ 3.0L, report::LengthUnit::Metres });
                const report::StationReport r = report::buildStationReport(s, request);
                SCOPED_TRACE(metric ? "metres" : "feet");
                EXPECT_EQ(static_cast<double>(*cell(r, "exclusion", row, "frequency").value),
                    static_cast<double>(s.FrequencyMHz));
                const std::string tier = generalPublic ? "generalPublic" : "occupational";
                EXPECT_EQ(text(cell(r, "exclusion", row, (tier + "Limit").c_str()))
                        + QStringLiteral(" W/m²"),
                    w.caption("Panel9"));
                const long double groundFactor
                    = s.UseGroundReflection ? s.GroundReflectionFactor : 1.0L;
                EXPECT_EQ(QString::fromStdString(engine::formatNumber(
                              *cell(r, "exclusion", row, "averageEirp").value * groundFactor, 16, 1,
                              request.separators))
                        + QStringLiteral(" Watts"),
                    w.caption("Panel68"));
                EXPECT_EQ(text(cell(r, "exclusion", row, "gain")) + QStringLiteral(" dBi"),
                    w.caption(dish           ? "Panel6"
                            : s.YagiSelected ? "Panel41"
                                             : "Panel81"));
                if (!metric)
                    continue;
                const std::string column = tier + "ExclusionM";
                const QString exclusion = w.shown("Panel64") ? bare(w.caption("Panel64"))
                                                             : bare(w.caption("Panel31"))
                        + QStringLiteral(", ") + bare(w.caption("Panel63"));
                EXPECT_EQ(text(cell(r, "exclusion", row, column.c_str())), exclusion);
                if (dish) {
                    EXPECT_EQ(text(cell(r, "nearField", row, "farFieldBoundaryM")),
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
