#pragma once

// A control's colour as the window gave it: one of the platform's named
// colours, whose name a test or the state dump reads back, or a raw value for
// the design colours that the layout gives as numbers.

#include <cstdint>
#include <optional>

#include <QColor>
#include <QString>

#include "engine/namedcolor.h"

namespace ui
{

class ControlColor
{
public:
    // Implicit on purpose: the window passes the engine's colour names as they are.
    constexpr ControlColor(engine::NamedColor named = engine::NamedColor::clBtnFace)
        : m_named(named)
        , m_rgb(engine::colorRgb(named))
    {
    }

    // Colours stored as numbers in the window layout are 0x00BBGGRR: blue in the
    // high byte, red in the low one (15000063 is red 255, green 225, blue 228).
    static constexpr ControlColor fromBgr(std::uint32_t bgr)
    {
        const std::uint32_t red = bgr & 0xFFu;
        const std::uint32_t green = (bgr >> 8) & 0xFFu;
        const std::uint32_t blue = (bgr >> 16) & 0xFFu;
        return fromRgb((red << 16) | (green << 8) | blue);
    }

    static constexpr ControlColor fromRgb(std::uint32_t rgb)
    {
        ControlColor color;
        color.m_named.reset();
        color.m_rgb = rgb & 0xFFFFFFu;
        return color;
    }

    constexpr std::optional<engine::NamedColor> named() const { return m_named; }
    // 0xRRGGBB
    constexpr std::uint32_t rgb() const { return m_rgb; }

    QColor toQColor() const;
    // "clSkyBlue" for a named colour, "#RRGGBB" for a raw one.
    QString name() const;

    friend constexpr bool operator==(const ControlColor &, const ControlColor &) = default;

private:
    std::optional<engine::NamedColor> m_named;
    std::uint32_t m_rgb = 0;
};

QColor toQColor(engine::NamedColor color);

} // namespace ui
