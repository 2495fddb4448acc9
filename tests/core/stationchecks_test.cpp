// Check distances, the binding check and the field region of a station under the new
// standards. Distances are worked by hand from r = √(EIRP / (4π S)) with the levels of
// ICNIRP 2020 Tables 5 and 6, the ICNIRP 2010 peak levels and Safety Code 6 (2015) Table 5.

#include <gtest/gtest.h>

#include <limits>

#include "core/exposurechecks.h"

namespace
{

using core::Category;
using core::CheckKind;
using core::FieldRegion;
using core::StandardId;
using core::StationChecks;
using core::StationInput;
using core::StationStatus;

// Runs core::evaluateChecks on small stations and tests the EIRP, distance, field region and notes
// of its checks, and which check decides the exclusion distance. The stations start from
// isotropic, whose untouched defaults make the peak EIRP equal to the power given; a test then
// sets loss, gain, aperture or pattern where it needs them. Results are read by kind through
// checkOf, or through bindingIndex, which is meaningful once the status is Ok.
StationInput isotropic(long double frequencyMHz, long double pepW, long double formFactor)
{
    StationInput s;
    s.frequencyMHz = frequencyMHz;
    s.peakEnvelopePowerW = pepW;
    s.modeFormFactor = formFactor;
    return s;
}

// Returns a reference into r, so r must be a named object that outlives it, not a temporary. A
// missing kind is recorded as a failure and the first check is returned in its place, so later
// comparisons in that test may fail as well.
const core::CheckResult &checkOf(const StationChecks &r, CheckKind kind)
{
    for (std::size_t i = 0; i < r.count; ++i)
        if (r.checks[i].limit.kind == kind)
            return r.checks[i];
    ADD_FAILURE() << "no such check";
    return r.checks[0];
}

// Tests neither status nor count, so call it on a station that was evaluated.
CheckKind bindingKind(const StationChecks &r)
{
    return r.checks[r.bindingIndex].limit.kind;
}

// 100 W EIRP at 3.6 MHz, general public: whole body 300/3.6^0.7 V/m → 39.73 W/m², 0.4476 m;
// local 671/3.6^0.7 V/m → 198.7 W/m², 0.2001 m; peak 83 V/m → 18.27 W/m², 0.6599 m.
TEST(StationChecks, PeakCheckDecidesAt3600kHz)
{
    // With a form factor of 1 the three checks share the same 100 W, so the lowest level alone
    // decides: √(100 / (4π · 18.27)) = 0.6599 m for the peak check.
    const StationChecks carrier = core::evaluateChecks(
        StandardId::Icnirp2020, Category::GeneralPublic, isotropic(3.6L, 100.0L, 1.0L));
    ASSERT_EQ(carrier.status, StationStatus::Ok);
    EXPECT_NEAR(
        static_cast<double>(checkOf(carrier, CheckKind::WholeBody).distanceM), 0.4476, 1e-4);
    EXPECT_NEAR(static_cast<double>(checkOf(carrier, CheckKind::Local).distanceM), 0.2001, 1e-4);
    EXPECT_NEAR(static_cast<double>(checkOf(carrier, CheckKind::Peak).distanceM), 0.6599, 1e-4);
    EXPECT_EQ(bindingKind(carrier), CheckKind::Peak);

    // SSB: the form factor lowers the averaged checks only.
    const StationChecks ssb = core::evaluateChecks(
        StandardId::Icnirp2020, Category::GeneralPublic, isotropic(3.6L, 100.0L, 0.2L));
    const auto &peak = checkOf(ssb, CheckKind::Peak);
    const auto &wholeBody = checkOf(ssb, CheckKind::WholeBody);
    EXPECT_NEAR(static_cast<double>(peak.distanceM), 0.6599, 1e-4);
    // Exact, because the form factor does not enter the peak EIRP. The averaged EIRP below is a
    // product with 0.2 and needs a tolerance.
    EXPECT_EQ(peak.eirpW, 100.0L);
    EXPECT_NEAR(static_cast<double>(wholeBody.eirpW), 20.0, 1e-12);
    // The distance goes with the square root of the power: 0.4476 · √0.2 = 0.2002 m for the whole
    // body, so SSB widens the peak check's lead.
    EXPECT_GT(peak.distanceM, wholeBody.distanceM);
    EXPECT_EQ(bindingKind(ssb), CheckKind::Peak);
    // The exclusion distance is the binding check's own distance, not a value worked separately,
    // hence the exact comparison.
    EXPECT_EQ(ssb.exclusionDistanceM, peak.distanceM);

    // λ/2π = 13.25 m: every distance is in the reactive near field, an estimate only.
    EXPECT_NEAR(static_cast<double>(ssb.reactiveNearFieldM), 13.25, 0.01);
    EXPECT_EQ(peak.region, FieldRegion::ReactiveNearField);
    // At 3.6 MHz the note is estimateOnly; at 144 MHz under the same standard, FieldRegions
    // expects eAndHMustBeAssessed in its place.
    EXPECT_TRUE(peak.notes.estimateOnly);
    EXPECT_FALSE(peak.notes.eAndHMustBeAssessed);
}

TEST(StationChecks, WholeBodyDecidesAbovePeakRange)
{
    // At 14.2 MHz: no peak check; E binds the whole-body check (5.817 W/m²).
    const StationChecks r = core::evaluateChecks(
        StandardId::Icnirp2020, Category::GeneralPublic, isotropic(14.2L, 400.0L, 1.0L));
    // The whole-body and local checks remain, the peak check having ended at 10 MHz. The ASSERT
    // stands before the indexing by bindingIndex.
    ASSERT_EQ(r.count, 2u);
    EXPECT_EQ(bindingKind(r), CheckKind::WholeBody);
    EXPECT_EQ(r.checks[r.bindingIndex].limit.levels.binding, core::Quantity::ElectricField);
    // √(400 / (4π · 5.817)) = 2.339 m. The local check has the higher level, 29.1 W/m², and would
    // need just 1.05 m.
    EXPECT_NEAR(static_cast<double>(r.exclusionDistanceM), 2.3392, 1e-4);
}

TEST(StationChecks, SafetyCode6)
{
    // 100 W EIRP at 14.2 MHz, uncontrolled: 2 W/m² → √(100 / 8π) = 1.9947 m.
    const StationChecks hf = core::evaluateChecks(
        StandardId::SafetyCode6, Category::GeneralPublic, isotropic(14.2L, 100.0L, 1.0L));
    // Safety Code 6 has a single averaged check here, so it is the binding one by default.
    ASSERT_EQ(hf.count, 1u);
    EXPECT_NEAR(static_cast<double>(hf.exclusionDistanceM), 1.9947, 1e-4);
    EXPECT_EQ(hf.checks[0].limit.averagingMinutes, 6.0L);
    // 100 W EIRP at 1296 MHz: 3.5099 W/m² uncontrolled, 23.238 W/m² controlled.
    const StationChecks uhf = core::evaluateChecks(
        StandardId::SafetyCode6, Category::GeneralPublic, isotropic(1296.0L, 100.0L, 1.0L));
    EXPECT_NEAR(static_cast<double>(uhf.exclusionDistanceM), 1.5058, 1e-4);
    // The same station against a level 6.62 times as high: the distance shrinks by √6.62 = 2.573,
    // from 1.5058 m to 0.5852 m.
    const StationChecks controlled = core::evaluateChecks(
        StandardId::SafetyCode6, Category::Occupational, isotropic(1296.0L, 100.0L, 1.0L));
    EXPECT_NEAR(static_cast<double>(controlled.exclusionDistanceM), 0.5852, 1e-4);
}

TEST(StationChecks, PowerChain)
{
    // 100 W, 3 dB of loss against 3 dBi of gain, ground reflection 2.56: 256 W EIRP at peak;
    // SSB 0.2 with 2 on / 2 off: × 0.2 × 4/6 locally, × 0.2 × 16/30 for the whole body.
    StationInput s = isotropic(3.6L, 100.0L, 0.2L);
    // Equal loss and gain cancel, so the peak EIRP is 100 × 2.56 = 256 W.
    s.feedLossDb = 3.0L;
    s.gainDbi = 3.0L;
    s.groundReflectionFactor = 2.56L;
    // A 6-minute window starting with a transmission holds 2 + 2 = 4 minutes on. A 30-minute
    // window holds seven 4-minute cycles, 14 minutes on, and the 2 minutes left are on again: 16.
    s.pattern = core::TransmitPattern::onOff(2.0L, 2.0L);
    const StationChecks r
        = core::evaluateChecks(StandardId::ArpansaRpsS1, Category::Occupational, s);
    // Neither the form factor nor the pattern lowers the peak check.
    EXPECT_NEAR(static_cast<double>(checkOf(r, CheckKind::Peak).eirpW), 256.0, 1e-12);
    EXPECT_NEAR(
        static_cast<double>(checkOf(r, CheckKind::Local).eirpW), 256.0 * 0.2 * 4 / 6, 1e-12);
    // 256 × 0.2 = 51.2 W while transmitting. The whole body averages over 30 minutes, giving 27.3
    // W, and the local check over 6, giving 34.1 W, so one station has a different EIRP in each
    // check.
    EXPECT_NEAR(
        static_cast<double>(checkOf(r, CheckKind::WholeBody).eirpW), 256.0 * 0.2 * 16 / 30, 1e-12);
}

TEST(StationChecks, FieldRegions)
{
    struct Case {
        const char *name;
        StandardId standard;
        StationInput station;
        FieldRegion region;
        bool eAndH;
        bool levelsDoNotApply;
    };
    // The distance comes from 2 W/m²: √(1 / 8π) = 0.1995 m. Ten times the power in the next
    // station multiplies it by √10, which carries it past λ/2π.
    StationInput vhfLow = isotropic(144.0L, 1.0L, 1.0L); // 0.1995 m < λ/2π = 0.3313 m
    StationInput vhfFar = isotropic(144.0L, 10.0L, 1.0L); // 0.6308 m
    // The distance stays at 0.6308 m; the given boundary alone moves it from the far field to the
    // radiating near field.
    StationInput vhfBoundary = vhfFar; // far field from 5 m
    vhfBoundary.farFieldBoundaryM = 5.0L;
    // 38 dBi is a factor of 6310, so 10 W become 63.1 kW EIRP, and 10 W/m² is reached at √(63100 /
    // 40π) = 22.4 m.
    StationInput dish = isotropic(10368.0L, 10.0L, 1.0L); // 1 m dish, 38 dBi: 22.4 m
    dish.apertureM = 1.0L;
    dish.gainDbi = 38.0L;
    // A hundredth of the power gives a tenth of the distance. Copied after the aperture and gain
    // are set, so it is the same dish.
    StationInput dishLow = dish; // 0.1 W: 2.24 m < 3.65 m
    dishLow.peakEnvelopePowerW = 0.1L;
    // Three rows lie in the reactive near field but differ in their notes: E and H must be
    // assessed under ICNIRP 2020 at 144 MHz, no such note under FCC, and levels that do not apply
    // for the dish, where the standard gives a density alone.
    const Case cases[] = {
        { "144 MHz inside λ/2π, ICNIRP 2020", StandardId::Icnirp2020, vhfLow,
            FieldRegion::ReactiveNearField, true, false },
        { "144 MHz inside λ/2π, FCC", StandardId::Fcc, vhfLow, FieldRegion::ReactiveNearField,
            false, false },
        { "144 MHz beyond λ/2π", StandardId::Icnirp2020, vhfFar, FieldRegion::FarField, false,
            false },
        { "144 MHz before a given far-field boundary", StandardId::Icnirp2020, vhfBoundary,
            FieldRegion::RadiatingNearField, false, false },
        { "dish between 0.62√(D³/λ) and 2D²/λ", StandardId::Icnirp2020, dish,
            FieldRegion::RadiatingNearField, false, false },
        { "dish inside its reactive near field: S only", StandardId::Icnirp2020, dishLow,
            FieldRegion::ReactiveNearField, false, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StationChecks r
            = core::evaluateChecks(c.standard, Category::GeneralPublic, c.station);
        ASSERT_EQ(r.status, StationStatus::Ok);
        // The binding check is the one examined, as its distance is the one compared with the
        // region borders.
        const core::CheckResult &b = r.checks[r.bindingIndex];
        EXPECT_EQ(b.region, c.region);
        EXPECT_EQ(b.notes.insideReactiveNearField, c.region == FieldRegion::ReactiveNearField);
        EXPECT_EQ(b.notes.eAndHMustBeAssessed, c.eAndH);
        EXPECT_EQ(b.notes.referenceLevelsDoNotApply, c.levelsDoNotApply);
        EXPECT_FALSE(b.notes.estimateOnly);
    }
    // The borders of the 1 m dish. λ = 0.0289 m, so 0.62·√(1/λ) = 3.646 m replaces the much
    // smaller λ/2π = 0.0046 m as the reactive border, and 2/λ = 69.17 m starts the far field.
    const StationChecks d
        = core::evaluateChecks(StandardId::Icnirp2020, Category::GeneralPublic, dish);
    EXPECT_NEAR(static_cast<double>(d.reactiveNearFieldM), 3.6461, 1e-3);
    EXPECT_NEAR(static_cast<double>(d.farFieldStartM), 69.168, 1e-2);
}

TEST(StationChecks, BriefExposureNeverBinds)
{
    const StationChecks r = core::evaluateChecks(
        StandardId::Icnirp2020, Category::GeneralPublic, isotropic(1296.0L, 100.0L, 1.0L));
    const auto &brief = checkOf(r, CheckKind::BriefExposure);
    EXPECT_EQ(brief.limit.status, core::CheckStatus::NotEvaluated);
    // A check that is not evaluated keeps a distance of 0. That means no result, not that the
    // level is met at the antenna.
    EXPECT_EQ(brief.distanceM, 0.0L);
    EXPECT_NE(bindingKind(r), CheckKind::BriefExposure);
}

TEST(StationChecks, InputsThatGiveNoDistance)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    StationInput badGain = isotropic(14.2L, 100.0L, 1.0L);
    badGain.gainDbi = nan;
    StationInput badSize = isotropic(14.2L, 100.0L, 1.0L);
    badSize.apertureM = -1.0L;
    struct Case {
        const char *name;
        StandardId standard;
        StationInput station;
        StationStatus status;
    };
    // A frequency problem, NaN included, is OutOfRange; a bad gain, aperture or power is
    // InvalidInput. The rows keep the rest of the station valid, so one cause explains each
    // status.
    const Case cases[] = {
        { "variable limit", StandardId::Variable, isotropic(14.2L, 100.0L, 1.0L),
            StationStatus::NoTable },
        { "below the tables", StandardId::Icnirp2020, isotropic(0.0L, 100.0L, 1.0L),
            StationStatus::OutOfRange },
        { "NaN frequency", StandardId::SafetyCode6, isotropic(nan, 100.0L, 1.0L),
            StationStatus::OutOfRange },
        { "NaN gain", StandardId::Icnirp2020, badGain, StationStatus::InvalidInput },
        { "negative aperture", StandardId::Icnirp2020, badSize, StationStatus::InvalidInput },
        { "NaN power", StandardId::Icnirp2020, isotropic(14.2L, nan, 1.0L),
            StationStatus::InvalidInput },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StationChecks r
            = core::evaluateChecks(c.standard, Category::GeneralPublic, c.station);
        EXPECT_EQ(r.status, c.status);
        // The distance is 0 on failure and also for a silent station, as the last case shows, so
        // callers must read the status before they trust a 0.
        EXPECT_EQ(r.exclusionDistanceM, 0.0L);
    }
    // Zero power is valid input: the checks run and end at distance 0 with status Ok.
    const StationChecks off = core::evaluateChecks(
        StandardId::Icnirp2020, Category::GeneralPublic, isotropic(14.2L, 0.0L, 1.0L));
    EXPECT_EQ(off.status, StationStatus::Ok);
    EXPECT_EQ(off.exclusionDistanceM, 0.0L);
}

} // namespace
