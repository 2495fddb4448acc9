// The controller's station files without a window: what a file's bytes restore (the family,
// range, items, tower bars and colours the window shows), which outcome a file comes to, and
// what a save keeps.

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "action.h"
#include "engine/calculation.h"
#include "engine/controlgroups.h"
#include "engine/defaultstation.h"
#include "model/stationrecord.h"
#include "station/stationcontroller.h"
#include "stations.h"

namespace
{

using engine::Control;
using engine::NamedColor;
using station::StationController;
using LoadOutcome = StationController::LoadOutcome;

// The window's own controls as a load or a save sees them: tower bars from −150 to 0 whose
// move runs the bar's handler, four hint delays.
class Controls : public StationController::WindowControls
{
public:
    explicit Controls(StationController &c)
        : m_c(c)
    {
    }
    // Any bar other than the VHF one is answered as the HF bar. The position is the stored value,
    // so a load or a save sees what moveTrackBar or a test last put there.
    TrackBar trackBar(Control bar) const override
    {
        return { -150, 0, bar == Control::VhfTowerHeightBar ? vhf : hf };
    }
    // Behaves as a window's bar does: a change of position is stored and then reported to the
    // controller as a height. The position is taken as given, without bounding, so an expected 0
    // or −150 for a wild stored value shows that the controller bounded it before the call.
    void moveTrackBar(Control bar, int position) override
    {
        int &shown = bar == Control::VhfTowerHeightBar ? vhf : hf;
        // A move to the position already shown runs no handler, so the controller keeps the height
        // it holds.
        if (shown == position)
            return;
        // Stored before the handler runs, so that a handler that asks for the bar finds the new
        // position.
        shown = position;
        moves.push_back(position);
        const long double heightM = StationController::towerBarHeightM(position);
        if (bar == Control::VhfTowerHeightBar)
            m_c.vhfTowerHeightChanged(heightM);
        else
            m_c.hfTowerHeightChanged(heightM);
    }
    // Four choices make 3 the last item, which is what a stored hint index of 9 comes down to
    // below.
    int hintChoiceCount() const override { return 4; }
    void selectHintChoice(int item) override { hintItem = item; }
    void showUnitButton(bool metric) override { unitButtonMetric = metric; }

    // Both bars start where the 7.5 m that Started gives the controller puts them. The
    // not-a-number case relies on this pairing: its bar stays at −75 and the controller's height
    // is compared with the height of that position.
    int vhf = -75;
    int hf = -75;
    std::vector<int> moves;
    // Neither an item nor −1 for none, so a load that makes no hint choice at all cannot pass for
    // one that cleared it.
    int hintItem = -2;
    // Empty until the unit button is shown. An empty value equals neither true nor false, so the
    // comparison with IsMetric also fails when the call is left out.
    std::optional<bool> unitButtonMetric;

private:
    // Held by reference, so the controller has to outlive this object.
    StationController &m_c;
};

// The first screen's station, as start-up leaves it before its load.
struct Started {
    // The tower heights are set ahead of the defaults because the runs that the defaults bring
    // take them from the controller.
    Started()
    {
        c.setVhfTowerHeightM(7.5L);
        c.setHfTowerHeightM(7.5L);
        // Hidden, as the layout makes it.
        c.setVisible(Control::ExposureWarningMemo, false);
        stationtest::act(c, [](StationController &st) { st.setUpDefaults(); });
    }

    // `s` as a station file holds it, with the power digit items given.
    static std::vector<std::uint8_t> fileOf(
        const model::StationSettings &s, const model::PowerDigitItems &digits)
    {
        model::StationRecordCodec codec;
        // The digit items run from the thousands down: { 0, 4, 0, 0 } stands for 400 W and { 1, 5,
        // 0, 0 } for 1500 W.
        codec.encode(s, digits);
        // The bytes are copied out, since the codec and its buffer end with this function.
        return { codec.buffer().begin(), codec.buffer().end() };
    }

    // A load the user asked for, as Get Data makes it.
    StationController::LoadResult load(const std::vector<std::uint8_t> &bytes)
    {
        StationController::LoadResult result;
        // The bytes are read first, the refresh and the finish then work from what was read, and
        // the run is asked for last so that it takes the restored station. No step is skipped when
        // the read fails, so callers check read() on the result before they look at anything else.
        stationtest::act(c, [&](StationController &st) {
            st.beginLoad();
            result = st.readStationBytes(bytes);
            st.refreshAfterLoad("Station", controls);
            st.finishLoad(controls);
            st.requestRecalculation();
        });
        return result;
    }

