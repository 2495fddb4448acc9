// One station through the whole calculation: the first screen's worked figures, the FCC
// example of OET Bulletin 65 Supplement B, and what a run carries over from the one before.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/calculation.h"

namespace
{

using engine::ExposureCategory;
using engine::Standard;
using engine::StandardSelection;
using engine::StationInput;
using engine::StationResult;
using engine::StationStatus;

double d(long double v)
{
    return static_cast<double>(v);
}

// The first screen: 432 MHz, 1500 W, 1 dB, a 9.5 m dish at 55 %, ARPANSA general public, SSB.
StationInput firstScreen()
{
    StationInput in;
    in.frequencyMHz = 432.0L;
    in.vhfRange = true;
    in.transmitterPowerW = 1500.0L;
    in.feedLossVhfDb = 1.0L;
    in.feedLossHfDb = 0.5L;
    in.overallTransmissionFactor = 0.2L;
    in.standard = StandardSelection::of(Standard::Arpansa);
    in.family.parabolic = true;
    in.dishDiameterCm = 950.0L;
    in.dishEfficiency = 0.55L;
    return in;
}

// 24 dBi (a gain typed by hand), 1500 W average at the feed, ground reflection, FCC.
StationInput fccExample(ExposureCategory category)
{
    StationInput in;
    in.frequencyMHz = 144.0L;
    in.vhfRange = true;
    in.transmitterPowerW = 1500.0L;
    in.groundReflection = true;
    in.groundReflectionFactor = engine::GroundReflectionPowerFactor;
    in.overallTransmissionFactor = 1.0L;
    in.standard = StandardSelection::of(Standard::Fcc);
    in.generalPublic = category == ExposureCategory::GeneralPublic;
    in.family.lowGain = true;
    in.lowGain = { engine::LowGainType::Variable, 0, 0, 0, 24.0L };
    return in;
}

TEST(Station, FirstScreenWorkedFigures)
{
    const StationResult r = engine::calculateStation(firstScreen());
    ASSERT_EQ(r.status, StationStatus::Calculated);
    const engine::StationFigures &f = r.figures;
    EXPECT_NEAR(d(f.wavelengthM), 0.694444, 1e-6);
    EXPECT_NEAR(d(f.antennaGainDbi), 30.068346, 1e-6);
    EXPECT_NEAR(d(f.limit.densityWm2), 2.16, 1e-12); // f / 200
    EXPECT_NEAR(d(f.farFieldBoundaryM), 259.92, 1e-9);
    EXPECT_NEAR(d(f.farFieldDensityWm2), 0.2851456, 1e-7);
    EXPECT_NEAR(d(f.averageEirpW), 242078.313, 1e-2);
    // Never above 2.16 W/m² in the near field: the far-field distance stands.
    EXPECT_NEAR(d(f.exclusionDistanceM), 94.437859, 1e-5);
    EXPECT_NEAR(d(f.halfGainExclusionDistanceM), 66.777651, 1e-5);
    EXPECT_NEAR(d(f.halfBeamWidthDeg), 2.558480, 1e-6);
    EXPECT_TRUE(r.dishGainLinear);
    EXPECT_FALSE(r.lowGainBranch);
    EXPECT_FALSE(r.yagiExclusionM);
    EXPECT_FALSE(r.notes.fcc);
}

// OET Bulletin 65, Supplement B: 144 MHz, 1500 W average at the feed, 24 dBi, ground
// reflection: 287.4 ft controlled, 642.7 ft uncontrolled.
TEST(Station, FccExampleOfSupplementB)
{
    struct Case {
        const char *name;
        ExposureCategory category;
        double feet;
    };
    const Case cases[] = { { "occupational / controlled", ExposureCategory::Controlled, 287.4 },
        { "general public / uncontrolled", ExposureCategory::GeneralPublic, 642.7 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StationResult r = engine::calculateStation(fccExample(c.category));
        const double feet = d(r.figures.exclusionDistanceM * engine::FeetPerMetre);
        EXPECT_NEAR(feet, c.feet, 0.5);
        ASSERT_TRUE(r.notes.fcc);
        EXPECT_TRUE(r.notes.fcc->required); // 1500 W against 50 W on 2 m
    }
}

TEST(Station, EveryBandBothCategories)
{
    for (long double f : engine::VhfShfBandsMHz) {
        for (ExposureCategory category :
            { ExposureCategory::GeneralPublic, ExposureCategory::Controlled }) {
            SCOPED_TRACE(d(f));
            StationInput in = firstScreen();
            in.frequencyMHz = f;
            in.generalPublic = category == ExposureCategory::GeneralPublic;
            const StationResult r = engine::calculateStation(in);
            const auto limit = engine::exposureLimit(Standard::Arpansa, category, f);
            ASSERT_TRUE(limit);
            EXPECT_EQ(r.figures.limit.densityWm2, limit->densityWm2);
            EXPECT_TRUE(std::isfinite(r.figures.exclusionDistanceM));
            EXPECT_GT(r.figures.exclusionDistanceM, 0.0L);
        }
    }
}

TEST(Station, FrequencyNotPositiveCalculatesNothing)
{
    engine::StationFigures previous;
    previous.exclusionDistanceM = 12.0L;
    for (long double f : { 0.0L, -14.2L, std::numeric_limits<long double>::quiet_NaN() }) {
        SCOPED_TRACE(d(f));
        StationInput in = firstScreen();
        in.frequencyMHz = f;
        const StationResult r = engine::calculateStation(in, previous);
        EXPECT_EQ(r.status, StationStatus::FrequencyNotPositive);
        EXPECT_EQ(r.figures.exclusionDistanceM, 12.0L);
    }
}

TEST(Station, CarriedFromThePreviousRun)
{
    engine::StationFigures previous;
    previous.halfBeamWidthDeg = 3.5L;
    previous.power.powerAtFeedDbw = 20.0L;
    previous.exclusionDistanceM = 7.0L;

    // A low-gain antenna has no beam width of its own.
    StationInput lowGain = fccExample(ExposureCategory::GeneralPublic);
    EXPECT_EQ(engine::calculateStation(lowGain, previous).figures.halfBeamWidthDeg, 3.5L);
    // With neither range active the power at the feed is the last one.
    lowGain.vhfRange = false;
    EXPECT_EQ(engine::calculateStation(lowGain, previous).figures.power.powerAtFeedDbw, 20.0L);
    // With no family the antenna's figures are the last ones.
    StationInput none = firstScreen();
    none.family = {};
    EXPECT_EQ(engine::calculateStation(none, previous).figures.exclusionDistanceM, 7.0L);
    // The variable standard keeps the user's limit.
    StationInput variable = firstScreen();
    variable.standard = StandardSelection::of(Standard::Variable);
    variable.limit = { 3.0L, 1.0L, 2.0L };
    EXPECT_EQ(engine::calculateStation(variable).figures.limit.densityWm2, 3.0L);
}

TEST(Station, LowGainAntennaNamesItsBand)
{
    StationInput in = fccExample(ExposureCategory::GeneralPublic);
    in.vhfRange = false;
    in.hfRange = true;
    in.frequencyMHz = 14.2L;
    in.lowGain = { engine::LowGainType::G5rv, 0, 0, 5, 0.0L };
    const StationResult r = engine::calculateStation(in);
    ASSERT_TRUE(r.lowGainBranch);
    ASSERT_TRUE(r.lowGainBranch->variant);
    EXPECT_EQ(r.lowGainBranch->variant->hfBandItem, 6); // 21.2 MHz
    EXPECT_EQ(r.figures.antennaGainDbi, 4.5L);
}

TEST(Station, AperturePageReplacesTheDishAndPowerFigures)
{
    StationInput in = firstScreen();
    in.groundReflection = true;
    in.groundReflectionFactor = engine::GroundReflectionPowerFactor;
    in.aperturePageShown = true;
    const StationResult r = engine::calculateStation(in);
    ASSERT_TRUE(r.aperturePage);
    const engine::StationFigures kept = engine::keptFigures(r);
    // The page takes the power at the feed without ground reflection.
    EXPECT_NEAR(d(r.figures.power.powerAtFeedW), 1191.4924 * 2.56, 1e-3);
    EXPECT_NEAR(d(kept.power.powerAtFeedW), 1191.4924, 1e-3);
    EXPECT_EQ(kept.exclusionDistanceM, r.figures.aperturePage.exclusionDistanceM);
    EXPECT_EQ(kept.halfGainExclusionDistanceM, r.figures.halfGainExclusionDistanceM);
}

TEST(ExposureAt, FarFieldAndNearField)
{
    const StationInput fcc = fccExample(ExposureCategory::Controlled);
    const StationResult r = engine::calculateStation(fcc);
    // At the exclusion distance the density is the limit (10 W/m² on 2 m).
    const auto atExclusion = engine::exposureAt(fcc, r, r.figures.exclusionDistanceM);
    ASSERT_TRUE(atExclusion);
    EXPECT_NEAR(d(atExclusion->densityWm2), 10.0, 1e-9);
    EXPECT_NEAR(d(atExclusion->eFieldVm), std::sqrt(3770.0), 1e-9);
    EXPECT_NEAR(d(atExclusion->hFieldAm), std::sqrt(10.0 / 377.0), 1e-9);
    // Twice as far, a quarter of it.
    EXPECT_NEAR(
        d(engine::exposureAt(fcc, r, 2.0L * r.figures.exclusionDistanceM)->densityWm2), 2.5, 1e-9);

    // Inside a dish's boundary, the near-field density: C(1/2) × the density at the boundary.
    const StationInput dish = firstScreen();
    const StationResult rd = engine::calculateStation(dish);
    const long double half = rd.figures.farFieldBoundaryM / 2.0L;
    EXPECT_NEAR(d(engine::exposureAt(dish, rd, half)->densityWm2),
        d(rd.figures.farFieldDensityWm2) * 3.889123709, 1e-8);

    for (long double distance : { 0.0L, -1.0L, std::numeric_limits<long double>::quiet_NaN(),
             std::numeric_limits<long double>::infinity() })
        EXPECT_FALSE(engine::exposureAt(dish, rd, distance));
}

} // namespace
