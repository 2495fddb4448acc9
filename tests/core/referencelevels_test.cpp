// Reference levels of the standards the checks add. Expected values are worked by hand from the
// published tables (ICNIRP 2020 Tables 5 and 6, ICNIRP 2010 Tables 3 and 4, Safety Code 6
// (2015) Tables 5 and 6) and the worked values of the exposure-standards reference data, not
// from the code.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/exposurechecks.h"
#include "engine/calculation.h"

namespace
{

using core::Category;
using core::CheckKind;
using core::CheckLimit;
using core::LimitsStatus;
using core::Quantity;
using core::StandardId;
using core::StandardLimits;

// Table-driven tests of core::limitsAt, which turns a standard, a category and a frequency in MHz
// into a list of checks with their levels and averaging periods. A row usually passes through
// checkAt, which asks limitsAt for the list and has find pick one check by its kind; the test then
// compares that check's fields, with expectNear for optional values. The status and order of the
// list itself are tested on limitsAt directly. The tests share no state, so they may run in any
// order.
constexpr Category Public = Category::GeneralPublic;
constexpr Category Occupational = Category::Occupational;

// Searches the first limits.count entries and returns a copy of the first match, so the result
// outlives the StandardLimits it came from. A kind the standard does not use at this frequency
// gives nullopt.
std::optional<CheckLimit> find(const StandardLimits &limits, CheckKind kind)
{
    // count bounds the search, not the size of checks: entries past it are not part of the result.
    for (std::size_t i = 0; i < limits.count; ++i)
        if (limits.checks[i].kind == kind)
            return limits.checks[i];
    return std::nullopt;
}

// A missing check is recorded as a failure and replaced by a default CheckLimit, so the caller
// runs on and may report follow-up failures. Read the has_value failure first. EXPECT is needed
// here because a fatal ASSERT cannot be used in a function that returns a value.
CheckLimit checkAt(StandardId standard, Category category, long double f, CheckKind kind)
{
    const auto c = find(core::limitsAt(standard, category, f), kind);
    EXPECT_TRUE(c.has_value());
    return c.value_or(CheckLimit {});
}

// The tolerance is a share of the expected value: 27.7 V/m at 1e-12 allows 2.77e-11 V/m. Expected
// values must therefore be positive, since zero or a negative number would leave no usable
// tolerance. The ASSERT guards the dereference but leaves just this helper; the calling test goes
// on.
void expectNear(
    std::optional<long double> actual, double expected, double relative, const char *what)
{
    ASSERT_TRUE(actual.has_value()) << what;
    EXPECT_NEAR(static_cast<double>(*actual), expected, expected * relative) << what;
}

// Marks a table column the row leaves undefined. It has to be tested with std::isnan, because NaN
// compares unequal even to itself.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

TEST(ReferenceLevels, WorkedValues)
{
    struct Case {
        const char *name;
        StandardId standard;
        Category category;
        CheckKind kind;
        long double frequencyMHz;
        double e, h, s; // NaN where the row does not define it
        // The density the check comes down to. It equals s where the row gives one; otherwise it
        // is the smaller of E²/377 and 377·H². At 3.6 MHz, public: 122.38²/377 = 39.73 against
        // 377·0.6111² = 140.8, so 39.73.
        double binding; // W/m²
        // 1e-12 where the expected figure is exact, 1e-3 or 1e-4 where it was rounded when worked
        // by hand.
        double tolerance; // relative
    };
    // The rows cover constant levels, levels that follow a power of the frequency, rows with
    // fields but no density and rows with a density but no fields. Example of a power: 24 GHz
    // gives 24^0.177 = 1.755 and 275/1.755 = 156.69 W/m².
    const Case cases[] = {
        { "2020 public 144 MHz", StandardId::Icnirp2020, Public, CheckKind::WholeBody, 144.0L, 27.7,
            0.073, 2.0, 2.0, 1e-12 },
        { "2020 public 900 MHz: f/200", StandardId::Icnirp2020, Public, CheckKind::WholeBody,
            900.0L, 41.25, 0.111, 4.5, 4.5, 1e-12 },
        { "2020 occupational 144 MHz", StandardId::Icnirp2020, Occupational, CheckKind::WholeBody,
            144.0L, 61.0, 0.16, 10.0, 10.0, 1e-12 },
        { "2020 occupational 900 MHz: f/40", StandardId::Icnirp2020, Occupational,
            CheckKind::WholeBody, 900.0L, 90.0, 0.24, 22.5, 22.5, 1e-12 },
        // 300/14.2^0.7 = 46.83 V/m, 2.2/14.2 = 0.1549 A/m: E²/377 = 5.817 < 377·H² = 9.049.
        { "2020 public 14.2 MHz: E binds", StandardId::Icnirp2020, Public, CheckKind::WholeBody,
            14.2L, 46.83, 0.15493, Nan, 5.817, 1e-3 },
        { "2020 public 3.6 MHz", StandardId::Icnirp2020, Public, CheckKind::WholeBody, 3.6L, 122.38,
            0.6111, Nan, 39.726, 1e-3 },
        { "RPS S-1 public 3.6 MHz", StandardId::ArpansaRpsS1, Public, CheckKind::WholeBody, 3.6L,
            122.38, 0.6111, Nan, 39.726, 1e-3 },
        { "2020 local public 144 MHz", StandardId::Icnirp2020, Public, CheckKind::Local, 144.0L,
            62.0, 0.163, 10.0, 10.0, 1e-12 },
        // 4.72 × 1296^0.43 = 4.72 × 21.80; 0.058 × 1296^0.86 = 0.058 × 475.2
        { "2020 local public 1296 MHz", StandardId::Icnirp2020, Public, CheckKind::Local, 1296.0L,
            102.887, 0.26812, 27.559, 27.559, 1e-3 },
        { "2020 local occupational 24 GHz: 275/fG^0.177", StandardId::Icnirp2020, Occupational,
            CheckKind::Local, 24000.0L, Nan, Nan, 156.688, 156.688, 1e-3 },
        { "2020 local public 300 GHz row", StandardId::Icnirp2020, Public, CheckKind::Local,
            300000.0L, Nan, Nan, 20.0, 20.0, 1e-12 },
        { "2020 peak public 3.6 MHz", StandardId::Icnirp2020, Public, CheckKind::Peak, 3.6L, 83.0,
            21.0, Nan, 83.0 * 83.0 / 377.0, 1e-12 },
        { "2020 peak occupational 1.8 MHz", StandardId::Icnirp2020, Occupational, CheckKind::Peak,
            1.8L, 170.0, 80.0, Nan, 170.0 * 170.0 / 377.0, 1e-12 },
        { "SC6 uncontrolled 14.2 MHz", StandardId::SafetyCode6, Public, CheckKind::Averaged, 14.2L,
            27.46, 0.0728, 2.0, 2.0, 1e-12 },
        // 3.142 × 1296^0.3417 = 3.142 × 11.576; 0.02619 × 1296^0.6834 = 0.02619 × 134.0
        { "SC6 uncontrolled 1296 MHz", StandardId::SafetyCode6, Public, CheckKind::Averaged,
            1296.0L, 36.37, 0.09649, 3.510, 3.510, 1e-3 },
        // 1296^0.25 = 6 exactly.
        { "SC6 controlled 1296 MHz", StandardId::SafetyCode6, Occupational, CheckKind::Averaged,
            1296.0L, 93.6, 0.24828, 23.238, 23.238, 1e-4 },
        { "SC6 uncontrolled 3.6 MHz: fields only", StandardId::SafetyCode6, Public,
            CheckKind::Averaged, 3.6L, 45.853, 0.20278, Nan, 5.5769, 1e-3 },
    };
    for (const Case &c : cases) {
        // Puts the row's name into failures raised inside checkAt and expectNear, whose own line
        // numbers are the same for every row.
        SCOPED_TRACE(c.name);
        const CheckLimit limit = checkAt(c.standard, c.category, c.frequencyMHz, c.kind);
        const core::ReferenceLevels &l = limit.levels;
        // An undefined level must be absent, not zero or NaN. The branch also keeps the NaN marker
        // out of expectNear, where no actual value could match it.
        if (std::isnan(c.e))
            EXPECT_FALSE(l.eFieldVm.has_value());
        else
            expectNear(l.eFieldVm, c.e, c.tolerance, "E");
        if (std::isnan(c.h))
            EXPECT_FALSE(l.hFieldAm.has_value());
        else
            expectNear(l.hFieldAm, c.h, c.tolerance, "H");
        if (std::isnan(c.s))
            EXPECT_FALSE(l.densityWm2.has_value());
        else
            expectNear(l.densityWm2, c.s, c.tolerance, "S");
        // Without a density there is no single figure to meet, so both E and H have to pass. The
        // 24 GHz row is the reverse case: a density without fields, and the flag is false.
        EXPECT_EQ(l.bothFieldsMustPass, std::isnan(c.s));
        // Expected in every row, also where S or both fields are undefined, because the distance
        // is worked from this density.
        expectNear(l.bindingDensityWm2, c.binding, c.tolerance, "binding S");
    }
}

// Local check at 14.2 MHz: E = 671/14.2^0.7 = 104.7 V/m gives 29.1 W/m², H = 4.9/14.2 = 0.345 A/m
// gives 44.9 W/m². The smaller equivalent density names the binding quantity, here E as for the
// whole body.
TEST(ReferenceLevels, ElectricFieldBindsAt14MHzUnderIcnirp2020)
{
    for (CheckKind kind : { CheckKind::WholeBody, CheckKind::Local }) {
        const CheckLimit c = checkAt(StandardId::Icnirp2020, Public, 14.2L, kind);
        EXPECT_EQ(c.levels.binding, Quantity::ElectricField);
        EXPECT_TRUE(c.levels.bothFieldsMustPass);
    }
}

// Each table is continuous at its band edges within the rounding of its figures (two or three
// significant figures: 0.16 A/m above 30 MHz against 4.9/30 = 0.1633 below), so within 2.5 % in
// a field and 5 % in a density.
TEST(ReferenceLevels, ContinuousAtEveryBandEdge)
{
    struct Table {
        const char *name;
        StandardId standard;
        Category category;
        CheckKind kind;
        // The numbers live in a hidden array that lasts as long as the tables array below. A Table
        // copied out of it would not extend that life.
        std::initializer_list<long double> edgesMHz;
    };
    // The edges depend on the category too: Safety Code 6 changes row at 300 MHz for the public
    // and at 100 MHz for occupational exposure.
    const Table tables[] = {
        { "2020 whole body public", StandardId::Icnirp2020, Public, CheckKind::WholeBody,
            { 30.0L, 400.0L, 2000.0L } },
        { "2020 whole body occupational", StandardId::Icnirp2020, Occupational,
            CheckKind::WholeBody, { 30.0L, 400.0L, 2000.0L } },
        { "2020 local public", StandardId::Icnirp2020, Public, CheckKind::Local,
            { 30.0L, 400.0L, 2000.0L, 6000.0L, 300000.0L } },
        { "2020 local occupational", StandardId::Icnirp2020, Occupational, CheckKind::Local,
            { 30.0L, 400.0L, 2000.0L, 6000.0L, 300000.0L } },
        { "SC6 uncontrolled", StandardId::SafetyCode6, Public, CheckKind::Averaged,
            { 10.0L, 20.0L, 48.0L, 300.0L, 6000.0L, 15000.0L, 150000.0L } },
        { "SC6 controlled", StandardId::SafetyCode6, Occupational, CheckKind::Averaged,
            { 10.0L, 20.0L, 48.0L, 100.0L, 6000.0L, 15000.0L, 150000.0L } },
    };
    for (const Table &t : tables) {
        for (long double edge : t.edgesMHz) {
            SCOPED_TRACE(testing::Message() << t.name << " at " << static_cast<double>(edge));
            // Samples just below and just above the edge, 1e-9 of it away, so the levels' own
            // slope adds nothing visible. 300 GHz is the top of the tables and a step above it
            // would be out of range, so there the edge itself is the upper sample and the lower
            // one is 299999.999 MHz.
            const long double below = edge == 300000.0L ? edge - 1e-3L : edge * (1.0L - 1e-9L);
            const long double above = edge == 300000.0L ? edge : edge * (1.0L + 1e-9L);
            const auto lo = checkAt(t.standard, t.category, below, t.kind).levels;
            const auto hi = checkAt(t.standard, t.category, above, t.kind).levels;
            // Compares by ratio, so one tolerance suits V/m, A/m and W/m² alike. A quantity
            // defined on one side alone is skipped: below 30 MHz, for instance, ICNIRP 2020 gives
            // no whole-body density, above it does.
            auto same
                = [](std::optional<long double> a, std::optional<long double> b, double tolerance) {
                      if (a && b) {
                          EXPECT_NEAR(static_cast<double>(*a / *b), 1.0, tolerance);
                      }
                  };
            same(lo.eFieldVm, hi.eFieldVm, 0.025);
            same(lo.hFieldAm, hi.hFieldAm, 0.025);
            // A density goes with the square of the field, so a 2.5 % step in a field becomes
            // about 5 % here: 1.025² = 1.0506.
            same(lo.densityWm2, hi.densityWm2, 0.05);
            // Covers the edges where the defined quantities change. Whole body, public, at 30 MHz:
            // below, H = 2.2/30 A/m gives 2.027 W/m²; above, S is 2 W/m², a ratio of 1.014.
            same(lo.bindingDensityWm2, hi.bindingDensityWm2, 0.05);
        }
    }
}

TEST(ReferenceLevels, ChecksOfEachStandardByFrequency)
{
    struct Case {
        const char *name;
        StandardId standard;
        long double frequencyMHz;
        // Order counts: the test compares the kinds position by position with the list from
        // limitsAt.
        std::initializer_list<CheckKind> kinds;
    };
    using K = CheckKind;
    // The peak check includes both ends of its range, 0.1 and 10 MHz, while brief exposure is
    // still absent at exactly 400 MHz.
    const Case cases[] = {
        { "2020 at 0.1 MHz: peak from 100 kHz", StandardId::Icnirp2020, 0.1L,
            { K::WholeBody, K::Local, K::Peak } },
        { "2020 at 10 MHz: peak to 10 MHz", StandardId::Icnirp2020, 10.0L,
            { K::WholeBody, K::Local, K::Peak } },
        { "2020 at 10.1 MHz: no peak", StandardId::Icnirp2020, 10.1L, { K::WholeBody, K::Local } },
        { "2020 at 400 MHz: no brief exposure yet", StandardId::Icnirp2020, 400.0L,
            { K::WholeBody, K::Local } },
        { "RPS S-1 at 432 MHz: brief exposure", StandardId::ArpansaRpsS1, 432.0L,
            { K::WholeBody, K::Local, K::BriefExposure } },
        { "SC6 at 3.6 MHz", StandardId::SafetyCode6, 3.6L, { K::Averaged } },
        { "FCC at 14.2 MHz", StandardId::Fcc, 14.2L, { K::Averaged } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StandardLimits limits = core::limitsAt(c.standard, Public, c.frequencyMHz);
        // Both ASSERTs must precede the loop, since equal counts keep i inside the checks. A
        // failure ends the whole test, so later rows are then not run.
        ASSERT_EQ(limits.status, LimitsStatus::Ok);
        ASSERT_EQ(limits.count, c.kinds.size());
        std::size_t i = 0;
        for (CheckKind kind : c.kinds)
            EXPECT_EQ(limits.checks[i++].kind, kind);
    }
    // Brief exposure is listed, so a caller can show it, but carries a status and a reason in
    // place of an evaluated result.
    const auto brief = checkAt(StandardId::Icnirp2020, Public, 1296.0L, K::BriefExposure);
    EXPECT_EQ(brief.status, core::CheckStatus::NotEvaluated);
    EXPECT_EQ(brief.reason, core::NotEvaluatedReason::FormulaUnconfirmed);
    const auto peak = checkAt(StandardId::Icnirp2020, Public, 3.6L, K::Peak);
    // Peak levels apply to the peak envelope power, hence no averaging: a period of 0 means no
    // window, not a missing value.
    EXPECT_EQ(peak.basis, core::PowerBasis::PeakEnvelope);
    EXPECT_EQ(peak.averagingMinutes, 0.0L);
}

TEST(ReferenceLevels, AveragingPeriods)
{
    struct Case {
        const char *name;
        StandardId standard;
        Category category;
        CheckKind kind;
        long double frequencyMHz;
        double minutes;
    };
    // The FCC period follows the category, 6 minutes occupational and 30 general public. At higher
    // frequencies a formula shortens it: 68/24^1.05 = 2.417 minutes at 24 GHz.
    const Case cases[] = {
        { "2020 whole body", StandardId::Icnirp2020, Public, CheckKind::WholeBody, 14.2L, 30.0 },
        { "2020 local", StandardId::Icnirp2020, Occupational, CheckKind::Local, 14.2L, 6.0 },
        { "SC6 below 15 GHz", StandardId::SafetyCode6, Public, CheckKind::Averaged, 10368.0L, 6.0 },
        { "SC6 at 15 GHz: 616000/f^1.2 meets 6", StandardId::SafetyCode6, Public,
            CheckKind::Averaged, 15000.0L, 6.0017 },
        { "SC6 at 24 GHz", StandardId::SafetyCode6, Occupational, CheckKind::Averaged, 24000.0L,
            3.4145 },
        { "FCC occupational", StandardId::Fcc, Occupational, CheckKind::Averaged, 144.0L, 6.0 },
        { "FCC general population", StandardId::Fcc, Public, CheckKind::Averaged, 144.0L, 30.0 },
        { "RPS 3", StandardId::Arpansa2002, Public, CheckKind::Averaged, 144.0L, 6.0 },
        { "ICNIRP 1998 at 24 GHz: 68/fG^1.05", StandardId::Icnirp1998Ceu, Public,
            CheckKind::Averaged, 24000.0L, 2.4171 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CheckLimit limit = checkAt(c.standard, c.category, c.frequencyMHz, c.kind);
        // A relative tolerance of 0.1 %, that is 0.03 minutes in 30.
        EXPECT_NEAR(static_cast<double>(limit.averagingMinutes), c.minutes, c.minutes * 1e-3);
    }
}

// The older standards keep the window's own levels: the same density as engine::exposureLimit.
TEST(ReferenceLevels, OlderStandardsUseTheWindowsLevels)
{
    // Pairs the standard's name in core with its name in engine.
    struct Case {
        StandardId standard;
        engine::Standard window;
    };
    const Case cases[] = { { StandardId::Arpansa2002, engine::Standard::Arpansa },
        { StandardId::Icnirp1998Ceu, engine::Standard::Ceu },
        { StandardId::Fcc, engine::Standard::Fcc } };
    for (const Case &c : cases) {
        for (long double f : { 0.5L, 3.6L, 14.2L, 144.0L, 1296.0L, 10368.0L }) {
            for (Category category : { Public, Occupational }) {
                SCOPED_TRACE(testing::Message()
                    << static_cast<int>(c.standard) << " " << static_cast<double>(f));
                // The two libraries have separate category types, and core's Occupational
                // corresponds to engine's Controlled.
                const auto expected = engine::exposureLimit(c.window,
                    category == Public ? engine::ExposureCategory::GeneralPublic
                                       : engine::ExposureCategory::Controlled,
                    f);
                ASSERT_TRUE(expected.has_value());
                const CheckLimit limit = checkAt(c.standard, category, f, CheckKind::Averaged);
                // Exact equality on purpose: the two paths must give the identical long double, so
                // a rounding difference between them also fails.
                EXPECT_EQ(limit.levels.bindingDensityWm2, expected->densityWm2);
            }
        }
    }
    // RPS 3 at 3.6 MHz: 86.8/√3.6 V/m, against 122 V/m under ICNIRP 2020.
    expectNear(checkAt(StandardId::Arpansa2002, Public, 3.6L, CheckKind::Averaged).levels.eFieldVm,
        45.747, 1e-4, "E");
}

TEST(ReferenceLevels, OutsideTheTables)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (StandardId s : { StandardId::Icnirp2020, StandardId::ArpansaRpsS1, StandardId::SafetyCode6,
             StandardId::Arpansa2002, StandardId::Fcc }) {
        // Below the tables, negative, and NaN. NaN needs its own case because every ordered
        // comparison with it is false, so a range test written as "too low or too high" would let
        // it through.
        for (long double f : { 0.05L, -1.0L, nan }) {
            SCOPED_TRACE(
                testing::Message() << static_cast<int>(s) << " " << static_cast<double>(f));
            EXPECT_EQ(core::limitsAt(s, Public, f).status, LimitsStatus::OutOfRange);
        }
    }
    // 300000 MHz still has a row, as the band-edge test uses it; 1 MHz more is outside.
    EXPECT_EQ(
        core::limitsAt(StandardId::Icnirp2020, Public, 300001.0L).status, LimitsStatus::OutOfRange);
    // 14.2 MHz lies within the other standards' tables, so NoTable comes from the standard, not
    // from the frequency.
    EXPECT_EQ(core::limitsAt(StandardId::Variable, Public, 14.2L).status, LimitsStatus::NoTable);
}

} // namespace
