// The controller's standard, category and transmission-mode commands, as tables: a command from
// the first screen's station, then the settings and what the window shows.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "action.h"
#include "engine/defaultstation.h"
#include "engine/transmissionmodes.h"
#include "model/standardedition.h"
#include "station/stationcontroller.h"

namespace
{

using engine::Control;
using engine::NamedColor;
using model::StandardEdition;
using station::StationController;

// The member functions given to the controller keep a pointer to this object, so it has to stay
// where it was built and must not be copied or moved.
struct Started {
    Started()
    {
        c.settings() = engine::defaultStation();
        // Set before the first run, so a notice raised even at the start would be recorded and
        // would show in the counts.
        c.setNoticeShown([this](const StationController::Notice &n) { notices.push_back(n.text); });
        c.recalculate();
    }
    void act(const std::function<void(StationController &)> &command)
    {
        stationtest::act(c, command);
    }
    std::optional<NamedColor> color(Control control) const { return c.state().at(control).color; }
    StationController c;
    std::vector<std::string> notices;
};

// Ground reflection follows the standard: of these cases only the FCC switches it on, and its
// toggle turns red with it.
TEST(StandardCommands, AStandardsIndicatorSelectsItAndItsGroundReflection)
{
    struct Case {
        const char *name;
        std::function<void(StationController &)> choose;
        Control indicator;
        // The CEU and the FCC share the value AsFlags, so the edition alone cannot tell them
        // apart. The check of the indicators does.
        StandardEdition edition;
        bool groundReflection;
    };
    const Case cases[] = {
        { "CEU", [](StationController &c) { c.chooseCeu(); }, Control::CeuIndicator,
            StandardEdition::AsFlags, false },
        { "FCC", [](StationController &c) { c.chooseFcc(); }, Control::FccIndicator,
            StandardEdition::AsFlags, true },
        { "ICNIRP 2020",
            [](StationController &c) {
                // The CEU indicator serves two editions, so the edition is switched first and the
                // standard chosen after it, within one action.
                c.toggleCeuEdition();
                c.chooseCeu();
            },
            Control::CeuIndicator, StandardEdition::Icnirp2020, false },
        { "Safety Code 6", [](StationController &c) { c.chooseSafetyCode6(); },
            Control::SafetyCode6Indicator, StandardEdition::SafetyCode6, false },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Started s;
        s.act(k.choose);
        const model::StationSettings &st = s.c.settings();
        EXPECT_EQ(st.StandardEdition, static_cast<std::int32_t>(k.edition));
        EXPECT_EQ(st.UseGroundReflection, k.groundReflection);
        EXPECT_EQ(s.color(Control::GroundReflectionToggle),
            k.groundReflection ? NamedColor::clRed : NamedColor::clBtnFace);
        // Goes through all five indicators, so a standard that stays lit beside the new one is
        // caught.
        for (Control indicator :
            { Control::CeuIndicator, Control::ArpansaIndicator, Control::FccIndicator,
                Control::VariableLimitIndicator, Control::SafetyCode6Indicator })
            EXPECT_EQ(s.color(indicator),
                indicator == k.indicator ? NamedColor::clGreen : NamedColor::clBtnFace);
        // The edition's toggle names the edition it was switched to.
        if (k.edition == StandardEdition::Icnirp2020) {
            EXPECT_EQ(s.c.state().at(Control::CeuEditionToggle).caption, "2020");
        }
    }
}

// The step is one unit of the last decimal shown: 0.01 with two decimals, 0.001 with three. From
// 0.005 a step of 0.01 would go negative, so the limit lands on 0.001.
TEST(StandardCommands, TheVariableLimitStepsAndStopsAtItsFloor)
{
    struct Case {
        const char *name;
        int decimals;
        long double limitWm2;
        bool up;
        long double limitAfterWm2;
        int offsetAfter;
        NamedColor font;
    };
    const Case cases[] = {
        { "up by 0.01", 2, 1.0L, true, 1.0L + 0.01L, 1, NamedColor::clGreen },
        { "down by 0.001", 3, 1.0L, false, 1.0L - 0.001L, -1, NamedColor::clGreen },
        { "floored at 0.001", 2, 0.005L, false, 0.001L, -19, NamedColor::clGreen },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Started s;
        // Chosen in an action of its own, so that the values written below replace whatever the
        // choice leaves in the settings.
        s.act([](StationController &c) { c.chooseVariableLimit(); });
        // A reference to the live settings: it serves to prepare the case and also shows the
        // result of the step further down.
        auto &st = s.c.settings();
        st.LimitDisplayDecimals = k.decimals;
        st.RadiationLimitWm2 = k.limitWm2;
        // Counting starts from 0, so a plain step leaves 1 or −1. The floored case expects −19
        // instead.
        st.LimitStepOffset = 0;
        s.act([&k](StationController &c) {
            if (k.up)
                c.stepLimitUp();
            else
                c.stepLimitDown();
        });
        EXPECT_EQ(st.RadiationLimitWm2, k.limitAfterWm2);
        EXPECT_EQ(st.LimitStepOffset, k.offsetAfter);
        EXPECT_EQ(s.c.state().at(Control::RadiationLimitReadout).fontColor, k.font);
    }
}

// A refused toggle leaves the option off and shows one notice, while an accepted one shows none.
// The first case changes no standard, because the first screen's station already uses RPS 3.
TEST(CategoryCommands, TheInstantaneousOptionIsRps3sAlone)
{
    struct Case {
        const char *name;
        std::function<void(StationController &)> standard;
        bool on;
        std::size_t notices;
    };
    const Case cases[] = {
        { "ARPANSA RPS 3", [](StationController &) {}, true, 0 },
        { "FCC refuses", [](StationController &c) { c.chooseFcc(); }, false, 1 },
        { "RPS S-1 refuses",
            [](StationController &c) {
                // The edition is switched before the standard is chosen, as with the CEU.
                c.toggleArpansaEdition();
                c.chooseArpansa();
            },
            false, 1 },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Started s;
        s.act(k.standard);
        s.act([](StationController &c) { c.toggleInstantaneous(); });
        EXPECT_EQ(s.c.settings().InstantaneousSelected, k.on);
        EXPECT_EQ(s.notices.size(), k.notices);
        // With the option on, the mode can no longer be chosen.
        EXPECT_EQ(s.c.state().at(Control::ModeChoices).enabled, !k.on);
        EXPECT_EQ(s.color(Control::InstantaneousToggle),
            k.on ? NamedColor::clPurple : NamedColor::clSkyBlue);
        if (k.on) {
            // A factor of 1 means that neither mode nor averaging reduces the power.
            EXPECT_EQ(s.c.settings().OverallTransmissionFactor, 1.0L);
        }
    }
}

// The entry is visible only under the variable averaging item, so each case chooses that item
// first and types afterwards.
TEST(ModeCommands, TheTransmitPatternIsTypedAsMinutesOnAndOff)
{
    struct Case {
        const char *name;
        const char *typed;
        long double on, off;
        const char *shown;
    };
    // A text that is only half right counts for nothing: "2/x" leaves 0 minutes on as well as off,
    // and the field is emptied.
    const Case cases[] = {
        { "two on, two off", "2/2", 2.0L, 2.0L, "2/2" },
        { "anything else clears the field", "2/x", 0.0L, 0.0L, "" },
        { "an empty field", "", 0.0L, 0.0L, "" },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Started s;
        s.act([](StationController &c) {
            c.itemChosen(Control::AveragingChoices, engine::VariableAveragingItem);
        });
        EXPECT_TRUE(s.c.isVisible(Control::TransmitPatternEntry));
        // Stands in for the keyboard: the command reads the text from the control's caption and
        // takes no argument.
        s.c.state().setCaption(Control::TransmitPatternEntry, k.typed);
        s.act([](StationController &c) { c.enterTransmitPattern(); });
        EXPECT_EQ(s.c.settings().TransmitMinutesOn, k.on);
        EXPECT_EQ(s.c.settings().TransmitMinutesOff, k.off);
        EXPECT_EQ(s.c.state().at(Control::TransmitPatternEntry).caption, k.shown);
    }
}

// A pattern from a station file is shown as it would be typed; another averaging choice
// clears it.
TEST(ModeCommands, ALoadedPatternIsShownAsTyped)
{
    // The minutes are written straight into the settings, as after loading a file, and choosing
    // the averaging item turns them into text. The numbers are shown without trailing zeros, 2.5
    // and not 2.50.
    Started s;
    s.c.settings().TransmitMinutesOn = 2.5L;
    s.c.settings().TransmitMinutesOff = 7.25L;
    s.act([](StationController &c) {
        c.itemChosen(Control::AveragingChoices, engine::VariableAveragingItem);
    });
    EXPECT_EQ(s.c.state().at(Control::TransmitPatternEntry).caption, "2.5/7.25");
    // Leaving the variable item has to clear the stored minutes as well as the text, so that an
    // old pattern does not come back unseen.
    s.act([](StationController &c) { c.itemChosen(Control::AveragingChoices, 0); });
    EXPECT_EQ(s.c.state().at(Control::TransmitPatternEntry).caption, "");
    EXPECT_EQ(s.c.settings().TransmitMinutesOn, 0.0L);
    EXPECT_FALSE(s.c.isVisible(Control::TransmitPatternEntry));
}

// The report's station is the controller's settings with the mode and averaging items in force,
// which the settings take only when the station is saved.
TEST(ReportStation, NamesTheItemsInForce)
{
    Started s;
    s.act([](StationController &c) { c.itemChosen(Control::ModeChoices, 2); });
    s.act([](StationController &c) { c.itemChosen(Control::AveragingChoices, 1); });
    // The report is a separate copy, so filling in its indices does not alter the controller's
    // settings.
    const model::StationSettings report = s.c.reportStation();
    EXPECT_EQ(report.ModeIndex, 2);
    EXPECT_EQ(report.AveragingOptionIndex, 1);
    // The worked-out values are carried over from the settings as they stand, so the report agrees
    // with the last run.
    EXPECT_EQ(report.OverallTransmissionFactor, s.c.settings().OverallTransmissionFactor);
    EXPECT_EQ(report.ExclusionDistanceM, s.c.settings().ExclusionDistanceM);
}

} // namespace
