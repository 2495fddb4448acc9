/*
 * Writes figures as report cells, pairing the text shown with the number behind it where there is
 * one. The formatting goes through the engine with the writer's own separators, and a figure that
 * is not finite becomes a dash cell or the NoFigure text. Lengths come in as metres and are
 * converted to feet just before they are written.
 */
#include "report/cellwriter.h"

#include <cmath>

namespace report
{

std::string CellWriter::fixedText(long double value, int precision, int decimals) const
{
    if (!std::isfinite(value))
        return NoFigure;
    return engine::formatFixed(value, precision, decimals, m_separators);
}

ReportCell CellWriter::fixed(long double value, int precision, int decimals) const
{
    if (!std::isfinite(value))
        return none();
    return { fixedText(value, precision, decimals), value };
}

ReportCell CellWriter::number(long double value, int precision, int decimals) const
{
    if (!std::isfinite(value))
        return none();
    return { engine::formatNumber(value, precision, decimals, m_separators), value };
}

// The cell's number is converted along with its text, so both are in the column's unit: 3 m gives
// 9.84 ft.
ReportCell CellWriter::length(long double metres, bool feet) const
{
    return fixed(feet ? metres * engine::FeetPerMetre : metres, 18, 2);
}

std::string CellWriter::stretch(long double innerM, long double outerM, bool feet) const
{
    const long double factor = feet ? engine::FeetPerMetre : 1.0L;
    return fixedText(innerM * factor, 18, 2) + " to " + fixedText(outerM * factor, 18, 2);
}

// Two stretches take precedence over the kind. A cell with stretches carries the outer edge of the
// first zone as its number, in the unit of the text, and turns into a dash when that edge is not
// finite.
ReportCell CellWriter::exclusion(const engine::ExclusionReading &r, bool feet) const
{
    using Kind = engine::ExclusionReading::Kind;
    const long double factor = feet ? engine::FeetPerMetre : 1.0L;
    if (r.twoStretchesShown) {
        ReportCell cell = text(stretch(r.zone1InnerM, r.zone1OuterM, feet) + ", "
            + stretch(r.zone2InnerM, r.zone2OuterM, feet));
        cell.value = r.zone1OuterM * factor;
        return std::isfinite(*cell.value) ? cell : none();
    }
    switch (r.kind) {
    case Kind::NoRestriction:
        return text("No restriction");
    case Kind::Distance:
        return length(r.distanceM, feet);
    case Kind::Stretch: {
        ReportCell cell = text(stretch(r.zone1InnerM, r.zone1OuterM, feet));
        cell.value = r.zone1OuterM * factor;
        return std::isfinite(*cell.value) ? cell : none();
    }
    }
    return none();
}

ReportCell CellWriter::nearFieldZones(const engine::StationFigures &f) const
{
    const long double ffb = f.farFieldBoundaryM;
    std::string zones;
    for (const engine::NearFieldZone &zone : { f.nearField.zone1, f.nearField.zone2 }) {
        // A zone that reaches the aperture, or none, has both edges at 0.
        if (zone.innerNorm == 0.0L)
            continue;
        if (!zones.empty())
            zones += ", ";
        // The edges are fractions of the far-field boundary: with a boundary of 100 m, 0.1 and
        // 0.25 become 10 and 25 m.
        zones += stretch(ffb * zone.innerNorm, ffb * zone.outerNorm, false);
    }
    return text(zones.empty() ? "none" : zones);
}

} // namespace report