    // Empty while the state holds no named colour for the control.
    std::optional<NamedColor> color(Control control) const { return c.state().at(control).color; }

    // Declared before controls, which keeps a reference to it: members are built in this order and
    // destroyed in the reverse one.
    StationController c;
    Controls controls { c };
};

// Checks one loaded station from both sides: the family flags in the settings, and the selectors,
// range tab, band list and power digits in the window state. The two have to agree, since a later
// save or run works from the settings while the user sees the state.
TEST(StationFiles, AStationFileRestoresItsFamilyRangeAndItems)
{
    struct Case {
        const char *name;
        model::StationSettings station;
        Control selector; // sky blue, the other two families' grey
        int rangeTab;
        Control bands;
        int band;
    };
    model::StationSettings hfYagi = enginetest::yagiStation();
    hfYagi.VhfRangeSelected = false;
    hfYagi.HfRangeSelected = true;
    // Item 6 rather than the 4 of the low-gain cases, so a band left over from the switch to the
    // low-gain family would show.
    hfYagi.HfBandIndex = 6;
    // The two range flags are stored separately and can contradict each other. Both set gives
    // VHF-SHF, tab 0; neither set gives HF, tab 1. One band list is shown either way.
    model::StationSettings bothRanges = enginetest::startupStation();
    bothRanges.HfRangeSelected = true;
    model::StationSettings noRange = enginetest::lowGainStation();
    noRange.HfRangeSelected = false;
    const Case cases[] = {
        { "the first screen's dish", enginetest::startupStation(), Control::DishSelector, 0,
            Control::VhfShfBands, 3 },
        { "VHF Yagi", enginetest::yagiStation(), Control::YagiSelector, 0, Control::VhfShfBands,
            3 },
        { "HF low-gain", enginetest::lowGainStation(), Control::LowGainSelector, 1,
            Control::HfBands, 4 },
        // The HF range switch of the refresh selects the low-gain family; the file's own
        // family is restored after it.
        { "HF Yagi", hfYagi, Control::YagiSelector, 1, Control::HfBands, 6 },
        { "both ranges: VHF-SHF", bothRanges, Control::DishSelector, 0, Control::VhfShfBands, 3 },
        { "neither range: HF", noRange, Control::LowGainSelector, 1, Control::HfBands, 4 },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // A new controller for each case, so that no colour or item from the station before can
        // satisfy a check.
        Started t;
        model::StationSettings station = k.station;
        // The HF cases store the item they expect, 4 or 6; the VHF-SHF cases keep the HF index
        // their station came with, as their band is checked in the other list.
        station.HfBandIndex = k.bands == Control::HfBands ? k.band : station.HfBandIndex;
        ASSERT_TRUE(t.load(Started::fileOf(station, { 0, 4, 0, 0 })).read());
        const auto &s = t.c.settings();
        EXPECT_EQ(s.ParabolicSelected, k.selector == Control::DishSelector);
        EXPECT_EQ(s.YagiSelected, k.selector == Control::YagiSelector);
        EXPECT_EQ(s.LowGainSelected, k.selector == Control::LowGainSelector);
        // The other two selectors are checked as well, because a family switch has to grey the one
        // it leaves.
        for (Control selector :
            { Control::DishSelector, Control::YagiSelector, Control::LowGainSelector })
            EXPECT_EQ(t.color(selector),
                selector == k.selector ? NamedColor::clSkyBlue : NamedColor::clBtnFace);
        EXPECT_EQ(t.c.itemIndex(Control::RangeTabs), k.rangeTab);
        EXPECT_TRUE(t.c.isVisible(k.bands));
        EXPECT_FALSE(
            t.c.isVisible(k.bands == Control::HfBands ? Control::VhfShfBands : Control::HfBands));
        EXPECT_EQ(t.c.itemIndex(k.bands), k.band);
        EXPECT_EQ(t.c.itemIndex(Control::PowerHundreds), 4);
        // Follows from the digit items just loaded: 4 in the hundreds and 0 elsewhere.
        EXPECT_EQ(s.TransmitterPowerW, 400.0L);
        EXPECT_EQ(t.controls.unitButtonMetric, s.IsMetric);
        EXPECT_FALSE(t.c.isVisible(Control::DataPanel));
    }
}

// What the window cannot show comes within its groups and bars, and the settings keep what is
// shown, so that the next save writes it.
TEST(StationFiles, StoredItemsAndTowerPositionsComeWithinTheirControls)
{
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char *name;
        std::int32_t modeIndex;
        std::int32_t hintIndex;
        long double towerPosition;
        int modeShown;
        int hintShown;
        int towerShown;
    };
    // Items above the group come down to its last one, 99 to 9 for the modes and 9 to 3 for the
    // hints, and those below −1 become −1, none selected. The tower position is rounded, −37.4 to
    // −37, and held within −150 to 0. Converting −1e30 straight to int would be undefined in C++,
    // so the bounding has to be done on the long double.
    const Case cases[] = {
        { "as stored", 2, 1, -37.4L, 2, 1, -37 },
        { "beyond the last", 99, 9, 500.0L, 9, 3, 0 },
        { "below none", -7, -3, -1e30L, -1, -1, -150 },
        { "not a number: the bar stays", 0, 0, nan, 0, 0, -75 },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Started t;
        model::StationSettings station = enginetest::startupStation();
        station.ModeIndex = k.modeIndex;
        station.HintTimeIndex = k.hintIndex;
        station.TowerHeightPosition = k.towerPosition;
        ASSERT_TRUE(t.load(Started::fileOf(station, { 1, 5, 0, 0 })).read());
        EXPECT_EQ(t.c.itemIndex(Control::ModeChoices), k.modeShown);
        EXPECT_EQ(t.c.settings().ModeIndex, k.modeShown);
        EXPECT_EQ(t.controls.hintItem, k.hintShown);
        EXPECT_EQ(t.c.settings().HintTimeIndex, k.hintShown);
        EXPECT_EQ(t.controls.vhf, k.towerShown);
        // Also shows that a stored NaN is replaced: it compares unequal to everything, itself
        // included, so this would fail if it stayed in the settings.
        EXPECT_EQ(t.c.settings().TowerHeightPosition, static_cast<long double>(k.towerShown));
        // The chart and the run take the height the bar was moved to.
        EXPECT_EQ(t.c.vhfTowerHeightM(), StationController::towerBarHeightM(k.towerShown));
    }
}

