#pragma once

// Figures written into report cells with the main window's number formats
// (engine/numberformat.h). A figure that is not a finite number is written as a dash: no
// report shows NAN or INF.

#include <string>

#include "engine/calculation.h"
#include "engine/numberformat.h"
#include "report/reportmodel.h"

namespace report
{

inline constexpr char NoFigure[] = "—";

// Feet in the report are exact: 0.3048 m to the foot (the main window's are metres × 3.28).
inline constexpr long double FeetPerMetre = 1.0L / 0.3048L;

class CellWriter
{
public:
    explicit CellWriter(engine::NumberSeparators separators)
        : m_separators(std::move(separators))
    {
    }

    // fixed P/D and number P/D of the window's read-outs.
    ReportCell fixed(long double value, int precision, int decimals) const;
    ReportCell number(long double value, int precision, int decimals) const;
    // A length as the window's distance read-outs show it (fixed 18/2), in metres or in feet.
    ReportCell length(long double metres, bool feet) const;
    // What the exclusion read-out in metres says, in metres or in feet: one quantity, so that
    // "No restriction" stands in both units or in neither.
    ReportCell exclusion(const engine::ExclusionReading &reading, bool feet) const;
    // The stretches of a dish's axis above the limit inside its far-field boundary, nearest
    // first, in metres or in feet ("none" without any).
    ReportCell nearFieldZones(const engine::StationFigures &figures, bool feet) const;

    static ReportCell text(std::string text) { return { std::move(text), std::nullopt }; }
    static ReportCell none() { return text(NoFigure); }

    std::string fixedText(long double value, int precision, int decimals) const;

private:
    std::string stretch(long double innerM, long double outerM, bool feet) const;

    engine::NumberSeparators m_separators;
};

} // namespace report
