// A station saved from the window comes back as it was saved: for every antenna family and
// variant and every option of the standards, the report of the saved file read without a window
// is the report of the window at the time of saving, cell for cell, and a second window after
// Get Data shows what the first showed at Save Data. Beside that, a file holding another
// program's data in its spare fields is carried through unchanged with no block written, and a
// damaged block is read as no block, which the report says.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/antennatables.h"
#include "engine/controlid.h"
#include "model/extended80.h"
#include "model/stationextension.h"
#include "report/stationfromfile.h"
#include "report/stationreport.h"
#include "reportwindowfixture.h"

namespace
{

using uitest::MainWindow;

std::vector<std::uint8_t> bytesOf(const QString &path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void writeBytes(const QString &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out.write(
        reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void down(const MainWindow &w, const char *name)
{
    auto *spin = dynamic_cast<ui::SpinButton *>(&w.control(name));
    ASSERT_NE(spin, nullptr) << name;
    EXPECT_TRUE(spin->userClickDown()) << name;
}

void doubleClick(const MainWindow &w, const char *name)
{
    auto *panel = dynamic_cast<ui::Panel *>(&w.control(name));
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_TRUE(panel->userDoubleClick()) << name;
}

// What each control shows: its text, whether it is shown and enabled, its item and position.
// (The colours a load paints follow their own order, the same with or without the block.)
std::map<std::string, std::string> shown(const MainWindow &w)
{
    std::map<std::string, std::string> out;
    for (std::size_t i = 0; i < engine::ControlCount; ++i) {
        const auto id = static_cast<engine::Control>(i);
        const ui::ControlState *c = w.form->controls().find(id);
        if (!c)
            continue;
        out[std::string(engine::controlName(id))] = c->caption().toStdString() + " | "
            + (c->ownVisible() ? "shown" : "hidden") + (c->ownEnabled() ? "" : " disabled") + " | "
            + std::to_string(c->itemIndex()) + " | " + std::to_string(c->position());
    }
    return out;
}

report::StationReport reportOf(const MainWindow &w)
{
    return report::buildStationReport(w.form->reportStation(), w.form->reportRequest({}));
}

void saveAs(MainWindow &w, const QString &path)
{
    w.dialogs.paths.push_back(path);
    w.click("BitBtn3");
    w.click("Save_Data");
}

void getData(MainWindow &w, const QString &path)
{
    w.dialogs.paths.push_back(path);
    w.click("BitBtn3");
    w.click("Get_File");
}

struct Station {
    std::string name;
    std::function<void(MainWindow &)> make;
};

void hf(MainWindow &w)
{
    w.tab("TabSet2", 1);
}

const std::vector<Station> &stations()
{
    static const std::vector<Station> all = {
        { "dish, ARPANSA, general public", [](MainWindow &) {} },
        { "dish, occupational", [](MainWindow &w) { w.click("EMRLimit"); } },
        { "dish, ARPANSA instantaneous, occupational",
            [](MainWindow &w) {
                w.click("EMRLimit");
                w.click("InstentaneousSelect");
            } },
        { "dish, CEU", [](MainWindow &w) { w.click("Panel75"); } },
        { "dish, FCC occupational",
            [](MainWindow &w) {
                w.click("Panel78");
                w.click("EMRLimit");
            } },
        { "dish, limit set by hand to three decimals",
            [](MainWindow &w) {
                w.click("Panel75"); // from the CEU limit
                w.click("Panel79");
                doubleClick(w, "Panel9");
                for (int step = 0; step < 7; ++step)
                    w.up("RadUpDn");
            } },
        { "dish, limit set by hand, two decimals, occupational",
            [](MainWindow &w) {
                w.click("Panel79");
                down(w, "RadUpDn");
                w.click("EMRLimit");
            } },
        { "dish, CW, variable averaging share",
            [](MainWindow &w) {
                w.item("RadioGroup2", 5);
                w.item("RadioGroup3", 5);
                for (int step = 0; step < 13; ++step)
                    down(w, "SpinButton6");
            } },
        { "Yagi in dBd, stacked",
            [](MainWindow &w) {
                w.click("Panel46");
                w.up("SpinButton8");
            } },
        { "Yagi in dBi, gain stepped",
            [](MainWindow &w) {
                w.click("Panel46");
                w.click("Panel135");
                w.up("SpinButton7");
            } },
        { "HF Yagi in dBi under FCC",
            [](MainWindow &w) {
                hf(w);
                w.click("Panel46");
                w.click("Panel135");
                w.click("Panel78");
            } },
        { "dipole", hf },
        { "¼-wave vertical",
            [](MainWindow &w) {
                hf(w);
                w.click("VerticalPanelSelect");
            } },
        { "tri-band beam, second band",
            [](MainWindow &w) {
                hf(w);
                w.click("TriBandSelect");
                w.up("BeamS");
            } },
        { "G5RV, third band",
            [](MainWindow &w) {
                hf(w);
                w.click("G5RVselect");
                w.up("SpinG5RV");
                w.up("SpinG5RV");
            } },
        { "variable antenna at 3.07 dBi, CEU occupational",
            [](MainWindow &w) {
                hf(w);
                w.click("VariableSelect");
                for (int step = 0; step < 92; ++step)
                    w.up("VaryGain");
                w.click("Panel75");
                w.click("EMRLimit");
            } },
        // The editions, Safety Code 6 and the transmit pattern live in the block alone.
        { "dish, ARPANSA RPS S-1", [](MainWindow &w) { w.click("ArpansaEdition"); } },
        { "dipole, ICNIRP 2020, occupational",
            [](MainWindow &w) {
                hf(w);
                w.click("CeuEdition");
                w.click("EMRLimit");
            } },
        { "dipole, Safety Code 6",
            [](MainWindow &w) {
                hf(w);
                w.click("Sc6Select");
            } },
        { "dipole, ICNIRP 2020, 2 minutes on and 2 off",
            [](MainWindow &w) {
                hf(w);
                w.click("CeuEdition");
                w.item("RadioGroup3", 5);
                w.control("TxPattern").setCaption(QStringLiteral("2/2"));
                w.form->enterTransmitPattern();
            } },
    };
    return all;
}

// Each variant of the vertical too, stepped from the ¼ wave.
TEST(StationFileRoundTrip, EveryFamilyVariantAndStandardOption)
{
    std::vector<Station> cases = stations();
    for (int variant = 1; variant < static_cast<int>(engine::VerticalVariants.size()); ++variant) {
        cases.push_back(
            { std::string(engine::VerticalVariants[static_cast<std::size_t>(variant)].caption),
                [variant](MainWindow &w) {
                    hf(w);
                    w.click("VerticalPanelSelect");
                    for (int step = 0; step < variant; ++step)
                        w.up("VerticalS");
                } });
    }
    for (const Station &station : cases) {
        SCOPED_TRACE(station.name);
        MainWindow saving;
        station.make(saving);
        const QString file = saving.path(QStringLiteral("station.zrd"));
        saveAs(saving, file);
        const report::StationReport atSave = reportOf(saving);
        const auto windowAtSave = shown(saving);

        const std::vector<std::uint8_t> bytes = bytesOf(file);
        ASSERT_EQ(bytes.size(), model::kStationRecordSize);
        const report::StationFromFile read = report::stationFromFile(bytes);
        ASSERT_TRUE(read.station);
        EXPECT_EQ(read.spareContent, model::SpareContent::Extension);
        uitest::expectSameReport(
            atSave, report::buildStationReport(*read.station, saving.form->reportRequest({})));

        MainWindow loading;
        getData(loading, file);
        uitest::expectSameReport(atSave, reportOf(loading));
        // Not compared: the name of the file last opened; the tower charts' read-outs, which
        // keep their values until one of the chart's own inputs changes (a load draws the
        // charts before it restores the family), and in the HF range the hidden dish's linear
        // gain. They differ alike for a file without the block.
        auto windowAfterGet = shown(loading);
        std::map<std::string, std::string> expected = windowAtSave;
        for (const char *name : { "Label63", "Panel69", "Panel86", "Panel88", "Panel89", "Panel90",
                 "Panel91", "Panel92" })
            expected.erase(name);
        if (loading.form->settings().HfRangeSelected)
            expected.erase("Panel34");
        // Nor the regulatory note under a standard that writes none (CEU, the stepped limit,
        // Safety Code 6): it keeps what the window last wrote there, whatever the file.
        if (!loading.form->settings().StandardArpansa && !loading.form->settings().StandardFcc)
            expected.erase("Label59");
        for (const auto &[name, state] : expected)
            EXPECT_EQ(windowAfterGet[name], state) << name;
    }
}

// The fixture whose spare reals, spare flags and bytes of no field hold data of another program.
QString foreignFixture()
{
    return QStringLiteral(ZONERAD_STATION_FIXTURES "/station-spares.zrd");
}

TEST(StationFileRoundTrip, ForeignSpareDataIsCarriedThroughWithNoBlock)
{
    const std::vector<std::uint8_t> original = bytesOf(foreignFixture());
    ASSERT_EQ(original.size(), model::kStationRecordSize);
    const report::StationFromFile read = report::stationFromFile(original);
    ASSERT_TRUE(read.station);
    EXPECT_EQ(read.spareContent, model::SpareContent::Foreign);

    MainWindow w;
    getData(w, foreignFixture());
    doubleClick(w, "Panel9"); // the limit's decimals, which the record has no field for
    const QString copy = w.path(QStringLiteral("copy.zrd"));
    saveAs(w, copy);
    const std::vector<std::uint8_t> saved = bytesOf(copy);
    ASSERT_EQ(saved.size(), original.size());
    EXPECT_EQ(saved, original);

    const std::vector<std::string> notes = reportOf(w).notes;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(),
        "The station file holds another program's data in its spare fields, kept as it is: the "
        "file does not keep the vertical's variant, the gain of the variable antenna, the unit "
        "of the Yagi gain, the limit's decimals and a limit set by hand, the averaging share set "
        "by hand, the exposure category, the edition of the standard and the transmit pattern.");
}

TEST(StationFileRoundTrip, ABlockThatFailsItsCheckIsReadAsNone)
{
    MainWindow saving;
    hf(saving);
    saving.click("VerticalPanelSelect");
    saving.up("VerticalS"); // not the ¼ wave
    const QString file = saving.path(QStringLiteral("station.zrd"));
    saveAs(saving, file);
    std::vector<std::uint8_t> bytes = bytesOf(file);

    // The same record with the block's bytes cleared: a file without the block.
    std::vector<std::uint8_t> withoutBlock = bytes;
    std::fill(withoutBlock.begin() + 130, withoutBlock.begin() + 230, std::uint8_t { 0 });
    std::fill(withoutBlock.begin() + 240, withoutBlock.begin() + 250, std::uint8_t { 0 });
    const report::StationFromFile plain = report::stationFromFile(withoutBlock);
    ASSERT_TRUE(plain.station);
    EXPECT_EQ(plain.spareContent, model::SpareContent::Blank);
    EXPECT_EQ(plain.station->VerticalTypeIndex, 0);

    bytes[165] ^= 0x01; // one bit of the low-gain antenna's gain
    const report::StationFromFile damaged = report::stationFromFile(bytes);
    ASSERT_TRUE(damaged.station);
    EXPECT_EQ(damaged.spareContent, model::SpareContent::FailedCheck);
    // As the command line reports it: the file without its block, and a note that says why.
    report::ReportRequest request = saving.form->reportRequest({});
    const report::StationReport withoutIt = report::buildStationReport(*plain.station, request);
    request.stationFileNotes.push_back(*model::spareContentNote(damaged.spareContent));
    report::StationReport failed = report::buildStationReport(*damaged.station, request);
    ASSERT_EQ(failed.notes.size(), withoutIt.notes.size() + 1);
    EXPECT_EQ(failed.notes.back(), request.stationFileNotes.back());
    failed.notes.pop_back();
    uitest::expectSameReport(withoutIt, failed);

    // The window says so in every report it makes of the station.
    const QString damagedFile = saving.path(QStringLiteral("damaged.zrd"));
    writeBytes(damagedFile, bytes);
    MainWindow loading;
    getData(loading, damagedFile);
    EXPECT_EQ(loading.form->settings().VerticalTypeIndex, 0);
    const std::vector<std::string> notes = reportOf(loading).notes;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(),
        "The station file's extension block failed its check and was not read: the file does "
        "not give the vertical's variant, the gain of the variable antenna, the unit of the "
        "Yagi gain, the limit's decimals and a limit set by hand, the averaging share set by "
        "hand, the exposure category, the edition of the standard and the transmit pattern.");
}

} // namespace