// Only beginLoad and readStationFile are called, without the refresh, so what is checked is what
// the read itself leaves behind.
TEST(StationFiles, AFileComesToTheOutcomeItsWarningIsFor)
{
    const std::vector<std::uint8_t> station
        = Started::fileOf(enginetest::startupStation(), { 1, 5, 0, 0 });
    // Cuts the record short after 100 bytes; the full record has to be longer than that for the
    // case to hold.
    const std::vector<std::uint8_t> partial(station.begin(), station.begin() + 100);
    struct Case {
        const char *name;
        StationController::FileRead file;
        bool defaultFile;
        bool defaultToBeWritten;
        LoadOutcome outcome;
        // 0 after a good read, the file's own status when it could not be opened or read, and −1
        // when the bytes arrived but are no station record.
        std::int32_t lastIoResult;
        bool defaultFileMissing;
    };
    const auto missing = [] {
        StationController::FileRead f;
        f.status = 1;
        f.openFailed = true;
        f.missing = true;
        return f;
    };
    const auto withBytes = [](const std::vector<std::uint8_t> &bytes) {
        StationController::FileRead f;
        f.ok = true;
        f.bytes = bytes;
        return f;
    };
    // Differs from a missing file in that neither openFailed nor missing is set here, so
    // DefaultFileMissing has to stay false.
    StationController::FileRead readFailed;
    readFailed.status = 2;
    const Case cases[] = {
        { "a station", withBytes(station), false, false, LoadOutcome::Read, 0, false },
        { "the default file missing", missing(), true, false, LoadOutcome::DefaultFileMissing, 1,
            true },
        { "... while start-up writes one", missing(), true, true,
            LoadOutcome::DefaultFileToBeWritten, 1, true },
        { "another file missing", missing(), false, false, LoadOutcome::Unreadable, 1, true },
        { "a read error", readFailed, false, false, LoadOutcome::Unreadable, 2, false },
        { "empty", withBytes({}), false, false, LoadOutcome::NotAStationFile, -1, false },
        { "part of a record", withBytes(partial), false, false, LoadOutcome::NotAStationFile, -1,
            false },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Started t;
        // Shown beforehand, so that a hidden panel after a failed read is the load's own doing.
        t.c.setVisible(Control::DataPanel, true);
        t.c.beginLoad();
        const StationController::LoadResult result
            = t.c.readStationFile(k.file, k.defaultFile, k.defaultToBeWritten);
        EXPECT_EQ(result.outcome, k.outcome);
        // A reason is given just for bytes that were refused; for the other failures the outcome
        // and the I/O status say enough.
        EXPECT_EQ(result.reason.empty(), k.outcome != LoadOutcome::NotAStationFile);
        EXPECT_EQ(t.c.stationRecordRead(), result.read());
        EXPECT_EQ(t.c.settings().LastIoResult, k.lastIoResult);
        EXPECT_EQ(t.c.settings().DefaultFileMissing, k.defaultFileMissing);
        // The warning comes over a window without the data panel; a read station closes it
        // with its restore.
        EXPECT_EQ(t.c.isVisible(Control::DataPanel), result.read());
    }
}

