/*
 * Reads a typed length such as "3,5 m" or "10ft" into a positive number and its unit, metres if
 * none is given, and returns nothing for other text. The leading digits and separator are cut off
 * first, then converted, and the rest must be a known unit.
 */
#include "report/distancetext.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace report
{

namespace
{

    std::string_view trimmed(std::string_view text)
    {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0)
            text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0)
            text.remove_suffix(1);
        return text;
    }

    // Only the first text is lowered, so the second must be given in lower case.
    bool sameLetters(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i])
                return false;
        }
        return true;
    }

} // namespace

std::optional<ReportDistance> parseDistance(std::string_view text)
{
    text = trimmed(text);
    std::size_t numberEnd = 0;
    int separators = 0;
    while (numberEnd < text.size()) {
        const char c = text[numberEnd];
        if (c == '.' || c == ',')
            ++separators;
        else if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            break;
        ++numberEnd;
    }
    // A second separator is refused, so "1,234.5" fails while "1,234" is read as 1.234. A sign
    // stops the scan at once and fails too.
    if (numberEnd == 0 || separators > 1)
        return std::nullopt;
    std::string number(text.substr(0, numberEnd));
    for (char &c : number) {
        if (c == ',')
            c = '.';
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)
        || !(value > 0.0))
        return std::nullopt;

    const std::string_view unit = trimmed(text.substr(numberEnd));
    // The number stays as typed: "10 ft" yields 10 with the unit feet, not 3.048.
    ReportDistance distance { static_cast<long double>(value), LengthUnit::Metres };
    if (unit.empty() || sameLetters(unit, "m"))
        return distance;
    if (sameLetters(unit, "ft")) {
        distance.unit = LengthUnit::Feet;
        return distance;
    }
    return std::nullopt;
}

} // namespace report
