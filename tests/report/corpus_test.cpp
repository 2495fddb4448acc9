// Every station file of the fuzzer's corpus gives a report or says why it holds no station;
// no report shows NAN or INF, in any form.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "report/render.h"
#include "report/stationfromfile.h"
#include "report/stationreport.h"

namespace
{

TEST(ReportOfAnyStationFile, FuzzerCorpus)
{
    // Counted so that an empty corpus folder, or one where no file loads, fails at the end instead
    // of passing with nothing checked.
    int files = 0;
    int reports = 0;
    for (const auto &entry : std::filesystem::directory_iterator(ZONERAD_FUZZ_CORPUS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses keep this from being read as a function declaration; the
        // stream-buffer iterators take the bytes as they are, blanks included.
        const std::vector<std::uint8_t> bytes(
            (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++files;
        const report::StationFromFile loaded = report::stationFromFile(bytes);
        if (!loaded.station) {
            EXPECT_FALSE(loaded.problem.empty());
            continue;
        }
        ++reports;
        // The default distance, then a very short one and a very long one.
        for (const report::ReportDistance distance :
            { report::ReportDistance {}, report::ReportDistance { 1e-3L, report::LengthUnit::Feet },
                report::ReportDistance { 1e6L, report::LengthUnit::Metres } }) {
            const report::StationReport r = report::buildStationReport(*loaded.station,
                { distance, entry.path().filename().string(), "1.2.3.4", "now", {}, {}, {}, {} });
            for (const std::string &text :
                { report::renderText(r), report::renderCsv(r), report::renderHtml(r) }) {
                // Case counts here, and the file's name is part of the request, so a corpus file
                // with INF in its name could fail this.
                EXPECT_EQ(text.find("NAN"), std::string::npos);
                EXPECT_EQ(text.find("INF"), std::string::npos);
            }
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_GT(reports, 0);
}

} // namespace
