/*
 * Turns figures into report cells that pair a display text with the number behind it, and words
 * exclusion distances and dish zones from them. Cells and the pieces of longer texts pass the same
 * finite test, so a NaN or an infinity ends as a dash. Lengths arrive in metres and are converted
 * just before formatting, so the value of a cell written in feet is in feet too. The separators
 * given at construction are the one piece of state.
 */
#include "report/cellwriter.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

ReportCell CellWriter::length(long double metres, bool feet) const
{
    return fixed(feet ? metres * FeetPerMetre : metres, 18, 2);
}

std::string CellWriter::stretch(long double innerM, long double outerM, bool feet) const
{
    const long double factor = feet ? FeetPerMetre : 1.0L;
    return fixedText(innerM * factor, 18, 2) + " to " + fixedText(outerM * factor, 18, 2);
}

ReportCell CellWriter::exclusion(const engine::ExclusionReading &r, bool feet) const
{
    using Kind = engine::ExclusionReading::Kind;
    const long double factor = feet ? FeetPerMetre : 1.0L;
    // Tested before the kind, so two stretches are written whatever the kind says. The cell's
    // value is then zone 1's outer edge, in the unit of the text.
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

// The norms are fractions of the far-field boundary: with a boundary of 20 m, 0.4 ends the
// aperture zone at 8 m, while 1 or more carries it to the exclusion distance, or to 20 m if that
// is farther.
ReportCell CellWriter::nearFieldZones(const engine::StationFigures &f, bool feet) const
{
    const long double ffb = f.farFieldBoundaryM;
    const engine::DishNearField &nf = f.nearField;
    std::vector<std::string> zones;
    if (nf.apertureZoneOuterNorm > 0.0L) {
        // Above the limit from the boundary inwards: the stretch goes on outwards to the
        // exclusion distance.
        const long double outerM = nf.apertureZoneOuterNorm >= 1.0L
            ? std::max(ffb, f.exclusionDistanceM)
            : ffb * nf.apertureZoneOuterNorm;
        zones.push_back("above the limit from the aperture to "
            + fixedText(outerM * (feet ? FeetPerMetre : 1.0L), 18, 2) + (feet ? " ft" : " m"));
    }
    // A closed zone has both edges inside the boundary; zone 1 is the outer one.
    for (const engine::NearFieldZone &zone : { nf.zone2, nf.zone1 }) {
        // An inner edge of exactly zero means there is no such zone.
        if (zone.innerNorm != 0.0L)
            zones.push_back(stretch(ffb * zone.innerNorm, ffb * zone.outerNorm, feet));
    }
    if (zones.empty())
        return text("none");
    std::string joined = zones.front();
    for (std::size_t i = 1; i < zones.size(); ++i)
        joined += ", " + zones[i];
    return text(joined);
}

} // namespace report
