#include "engine/numberformat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace engine
{

namespace
{

    // Enough fraction digits that the printed expansion is exact, or so close to
    // it that no rounding decision at 18 decimals or fewer can come out otherwise:
    // a long double of magnitude above 2^-17 has at most 80 binary, hence 80
    // decimal, fraction digits.
    constexpr int ExpansionDigits = 80;

    struct Digits {
        std::string integer; // no leading zeros; "" for a magnitude below 1
        // At least the first 24 fraction digits: every rounding below needs at most
        // 19, and a magnitude below 1 that is not 0 has a digit other than 0 among
        // them.
        std::string fraction;
    };

    // Below this magnitude the integer part has at most 30 digits, more than any
    // precision allows; larger values always go to scientific notation.
    constexpr long double ExpandLimit = 1e30L;

    __extension__ typedef unsigned __int128 Wide;

    // The fraction digits the exact expansion writes.
    constexpr int ExactFractionDigits = 24;
    // A binary fraction of up to this many bits, times 10, fits in 128 bits.
    constexpr int ExactFractionBits = 124;

    // The first ExactFractionDigits digits of the exact expansion, when the magnitude's binary
    // fraction has at most ExactFractionBits bits (magnitudes from 2^-61 up, and 0). They are
    // the digits the printed expansion starts with: for those to differ, the 60 digits after
    // them would all have to be 9, which puts the magnitude within 1e-80 of a number of 20
    // decimals, and a fraction of at most 124 bits is either one or at least 2^-124 from it.
    bool expandExactly(long double magnitude, Digits &d)
    {
        static_assert(std::numeric_limits<long double>::digits == 64,
            "the significand of a long double is taken as 64 bits");
        if (magnitude == 0.0L) {
            d.integer.clear();
            d.fraction.assign(ExactFractionDigits, '0');
            return true;
        }
        int exponent = 0;
        const long double significand = std::frexp(magnitude, &exponent); // in [0.5, 1)
        const auto bits = static_cast<std::uint64_t>(std::ldexp(significand, 64));
        // magnitude = bits / 2^fractionBits, exactly.
        const int fractionBits = 64 - exponent;
        if (fractionBits > ExactFractionBits)
            return false;
        Wide integer = 0;
        Wide fraction = 0;
        if (fractionBits <= 0) {
            // Below ExpandLimit, so at most 100 bits.
            integer = static_cast<Wide>(bits) << -fractionBits;
        } else if (fractionBits >= 64) {
            fraction = bits;
        } else {
            integer = bits >> fractionBits;
            fraction = bits & ((std::uint64_t { 1 } << fractionBits) - 1);
        }

        char text[40];
        char *end = text + sizeof text;
        char *first = end;
        if (integer <= std::numeric_limits<std::uint64_t>::max()) {
            for (auto small = static_cast<std::uint64_t>(integer); small != 0; small /= 10)
                *--first = static_cast<char>('0' + small % 10);
        } else {
            for (; integer != 0; integer /= 10)
                *--first = static_cast<char>('0' + static_cast<int>(integer % 10));
        }
        d.integer.assign(first, end);

        d.fraction.resize(ExactFractionDigits);
        if (fractionBits <= 0) {
            std::fill(d.fraction.begin(), d.fraction.end(), '0');
            return true;
        }
        const Wide mask = (Wide { 1 } << fractionBits) - 1;
        for (char &digit : d.fraction) {
            fraction *= 10;
            digit = static_cast<char>('0' + static_cast<int>(fraction >> fractionBits));
            fraction &= mask;
        }
        return true;
    }

    Digits expand(long double magnitude)
    {
        Digits d;
        if (expandExactly(magnitude, d))
            return d;
        char text[ExpansionDigits + 40];
        std::snprintf(text, sizeof text, "%.*Lf", ExpansionDigits, magnitude);
        const std::string_view view(text);
        const auto point = view.find('.');
        d.integer = std::string(view.substr(0, point));
        d.fraction = std::string(view.substr(point + 1));
        d.integer.erase(0, std::min(d.integer.find_first_not_of('0'), d.integer.size()));
        return d;
    }

    // Adds one unit in the last place of a decimal digit string; returns true when
    // it carried out of the first digit.
    bool incrementDigits(std::string &digits)
    {
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            if (*it != '9') {
                ++*it;
                return false;
            }
            *it = '0';
        }
        return true;
    }

    std::string grouped(const std::string &integer, const std::string &separator)
    {
        std::string out;
        const std::size_t n = integer.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                out += separator;
            out += integer[i];
        }
        return out;
    }

    std::string scientific(
        long double magnitude, bool negative, int precision, const NumberSeparators &separators)
    {
        // 40 significant digits decide a rounding to 18 or fewer.
        char text[64];
        std::snprintf(text, sizeof text, "%.39Le", magnitude);
        const std::string_view view(text);
        std::string all(1, text[0]);
        all.append(view.substr(2, 39));
        int exponent = std::atoi(text + view.find('e') + 1);
        std::string mantissa = all.substr(0, static_cast<std::size_t>(precision));
        if (all[static_cast<std::size_t>(precision)] >= '5' && incrementDigits(mantissa)) {
            mantissa.insert(mantissa.begin(), '1');
            mantissa.pop_back();
            ++exponent;
        }
        while (mantissa.size() > 1 && mantissa.back() == '0')
            mantissa.pop_back();
        std::string out = negative ? "-" : "";
        out += mantissa[0];
        if (mantissa.size() > 1)
            out += separators.decimal + mantissa.substr(1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
            std::abs(exponent));
        return out + exponentText;
    }

    std::string format(long double value, int precision, int decimals, bool groupThousands,
        const NumberSeparators &separators)
    {
        if (std::isnan(value))
            return "NAN";
        if (std::isinf(value))
            return value > 0 ? "INF" : "-INF";
        precision = std::clamp(precision, 1, 18);
        decimals = std::clamp(decimals, 0, 18);

        const bool negative = std::signbit(value);
        const long double magnitude = std::fabs(value);
        if (magnitude >= ExpandLimit)
            return scientific(magnitude, negative, precision, separators);
        const Digits d = expand(magnitude);

        // Decimal exponent of the leading digit: 3 for 123.4, -2 for 0.001234.
        int leading;
        if (!d.integer.empty()) {
            leading = static_cast<int>(d.integer.size());
        } else {
            const auto first = d.fraction.find_first_not_of('0');
            leading = first == std::string::npos ? 1 : -static_cast<int>(first);
        }
        if (leading > precision)
            return scientific(magnitude, negative, precision, separators);

        const int kept = std::min(decimals, precision - leading);
        std::string integer = d.integer.empty() ? "0" : d.integer;
        std::string fraction = d.fraction.substr(0, static_cast<std::size_t>(kept));
        if (d.fraction[static_cast<std::size_t>(kept)] >= '5') {
            if (incrementDigits(fraction) && incrementDigits(integer))
                integer.insert(integer.begin(), '1');
        }
        if (integer.size() > static_cast<std::size_t>(precision) && integer != "0") {
            // Rounding carried into a new leading digit beyond the precision.
            return scientific(magnitude, negative, precision, separators);
        }
        fraction.append(static_cast<std::size_t>(decimals - kept), '0');

        const bool zero = integer.find_first_not_of('0') == std::string::npos
            && fraction.find_first_not_of('0') == std::string::npos;
        std::string out = negative && !zero ? "-" : "";
        out += groupThousands ? grouped(integer, separators.thousands) : integer;
        if (decimals > 0)
            out += separators.decimal + fraction;
        return out;
    }

} // namespace

std::string formatFixed(
    long double value, int precision, int decimals, const NumberSeparators &separators)
{
    return format(value, precision, decimals, false, separators);
}

std::string formatNumber(
    long double value, int precision, int decimals, const NumberSeparators &separators)
{
    return format(value, precision, decimals, true, separators);
}

} // namespace engine
