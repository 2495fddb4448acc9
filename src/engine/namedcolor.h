/*
 * Keeps the colour names, their enumerators and their RGB values in step by generating all of them
 * from one macro list. The list is expanded three times, each time with a different macro as its
 * argument: into the enumerators, into a count and into the table of names and values. Because
 * each expansion follows the list's order, an enumerator's number is also its index in the table,
 * and the two lookups rely on that. A new colour therefore needs one new list entry and nothing
 * else.
 */
#pragma once

// The platform's named colours that the window uses. A control keeps the name
// it was given, so that a test can read it back, and paints its RGB value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine
{

// ZR_COLOR(name, 0xRRGGBB)
#define ZR_COLOR_LIST(ZR_COLOR)                                                                    \
    ZR_COLOR(clBlack, 0x000000)                                                                    \
    ZR_COLOR(clMaroon, 0x800000)                                                                   \
    ZR_COLOR(clGreen, 0x008000)                                                                    \
    ZR_COLOR(clOlive, 0x808000)                                                                    \
    ZR_COLOR(clNavy, 0x000080)                                                                     \
    ZR_COLOR(clPurple, 0x800080)                                                                   \
    ZR_COLOR(clTeal, 0x008080)                                                                     \
    ZR_COLOR(clGray, 0x808080)                                                                     \
    ZR_COLOR(clSilver, 0xC0C0C0)                                                                   \
    ZR_COLOR(clRed, 0xFF0000)                                                                      \
    ZR_COLOR(clLime, 0x00FF00)                                                                     \
    ZR_COLOR(clYellow, 0xFFFF00)                                                                   \
    ZR_COLOR(clBlue, 0x0000FF)                                                                     \
    ZR_COLOR(clFuchsia, 0xFF00FF)                                                                  \
    ZR_COLOR(clAqua, 0x00FFFF)                                                                     \
    ZR_COLOR(clWhite, 0xFFFFFF)                                                                    \
    ZR_COLOR(clMoneyGreen, 0xC0DCC0)                                                               \
    ZR_COLOR(clSkyBlue, 0xA6CAF0)                                                                  \
    ZR_COLOR(clCream, 0xFFFBF0)                                                                    \
    ZR_COLOR(clMedGray, 0xA0A0A4)                                                                  \
    ZR_COLOR(clBtnFace, 0xF0F0F0)                                                                  \
    ZR_COLOR(clBtnText, 0x000000)                                                                  \
    ZR_COLOR(clBtnShadow, 0xA0A0A0)                                                                \
    ZR_COLOR(clBtnHighlight, 0xFFFFFF)                                                             \
    ZR_COLOR(clWindow, 0xFFFFFF)                                                                   \
    ZR_COLOR(clWindowText, 0x000000)                                                               \
    ZR_COLOR(clWindowFrame, 0x646464)                                                              \
    ZR_COLOR(clInfoBk, 0xFFFFE1)                                                                   \
    ZR_COLOR(clInfoText, 0x000000)                                                                 \
    ZR_COLOR(clGrayText, 0x6D6D6D)                                                                 \
    ZR_COLOR(clGradientInactiveCaption, 0xD7E4F2)

// Enumerators take no explicit values, so they run from 0 in list order: clBlack is 0, clMaroon 1,
// clGreen 2. Giving one a value of its own would break the table lookups.
enum class NamedColor {
// The RGB value can't serve as the enumerator's value, since several names share one: clBlack,
// clBtnText, clWindowText and clInfoText are all 0x000000.
#define ZR_COLOR_ENUM(name, rgb) name,
    ZR_COLOR_LIST(ZR_COLOR_ENUM)
#undef ZR_COLOR_ENUM
};

// The initialiser runs on through the expansion to the lone semicolon below: 0 +1 +1 and so on,
// one term per entry, which gives 31 for the present list.
inline constexpr std::size_t NamedColorCount = 0
// Each colour adds one to the sum: a term, not an expression to parenthesise.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define ZR_COLOR_COUNT(name, rgb) +1
    ZR_COLOR_LIST(ZR_COLOR_COUNT)
#undef ZR_COLOR_COUNT
    ;

struct NamedColorInfo {
    // Views the string literal made from the macro argument, which lives as long as the program.
    std::string_view name;
    // Red is in the high byte and blue in the low one: clSkyBlue, 0xA6CAF0, has red 0xA6, green
    // 0xCA and blue 0xF0.
    std::uint32_t rgb;
};

// The outer braces are the std::array's, the inner ones those of the array inside it.
inline constexpr std::array<NamedColorInfo, NamedColorCount> NamedColors = { {
#define ZR_COLOR_INFO(name, rgb) { #name, rgb },
    ZR_COLOR_LIST(ZR_COLOR_INFO)
#undef ZR_COLOR_INFO
} };

constexpr std::string_view colorName(NamedColor c)
{
    // The index isn't checked, so c must be one of the enumerators and not a number cast from
    // elsewhere.
    return NamedColors[static_cast<std::size_t>(c)].name;
}

constexpr std::uint32_t colorRgb(NamedColor c)
{
    // Same index rule as colorName: clGreen is 2, and entry 2 holds 0x008000.
    return NamedColors[static_cast<std::size_t>(c)].rgb;
}

} // namespace engine
