#pragma once

// The read-out number formats.
//
// fixed P/D: the value is taken, in one rounding, to the nearest number that
// has at most P significant digits and at most D decimals (halves away from
// zero), then written with exactly D decimals. When the integer part has more
// than P digits it is written in scientific notation instead: at most P
// significant digits, trailing zeros dropped, "E", a sign and at least two
// exponent digits ("1.5E+20").
// number P/D: the same with the integer part grouped in thousands.
//
// Separators come from the caller (the window reads them from the locale).
// NaN and infinities are written "NAN", "INF" and "-INF"; a result that
// rounds to zero carries no minus sign.

#include <string>

namespace engine
{

struct NumberSeparators {
    std::string decimal = ".";
    std::string thousands = ",";
};

std::string formatFixed(
    long double value, int precision, int decimals, const NumberSeparators &separators = {});
std::string formatNumber(
    long double value, int precision, int decimals, const NumberSeparators &separators = {});

} // namespace engine
