/*
 * Formats figures with the window's separators and tags each text with whether its figure is
 * finite; show() then drops a text with a non-finite part, so the caption keeps its earlier value.
 */
#include "engine/present/readouts.h"

#include <cmath>

#include "engine/calculation.h"

namespace engine
{

ReadoutText Readouts::fixed(long double value, int precision, int decimals) const
{
    return { formatFixed(value, precision, decimals, m_separators), std::isfinite(value) };
}

ReadoutText Readouts::number(long double value, int precision, int decimals) const
{
    return { formatNumber(value, precision, decimals, m_separators), std::isfinite(value) };
}

ReadoutText Readouts::length(long double metres, int precision, int decimals) const
{
    // 1.5 m becomes 4.92 in imperial units.
    return fixed(m_units.metric ? metres : metres * FeetPerMetre, precision, decimals);
}

void Readouts::show(Control control, const ReadoutText &text) const
{
    if (text.finite())
        m_window.setCaption(control, text.text());
}

} // namespace engine
