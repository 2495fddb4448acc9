#pragma once

// What the presenters write with: the window, the number formats with the window's separators,
// and the display units of the station.
//
// A read-out is written only when every figure in it is a finite number: a figure that cannot
// be computed (from a damaged station file, say) leaves the read-out as it was rather than show
// NAN or INF.

#include <string>
#include <string_view>

#include "engine/numberformat.h"
#include "engine/window.h"

namespace engine
{

struct DisplayUnits {
    bool metric = true;
    // The power-density unit: 0 W/m², 1 mW/cm², 2 uW/cm² (held as a real, as the station file
    // keeps it); any other value leaves the limit read-out as it is.
    long double densityUnit = 0.0L;
    // Decimals of the limit in W/m²: 2, or 3 for any other value.
    int limitDecimals = 2;
};

// A read-out's text, and whether every figure in it is a finite number.
class ReadoutText
{
public:
    ReadoutText() = default;
    ReadoutText(std::string text, bool finite = true)
        : m_text(std::move(text))
        , m_finite(finite)
    {
    }
    ReadoutText(const char *text)
        : m_text(text)
    {
    }

    const std::string &text() const { return m_text; }
    bool finite() const { return m_finite; }

    ReadoutText &operator+=(const ReadoutText &more)
    {
        m_text += more.m_text;
        m_finite = m_finite && more.m_finite;
        return *this;
    }
    friend ReadoutText operator+(ReadoutText a, const ReadoutText &b) { return a += b; }

private:
    std::string m_text;
    bool m_finite = true;
};

class Readouts
{
public:
    Readouts(Window &window, const NumberSeparators &separators, DisplayUnits units)
        : m_window(window)
        , m_separators(separators)
        , m_units(units)
    {
    }

    Window &window() const { return m_window; }
    const DisplayUnits &units() const { return m_units; }
    bool metric() const { return m_units.metric; }

    ReadoutText fixed(long double value, int precision, int decimals) const;
    ReadoutText number(long double value, int precision, int decimals) const;
    // A length in metres as shown: in feet (× 3.28) in imperial units.
    ReadoutText length(long double metres, int precision, int decimals) const;

    void show(Control control, const ReadoutText &text) const;

private:
    Window &m_window;
    const NumberSeparators &m_separators;
    DisplayUnits m_units;
};

} // namespace engine
