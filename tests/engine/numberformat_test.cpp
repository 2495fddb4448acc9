// Number formats: one rounding to at most P significant digits and D decimals,
// then exactly D decimals; scientific notation past P integer digits.

#include "engine/numberformat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace
{

using engine::formatFixed;
using engine::formatNumber;

// The name is used only for the trace of a failing case. Precision is the number of significant
// digits P and decimals is the number of places D from the description above.
struct Case {
    const char *name;
    long double value;
    int precision;
    int decimals;
    const char *expected;
};

TEST(NumberFormat, FixedRoundsOnceToSignificantDigitsAndDecimals)
{
    // Whichever of P and D cuts earlier sets the place of the one rounding, and zeros then fill up
    // to D decimals. So 1842 / 14 = 131.571 with four digits becomes 131.6 and is shown as 131.60.
    // In the scientific form trailing zeros of the mantissa are dropped instead: 9999.6 rounds to
    // 10000, which has five integer digits against a precision of four, and gives 1E+04 rather
    // than 1.000E+04.
    const Case cases[] = {
        { "2 W/m2 limit", 2.0L, 6, 2, "2.00" },
        { "limit with 3 decimals", 2.0L, 6, 3, "2.000" },
        { "E field at 14 MHz: 4 digits leave one decimal", 1842.0L / 14.0L, 4, 2, "131.60" },
        { "H field", 0.0729L, 4, 4, "0.0729" },
        { "H field 0.729/3.5", 0.729L / 3.5L, 4, 4, "0.2083" },
        { "small value keeps significant digits", 0.001234L, 4, 6, "0.001234" },
        { "small value cut by decimals", 0.001234L, 4, 2, "0.00" },
        { "frequency", 1296.0L, 8, 3, "1296.000" },
        { "power below 10 W", 7.0L, 4, 1, "7.0" },
        { "power 1500 W", 1500.0L, 4, 0, "1500" },
        { "average power 238.30 W", 238.2979L, 4, 0, "238" },
        { "rounding carries into a new digit", 9.9996L, 4, 4, "10.0000" },
        { "99.96 with 3 digits", 99.96L, 3, 2, "100.00" },
        { "half rounds away from zero", 0.125L, 6, 2, "0.13" },
        { "negative half rounds away from zero", -0.125L, 6, 2, "-0.13" },
        { "tiny negative rounds to unsigned zero", -0.001L, 6, 2, "0.00" },
        { "guarded power 1e-10", 1e-10L, 4, 1, "0.0" },
        { "zero", 0.0L, 4, 2, "0.00" },
        { "negative", -1.0L, 4, 2, "-1.00" },
        { "no decimals", 55.000000000000001L, 5, 0, "55" },
        { "integer part beyond precision is scientific", 12345.0L, 4, 2, "1.235E+04" },
        { "rounding past precision is scientific", 9999.6L, 4, 0, "1E+04" },
        { "a hair below a half rounds down", std::nextafter(0.125L, 0.0L), 6, 2, "0.12" },
        { "a hair above a half rounds up", std::nextafter(0.125L, 1.0L), 6, 2, "0.13" },
        { "18 decimals of a small value", 6e-19L, 4, 18, "0.000000000000000001" },
        { "below 2^-61 at 18 decimals", 4e-19L, 4, 18, "0.000000000000000000" },
        { "integer part beyond 64 bits", 1180591620717411303424.0L, 18, 0,
            "1.1805916207174113E+21" },
        { "huge", 1.5e300L, 18, 2, "1.5E+300" },
        { "largest finite", std::numeric_limits<long double>::max(), 4, 2, "1.19E+4932" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatFixed(c.value, c.precision, c.decimals), c.expected);
    }
}

// Where the significant digits do not cut the decimals, the one rounding is the C library's
// correctly rounded %.*Lf (half-way cases aside, which these values do not meet: their binary
// fractions are longer than the decimals kept). Values of every magnitude from 2^-70 to 2^40,
// with every bit of the significand drawn.
TEST(NumberFormat, FixedAgreesWithTheCLibraryAtEveryMagnitude)
{
    // The fixed seed makes every run draw the same values, since the standard defines the output
    // of this generator exactly. A failure can therefore be repeated.
    std::mt19937_64 random(20260101);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        // Setting the top bit keeps the significand at its full 64 bits. Scaling by 2^-64 then
        // brings it into the range from ½ to 1, so the drawn exponent alone sets the magnitude.
        const std::uint64_t bits = random() | (std::uint64_t { 1 } << 63);
        const int exponent = static_cast<int>(random() % 111) - 70;
        const long double value = std::ldexp(static_cast<long double>(bits), exponent - 64);
        for (int decimals : { 0, 1, 2, 4, 9, 18 }) {
            char expected[128];
            std::snprintf(expected, sizeof expected, "%.*Lf", decimals, value);
            // Integer digits and decimals together within the 18 significant digits.
            if (value >= 1.0L && std::log10(value) + decimals >= 17.0L)
                continue;
            // Stops at the first difference, as one fault in the rounding could otherwise report
            // thousands of lines.
            ASSERT_EQ(formatFixed(value, 18, decimals), std::string(expected))
                << static_cast<double>(value) << " with " << decimals << " decimals";
            ++compared;
        }
    }
    // Out of at most 20000 × 6 = 120000 comparisons more than half have to take place. Without
    // this floor, a skip condition that became too wide would let the test pass while comparing
    // little or nothing.
    EXPECT_GT(compared, 60000);
}

TEST(NumberFormat, NonFiniteValuesAreNamed)
{
    // NaN and the infinities have no digits to round, so precision and decimals have no effect on
    // the text. Only infinity keeps its sign.
    EXPECT_EQ(formatFixed(std::numeric_limits<long double>::quiet_NaN(), 4, 2), "NAN");
    EXPECT_EQ(formatFixed(std::numeric_limits<long double>::infinity(), 4, 2), "INF");
    EXPECT_EQ(formatFixed(-std::numeric_limits<long double>::infinity(), 4, 2), "-INF");
}

TEST(NumberFormat, NumberGroupsThousandsWithTheSeparatorsPassedIn)
{
    EXPECT_EQ(formatNumber(242078.3L, 16, 1), "242,078.3");
    EXPECT_EQ(formatNumber(999.9L, 16, 1), "999.9");
    // The .25 is exact in binary, so with one decimal it is a true half and rounds away from zero
    // to .3.
    EXPECT_EQ(formatNumber(1234567.25L, 16, 1), "1,234,567.3");
    // The decimal separator comes first and the thousands separator second. Swapping them would
    // still compile, as both are given in the same way.
    const engine::NumberSeparators comma { ",", "." };
    EXPECT_EQ(formatNumber(242078.3L, 16, 1, comma), "242.078,3");
    // formatFixed takes over the decimal separator, also inside a scientific mantissa, but never
    // groups thousands. Grouping belongs to formatNumber.
    EXPECT_EQ(formatFixed(2.0L, 6, 2, comma), "2,00");
    EXPECT_EQ(formatFixed(12345.0L, 4, 2, comma), "1,235E+04");
}

} // namespace
