// The controller's low-gain antenna and Yagi array commands, as tables: a command from a
// station, then the settings and what the window shows.

#include <functional>

#include <gtest/gtest.h>

#include "action.h"
#include "engine/antennatables.h"
#include "engine/calculation.h"
#include "engine/defaultstation.h"
#include "engine/yagicatalogue.h"
#include "station/stationcontroller.h"

namespace
{

using engine::Control;
using engine::NamedColor;
using station::StationController;

// The first screen's station moved to the HF range with the dipole, or to the Yagi array.
struct Hf {
    // The settings and the band list are prepared by hand, and the dipole is then chosen as a user
    // action. That order lets the run made at the end of the action work on the finished HF
    // station.
    Hf()
    {
        auto &s = c.settings();
        s = engine::defaultStation();
        s.VhfRangeSelected = false;
        s.HfRangeSelected = true;
        s.ParabolicSelected = false;
        s.LowGainSelected = true;
        // The frequency and the selected band item are set separately, because a direct write to
        // the settings does not move the list.
        s.FrequencyMHz = 14.2L;
        c.setVisible(Control::HfBands, true);
        c.state().setItem(Control::HfBands, 4);
        act([](StationController &st) { st.chooseDipole(); });
    }
    void act(const std::function<void(StationController &)> &command)
    {
        // The namespace has to be named, because inside this struct a plain act finds the member,
        // which takes no controller.
        stationtest::act(c, command);
    }
    StationController c;
};

// The first click on another type's stepper only selects that type, so a variant changes from the
// second click on. Each case therefore clicks twice and looks at the state after each click.
TEST(LowGainCommands, AStepperSelectsItsTypeFirstAndThenStepsTheVariant)
{
    struct Case {
        const char *name;
        std::function<void(StationController &)> step;
        Control selector;
        const char *caption;
        int hfBand; // −1: the band stays
    };
    // The stepper is captured by value, since the returned function is called long after this
    // one's argument is gone.
    const auto up = [](Control stepper) {
        return [stepper](StationController &c) { c.stepLowGainVariant(stepper, true); };
    };
    // Both cases expect row 1 of their variant table: the first click leaves the variant at row 0
    // and the second moves it one row up.
    const Case cases[] = {
        { "vertical", up(Control::VerticalStepper), Control::VerticalSelector,
            engine::VerticalVariants[1].caption.data(), -1 },
        { "tri-band", up(Control::TriBandStepper), Control::TriBandSelector,
            engine::TriBandVariants[1].caption.data(), engine::TriBandVariants[1].hfBandItem },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Hf h;
        h.act(k.step);
        // The first click highlights the type and keeps its variant.
        EXPECT_EQ(h.c.state().at(k.selector).color, NamedColor::clWhite);
        EXPECT_EQ(h.c.state().at(Control::DipoleSelector).color, NamedColor::clSkyBlue);
        EXPECT_FALSE(h.c.settings().DipoleSelected);
        // Read after the first click, so that a band moved by selecting the type does not count as
        // an effect of the variant step.
        const int bandBefore = h.c.itemIndex(Control::HfBands);
        h.act(k.step);
        EXPECT_EQ(h.c.state().at(k.selector).caption, k.caption);
        EXPECT_EQ(h.c.itemIndex(Control::HfBands), k.hfBand < 0 ? bandBefore : k.hfBand);
        // The list and the settings keep the band index separately and have to agree after a step.
        EXPECT_EQ(h.c.settings().HfBandIndex, h.c.itemIndex(Control::HfBands));
    }
}

// The tri-band beam holds its band: choosing another band selects the beam's band again.
TEST(LowGainCommands, TheTriBandBeamHoldsItsBand)
{
    Hf h;
    h.act([](StationController &c) { c.chooseTriBand(); });
    // The beam's band is read only after the beam is chosen, since that choice may itself move the
    // list.
    const int band = h.c.itemIndex(Control::HfBands);
    h.act([](StationController &c) { c.itemChosen(Control::HfBands, 2); });
    EXPECT_EQ(h.c.itemIndex(Control::HfBands), band);
    EXPECT_EQ(h.c.settings().FrequencyMHz, engine::HfBandsMHz[static_cast<std::size_t>(band)]);
}

// Unlike the vertical and the tri-band beam, the varied gain steps on the very first click,
// although the dipole was selected before it.
TEST(LowGainCommands, TheVariedGainStepsAndStopsAtZero)
{
    struct Case {
        const char *name;
        bool up, x10;
        long double gainDbi, gainAfterDbi;
    };
    // The expected gains are written as sums because they are compared exactly and must round as
    // the step does. From 0.005 dBi a step of 0.01 would give −0.005, so the result is held at 0.
    const Case cases[] = {
        { "up", true, false, 2.0L, 2.0L + 0.01L },
        { "x10 down", false, true, 2.0L, 2.0L - 0.1L },
        { "stops at 0", false, false, 0.005L, 0.0L },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Hf h;
        h.c.settings().UseMultiplierX10 = k.x10;
        h.c.settings().LowGainGainDbi = k.gainDbi;
        const auto runs = h.c.engine().recalculationCount();
        h.act([&k](StationController &c) {
            c.stepLowGainVariant(Control::VariableGainStepper, k.up);
        });
        EXPECT_TRUE(h.c.settings().VariableGainSelected);
        EXPECT_EQ(h.c.settings().LowGainGainDbi, k.gainAfterDbi);
        // Selecting the type and stepping its gain happen in one action and share one run.
        EXPECT_EQ(h.c.engine().recalculationCount() - runs, 1u);
    }
}

// The first screen's station with the Yagi array selected.
struct Yagi {
    Yagi()
    {
        auto &s = c.settings();
        s = engine::defaultStation();
        s.ParabolicSelected = false;
        s.YagiSelected = true;
        s.FrequencyMHz = 144.0L;
        c.state().setItem(Control::VhfShfBands, 1);
        // Works the Yagi station out once, so that the run counts taken later start after this
        // one.
        c.recalculate();
    }
    void act(const std::function<void(StationController &)> &command)
    {
        stationtest::act(c, command);
    }
    StationController c;
};

TEST(YagiCommands, TheStackStaysInItsTableAndTheUnitKeepsTheArrayGain)
{
    struct Case {
        const char *name;
        int stackIndex;
        bool up;
        int stackAfter;
    };
    // The stack index counts from 1, so the table's size is itself the last valid index.
    const int last = static_cast<int>(engine::YagiStackTable.size());
    const Case cases[] = {
        { "up", 1, true, 2 },
        { "up stops at the last row", last, true, last },
        { "down stops at 1", 1, false, 1 },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Yagi y;
        y.c.settings().YagiStackIndex = k.stackIndex;
        y.act([&k](StationController &c) {
            if (k.up)
                c.stepYagiCountUp();
            else
                c.stepYagiCountDown();
        });
        EXPECT_EQ(y.c.settings().YagiStackIndex, k.stackAfter);
    }
    Yagi y;
    const long double arrayGainDbi = y.c.settings().YagiArrayGainDbi;
    const bool inDbd = y.c.settings().YagiGainInDbd;
    y.act([](StationController &c) { c.toggleYagiGainUnit(); });
    EXPECT_NE(y.c.settings().YagiGainInDbd, inDbd);
    // The gain may pass through a unit conversion, so a rounding error is allowed. The casts are
    // there because EXPECT_NEAR compares doubles.
    EXPECT_NEAR(static_cast<double>(y.c.settings().YagiArrayGainDbi),
        static_cast<double>(arrayGainDbi), 1e-12);
}

TEST(YagiCommands, ACatalogueRowSetsItsBandAndGainInDbd)
{
    std::size_t row = 0;
    // Looks for the first row that names a band other than item 1. The station already stands on
    // item 1, so such a row is needed to show that the choice moves the band.
    while (engine::YagiCatalogue[row].bandItem < 0 || engine::YagiCatalogue[row].bandItem == 1)
        ++row;
    const engine::YagiCatalogueRow &antenna = engine::YagiCatalogue[row];
    Yagi y;
    y.act([](StationController &c) { c.openYagiCatalogue(); });
    EXPECT_TRUE(y.c.isVisible(Control::YagiCatalogueList));
    EXPECT_TRUE(y.c.settings().YagiGainInDbd);
    // Counted after the catalogue is open, so that only the runs of the row's choice are compared.
    const auto runs = y.c.engine().recalculationCount();
    y.act([row](StationController &c) {
        c.itemChosen(Control::YagiCatalogueList, static_cast<int>(row));
    });
    EXPECT_EQ(y.c.itemIndex(Control::VhfShfBands), antenna.bandItem);
    EXPECT_EQ(y.c.settings().SingleYagiGain, antenna.gainDbd);
    EXPECT_FALSE(y.c.isVisible(Control::YagiCatalogueList));
    // The closed list keeps no selected row.
    EXPECT_EQ(y.c.itemIndex(Control::YagiCatalogueList), -1);
    EXPECT_EQ(y.c.engine().recalculationCount() - runs, 1u);
}

} // namespace
