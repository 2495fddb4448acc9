// The window state and what the window applies of it: only what differs from the state on
// screen, stacking moves in the order they were made, axis requests replayed as they came, and
// nothing twice once the state is marked as shown.

#include <functional>

#include <gtest/gtest.h>

#include "station/windowstate.h"

namespace
{

using engine::Control;
using engine::NamedColor;
using station::ControlChange;
using station::WindowState;

// Each case writes to a copy of the shown state and compares the two. What counts is the final
// value, not the number of writes.
TEST(WindowState, ChangesAreWhatDiffersFromTheScreen)
{
    struct Case {
        const char *name;
        std::function<void(WindowState &)> write;
        ControlChange expected; // control == the one changed; all false: no change
    };
    // The functions below use c without capturing it, which the language allows because it is a
    // const enumeration value set from a constant.
    const Control c = Control::ExclusionZoneReadout;
    // The flags after the control stand for caption, colour, font colour, visibility and enabling,
    // in that order; those left out are false.
    const Case cases[] = {
        { "same caption again", [](WindowState &s) { s.setCaption(c, "1.5 m"); }, { c } },
        { "new caption", [](WindowState &s) { s.setCaption(c, "2.0 m"); }, { c, true } },
        { "same colour", [](WindowState &s) { s.setColor(c, NamedColor::clInfoBk); }, { c } },
        { "new colour", [](WindowState &s) { s.setColor(c, NamedColor::clRed); },
            { c, false, true } },
        { "font colour", [](WindowState &s) { s.setFontColor(c, NamedColor::clRed); },
            { c, false, false, true } },
        { "hidden", [](WindowState &s) { s.setVisible(c, false); },
            { c, false, false, false, true } },
        { "disabled", [](WindowState &s) { s.setEnabled(c, false); },
            { c, false, false, false, false, true } },
        { "written and written back",
            [](WindowState &s) {
                // Two properties are changed and restored, so a state that merely noted that it
                // was written to would fail here.
                s.setCaption(c, "9 m");
                s.setVisible(c, false);
                s.setCaption(c, "1.5 m");
                s.setVisible(c, true);
            },
            { c } },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        WindowState shown;
        shown.setCaption(c, "1.5 m");
        shown.setColor(c, NamedColor::clInfoBk);
        // Copied after the caption and colour are set, so that the case's own write is the sole
        // difference.
        WindowState wanted = shown;
        k.write(wanted);
        const station::WindowChanges changes = station::changesBetween(shown, wanted);
        const ControlChange none { k.expected.control };
        // A case without a change expects no entry at all, not an entry with its flags all false.
        if (k.expected == none) {
            EXPECT_TRUE(changes.empty());
        } else {
            ASSERT_EQ(changes.controls.size(), 1u);
            EXPECT_EQ(changes.controls.front(), k.expected);
        }
    }
}

// No colour and a named colour count as different, so the first named one is applied; two states
// without a name are equal and leave the layout's colour alone.
TEST(WindowState, AColourWithoutANameIsReplacedOnlyByANamedOne)
{
    WindowState shown; // the layout gave the control a colour as a number
    WindowState wanted = shown;
    EXPECT_TRUE(station::changesBetween(shown, wanted).empty());
    wanted.setColor(Control::FrequencyEntry, NamedColor::clWindow);
    const auto changes = station::changesBetween(shown, wanted);
    ASSERT_EQ(changes.controls.size(), 1u);
    EXPECT_TRUE(changes.controls.front().color);
}

TEST(WindowState, StackingMovesKeepTheirOrder)
{
    WindowState shown;
    // This move is already on screen and is copied into wanted, so it must not be reported again
    // by itself.
    shown.bringToFront(Control::AperturePage);
    WindowState wanted = shown;
    wanted.bringToFront(Control::FormFactorCaption);
    wanted.sendToBack(Control::AperturePage);
    wanted.bringToFront(Control::FormFactorReadout);
    wanted.bringToFront(Control::FormFactorCaption);
    const auto changes = station::changesBetween(shown, wanted);
    // FormFactorCaption was moved first and last, and just its last move counts, which places it
    // after FormFactorReadout. AperturePage stands first through its later move to the back.
    const std::vector<Control> order { Control::AperturePage, Control::FormFactorReadout,
        Control::FormFactorCaption };
    EXPECT_EQ(changes.stacking, order);
    // The list gives the order alone; the direction of each move is read from the control's state.
    EXPECT_FALSE(wanted.at(Control::AperturePage).stackedToFront);
    EXPECT_TRUE(changes.controls.empty());
}

TEST(WindowState, WhatIsMarkedShownIsNotAppliedAgain)
{
    WindowState shown;
    WindowState wanted;
    wanted.setCaption(Control::FrequencyReadout, "14.200 MHz");
    wanted.setSeries(Control::HfTowerSeries, { NamedColor::clRed, 1, { { 0.0, 1.0 } } });
    // One, although two things were written: the series is reported in a list of its own.
    EXPECT_EQ(station::changesBetween(shown, wanted).controls.size(), 1u);
    wanted.markShownIn(shown);
    EXPECT_EQ(shown.at(Control::FrequencyReadout).caption, "14.200 MHz");
    EXPECT_TRUE(station::changesBetween(shown, wanted).empty());
    // Written again with what is shown: nothing to do.
    wanted.setCaption(Control::FrequencyReadout, "14.200 MHz");
    // Without colour or pen width the series keeps red and 1, so it equals what is shown.
    wanted.setSeries(Control::HfTowerSeries, { std::nullopt, std::nullopt, { { 0.0, 1.0 } } });
    EXPECT_TRUE(station::changesBetween(shown, wanted).empty());
}

TEST(WindowState, SeriesChangeOnlyWhenTheirPointsOrLookDo)
{
    const Control series = Control::HfTowerSeries;
    WindowState shown;
    shown.setSeries(series, { NamedColor::clRed, 2, { { 1.0, 2.0 }, { 3.0, 4.0 } } });
    WindowState wanted = shown;
    // Without colour or pen width the series keeps its own.
    wanted.setSeries(series, { std::nullopt, std::nullopt, { { 1.0, 2.0 }, { 3.0, 4.0 } } });
    EXPECT_TRUE(station::changesBetween(shown, wanted).series.empty());
    EXPECT_EQ(wanted.series().at(series).color, NamedColor::clRed);
    // One point fewer is enough to report the series, even with its look unchanged.
    wanted.setSeries(series, { std::nullopt, std::nullopt, { { 1.0, 2.0 } } });
    EXPECT_EQ(station::changesBetween(shown, wanted).series, std::vector<Control> { series });
}

TEST(WindowState, RequestsArePassedOnOnce)
{
    WindowState wanted;
    // Two requests for the same axis are both kept, since one sets the minimum and the other the
    // maximum, and they come out in the order made. Repaints of one chart, by contrast, are merged
    // into one.
    wanted.requestAxis({ Control::VhfTowerChart, engine::ChartAxis::Left, true, 5.0 });
    wanted.requestAxis({ Control::VhfTowerChart, engine::ChartAxis::Left, false, 1.0 });
    wanted.requestRepaint(Control::HfTowerChart);
    wanted.requestRepaint(Control::HfTowerChart);
    const auto changes = station::changesBetween(WindowState {}, wanted);
    ASSERT_EQ(changes.axisRequests.size(), 2u);
    EXPECT_TRUE(changes.axisRequests[0].minimum);
    EXPECT_EQ(changes.repaints, std::vector<Control> { Control::HfTowerChart });
    WindowState shown;
    wanted.markShownIn(shown);
    EXPECT_TRUE(station::changesBetween(shown, wanted).empty());
    // Requests are things to do once, not a state to compare, so marking does not carry them over
    // into shown.
    EXPECT_TRUE(shown.axisRequests().empty());
}

} // namespace
