// The exposure over a site: one antenna against the station report, the sum over transmitters,
// the patterns of each family, and the plan grid against the figures reported at a point.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

#include "engine/calculation.h"
#include "engine/standardchoice.h"
#include "engine/transmissionmodes.h"
#include "report/bandfigures.h"
#include "site/siteexposure.h"
#include "site/sitereport.h"
#include "sitestations.h"

namespace
{

using namespace sitetest;
using site::Position;
using site::QuotientKind;
using site::SiteCalculation;

// Held in long double, because most checks below compare to 1e-15, finer than a double can carry
// through.
constexpr long double Pi = std::numbers::pi_v<long double>;

// Within a relative tolerance, in long double.
::testing::AssertionResult near(long double actual, long double expected, long double relative)
{
    // The tolerance scales with the expected value, so an expected zero is met only by an exact
    // zero. A NaN on either side makes the comparison false and so fails.
    if (std::fabs(actual - expected) <= relative * std::fabs(expected))
        return ::testing::AssertionSuccess();
    // 21 significant digits show differences well below the tolerances used here, and snprintf
    // cuts the text at the buffer's end.
    char text[128];
    std::snprintf(
        text, sizeof text, "%.21Lg is not %.21Lg within %.3Lg", actual, expected, relative);
    return ::testing::AssertionFailure() << text;
}

// Index 0 is the time-averaged check. The peak test reads index 2 of the same array.
long double averagedQuotient(const SiteCalculation &calc, const Position &at,
    core::Category c = core::Category::GeneralPublic)
{
    return calc.exposureAt(at).of(c).quotients.byKind[0];
}

// A point at distance d from the antenna's centre, along the azimuth, level with it.
Position along(const site::SiteAntenna &a, long double azimuthDeg, long double d)
{
    // Azimuth runs clockwise from north, with x to the east and y to the north: azimuth 90 and d =
    // 3 add 3 m to x and nothing to y.
    const long double az = azimuthDeg * Pi / 180.0L;
    return { a.xM + d * std::sin(az), a.yM + d * std::cos(az), a.heightM };
}

// The station report knows only a distance, so the site's geometry must boil down to that same
// distance for the two densities to agree.
TEST(SiteExposure, OneAntennaWithoutPatternsIsTheStationReportAtTheDistance)
{
    struct Case {
        const char *name;
        model::StationSettings station;
        long double distanceM;
    };
    const Case cases[] = {
        { "dish in its near field", dishStation(), 50.0L },
        { "dish beyond its far-field boundary", dishStation(), 2000.0L },
        { "Yagi stack", sitetest::yagiStation(), 7.0L },
        { "dipole", dipoleStation(), 3.0L },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Placed off the origin and turned to 30°, so that a position taken from the site's origin
        // instead of from the antenna would give another distance.
        const site::SiteAntenna a = antennaAt(c.station, 1, 2, 10, 30);
        const SiteCalculation calc(siteOf({ a }, false));
        // Behind the antenna and above it: without patterns every direction is the main beam.
        const Position at = { a.xM, a.yM - c.distanceM * 0.6L, a.heightM + c.distanceM * 0.8L };
        // The offsets of 0.6 and 0.8 times the distance form a right triangle whose slant side is
        // the distance itself: 50 m gives 30 m back and 40 m up, and √(900 + 1600) = 50.
        const report::StationBands bands = report::stationBands(c.station, c.distanceM);
        const auto expected = bands.bands.front().generalPublic.atDistance;
        // The figure at the distance is optional and is dereferenced below.
        ASSERT_TRUE(expected);
        const long double density = calc.averagedDensityWm2(0, at);
        EXPECT_TRUE(near(density, expected->densityWm2, 1e-15L));
        // The quotient is the density over the site's limit at the antenna's frequency.
        const core::StandardLimits limits = core::limitsAt(core::StandardId::Icnirp2020,
            core::Category::GeneralPublic, calc.antennas()[0].frequencyMHz);
        EXPECT_TRUE(near(averagedQuotient(calc, at) * limits.checks[0].levels.bindingDensityWm2,
            density, 1e-15L));
    }
}

TEST(SiteExposure, TransmittersAddAndAntennasOfOneTransmitterDoNot)
{
    // The same antenna stands at the same place throughout, so each copy adds the same quotient at
    // the point and the sums can be checked as whole multiples.
    const model::StationSettings yagi = sitetest::yagiStation();
    const Position at = { 0, 30, 10 };
    const long double one
        = averagedQuotient(SiteCalculation(siteOf({ antennaAt(yagi, 0, 0, 10) })), at);
    // With a quotient of zero, one and twice one would be equal and the comparisons below would
    // prove nothing.
    ASSERT_GT(one, 0.0L);
    // Different transmitter names can be on the air together, so their quotients add up.
    const SiteCalculation separate(
        siteOf({ antennaAt(yagi, 0, 0, 10, 0, "A"), antennaAt(yagi, 0, 0, 10, 0, "B") }));
    // Antennas given no transmitter name are not taken for one transmitter: two of them count
    // twice.
    const SiteCalculation unnamed(siteOf({ antennaAt(yagi, 0, 0, 10), antennaAt(yagi, 0, 0, 10) }));
    // Under one shared name the two antennas count once, not twice.
    const SiteCalculation shared(
        siteOf({ antennaAt(yagi, 0, 0, 10, 0, "rig"), antennaAt(yagi, 0, 0, 10, 0, "rig") }));
    EXPECT_TRUE(near(averagedQuotient(separate, at), 2.0L * one, 1e-15L));
    EXPECT_TRUE(near(averagedQuotient(unnamed, at), 2.0L * one, 1e-15L));
    EXPECT_TRUE(near(averagedQuotient(shared, at), one, 1e-15L));
    // The occupational quotient follows its own, higher limit.
    EXPECT_LT(averagedQuotient(separate, at, core::Category::Occupational),
        averagedQuotient(separate, at));
}

TEST(SiteExposure, DipoleIsBroadsideTheMainBeamAndFarLowerAlongTheWire)
{
    // Azimuth 90 points the broadside east. In the directions below, azimuth 0 therefore looks
    // along the wire and azimuth 10 lies 10° off it.
    const site::SiteAntenna a = antennaAt(dipoleStation(), 0, 0, 10, 90);
    const SiteCalculation calc(siteOf({ a }));
    const site::AntennaModel &m = calc.antennas()[0];
    ASSERT_EQ(m.pattern, site::PatternModel::HalfWaveDipole);
    const long double d = 3.0L * m.farFieldDistanceM;
    // The pattern counts only beyond λ/2π. Were the test distance inside it, the checks along the
    // wire would meet the main beam instead. The last check uses λ/4π, half that limit.
    ASSERT_GT(d, m.wavelengthM / (2.0L * Pi));
    const long double broadside = calc.averagedDensityWm2(0, along(a, 90, d));
    // Broadside must equal the engine's own far-field density at the full gain, so the pattern
    // takes nothing away there.
    EXPECT_TRUE(near(broadside,
        engine::farFieldDensityWm2(m.powerAtFeedW, m.overallTransmissionFactor, m.gainLinear, d),
        1e-15L));
    // The wire runs north–south for a broadside to the east.
    EXPECT_LT(calc.averagedDensityWm2(0, along(a, 0, d)), broadside * 1e-6L);
    // The half-wave dipole's pattern at θ = 10° from the wire: cos(90° · cos 10°) is about 0.0239,
    // over sin 10° = 0.1736 gives 0.137, and squared about 0.019 of the main beam.
    EXPECT_TRUE(near(calc.relativeGain(0, along(a, 10, d)),
        std::pow(std::cos(Pi / 2 * std::cos(10 * Pi / 180)) / std::sin(10 * Pi / 180), 2), 1e-12L));
    // Inside λ/2π the pattern is not formed: the main beam along the wire too.
    EXPECT_EQ(calc.relativeGain(0, along(a, 0, m.wavelengthM / (4.0L * Pi))), 1.0L);
}

TEST(SiteExposure, VerticalIsOmnidirectionalAndNullOverhead)
{
    const site::SiteAntenna a = antennaAt(verticalStation(), 0, 0, 10);
    const SiteCalculation calc(siteOf({ a }));
    const long double d = 3.0L * calc.antennas()[0].farFieldDistanceM;
    // Three unrelated bearings must all give the full gain. The tolerance leaves room for rounding
    // in the sine and cosine that place the point.
    for (const long double azimuth : { 0.0L, 77.0L, 200.0L })
        EXPECT_TRUE(near(calc.relativeGain(0, along(a, azimuth, d)), 1.0L, 1e-12L));
    // Straight above the antenna the horizontal offset is zero, so the point has no bearing at
    // all; the gain must still come out as a null.
    EXPECT_LT(calc.relativeGain(0, { 0, 0, 10 + d }), 1e-9L);
}

TEST(SiteExposure, YagiHasItsFrontToBackFloorBehindAndHalfAtTheEPlaneHalfWidth)
{
    // Two ratios show that the floor follows the antenna's own value: 20 dB leaves 0.01 of the
    // forward density, 27.5 dB about 0.0018.
    for (const long double frontToBack : { 20.0L, 27.5L }) {
        SCOPED_TRACE(static_cast<double>(frontToBack));
        site::SiteAntenna a = antennaAt(sitetest::yagiStation(), 3, -2, 12, 45);
        // Set before the site is built from the antenna, as the calculation works from that site.
        a.frontToBackDb = frontToBack;
        const SiteCalculation calc(siteOf({ a }));
        const site::AntennaModel &m = calc.antennas()[0];
        ASSERT_EQ(m.pattern, site::PatternModel::GaussianLobe);
        const long double d = 3.0L * m.farFieldDistanceM;
        // The density ahead is the reference. At equal distance the ratio of two densities is the
        // ratio of the gains, so power and distance cancel out.
        const long double ahead = calc.averagedDensityWm2(0, along(a, 45, d));
        EXPECT_TRUE(near(calc.averagedDensityWm2(0, along(a, 225, d)) / ahead,
            std::pow(10.0L, -frontToBack / 10.0L), 1e-15L));
        // The beamwidth is the full angle between the half-power directions, so half of it to one
        // side gives 0.5.
        EXPECT_TRUE(near(calc.averagedDensityWm2(0, along(a, 45 + m.eBeamwidthDeg / 2, d)) / ahead,
            0.5L, 1e-15L));
        // The H plane is vertical: half at half its width above the beam.
        const long double up = m.hBeamwidthDeg / 2 * Pi / 180;
        // Going up by the angle, the horizontal part is d · cos and the rise d · sin, which keeps
        // the slant distance at d. Only x and y are taken from this point; its height is replaced
        // below.
        const Position above = along(a, 45, d * std::cos(up));
        EXPECT_TRUE(near(calc.relativeGain(0, { above.xM, above.yM, a.heightM + d * std::sin(up) }),
            0.5L, 1e-15L));
    }
}

TEST(SiteExposure, DishInsideItsFarFieldBoundaryGivesTheWindowsNearField)
{
    const model::StationSettings station = dishStation();
    const site::SiteAntenna a = antennaAt(station, 0, 0, 5, 120);
    const SiteCalculation calc(siteOf({ a }));
    const site::AntennaModel &m = calc.antennas()[0];
    ASSERT_EQ(m.pattern, site::PatternModel::DishEnvelope);
    // The engine's figures for the same station serve as the reference, worked out apart from the
    // site.
    const engine::StationInput in = report::reportInput(station);
    const engine::StationResult r = engine::calculateStation(in);
    // The distances reach from close to the dish to just short of the boundary, so the agreement
    // is not tied to one part of the near field.
    for (const long double d : { 5.0L, 0.3L * m.farFieldBoundaryM, 0.9L * m.farFieldBoundaryM }) {
        SCOPED_TRACE(static_cast<double>(d));
        EXPECT_TRUE(near(calc.averagedDensityWm2(0, along(a, 120, d)),
            engine::exposureAt(in, r, d)->densityWm2, 1e-15L));
        // Off the axis too: the pattern is not yet formed.
        EXPECT_TRUE(near(calc.averagedDensityWm2(0, along(a, 200, d)),
            engine::exposureAt(in, r, d)->densityWm2, 1e-15L));
    }
    // Beyond the boundary the envelope: 30° off the axis, 52 − 10 log(D/λ) − 25 log 30 dBi
    // (below 1 GHz), more than 20 dB under the main beam.
    const long double d = 2.0L * m.farFieldBoundaryM;
    // The envelope depends on the dish's size in wavelengths. With D/λ = 10, for example, the
    // formula below gives 52 − 10 − 36.9, about 5.1 dBi at 30°; subtracting the main gain makes it
    // relative.
    const long double dl = m.diameterOverWavelength;
    EXPECT_TRUE(near(calc.relativeGain(0, along(a, 150, d)),
        std::pow(10.0L,
            (52.0L - 10.0L * std::log10(dl) - 25.0L * std::log10(30.0L) - m.gainDbi) / 10.0L),
        1e-9L));
    EXPECT_LT(calc.relativeGain(0, along(a, 150, d)), 1e-2L);
    // Exactly 1, without a tolerance, although the point's bearing has been through sine and
    // cosine: a tiny angle off the axis must not lower the main beam.
    EXPECT_EQ(calc.relativeGain(0, along(a, 120, d)), 1.0L);
}

TEST(SiteExposure, PeakCheckOnThePeakEnvelopePowerBelowTenMegahertz)
{
    model::StationSettings station = dipoleStation();
    // 3.6 MHz lies below 10 MHz, where the peak check applies next to the averaged ones.
    station.FrequencyMHz = 3.6L;
    station.OverallTransmissionFactor = 0.2L; // SSB
    const SiteCalculation calc(siteOf({ antennaAt(station, 0, 0, 10) }, false));
    // Straight below the antenna, 6 m from it. The patterns are off, so the direction does not
    // matter.
    const Position at = { 0, 0, 4 };
    const site::Quotients q = calc.exposureAt(at).of(core::Category::GeneralPublic).quotients;
    // The quotient at index 2 means something only if its check applies, so the test ends here
    // otherwise.
    ASSERT_TRUE(q.applies[2]);
    EXPECT_TRUE(q.applies[1]);
    const core::StandardLimits limits
        = core::limitsAt(core::StandardId::Icnirp2020, core::Category::GeneralPublic, 3.6L);
    // The peak limit is looked up by its kind, so the test does not lean on where the standard's
    // list places it.
    long double peakLevel = 0.0L;
    for (std::size_t i = 0; i < limits.count; ++i)
        if (limits.checks[i].kind == core::CheckKind::Peak)
            peakLevel = limits.checks[i].levels.bindingDensityWm2;
    EXPECT_TRUE(near(q.byKind[2], calc.peakDensityWm2(0, at) / peakLevel, 1e-15L));
    // The factor 0.2 alone separates the two densities: a peak of 10 W/m² averages to 2 W/m².
    EXPECT_TRUE(near(calc.peakDensityWm2(0, at) * 0.2L, calc.averagedDensityWm2(0, at), 1e-15L));
}

TEST(SiteExposure, EachCheckTakesItsOwnShareOfItsAveragingPeriod)
{
    // 2 minutes on, 2 off, CW: the whole-body check (30 minutes) and the local check (6) each
    // see their own worst-case share, as the exposure checks work them out.
    model::StationSettings station = sitetest::yagiStation();
    station.ModeFormFactor = 0.4L;
    station.TransmitMinutesOn = 2.0L;
    station.TransmitMinutesOff = 2.0L;
    // Works on the station in place, so it has to follow the on and off times and come before both
    // the site and the engine's figures are taken from the station.
    engine::applyTransmitPattern(station);
    const SiteCalculation calc(siteOf({ antennaAt(station, 0, 0, 10) }, false));
    const engine::StationResult r = engine::calculateStation(report::reportInput(station));
    // The expected values come from the station's exposure checks, each of which carries its own
    // radiated power and share.
    const core::StationChecks checks = core::evaluateChecks(core::StandardId::Icnirp2020,
        core::Category::GeneralPublic, engine::checksInput(station, r.figures));
    // The loop pairs the checks with the site's quotients by index, which holds only for these two
    // in this order.
    ASSERT_EQ(checks.count, 2u); // whole body, local
    const Position at = { 0, 40, 10 };
    const site::Quotients q = calc.exposureAt(at).of(core::Category::GeneralPublic).quotients;
    for (std::size_t i = 0; i < 2; ++i) {
        const core::CheckResult &check = checks.checks[i];
        SCOPED_TRACE(static_cast<int>(check.limit.kind));
        // The point lies 40 m from the antenna at the same height, so the check's power spreads
        // over a sphere of 4π · 40², about 20106 m².
        const long double density = check.eirpW / (4.0L * Pi * 40.0L * 40.0L);
        EXPECT_TRUE(near(q.byKind[i], density / check.limit.levels.bindingDensityWm2, 1e-15L));
    }
    // The worst 30 minutes start with a transmission: seven full cycles hold 14 minutes on, and
    // the last 2 minutes are on again, which makes 16. In 6 minutes the same pattern gives 4.
    EXPECT_TRUE(near(checks.checks[0].share, 16.0L / 30.0L, 1e-18L));
}

TEST(SiteExposure, StationWithoutLevelsUnderTheStandardIsLeftOut)
{
    model::StationSettings station = dipoleStation();
    // At a frequency of zero the standard has no levels to compare with.
    station.FrequencyMHz = 0.0L;
    const SiteCalculation calc(
        siteOf({ antennaAt(station, 0, 0, 10), antennaAt(dipoleStation(), 0, 0, 10) }));
    EXPECT_EQ(calc.antennas()[0].status, site::AntennaStatus::NotCalculated);
    const site::CategoryExposure e = calc.exposureAt({ 0, 5, 2 }).of(core::Category::GeneralPublic);
    // The antenna left out keeps its place in the list, so the one that counts is still index 1.
    EXPECT_EQ(e.dominantAntenna, 1u);
    EXPECT_GT(e.quotients.largest(), 0.0L);
}

TEST(SiteExposure, PlanGridIsTheReportedQuotientAtEachCellInAnyNumberOfThreads)
{
    // Dipole, vertical, Yagi and dish stand together, and two of them share a transmitter, so the
    // grid has to follow the grouping as well as the patterns.
    site::Site s = siteOf({ antennaAt(dipoleStation(), 0, 0, 10, 90, "HF"),
        antennaAt(verticalStation(), 4, 0, 8, 0, "HF"),
        antennaAt(sitetest::yagiStation(), 3, -2, 12, 45),
        antennaAt(dishStation(), -5, 5, 6, 200) });
    const SiteCalculation calc(s);
    site::PlanGridRequest request = site::defaultPlan(s, 40, 30);
    // Taken with the request's own thread count before it is changed, so that the two grids differ
    // in nothing else.
    const site::PlanGrid one = calc.planGrid(request);
    request.threads = 3;
    const site::PlanGrid three = calc.planGrid(request);
    // Compared exactly: how the work is split among threads must not change a single cell.
    EXPECT_EQ(one.quotient, three.quotient);
    const double dx = (request.x1M - request.x0M) / 40, dy = (request.y1M - request.y0M) / 30;
    // The first and last cells would show an offset at the edges, the two inner ones a mix-up of
    // rows and columns.
    for (const auto &[column, row] : { std::pair { 0, 0 }, { 17, 11 }, { 39, 29 }, { 21, 14 } }) {
        // A cell stands for its centre, hence the half step: column 0 lies at x0 + 0.5 dx, not on
        // the edge.
        const Position at = { static_cast<long double>(request.x0M + (column + 0.5) * dx),
            static_cast<long double>(request.y0M + (row + 0.5) * dy), 2.0L };
        // The occupational figure belongs to index 1 of the grid's quotients. Cells are stored row
        // by row, so column 17 of row 11 is item 11 · 40 + 17 = 457.
        const long double reported
            = calc.exposureAt(at).of(core::Category::Occupational).quotients.largest();
        EXPECT_TRUE(near(
            static_cast<long double>(one.quotient[1][static_cast<std::size_t>(row * 40 + column)]),
            reported, 1e-9L));
    }
}

TEST(SiteExposure, VerticalSectionIsTheReportedQuotientAtEachCell)
{
    const SiteCalculation calc(siteOf({ antennaAt(dipoleStation(), 0, 0, 10, 90),
        antennaAt(sitetest::yagiStation(), 3, -2, 12, 45) }));
    // The line runs slantwise from (−10, −10) to (20, 20), with heights from 0 to 25 m, in 50
    // columns and 20 rows.
    site::SectionRequest request { 50, 20, -10, -10, 20, 20, 0, 25, 2 };
    const site::SectionGrid section = calc.sectionGrid(request);
    // Column 30 of 50 lies 0.61 of the way along the line, row 9 of 20 at 11.875 m.
    const long double t = 30.5L / 50.0L;
    // Both coordinates become −10 + 30 · 0.61 = 8.3 m. The value is read from item 9 · 50 + 30 =
    // 480.
    const Position at = { -10 + 30 * t, -10 + 30 * t, 25 * 9.5L / 20 };
    EXPECT_TRUE(near(static_cast<long double>(section.quotient[0][9 * 50 + 30]),
        calc.exposureAt(at).of(core::Category::GeneralPublic).quotients.largest(), 1e-9L));
    // The maximum must be one of the section's own cells, not a finer value found between them.
    EXPECT_EQ(section.maximum[0],
        *std::max_element(section.quotient[0].begin(), section.quotient[0].end()));
}

TEST(SiteExposure, BoundaryMaximumIsWhereTheBoundaryComesClosest)
{
    // Without patterns the quotient falls with the distance: the nearest point of the boundary
    // is the middle of the east edge, 2 m from the antenna.
    site::Site s = siteOf({ antennaAt(dipoleStation(), 8, 0, 2) }, false);
    const SiteCalculation calc(s);
    // The plan comes first, because the search along the boundary takes it as input.
    const site::PlanGrid grid = calc.planGrid(site::defaultPlan(s, 100, 100));
    const site::BoundaryMaximum m = calc.boundaryMaximum(grid, core::Category::GeneralPublic, 2.0L);
    EXPECT_NEAR(static_cast<double>(m.xM), 10.0, 1e-9);
    // Looser than for x, because the quotient hardly changes along the edge here: 0.25 m to the
    // side the distance is 2.016 m instead of 2 m.
    EXPECT_NEAR(static_cast<double>(m.yM), 0.0, 0.25);
    EXPECT_EQ(m.dominantAntenna, 0u);
    // Exactly equal, so the maximum is the figure reported at that very point and not one read off
    // the grid.
    EXPECT_EQ(m.quotient,
        calc.exposureAt({ m.xM, m.yM, 2.0L })
            .of(core::Category::GeneralPublic)
            .quotients.largest());
    EXPECT_TRUE(site::insideBoundary(s.boundary, 0, 0));
    // A point on the east edge itself counts as outside.
    EXPECT_FALSE(site::insideBoundary(s.boundary, 10, 0));
    EXPECT_FALSE(site::insideBoundary(s.boundary, 11, 0));
}

// A site whose places lie far out or whose boundary encloses nothing is said to be odd, first
// in the report's notes, and still gives a plan of finite extent; a sound site is said nothing
// of.
TEST(SiteReport, OddSitesAreSaidSoAndStayDrawable)
{
    struct Case {
        const char *name;
        // Alters a sound site in one respect, so a caution can only come from that change.
        std::function<void(site::Site &)> change;
        const char *caution; // the start of the first note; empty: none
    };
    const Case cases[] = {
        { "sound", [](site::Site &) {}, "" },
        { "antenna far out", [](site::Site &s) { s.antennas[0].xM = 1e300L; },
            "The antenna antenna lies at x 1e+300 m, y 0 m, more than 100 km out" },
        { "antennas at the ends of a double",
            [](site::Site &s) {
                // Each place fits a double, but the span between them, 3.4e308, does not; an
                // extent worked out as a plain difference would be infinite. Both antennas are far
                // out, yet a single caution naming the first is expected.
                s.antennas[0].xM = 1.7e308L;
                s.antennas.push_back(s.antennas[0]);
                s.antennas[1].xM = -1.7e308L;
            },
            "The antenna antenna lies at x 1.7e+308 m" },
        { "point far out",
            [](site::Site &s) {
                // 200 km to the south, twice the distance at which a place is called far out.
                s.points = { { "gate", 3, -2e5L, 2, {} } };
            },
            "The point gate lies at x 3 m, y -200000 m" },
        { "corner far out", [](site::Site &s) { s.boundary[2].yM = 1e9L; },
            "The boundary's corner 3 lies at x 10 m, y 1e+09 m" },
        { "boundary on one line",
            [](site::Site &s) {
                // Three distinct corners, but all with y = 0, so the area is zero.
                s.boundary = { { 0, 0 }, { 5, 0 }, { 12, 0 } };
            },
            "The boundary encloses no area" },
        { "boundary at one place",
            [](site::Site &s) {
                s.boundary = { { 1, 1 }, { 1, 1 }, { 1, 1 } };
            },
            "The boundary encloses no area" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        site::Site s = siteOf({ antennaAt(dipoleStation(), 0, 0, 2) }, false);
        c.change(s);
        const std::vector<std::string> cautions = site::siteCautions(s);
        site::SiteReportRequest request;
        // A coarse grid is enough, since only the notes and the plan's extent are looked at.
        request.gridCells = 20;
        const site::SiteReport r = site::buildSiteReport(s, request);
        if (*c.caution == '\0') {
            EXPECT_TRUE(cautions.empty()) << cautions.front();
        } else {
            // Ends the test before the first caution is read if there is none, and also rejects a
            // second one.
            ASSERT_EQ(cautions.size(), 1u);
            EXPECT_TRUE(cautions[0].starts_with(c.caution)) << cautions[0];
            EXPECT_EQ(r.notes.front(), cautions[0]);
        }
        for (const double v :
            { r.plan.request.x0M, r.plan.request.x1M, r.plan.request.y0M, r.plan.request.y1M })
            EXPECT_TRUE(std::isfinite(v)) << v;
        // Strictly less, so the plan keeps a width even when all the corners fall on one place.
        EXPECT_LT(r.plan.request.x0M, r.plan.request.x1M);
    }
}

} // namespace
