// The tower-height charts' geometry: the beam-edge height x = r·sin θ, the unsafe ground
// tan(90° − atan(x/R))·(x − h) beside a tower lower than x, and the VHF-SHF elevation angle
// asin((2.5 − h)/r) + θ, worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/calculation.h"

namespace
{

using engine::TowerChart;
using engine::TowerChartKind;

constexpr double Pi = 3.14159265358979323846;

double rad(double degrees)
{
    return degrees * Pi / 180.0;
}

TEST(TowerChart, GeometryByCase)
{
    struct Case {
        const char *name;
        engine::TowerChartInput input;
        double head, edge, unsafe, elevationRad;
    };
    // Beside a 2 m tower, θ 10°, r 30 m, R 42 m.
    const double x10 = 30.0 * std::sin(rad(10.0));
    const double unsafe10 = std::tan(rad(90.0 - std::atan(x10 / 42.0) * 180.0 / Pi)) * (x10 - 2.0);
    const Case cases[] = {
        // Tower 7.5 m, θ 2.56°: x = 1.340 m, below the tower, and the head is out of the beam.
        { "VHF-SHF below the tower", { TowerChartKind::VhfShf, 42.0L, 30.0L, 2.56L, 7.5L, false },
            7.5, 30.0 * std::sin(rad(2.56)), 0.0, 0.0 },
        // Tower 2 m: the head is 0.5 m above the antenna.
        { "VHF-SHF elevation above a low tower",
            { TowerChartKind::VhfShf, 42.0L, 30.0L, 2.56L, 2.0L, false }, 2.0,
            30.0 * std::sin(rad(2.56)), 0.0, std::asin(0.5 / 30.0) + rad(2.56) },
        { "VHF-SHF unsafe ground with its margin",
            { TowerChartKind::VhfShf, 42.0L, 30.0L, 10.0L, 2.0L, false }, 2.0, x10, unsafe10 + 0.04,
            std::asin(0.5 / 30.0) + rad(10.0) },
        { "HF unsafe ground", { TowerChartKind::Hf, 42.0L, 30.0L, 10.0L, 2.0L, false }, 2.0, x10,
            unsafe10, 0.0 },
        // Head allowance on, tower 10 m, θ 40°, r 12 m: h = 12.5 m, x = 12·sin 40° + 2.5.
        { "HF with the head allowance", { TowerChartKind::Hf, 17.0L, 12.0L, 40.0L, 10.0L, true },
            12.5, 12.0 * std::sin(rad(40.0)) + 2.5, 0.0, 0.0 },
        // Tower 15 m, r 5 m: (2.5 − 15) / 5 is outside [−1, 1], no tilt is needed.
        { "VHF-SHF head out of reach", { TowerChartKind::VhfShf, 8.0L, 5.0L, 10.0L, 15.0L, false },
            15.0, 5.0 * std::sin(rad(10.0)), 0.0, 0.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TowerChart chart = engine::towerChart(c.input);
        EXPECT_TRUE(chart.drawable);
        EXPECT_NEAR(static_cast<double>(chart.headHeightM), c.head, 1e-12);
        EXPECT_NEAR(static_cast<double>(chart.beamEdgeHeightM), c.edge, 1e-12);
        EXPECT_NEAR(static_cast<double>(chart.unsafeGroundM), c.unsafe, 1e-9);
        EXPECT_NEAR(static_cast<double>(chart.elevationRad), c.elevationRad, 1e-12);
        EXPECT_EQ(chart.exclusionM, c.input.exclusionDistanceM);
    }
}

TEST(TowerChart, NoUsableBeam)
{
    constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
    constexpr long double Inf = std::numeric_limits<long double>::infinity();
    struct Case {
        const char *name;
        engine::TowerChartInput input;
        double exclusion, edge;
    };
    const Case cases[] = {
        { "without power", { TowerChartKind::VhfShf, 0.0L, 0.0L, 2.56L, 7.5L, false }, 0.0, 0.0 },
        { "with the head allowance", { TowerChartKind::Hf, 0.0L, 0.0L, 40.0L, 7.5L, true }, 0.0,
            2.5 },
        { "not-a-number distances", { TowerChartKind::VhfShf, NaN, NaN, 2.56L, 7.5L, false }, 0.0,
            0.0 },
        { "infinite distances", { TowerChartKind::Hf, Inf, Inf, 2.56L, 7.5L, false }, 0.0, 0.0 },
        { "not-a-number beam width keeps R",
            { TowerChartKind::VhfShf, 42.0L, 30.0L, NaN, 7.5L, false }, 42.0, 0.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TowerChart chart = engine::towerChart(c.input);
        EXPECT_FALSE(chart.drawable);
        EXPECT_EQ(static_cast<double>(chart.exclusionM), c.exclusion);
        EXPECT_EQ(static_cast<double>(chart.beamEdgeHeightM), c.edge);
        EXPECT_EQ(chart.unsafeGroundM, 0.0L);
        EXPECT_EQ(chart.elevationRad, 0.0L);
    }
}

} // namespace
