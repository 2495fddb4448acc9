// The FCC's exemption thresholds by distance, checked against the rule's own formulas
// (47 CFR 1.1307(b)(3)(i)(C), Table 1) worked by hand.

#include <gtest/gtest.h>

#include <limits>

#include "report/fccexemption.h"

namespace
{

using report::FccExemptionStatus;

TEST(FccExemption, ThresholdsByFrequencyRange)
{
    struct Case {
        const char *name;
        long double frequencyMHz;
        long double distanceM;
        FccExemptionStatus status;
        double thresholdW;
    };
    // The rows at 1.34, 30, 300 and 1500 MHz pin each boundary to the range above it. At 30 MHz
    // and 5 m, for example, 3.83 R² gives 95.75 W where 3450 R²/f² would give 95.83 W, far outside
    // the tolerance; at 1500 MHz both neighbouring formulas give 76.8 W. A distance that is too
    // close still returns the formula's figure (153.98 W at 14.2 MHz and 3 m), while a frequency
    // outside the table returns 0.
    const Case cases[] = {
        { "444 MHz at 1 m: 0.0128 R² f", 444.0L, 1.0L, FccExemptionStatus::Threshold, 5.6832 },
        { "14.2 MHz at 10 m: 3450 R²/f²", 14.2L, 10.0L, FccExemptionStatus::Threshold,
            3450.0 * 100.0 / (14.2 * 14.2) },
        { "0.3 MHz at 500 m: 1920 R²", 0.3L, 500.0L, FccExemptionStatus::Threshold,
            1920.0 * 250000 },
        { "1.34 MHz starts the 3450 R²/f² range", 1.34L, 100.0L, FccExemptionStatus::Threshold,
            3450.0 * 10000.0 / (1.34 * 1.34) },
        { "30 MHz starts 3.83 R²", 30.0L, 5.0L, FccExemptionStatus::Threshold, 3.83 * 25.0 },
        { "144 MHz at 3 m", 144.0L, 3.0L, FccExemptionStatus::Threshold, 3.83 * 9.0 },
        { "300 MHz starts 0.0128 R² f", 300.0L, 2.0L, FccExemptionStatus::Threshold,
            0.0128 * 4.0 * 300.0 },
        { "1500 MHz starts 19.2 R²", 1500.0L, 2.0L, FccExemptionStatus::Threshold, 19.2 * 4.0 },
        { "47 GHz", 47000.0L, 1.0L, FccExemptionStatus::Threshold, 19.2 },
        { "14.2 MHz at 3 m is closer than λ/2π (3.36 m)", 14.2L, 3.0L,
            FccExemptionStatus::BelowMinimumDistance, 3450.0 * 9.0 / (14.2 * 14.2) },
        { "below 0.3 MHz", 0.29L, 1000.0L, FccExemptionStatus::FrequencyOutsideTable, 0.0 },
        { "100 GHz", 100000.0L, 1.0L, FccExemptionStatus::FrequencyOutsideTable, 0.0 },
        { "not a number", std::numeric_limits<long double>::quiet_NaN(), 1.0L,
            FccExemptionStatus::FrequencyOutsideTable, 0.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const report::FccExemptionThreshold t
            = report::fccExemptionThreshold(c.frequencyMHz, c.distanceM);
        EXPECT_EQ(t.status, c.status);
        // The tolerance grows with the threshold: about 0.48 W for the 480 MW row, and 1e-9 W
        // where 0 is expected.
        EXPECT_NEAR(
            static_cast<double>(t.thresholdErpW), c.thresholdW, 1e-9 * (1.0 + c.thresholdW));
    }
}

TEST(FccExemption, MinimumDistanceIsWavelengthOverTwoPi)
{
    // The wavelength is 300 / f, so 14.2 MHz gives 3.362 m; the speed of light to more digits
    // would miss the 1e-9 tolerance.
    EXPECT_NEAR(static_cast<double>(report::fccExemptionThreshold(14.2L, 10.0L).minimumDistanceM),
        300.0 / 14.2 / (2.0 * 3.14159265358979), 1e-9);
    // Exactly λ/2π is inside the formula's range.
    const long double lambdaOverTwoPi
        = report::fccExemptionThreshold(7.2L, 100.0L).minimumDistanceM;
    // The function's own result is passed back unrounded, since a recomputed λ/2π could differ in
    // the last bit and fall just below the limit.
    EXPECT_EQ(
        report::fccExemptionThreshold(7.2L, lambdaOverTwoPi).status, FccExemptionStatus::Threshold);
}

TEST(FccExemption, GreaterOfPowerAndErp)
{
    // A dipole's ERP is its power; 8.15 dBi is 6 dBd, four times the power; a ¼-wave vertical
    // of 1 dBi has an ERP below its power, and the power counts.
    EXPECT_NEAR(static_cast<double>(report::fccExemptionPowerW(100.0L, 2.15L)), 100.0, 1e-9);
    // 10^0.6 is 3.98107; the expected figure has three decimals, hence the wider tolerance.
    EXPECT_NEAR(static_cast<double>(report::fccExemptionPowerW(100.0L, 8.15L)), 398.107, 1e-3);
    // 1 dBi is −1.15 dBd, which alone would give about 76.7 W.
    EXPECT_NEAR(static_cast<double>(report::fccExemptionPowerW(100.0L, 1.0L)), 100.0, 1e-9);
}

} // namespace
