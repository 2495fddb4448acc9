// Worst-case share of transmitting time in the 6- and 30-minute windows, checked against the
// time-averaging examples of OET Bulletin 65 Supplement B through the FCC checks (controlled:
// 6 minutes, uncontrolled: 30 minutes) of an isotropic antenna without loss, so that the EIRP
// of each check is the average power of the example.

#include <gtest/gtest.h>

#include <limits>

#include "core/exposurechecks.h"

namespace
{

using core::Category;
using core::PatternStatus;
using core::TransmitPattern;

// Tests how a transmit pattern lowers average power, first through the whole station evaluation
// and then on core::worstCaseShare and core::transmitShares directly. averagePowerW builds a
// lossless isotropic station at 14.2 MHz, where FCC has a single averaged check, so
// checks[0].eirpW is power × form factor × share. The category selects the window: occupational 6
// minutes, general public 30. The direct tests then cover windows, edges and invalid patterns that
// this path does not reach.
long double averagePowerW(
    long double pepW, long double formFactor, TransmitPattern pattern, Category category)
{
    core::StationInput s;
    s.frequencyMHz = 14.2L;
    s.peakEnvelopePowerW = pepW;
    s.modeFormFactor = formFactor;
    s.pattern = pattern;
    const core::StationChecks r = core::evaluateChecks(core::StandardId::Fcc, category, s);
    EXPECT_EQ(r.status, core::StationStatus::Ok);
    return r.checks[0].eirpW;
}

TEST(TransmitPattern, OetSupplementBExamples)
{
    struct Case {
        const char *name;
        long double pepW;
        long double formFactor;
        TransmitPattern pattern;
        double controlledW;
        double uncontrolledW;
    };
    // The worst window starts with a transmission. For 5 on / 5 off, 6 minutes hold 5 on, 250 ×
    // 5/6 = 208.333 W, and 30 minutes hold three cycles, 15 on, 125 W. When both windows are whole
    // numbers of cycles the results agree: 15 s in 2 minutes is 1/8, so 500 × 0.4 / 8 = 25 W in
    // either.
    const Case cases[] = {
        // 4 of 6 minutes; in 30 minutes 2 on / 2 off gives 16 minutes, 160 W. The example's
        // 200 W over 30 minutes is for 10 on / 10 off / 10 on (next row).
        { "1500 W PEP SSB, 2 on / 2 off", 1500.0L, 0.2L, TransmitPattern::onOff(2.0L, 2.0L), 200.0,
            160.0 },
        { "1500 W PEP SSB, 10 on / 10 off", 1500.0L, 0.2L, TransmitPattern::onOff(10.0L, 10.0L),
            300.0, 200.0 },
        // 6 of 6; 16 of 30 (the example rounds the share to 0.53: 159 W).
        { "1500 W PEP SSB, 7 on / 7 off", 1500.0L, 0.2L, TransmitPattern::onOff(7.0L, 7.0L), 300.0,
            160.0 },
        { "500 W CW, 15 s every 2 minutes", 500.0L, 0.4L, TransmitPattern::onOff(0.25L, 1.75L),
            25.0, 25.0 },
        { "250 W FM, 5 on / 5 off", 250.0L, 1.0L, TransmitPattern::onOff(5.0L, 5.0L), 208.333,
            125.0 },
        { "FT8, 15 s / 15 s", 100.0L, 1.0L, TransmitPattern::onOff(0.25L, 0.25L), 50.0, 50.0 },
        { "a fraction", 100.0L, 1.0L, TransmitPattern::share(0.3L), 30.0, 30.0 },
        { "continuous", 100.0L, 0.4L, TransmitPattern::continuous(), 40.0, 40.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // 1e-3 W leaves room for 208.333, which is rounded to three decimals.
        EXPECT_NEAR(static_cast<double>(
                        averagePowerW(c.pepW, c.formFactor, c.pattern, Category::Occupational)),
            c.controlledW, 1e-3);
        EXPECT_NEAR(static_cast<double>(
                        averagePowerW(c.pepW, c.formFactor, c.pattern, Category::GeneralPublic)),
            c.uncontrolledW, 1e-3);
    }
}

TEST(TransmitPattern, SharesAndEdges)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char *name;
        TransmitPattern pattern;
        long double windowMinutes;
        PatternStatus status;
        double share;
    };
    // An invalid pattern counts as continuous, share 1, so bad input cannot lower the exposure;
    // the status tells it from a real share of 1. A window of 0 also gives 1 but is Ok. With 1 on
    // / 4 off, 6 minutes hold one 5-minute cycle and the next transmission: 2 of 6.
    const Case cases[] = {
        { "never on", TransmitPattern::onOff(0.0L, 5.0L), 6.0L, PatternStatus::Ok, 0.0 },
        { "never off", TransmitPattern::onOff(3.0L, 0.0L), 6.0L, PatternStatus::Ok, 1.0 },
        { "window shorter than a transmission", TransmitPattern::onOff(2.0L, 2.0L), 0.5L,
            PatternStatus::Ok, 1.0 },
        { "window ends inside a pause", TransmitPattern::onOff(1.0L, 4.0L), 6.0L, PatternStatus::Ok,
            2.0 / 6.0 },
        { "no window", TransmitPattern::onOff(1.0L, 4.0L), 0.0L, PatternStatus::Ok, 1.0 },
        { "negative minutes", TransmitPattern::onOff(-1.0L, 2.0L), 6.0L,
            PatternStatus::InvalidTakenAsContinuous, 1.0 },
        { "NaN minutes", TransmitPattern::onOff(1.0L, nan), 6.0L,
            PatternStatus::InvalidTakenAsContinuous, 1.0 },
        { "fraction above 1", TransmitPattern::share(1.5L), 6.0L,
            PatternStatus::InvalidTakenAsContinuous, 1.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const core::WindowShare w = core::worstCaseShare(c.pattern, c.windowMinutes);
        // Compared apart from the share, because six of the eight rows expect a share of 1 for
        // different reasons.
        EXPECT_EQ(w.status, c.status);
        EXPECT_NEAR(static_cast<double>(w.share), c.share, 1e-15);
    }

    const core::TransmitShares ssb = core::transmitShares(TransmitPattern::onOff(7.0L, 7.0L));
    // Exactly 1, as the 6-minute window fits inside one 7-minute transmission. In 30 minutes two
    // cycles give 14 minutes on and the remaining 2 are on as well: 16.
    EXPECT_EQ(ssb.sixMinute, 1.0L);
    EXPECT_NEAR(static_cast<double>(ssb.thirtyMinute), 16.0 / 30.0, 1e-15);
    // Must hold before the dereference on the next line.
    ASSERT_TRUE(ssb.longestTransmissionMinutes.has_value());
    EXPECT_EQ(*ssb.longestTransmissionMinutes, 7.0L);
    // A plain fraction says nothing about how long one transmission lasts, and a continuous one
    // has no end, so both leave the value empty.
    EXPECT_FALSE(core::transmitShares(TransmitPattern::share(0.5L)).longestTransmissionMinutes);
    EXPECT_FALSE(core::transmitShares(TransmitPattern::continuous()).longestTransmissionMinutes);
}

} // namespace
