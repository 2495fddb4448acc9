// Power chain, mode read-outs and EIRP, with the worked station figures.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "fakewindow.h"
#include "stations.h"

namespace {

using engine::Control;
using enginetest::FakeWindow;

// Inputs and the expected texts of one run. rated and average each appear on two panels, so one
// string serves for both.
struct PowerCase {
    const char *name;
    long double powerW;
    long double factor;
    bool groundReflection;
    const char *rated;
    const char *ratedDbw;
    const char *average;
    const char *averageDbw;
};

TEST(PowerChain, ReadoutsFollowRatedPowerLossAndFactors)
{
    // First row: 1500 W is 31.76 dBW; 1 dB of loss leaves 30.76 dBW or 1191.49 W, and the factor
    // 0.2 makes that 238.30 W, shown as "238 Watts". The decimal follows the rated power, not the
    // value shown: at 10 W rated, the average of 7.94 W prints as "8 Watts", while 5 W rated gives
    // "0.8 Watts". Zero power and a zero factor show "0.00 dBW" because a logarithm of zero has no
    // finite value.
    const PowerCase cases[] = {
        {"1500 W, 1 dB, SSB", 1500.0L, 0.2L, false, "1500 Watts", "31.76 dBW", "238 Watts",
         "23.77 dBW"},
        {"ground reflection x2.56", 1500.0L, 0.2L, true, "1500 Watts", "31.76 dBW", "610 Watts",
         "27.85 dBW"},
        {"5 W keeps one decimal", 5.0L, 0.2L, false, "5.0 Watts", "6.99 dBW", "0.8 Watts",
         "-1.00 dBW"},
        {"7 W", 7.0L, 1.0L, false, "7.0 Watts", "8.45 dBW", "5.6 Watts", "7.45 dBW"},
        {"exactly 10 W drops the decimal", 10.0L, 1.0L, false, "10 Watts", "10.00 dBW",
         "8 Watts", "9.00 dBW"},
        {"no power", 0.0L, 0.2L, false, "0.0 Watts", "0.00 dBW", "0.0 Watts", "0.00 dBW"},
        {"no mode chosen yet", 1500.0L, 0.0L, false, "1500 Watts", "31.76 dBW", "0 Watts",
         "0.00 dBW"},
    };
    for (const PowerCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row, because Recalculate writes its results back into the settings
        // that the engine was given.
        model::StationSettings s = enginetest::startupStation();
        s.TransmitterPowerW = c.powerW;
        s.OverallTransmissionFactor = c.factor;
        s.UseGroundReflection = c.groundReflection;
        // The factor is set to 1 when reflection is off, so the switch and the factor never
        // contradict each other in these rows.
        s.GroundReflectionFactor = c.groundReflection ? 2.56L : 1.0L;
        FakeWindow w;
        engine::Engine e(s, w);
        e.Recalculate();
        EXPECT_EQ(w.caption(Control::Panel16), c.rated);
        EXPECT_EQ(w.caption(Control::Panel108), c.rated);
        EXPECT_EQ(w.caption(Control::Panel17), c.ratedDbw);
        EXPECT_EQ(w.caption(Control::Panel10), c.average);
        EXPECT_EQ(w.caption(Control::Panel111), c.average);
        EXPECT_EQ(w.caption(Control::Panel11), c.averageDbw);
        EXPECT_EQ(w.caption(Control::Panel112), c.averageDbw);
    }
}

TEST(PowerChain, WorkedStationFigures)
{
    model::StationSettings s = enginetest::startupStation();
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    // Read from s and not from the engine: the results of Recalculate are left in the caller's
    // settings.
    EXPECT_NEAR(static_cast<double>(s.TransmitterPowerDbw), 31.761, 1e-3);
    EXPECT_NEAR(static_cast<double>(s.PowerAtFeedDbw), 30.761, 1e-3);
    EXPECT_NEAR(static_cast<double>(s.PowerAtFeedW), 1191.49, 1e-2);
    EXPECT_NEAR(static_cast<double>(s.AveragePowerAtFeedW), 238.30, 1e-2);
    // 242,078.3 W is about 1016 times the 238.30 W average, which is a gain of roughly 30.07 dB.
    EXPECT_EQ(w.caption(Control::Panel68), "242,078.3 Watts");
    EXPECT_EQ(w.caption(Control::Panel113), "242,078.3 Watts");
    EXPECT_EQ(w.caption(Control::Panel23), "1.0 dB");
    EXPECT_EQ(w.caption(Control::Panel110), "1.0 dB");
    // The same 20 % appears with and without a decimal, so the two panels need separate texts.
    EXPECT_EQ(w.caption(Control::Panel30), "20 %");
    EXPECT_EQ(w.caption(Control::Panel14), "20.0 %");
    EXPECT_EQ(w.caption(Control::Panel50), "100.0 %");
}

// Reflection multiplies the average watts, 238.30 × 2.56 = 610.04, while PowerAtFeedDbw stays at
// the 30.761 dBW found without reflection.
TEST(PowerChain, GroundReflectionLeavesTheDbwAtTheFeed)
{
    model::StationSettings s = enginetest::startupStation();
    s.UseGroundReflection = true;
    s.GroundReflectionFactor = 2.56L;
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_NEAR(static_cast<double>(s.PowerAtFeedDbw), 30.761, 1e-3);
    EXPECT_NEAR(static_cast<double>(s.AveragePowerAtFeedW), 610.04, 1e-2);
}

TEST(PowerChain, NoPowerIsGuardedAndKept)
{
    model::StationSettings s = enginetest::startupStation();
    s.TransmitterPowerW = 0.0L;
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    // Zero is replaced by 1e-10 W in the settings themselves, which keeps the logarithm finite.
    // The watts derived from it must still be exactly zero, not a tiny remainder.
    EXPECT_EQ(s.TransmitterPowerW, 1e-10L);
    EXPECT_EQ(s.PowerAtFeedW, 0.0L);
    EXPECT_EQ(s.AveragePowerAtFeedW, 0.0L);
    EXPECT_EQ(w.caption(Control::Panel68), "0.0 Watts");
}

TEST(PowerChain, HfRangeTakesTheHfLossButThePageShowsTheVhfLoss)
{
    model::StationSettings s = enginetest::lowGainStation();
    FakeWindow w;
    engine::Engine e(s, w);
    e.Recalculate();
    EXPECT_EQ(w.caption(Control::Panel23), "0.5 dB");
    EXPECT_EQ(w.caption(Control::Panel110), "1.0 dB");
    // 400 W is 26.02 dBW, so a loss of 0.5 dB gives 25.52 dBW. The tight tolerance rules out that
    // the 1.0 dB shown on Panel110 was subtracted instead.
    EXPECT_NEAR(static_cast<double>(s.PowerAtFeedDbw), 10.0 * std::log10(400.0) - 0.5, 1e-9);
}

} // namespace
