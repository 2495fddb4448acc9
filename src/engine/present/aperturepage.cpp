// The circular-aperture page (scan: calc/aperturepage.cpp): the above-limit points of the
// correction curve, the level where the density first exceeds the limit, and the page's
// read-outs in metres or feet (× 3.28).

#include <array>
#include <string>
#include <vector>

#include "engine/controlgroups.h"
#include "engine/present/presenters.h"

namespace engine
{

void showAperturePage(const Readouts &r, const AperturePage &page, long double limitWm2)
{
    Window &w = r.window();
    SeriesData above;
    if (!page.abovePoints.empty())
        above.color = NamedColor::clRed;
    above.points.reserve(page.abovePoints.size());
    for (const AperturePage::Point &p : page.abovePoints)
        above.points.push_back({ p.x, p.correction, NamedColor::clRed });
    w.setSeries(Control::AboveLimitSeries, above);

    const double edgeLevel = static_cast<double>(page.zone1EdgeCorrection);
    w.setSeries(Control::EdgeLevelSeries,
        SeriesData { std::nullopt, std::nullopt,
            { { 0.0, edgeLevel, NamedColor::clGreen }, { 1.0, edgeLevel, NamedColor::clGreen } } });

    const char *unit = r.metric() ? " Metres" : " Feet";
    const long double ffb = page.dish.farFieldBoundaryM;
    const long double pdff = page.farFieldDensityWm2;
    r.show(Control::ApertureFarFieldReadout, r.length(ffb, 10, 2) + unit);
    r.show(Control::ApertureFarFieldDensityReadout, r.fixed(pdff, 10, 5) + " W/sqM");
    w.setFontColor(Control::ApertureFarFieldDensityReadout,
        limitWm2 > pdff ? NamedColor::clBlack : NamedColor::clRed);
    r.show(Control::ApertureCorrectionReadout, r.fixed(page.crossingCorrection, 10, 5));

    // A zone is labelled only when its inner edge lies 1 m or more from the aperture.
    for (std::size_t k = 0; k < page.zones.size(); ++k) {
        const long double innerM = ffb * page.zones[k].innerNorm;
        const bool labelled = innerM >= 1.0L;
        if (labelled) {
            r.show(ApertureZoneReadouts[k],
                r.length(innerM, 10, 2) + " - " + r.length(ffb * page.zones[k].outerNorm, 10, 2)
                    + unit);
        }
        w.setVisible(ApertureZoneReadouts[k], labelled);
    }

    ReadoutText exclusionZone = "See Display";
    if (page.zones[0].innerNorm == 0.0L)
        exclusionZone = "0 to " + r.length(page.crossingDistanceM, 10, 0) + unit;
    r.show(Control::ApertureBoundaryLabel, r.length(ffb, 10, 2) + unit);
    if (limitWm2 < pdff) {
        // Above the limit at the boundary itself: the zone extends beyond the boundary, so
        // neither the scan's distance nor " Nil" would be right.
        exclusionZone = "> than " + r.length(ffb, 10, 0) + unit;
    } else if (page.crossingDistanceM < 0.5L) {
        exclusionZone = " Nil";
    }
    r.show(Control::ApertureExclusionReadout, exclusionZone);
}

} // namespace engine
