#include "engine/numberformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// Enough fraction digits that the printed expansion is exact, or so close to
// it that no rounding decision at 18 decimals or fewer can come out otherwise:
// a long double of magnitude above 2^-17 has at most 80 binary, hence 80
// decimal, fraction digits.
constexpr int ExpansionDigits = 80;

struct Digits {
    std::string integer; // no leading zeros; "" for a magnitude below 1
    std::string fraction;
};

// Below this magnitude the integer part has at most 30 digits, more than any
// precision allows; larger values always go to scientific notation.
constexpr long double ExpandLimit = 1e30L;

Digits expand(long double magnitude)
{
    char text[ExpansionDigits + 40];
    std::snprintf(text, sizeof text, "%.*Lf", ExpansionDigits, magnitude);
    const std::string_view view(text);
    const auto point = view.find('.');
    Digits d{std::string(view.substr(0, point)), std::string(view.substr(point + 1))};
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

std::string scientific(long double magnitude, bool negative, int precision,
                       const NumberSeparators &separators)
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

std::string formatFixed(long double value, int precision, int decimals,
                        const NumberSeparators &separators)
{
    return format(value, precision, decimals, false, separators);
}

std::string formatNumber(long double value, int precision, int decimals,
                         const NumberSeparators &separators)
{
    return format(value, precision, decimals, true, separators);
}

} // namespace engine
