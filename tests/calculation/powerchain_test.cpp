// The power chain and the average EIRP: the worked figures of the first screen's station
// (1500 W, 1 dB of feed loss, SSB at 20 %), worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/calculation.h"

namespace
{

using engine::PowerChain;
using engine::PowerChainInput;

// Braces fill PowerChainInput by position, so reordering its members could swap two values here
// and still compile. The 1.0 is the dB loss taken in the VHF range and the 0.5 the one for HF: 400
// W is 26.0206 dBW, which becomes 25.0206 or 25.5206 at the feed.
PowerChainInput vhf(long double powerW, long double factor)
{
    return { powerW, true, false, 1.0L, 0.5L, 0.0L, false, 1.0L, factor };
}

TEST(PowerChain, FiguresByPowerLossAndFactors)
{
    struct Case {
        const char *name;
        PowerChainInput input;
        double dbw, atFeedDbw, atFeedW, averageW, averageDbw;
    };
    PowerChainInput ground = vhf(1500.0L, 0.2L);
    ground.groundReflection = true;
    ground.groundReflectionFactor = 2.56L;
    PowerChainInput hf = vhf(400.0L, 1.0L);
    hf.vhfRange = false;
    hf.hfRange = true;
    // With both range flags off no loss is applied, so the stored 20 dBW stands and gives 100 W at
    // the feed, whatever the 400 W transmitter would have delivered.
    PowerChainInput neither = vhf(400.0L, 1.0L);
    neither.vhfRange = false;
    neither.previousPowerAtFeedDbw = 20.0L;
    PowerChainInput both = vhf(400.0L, 1.0L);
    both.hfRange = true;
    // First row, step by step: 10·log10(1500) = 31.7609 dBW, less 1 dB is 30.7609 dBW or 1191.49
    // W; times 0.2 is 238.30 W, or 23.7712 dBW.
    const Case cases[] = {
        { "1500 W, 1 dB, SSB", vhf(1500.0L, 0.2L), 31.76091259, 30.76091259, 1191.49235209,
            238.29847042, 23.77121255 },
        // Ground reflection enters the watts, not the dBW at the feed.
        { "ground reflection x2.56", ground, 31.76091259, 30.76091259, 3050.22042135, 610.04408427,
            27.85361220 },
        { "HF takes the HF loss", hf, 26.02059991, 25.52059991, 356.50037525, 356.50037525,
            25.52059991 },
        { "neither range keeps the power at the feed", neither, 26.02059991, 20.0, 100.0, 100.0,
            20.0 },
        { "both ranges: the VHF-SHF loss", both, 26.02059991, 25.02059991, 317.73129389,
            317.73129389, 25.02059991 },
        // An average of 0 W (no mode applied yet) reads 0 dBW.
        { "no mode chosen yet", vhf(1500.0L, 0.0L), 31.76091259, 30.76091259, 1191.49235209, 0.0,
            0.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PowerChain p = engine::powerChain(c.input);
        EXPECT_FALSE(p.noPower);
        EXPECT_NEAR(static_cast<double>(p.transmitterPowerDbw), c.dbw, 1e-8);
        EXPECT_NEAR(static_cast<double>(p.powerAtFeedDbw), c.atFeedDbw, 1e-8);
        EXPECT_NEAR(static_cast<double>(p.powerAtFeedW), c.atFeedW, 1e-4);
        EXPECT_NEAR(static_cast<double>(p.averagePowerAtFeedW), c.averageW, 1e-4);
        EXPECT_NEAR(static_cast<double>(p.averagePowerAtFeedDbw), c.averageDbw, 1e-8);
    }
}

// The lower bound is inclusive, and NaN has to count as no power although a plain "below 1"
// comparison is false for it.
TEST(PowerChain, BelowOneWattThereIsNoPower)
{
    for (long double powerW :
        { 0.0L, 0.999L, -5.0L, std::numeric_limits<long double>::quiet_NaN() }) {
        SCOPED_TRACE(static_cast<double>(powerW));
        PowerChainInput in = vhf(powerW, 0.2L);
        in.vhfRange = false; // neither range: the kept power at the feed is cleared too
        in.previousPowerAtFeedDbw = 30.0L;
        const PowerChain p = engine::powerChain(in);
        EXPECT_TRUE(p.noPower);
        // The power itself becomes a tiny positive value rather than 0, while the derived figures
        // below are exactly 0.
        EXPECT_EQ(p.transmitterPowerW, 1e-10L);
        for (long double figure : { p.transmitterPowerDbw, p.powerAtFeedDbw, p.powerAtFeedW,
                 p.averagePowerAtFeedW, p.averagePowerAtFeedDbw })
            EXPECT_EQ(figure, 0.0L);
    }
    // 1 W is 0 dBW, so a zero dBW figure alone can't tell this case from no power; the flag does.
    EXPECT_FALSE(engine::powerChain(vhf(1.0L, 0.2L)).noPower);
}

TEST(PowerChain, AverageEirp)
{
    EXPECT_NEAR(
        static_cast<double>(engine::averageEirpW(238.29847042L, 30.06834630L)), 242078.313, 1e-2);
    EXPECT_EQ(engine::averageEirpW(0.0L, 30.0L), 0.0L);
    // 100 W × 10^0.215 = 164.059 W: the gain is a plain dB ratio applied to the average power.
    EXPECT_NEAR(static_cast<double>(engine::averageEirpW(100.0L, 2.15L)), 164.0590, 1e-4);
}

} // namespace