// A save keeps the items and bars as shown; the record it writes loads back to them.
TEST(StationFiles, ASavedRecordLoadsBackToTheStationShown)
{
    Started saved;
    stationtest::act(saved.c, [](StationController &c) {
        c.itemChosen(Control::VhfShfBands, 1);
        c.itemChosen(Control::ModeChoices, 4);
        c.itemChosen(Control::PowerTens, 7);
    });
    // Set directly and not through moveTrackBar, so no handler runs and the controller learns of
    // −120 from keepControlPositions alone.
    saved.controls.vhf = -120;
    // Positions and range flags are settled before the record is made, as the record is built from
    // the settings and would otherwise hold the old ones.
    saved.c.keepControlPositions(saved.controls);
    saved.c.settleRangeFlagsForSave();
    const model::StationDataRecord &record = saved.c.recordToSave();
    // Copied before the controller is used again, because the record may refer to storage of its
    // own.
    const std::vector<std::uint8_t> bytes(record.begin(), record.end());
    saved.c.recordSaved(0, true);
    EXPECT_EQ(saved.c.settings().LastIoResult, 0);
    EXPECT_EQ(saved.c.spareContent(), model::SpareContent::Extension);

    // A second controller, whose start-up values differ from what was saved (band item 3, bar at
    // −75), so the checks below can pass only through the bytes.
    Started loaded;
    ASSERT_TRUE(loaded.load(bytes).read());
    EXPECT_EQ(loaded.c.itemIndex(Control::VhfShfBands), 1);
    EXPECT_EQ(loaded.c.itemIndex(Control::ModeChoices), 4);
    EXPECT_EQ(loaded.c.itemIndex(Control::PowerTens), 7);
    EXPECT_EQ(loaded.controls.vhf, -120);
    // The frequency of VHF-SHF item 1, chosen above before the save.
    EXPECT_EQ(loaded.c.settings().FrequencyMHz, 144.0L);
    EXPECT_EQ(loaded.c.settings().TransmitterPowerW, saved.c.settings().TransmitterPowerW);
}

