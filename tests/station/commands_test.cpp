// The controller's commands without a window, as tables: a command from a station, then the
// settings and what the window shows. Each command is one user action.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "action.h"
#include "engine/defaultstation.h"
#include "station/stationcontroller.h"

namespace
{

using engine::Control;
using engine::NamedColor;
using station::StationController;

// The first screen's station in the VHF-SHF range; `change` makes the case's own.
struct Station {
    // The case's change is applied to the default settings before the run at the end, so the
    // worked-out values belong to the changed station. An empty function is skipped, because
    // calling one would throw.
    explicit Station(const std::function<void(model::StationSettings &)> &change = {})
    {
        c.settings() = engine::defaultStation();
        if (change)
            change(c.settings());
        c.setVisible(Control::HfBands, false);
        c.setVisible(Control::VhfChartPanel, true);
        c.setVisible(Control::HfChartPanel, false);
        // Both towers start at 7.5 m, so the track bar's 12.5 m is a real change.
        c.setVhfTowerHeightM(7.5L);
        c.setHfTowerHeightM(7.5L);
        // The band item the frequency test expects to find still selected when an entry is refused
        // or not completed.
        c.state().setItem(Control::VhfShfBands, 3);
        // This run happens before a test takes its count, which is why the tests compare
        // differences and not totals.
        c.recalculate();
    }
    void act(const std::function<void(StationController &)> &command)
    {
        stationtest::act(c, command);
    }
    // The result is empty for a control without a colour. An empty value equals no named colour,
    // so such a control fails a comparison instead of passing by accident.
    std::optional<NamedColor> color(Control control) const { return c.state().at(control).color; }
    StationController c;
};

// The families exclude one another: each choice has to set its own flag, clear the other two and
// colour only its own panel. It also switches the ×10 multiplier off.
TEST(FamilyCommands, OneFamilyIsSelectedAndShownByItsPanels)
{
    struct Case {
        const char *name;
        std::function<void(StationController &)> choose;
        bool parabolic, yagi, lowGain;
        NamedColor dish, yagiPanel, lowGainPanel;
    };
    const Case cases[] = {
        { "the dish", [](StationController &c) { c.chooseDish(); }, true, false, false,
            NamedColor::clSkyBlue, NamedColor::clBtnFace, NamedColor::clBtnFace },
        { "the Yagi array", [](StationController &c) { c.chooseYagi(); }, false, true, false,
            NamedColor::clBtnFace, NamedColor::clSkyBlue, NamedColor::clBtnFace },
        { "the low-gain antennas", [](StationController &c) { c.chooseLowGain(); }, false, false,
            true, NamedColor::clBtnFace, NamedColor::clBtnFace, NamedColor::clSkyBlue },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // The multiplier starts switched on, since otherwise the check that a choice clears it
        // would pass without any effect.
        Station s([](model::StationSettings &st) { st.UseMultiplierX10 = true; });
        // The list is opened by hand so that both outcomes can be seen: it stays with the dish and
        // goes with the other two families.
        s.c.setVisible(Control::YagiCatalogueList, true);
        const auto runs = s.c.engine().recalculationCount();
        s.act(k.choose);
        const model::StationSettings &st = s.c.settings();
        EXPECT_EQ(st.ParabolicSelected, k.parabolic);
        EXPECT_EQ(st.YagiSelected, k.yagi);
        EXPECT_EQ(st.LowGainSelected, k.lowGain);
        EXPECT_FALSE(st.UseMultiplierX10);
        EXPECT_EQ(s.color(Control::MultiplierToggle), NamedColor::clBtnFace);
        EXPECT_EQ(s.color(Control::DishPanel), k.dish);
        EXPECT_EQ(s.color(Control::YagiPanel), k.yagiPanel);
        EXPECT_EQ(s.color(Control::LowGainPanel), k.lowGainPanel);
        EXPECT_EQ(s.c.engine().recalculationCount() - runs, 1u);
        // The Yagi catalogue closes unless the dish is chosen.
        EXPECT_EQ(s.c.isVisible(Control::YagiCatalogueList), k.parabolic);
    }
}

// The low-gain antenna in use is the highlighted one, the dipole when none is.
TEST(FamilyCommands, TheLowGainAntennaInUseIsHighlighted)
{
    struct Case {
        const char *name;
        // Applied while the station is built, when the dish is still the selected family. The
        // highlight is thus decided later, by choosing the low-gain family.
        std::function<void(model::StationSettings &)> antenna;
        Control highlighted;
    };
    const Case cases[] = {
        { "dipole", [](model::StationSettings &s) { s.DipoleSelected = true; },
            Control::DipoleSelector },
        { "G5RV",
            [](model::StationSettings &s) {
                s.DipoleSelected = false;
                s.G5rvSelected = true;
            },
            Control::G5rvSelector },
        { "none", [](model::StationSettings &s) { s.DipoleSelected = false; },
            Control::DipoleSelector },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Station s(k.antenna);
        s.act([](StationController &c) { c.chooseLowGain(); });
        // All five selectors are checked, so a second highlight left behind fails as surely as a
        // missing one.
        for (Control selector : { Control::DipoleSelector, Control::VerticalSelector,
                 Control::TriBandSelector, Control::G5rvSelector, Control::VariableGainSelector })
            EXPECT_EQ(s.color(selector),
                selector == k.highlighted ? NamedColor::clWhite : NamedColor::clSkyBlue);
    }
}

// Each case steps the diameter and the efficiency in the same direction within one action. The
// multiplier coarsens only the diameter: with it 120 cm becomes 130 cm, while the efficiency still
// moves by 0.01.
TEST(DishCommands, StepsStayInTheirBoundsAndOnlyForTheDish)
{
    struct Case {
        const char *name;
        bool parabolic, metric, x10;
        long double diameterCm, efficiency;
        bool up;
        long double diameterAfterCm, efficiencyAfter;
    };
    // The metric step is 1 cm and the imperial one 3.937 cm. From 1.5 cm a step down would leave
    // 0.5 cm, which is under 1 cm, so the diameter becomes 10 cm. The efficiency stays between
    // 0.01 and 1.
    const Case cases[] = {
        { "metric up", true, true, false, 120.0L, 0.55L, true, 121.0L, 0.56L },
        { "metric x10 up", true, true, true, 120.0L, 0.55L, true, 130.0L, 0.56L },
        { "imperial down", true, false, false, 120.0L, 0.55L, false, 120.0L - 3.937L, 0.54L },
        { "below 1 cm lands on 10 cm", true, true, false, 1.5L, 0.01L, false, 10.0L, 0.01L },
        { "efficiency stops at 1", true, true, false, 50.0L, 1.0L, true, 51.0L, 1.0L },
        { "not the dish: nothing steps", false, true, false, 120.0L, 0.55L, true, 120.0L, 0.55L },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Station s([&k](model::StationSettings &st) {
            st.ParabolicSelected = k.parabolic;
            // Another family takes the dish's place, so the last case is a station that could
            // really occur and not one without any antenna family.
            st.YagiSelected = !k.parabolic;
            st.IsMetric = k.metric;
            st.UseMultiplierX10 = k.x10;
            st.DishDiameterCm = k.diameterCm;
            st.DishEfficiency = k.efficiency;
        });
        const auto runs = s.c.engine().recalculationCount();
        s.act([&k](StationController &c) {
            c.stepDishDiameter(k.up);
            c.stepDishEfficiency(k.up);
        });
        EXPECT_EQ(s.c.settings().DishDiameterCm, k.diameterAfterCm);
        EXPECT_EQ(s.c.settings().DishEfficiency, k.efficiencyAfter);
        // Two steps cost one run, and the case where neither value moves expects one as well.
        EXPECT_EQ(s.c.engine().recalculationCount() - runs, 1u);
    }
}

// A step is 1 W, or 100 W with the multiplier, and the result is held between 1 W and 9999 W, the
// most that four digits can show.
TEST(PowerCommands, TheStepperSpreadsThePowerOverTheDigitGroups)
{
    struct Case {
        const char *name;
        long double powerW;
        bool x10, up;
        long double powerAfterW;
        int thousands, hundreds, tens, units;
    };
    // From 9990 W a step of 100 W would reach 10090 W and is cut to 9999 W. From 50 W it would
    // fall to −50 W and is raised to 1 W.
    const Case cases[] = {
        { "one watt up", 1500.0L, false, true, 1501.0L, 1, 5, 0, 1 },
        { "x10 steps 100 W", 1500.0L, true, true, 1600.0L, 1, 6, 0, 0 },
        { "stops at 9999 W", 9990.0L, true, true, 9999.0L, 9, 9, 9, 9 },
        { "one watt down", 10.0L, false, false, 9.0L, 0, 0, 0, 9 },
        { "stops at 1 W", 50.0L, true, false, 1.0L, 0, 0, 0, 1 },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Station s([&k](model::StationSettings &st) {
            // Only the total is given here. The digit groups checked below have to follow from the
            // step.
            st.TransmitterPowerW = k.powerW;
            st.UseMultiplierX10 = k.x10;
        });
        const auto runs = s.c.engine().recalculationCount();
        s.act([&k](StationController &c) {
            if (k.up)
                c.stepPowerUp();
            else
                c.stepPowerDown();
        });
        const model::StationSettings &st = s.c.settings();
        EXPECT_EQ(st.TransmitterPowerW, k.powerAfterW);
        EXPECT_EQ(s.c.itemIndex(Control::PowerThousands), k.thousands);
        EXPECT_EQ(s.c.itemIndex(Control::PowerHundreds), k.hundreds);
        EXPECT_EQ(s.c.itemIndex(Control::PowerTens), k.tens);
        EXPECT_EQ(s.c.itemIndex(Control::PowerUnits), k.units);
        // The settings hold each group in watts while the lists hold digits: 1501 W is kept as
        // 1000, 500, 0 and 1, with the items 1, 5, 0 and 1.
        EXPECT_EQ(st.PowerThousandsW + st.PowerHundredsW + st.PowerTensW + st.PowerUnitsW,
            static_cast<int>(k.powerAfterW));
        EXPECT_EQ(s.c.engine().recalculationCount() - runs, 1u);
    }
}

// This is the reverse of the steppers: here the groups lead and the total follows from them.
TEST(PowerCommands, ADigitSetsItsWattsAndThePowerIsTheSum)
{
    // The groups are set explicitly, so the expected sum does not depend on the default station:
    // 1000 + 500 before the choice and 1000 + 200 after it.
    Station s([](model::StationSettings &st) {
        st.PowerThousandsW = 1000;
        st.PowerHundredsW = 500;
        st.PowerTensW = 0;
        st.PowerUnitsW = 0;
    });
    // Opened by hand so that the two groups can be told apart: a choice of hundreds leaves the
    // list open, one of units closes it.
    s.c.setVisible(Control::YagiCatalogueList, true);
    s.act([](StationController &c) { c.itemChosen(Control::PowerHundreds, 2); });
    EXPECT_EQ(s.c.settings().PowerHundredsW, 200);
    EXPECT_EQ(s.c.settings().TransmitterPowerW, 1200.0L);
    EXPECT_TRUE(s.c.isVisible(Control::YagiCatalogueList));
    // The units' group closes the Yagi catalogue; no item counts as the digit 0.
    s.act([](StationController &c) { c.itemChosen(Control::PowerUnits, -1); });
    // The units were 0 already, so taking the missing item as 0 leaves 1200 W. Using −1 as a digit
    // would give 1199 W.
    EXPECT_EQ(s.c.settings().TransmitterPowerW, 1200.0L);
    EXPECT_FALSE(s.c.isVisible(Control::YagiCatalogueList));
}

// Each case checks both the loss and the height, so a stepper that touches the other value fails
// too.
TEST(PowerCommands, SteppersOfLossAndHeightStopAtZero)
{
    struct Case {
        const char *name;
        std::function<void(StationController &)> step;
        long double lossDb, heightM, lossAfterDb, heightAfterM;
    };
    const auto lossUp = [](StationController &c) { c.stepFeedLossUp(); };
    const auto lossDown = [](StationController &c) { c.stepFeedLossDown(); };
    const auto heightUp = [](StationController &c) { c.stepAntennaHeightUp(); };
    const auto heightDown = [](StationController &c) { c.stepAntennaHeightDown(); };
    // The steps are 0.1 dB and 0.1 m. The sums stay unevaluated here because the comparison is
    // exact and 0.3L + 0.1L need not equal 0.4L. From 0.05 a step down would go below zero and
    // ends at 0.
    const Case cases[] = {
        { "loss up", lossUp, 0.3L, 2.0L, 0.3L + 0.1L, 2.0L },
        { "loss down", lossDown, 0.3L, 2.0L, 0.3L - 0.1L, 2.0L },
        { "loss down stops at 0", lossDown, 0.05L, 2.0L, 0.0L, 2.0L },
        { "height up", heightUp, 0.3L, 2.0L, 0.3L, 2.0L + 0.1L },
        { "height down stops at 0", heightDown, 0.3L, 0.05L, 0.3L, 0.0L },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Station s([&k](model::StationSettings &st) {
            st.TransmissionLossVhfDb = k.lossDb;
            st.AntennaHeightM = k.heightM;
        });
        s.act(k.step);
        EXPECT_EQ(s.c.settings().TransmissionLossVhfDb, k.lossAfterDb);
        EXPECT_EQ(s.c.settings().AntennaHeightM, k.heightAfterM);
    }
}

TEST(PowerCommands, TheMultiplierColoursWhatItCoarsens)
{
    Station s;
    s.act([](StationController &c) { c.toggleMultiplier(); });
    EXPECT_TRUE(s.c.settings().UseMultiplierX10);
    // These readouts are coloured whichever antenna family is in use. The dish is selected here,
    // yet the low-gain readout turns yellow too.
    for (Control c :
        { Control::MultiplierToggle, Control::DishDiameterReadout, Control::LowGainGainDbiReadout })
        EXPECT_EQ(s.color(c), NamedColor::clYellow);
    s.act([](StationController &c) { c.toggleMultiplier(); });
    EXPECT_FALSE(s.c.settings().UseMultiplierX10);
    EXPECT_EQ(s.color(Control::MultiplierToggle), NamedColor::clBtnFace);
    // Back to the dish's colour, the family of the first screen.
    EXPECT_EQ(s.color(Control::DishDiameterReadout), NamedColor::clSkyBlue);
    // Switching the multiplier off gives a readout the colour of its family's state, not one fixed
    // colour: the Yagi is not in use, so its readout takes the plain button face.
    EXPECT_EQ(s.color(Control::SingleYagiGainReadout), NamedColor::clBtnFace);
}

// Choosing a tab can change the range, the antenna family, the visible lists and the frequency
// together. The aperture page is for the dish only, so with a Yagi the choice is refused with a
// notice and the tab goes back to 0.
TEST(RangeCommands, EachTabShowsItsRange)
{
    struct Case {
        const char *name;
        std::function<void(model::StationSettings &)> station;
        int tab;
        bool vhf, hf, lowGain, aperturePage, notice;
        int tabAfter;
        const char *frequency;
    };
    // The first screen's station already has the dish selected, so nothing needs changing.
    const auto dish = [](model::StationSettings &) {};
    const auto yagi = [](model::StationSettings &st) {
        st.ParabolicSelected = false;
        st.YagiSelected = true;
    };
    const Case cases[] = {
        { "HF from the dish", dish, 1, false, true, true, false, false, 1, "14.200 MHz" },
        { "the aperture page with the dish", dish, 2, true, false, false, true, false, 2,
            "432.000 MHz" },
        { "the aperture page with a Yagi", yagi, 2, true, false, false, false, true, 0,
            "432.000 MHz" },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Station s(k.station);
        // Starting from tab 0 makes the refused case's return to 0 distinct from staying on tab 2.
        s.c.state().setItem(Control::RangeTabs, 0);
        std::vector<Control> focused;
        std::vector<std::string> notices;
        // There is no window here, so these functions record what the controller asks of it: which
        // control gets the focus and which notices are shown.
        s.c.setFocusGiven([&focused](Control c) { focused.push_back(c); });
        s.c.setNoticeShown(
            [&notices](const StationController::Notice &n) { notices.push_back(n.text); });
        const auto runs = s.c.engine().recalculationCount();
        s.act([&k](StationController &c) { c.itemChosen(Control::RangeTabs, k.tab); });
        const model::StationSettings &st = s.c.settings();
        EXPECT_EQ(st.VhfRangeSelected, k.vhf);
        EXPECT_EQ(st.HfRangeSelected, k.hf);
        EXPECT_EQ(st.LowGainSelected, k.lowGain);
        EXPECT_EQ(s.c.isVisible(Control::HfBands), k.hf);
        // The two band lists are never visible together: one shows exactly when the other is
        // hidden.
        EXPECT_EQ(s.c.isVisible(Control::VhfShfBands), !k.hf);
        EXPECT_EQ(s.c.isVisible(Control::AperturePage), k.aperturePage);
        EXPECT_EQ(notices.size(), k.notice ? 1u : 0u);
        EXPECT_EQ(s.c.itemIndex(Control::RangeTabs), k.tabAfter);
        // Moving to HF also replaces the frequency: the station starts at 432 MHz and the readout
        // shows 14.200 MHz afterwards.
        EXPECT_EQ(s.c.state().at(Control::FrequencyReadout).caption, k.frequency);
        // The range's own tower height bar takes the focus.
        if (k.tab == 1) {
            // Taking the last element of an empty vector is undefined, so the test stops here if
            // no focus was given. Only the last request counts, as it decides where the focus ends
            // up.
            ASSERT_FALSE(focused.empty());
            EXPECT_EQ(focused.back(), Control::HfTowerHeightBar);
        }
        // The refused tab costs one run as well.
        EXPECT_EQ(s.c.engine().recalculationCount() - runs, 1u);
    }
}

// Typing has two stages. A valid text goes into the settings at once, but without a run and with
// the entry still open. Enter then marks it as entered, closes the panel and makes the run.
TEST(FrequencyCommands, ATypedFrequencyIsInForceOnceValidAndEnterCompletesIt)
{
    struct Case {
        const char *name;
        const char *typed;
        bool enter;
        bool valid;
        long double frequencyMHz;
        bool entered;
    };
    // The limits are 0.001 MHz and 300000 MHz. The last text is refused for its length alone: it
    // has thirteen characters, though its value is well inside the range. Each refused text leaves
    // the station at 432 MHz.
    const Case cases[] = {
        { "a point", "145.5", false, true, 145.5L, false },
        { "a comma whatever the locale", "145,5", true, true, 145.5L, true },
        { "the lowest", "0.001", true, true, 0.001L, true },
        { "below 1 kHz", "0.0009", true, false, 432.0L, false },
        { "above 300 GHz", "300001", true, false, 432.0L, false },
        { "two separators", "1.2.3", true, false, 432.0L, false },
        { "no digit", ".", true, false, 432.0L, false },
        { "empty", "", true, false, 432.0L, false },
        { "more than twelve characters", "1234.56789012", true, false, 432.0L, false },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Station s;
        s.c.setVisible(Control::FrequencyEntryPanel, true);
        const auto runs = s.c.engine().recalculationCount();
        // The action's function returns nothing, so the command's result comes out through this
        // captured variable.
        bool valid = false;
        s.act([&](StationController &c) { valid = c.typeFrequency(k.typed, k.enter); });
        EXPECT_EQ(valid, k.valid);
        EXPECT_EQ(s.c.settings().FrequencyMHz, k.frequencyMHz);
        EXPECT_EQ(s.c.settings().UserFrequencyEntered, k.entered);
        // Enter closes the entry, lets go of the band and works the station out.
        EXPECT_EQ(s.c.isVisible(Control::FrequencyEntryPanel), !k.entered);
        // Only an entered frequency above 30 MHz clears this list. After 145.5 with Enter the item
        // is −1, while after 0.001 MHz it is still 3, because that frequency lies outside the
        // VHF-SHF range.
        EXPECT_EQ(
            s.c.itemIndex(Control::VhfShfBands), k.entered && k.frequencyMHz > 30.0L ? -1 : 3);
        // The one case without Enter expects no run although its frequency is already in the
        // settings.
        EXPECT_EQ(s.c.engine().recalculationCount() - runs, k.entered ? 1u : 0u);
    }
}

// Both ranges flip the same setting, yet each paints only its own toggle and caption. The other
// range's caption can therefore keep its old text until something else redraws it.
TEST(TowerCommands, HeadToggleFlipsTheSharedFlagAndPaintsItsOwnIndicator)
{
    struct Case {
        const char *name;
        bool safeBefore;
        bool vhf;
        NamedColor color;
        const char *caption;
    };
    const Case cases[] = {
        { "VHF-SHF to safe", false, true, NamedColor::clGreen, "Safe Head height" },
        { "VHF-SHF to unsafe", true, true, NamedColor::clRed, "Un-safe Head height" },
        { "HF to safe", false, false, NamedColor::clGreen, "Safe Head height" },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Station s([&k](model::StationSettings &st) { st.UseSafeHeadHeight = k.safeBefore; });
        const Control own = k.vhf ? Control::VhfHeadCaption : Control::HfHeadCaption;
        const Control other = k.vhf ? Control::HfHeadCaption : Control::VhfHeadCaption;
        // Copied before the action, since a reference would show the text after it and the
        // comparison would prove nothing.
        const std::string otherBefore = s.c.state().at(other).caption;
        const auto runs = s.c.engine().recalculationCount();
        s.act([&k](StationController &c) {
            if (k.vhf)
                c.toggleVhfHeadHeight();
            else
                c.toggleHfHeadHeight();
        });
        EXPECT_EQ(s.c.settings().UseSafeHeadHeight, !k.safeBefore);
        EXPECT_EQ(s.color(k.vhf ? Control::VhfHeadToggle : Control::HfHeadToggle), k.color);
        EXPECT_EQ(s.c.state().at(own).fontColor, k.color);
        EXPECT_EQ(s.c.state().at(own).caption, k.caption);
        EXPECT_EQ(s.c.state().at(other).caption, otherBefore);
        // The chart alone is drawn again.
        EXPECT_EQ(s.c.engine().recalculationCount(), runs);
    }
}

TEST(TowerCommands, ATrackBarMoveRunsOnceWithTheNewHeight)
{
    Station s;
    const auto runs = s.c.engine().recalculationCount();
    s.act([](StationController &c) { c.vhfTowerHeightChanged(12.5L); });
    EXPECT_EQ(s.c.vhfTowerHeightM(), 12.5L);
    // The new height has to reach both the controller's own value and the view that the window
    // draws from.
    EXPECT_EQ(s.c.view().vhfTowerHeightM, 12.5L);
    EXPECT_EQ(s.c.engine().recalculationCount() - runs, 1u);
}

} // namespace