// Every way to a family paints it alike: its own selector, the range that offers it alone, a
// station file that holds it.
TEST(StationFiles, AFamilyLooksTheSameWhicheverWayItIsChosen)
{
    // Each case brings one controller to a family by the way under test and another by choosing
    // the family directly; the two are then compared colour by colour.
    struct Case {
        const char *name;
        std::function<void(Started &)> chosenThere;
        std::function<void(StationController &)> chooseFamily;
    };
    // The station is captured by value, as the returned function may run after the argument is
    // gone. A failed ASSERT leaves just that inner function, so the comparison after it still
    // runs.
    const auto loaded = [](const model::StationSettings &s) {
        return [s](Started &t) { ASSERT_TRUE(t.load(Started::fileOf(s, { 0, 4, 0, 0 })).read()); };
    };
    model::StationSettings hfDish = enginetest::startupStation();
    hfDish.FrequencyMHz = 14.2L;
    const Case cases[] = {
        { "the HF tab",
            [](Started &t) {
                stationtest::act(
                    t.c, [](StationController &c) { c.itemChosen(Control::RangeTabs, 1); });
            },
            [](StationController &c) {
                // The range comes first, as the HF tab and an HF station switch it too and the
                // colours have to match after both steps.
                c.showHfRange();
                c.chooseLowGain();
            } },
        { "a low-gain station", loaded(enginetest::lowGainStation()),
            [](StationController &c) {
                c.showHfRange();
                c.chooseLowGain();
            } },
        { "a Yagi station", loaded(enginetest::yagiStation()),
            [](StationController &c) { c.chooseYagi(); } },
        { "a dish station", loaded(enginetest::startupStation()),
            [](StationController &c) { c.chooseDish(); } },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Started there;
        k.chosenThere(there);
        Started chosen;
        stationtest::act(chosen.c, k.chooseFamily);
        // The panels of all three families and the low-gain selectors, not just those of the
        // family chosen, so that a colour left on a family that was departed from is noticed too.
        std::vector<Control> family(
            engine::DishFamilyPanels.begin(), engine::DishFamilyPanels.end());
        family.insert(
            family.end(), engine::YagiFamilyPanels.begin(), engine::YagiFamilyPanels.end());
        family.insert(
            family.end(), engine::LowGainFamilyPanels.begin(), engine::LowGainFamilyPanels.end());
        family.insert(
            family.end(), engine::LowGainSelectors.begin(), engine::LowGainSelectors.end());
        // Optional colours are compared, so two controls without a named colour count as alike.
        for (Control c : family) {
            SCOPED_TRACE(static_cast<int>(c));
            EXPECT_EQ(there.color(c), chosen.color(c));
        }
    }
}

// A file restores the instantaneous flag alone: the indicator, the mode groups, the factor and
// the warning follow it as the option's own switch leaves them, and it holds under ARPANSA only.
TEST(StationFiles, TheInstantaneousFlagComesWithWhatShowsIt)
{
    // The expected flag is on when it is stored and the standard is ARPANSA; what was shown before
    // the load has no say in it.
    struct Case {
        const char *name;
        bool shownOnBefore;
        bool arpansa;
        bool stored;
        bool on;
    };
    const Case cases[] = {
        { "stored under ARPANSA", false, true, true, true },
        { "stored under CEU: off", false, false, true, false },
        { "shown on, a station without it", true, true, false, false },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Started t;
        if (k.shownOnBefore)
            stationtest::act(t.c, [](StationController &c) { c.toggleInstantaneous(); });
        // Makes sure of the starting point: the toggle inverts the flag, so it gives true only if
        // start-up left it off.
        ASSERT_EQ(t.c.settings().InstantaneousSelected, k.shownOnBefore);
        model::StationSettings station = enginetest::startupStation();
        station.StandardArpansa = k.arpansa;
        station.StandardCeu = !k.arpansa;
        station.InstantaneousSelected = k.stored;
        ASSERT_TRUE(t.load(Started::fileOf(station, { 0, 4, 0, 0 })).read());
        const model::StationSettings &s = t.c.settings();
        EXPECT_EQ(s.InstantaneousSelected, k.on);
        EXPECT_EQ(t.c.state().at(Control::ModeChoices).enabled, !k.on);
        EXPECT_EQ(t.c.state().at(Control::AveragingChoices).enabled, !k.on);
        EXPECT_EQ(t.color(Control::InstantaneousToggle),
            k.on ? NamedColor::clPurple : NamedColor::clSkyBlue);
        EXPECT_EQ(t.c.isVisible(Control::ExposureWarningMemo), k.on);
        // With the flag on, the factor is exactly 1. With it off, it is the averaging percentage
        // times the mode's form factor over 100: 50 percent and a factor of 0.4 would give 0.2.
        if (k.on)
            EXPECT_EQ(s.OverallTransmissionFactor, 1.0L);
        else
            EXPECT_EQ(
                s.OverallTransmissionFactor, s.AveragePeriodPercent * s.ModeFormFactor / 100.0L);
    }
}

} // namespace
