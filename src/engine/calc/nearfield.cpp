// The near field of a parabolic reflector on its axis: the stretches where the density exceeds
// the limit, and the exclusion distance cut back to the outer edge of a closed stretch.
//
// The circular-aperture model of AS2772.2 gives the on-axis density at normalised distance x
// (distance / far-field boundary) as PDff · C(x), with u = π/(8x) and
//     C(x) = 26.1 · [1 − (16x/π)·sin u + (128x²/π²)·(1 − cos u)].
// The axis is scanned inwards from the boundary in steps of 0.0001 of it. Densities in W/m².

#include <cmath>
#include <optional>

#include "engine/calc/constants.h"
#include "engine/calc/nearfieldscan.h"
#include "engine/calculation.h"

namespace engine
{

namespace
{

    // Values whose double copies keep full relative precision, products with C (below 42)
    // included; NaN and infinities are not.
    bool inOrdinaryDoubleRange(long double v)
    {
        const long double magnitude = std::fabs(v);
        return magnitude == 0.0L || (magnitude >= 1e-280L && magnitude <= 1e280L);
    }

    double fastCorrection(double x)
    {
        constexpr double pi = static_cast<double>(Pi);
        const double u = pi / (8.0 * x);
        const double sinU = std::sin(u);
        const double cosU = std::cos(u);
        return 26.1 * (1.0 - (16.0 * x / pi) * sinU + (128.0 * x * x / (pi * pi)) * (1.0 - cosU));
    }

} // namespace

long double nearFieldCorrection(long double x)
{
    const long double u = Pi / (8.0L * x);
    return 26.1L
        * (1.0L - (16.0L * x / Pi) * sinl(u) + (128.0L * x * x / (Pi * Pi)) * (1.0L - cosl(u)));
}

NearFieldGrid::NearFieldGrid(bool inwards)
{
    // 10,000 steps span the boundary to the aperture; the accumulated position may need one
    // more to reach the end.
    m_corrections.reserve(10002);
    ScanPosition p { inwards ? 1.0L : 0.0L, 0 };
    if (inwards) {
        for (;;) {
            if (p.x <= 0.0L) {
                m_corrections.push_back(0.0);
                break;
            }
            m_corrections.push_back(fastCorrection(static_cast<double>(p.x)));
            p.moveInwards();
        }
    } else {
        m_corrections.push_back(0.0);
        while (p.x < 1.0L) {
            p.moveOutwards();
            m_corrections.push_back(fastCorrection(static_cast<double>(p.x)));
        }
    }
}

const NearFieldGrid &NearFieldGrid::inwards()
{
    static const NearFieldGrid grid(true);
    return grid;
}

const NearFieldGrid &NearFieldGrid::outwards()
{
    static const NearFieldGrid grid(false);
    return grid;
}

NearFieldProbe::NearFieldProbe(
    const NearFieldGrid &grid, long double farFieldDensityWm2, long double limitWm2)
    : m_grid(grid)
    , m_farFieldDensityWm2(farFieldDensityWm2)
    , m_limitWm2(limitWm2)
    , m_doubleDecides(inOrdinaryDoubleRange(farFieldDensityWm2) && inOrdinaryDoubleRange(limitWm2))
    , m_farFieldDensity(m_doubleDecides ? static_cast<double>(farFieldDensityWm2) : 0.0)
    , m_limit(m_doubleDecides ? static_cast<double>(limitWm2) : 0.0)
{
}

LimitSide NearFieldProbe::extendedSide(long double x) const
{
    const long double density = m_farFieldDensityWm2 * nearFieldCorrection(x);
    if (m_limitWm2 > density)
        return LimitSide::Below;
    if (m_limitWm2 < density)
        return LimitSide::Above;
    return LimitSide::Neither;
}

std::optional<long double> searchZone(const NearFieldProbe &probe, ScanPosition &position,
    const ZoneSearch &zone, std::optional<long double> &lastEvaluated)
{
    // Every pass either ends the search or moves one step inwards, and the position starts at
    // or below 1: at most 10,001 passes. The search works on local copies, which the compiler
    // can keep in registers, and writes them back when it ends.
    ScanPosition p = position;
    bool inside = zone.inside;
    long double inner = zone.innerNorm;
    long double outer = zone.outerNorm;
    bool evaluated = false;
    long double last = 0.0L;
    std::optional<long double> entered;
    for (;;) {
        if (p.x <= 0.0L) {
            // The zone was never entered, or reaches the aperture: no zone.
            inner = 0.0L;
            outer = 0.0L;
            if (zone.outermost)
                inside = false;
            break;
        }
        const LimitSide side = probe.side(p);
        evaluated = true;
        last = p.x;
        if (side == LimitSide::Below && !inside) {
            p.moveInwards();
            outer = p.x;
        } else if (side == LimitSide::Above && !inside) {
            outer = p.x;
            inside = true;
            entered = p.x;
            p.moveInwards();
        } else if (side == LimitSide::Above && inside) {
            p.moveInwards();
        } else if (side == LimitSide::Below && inside) {
            inner = p.x;
            if (zone.outermost) {
                inside = false;
                p.moveInwards();
            }
            break;
        } else {
            // The density equals the limit exactly: the search stops here.
            break;
        }
    }
    position = p;
    zone.inside = inside;
    zone.innerNorm = inner;
    zone.outerNorm = outer;
    if (evaluated)
        lastEvaluated = last;
    return entered;
}

DishNearField scanDishNearField(const DishNearFieldInput &in)
{
    DishNearField nf;
    nf.zone1 = in.previousZone1;
    nf.zone2 = in.previousZone2;
    nf.correction = in.previousCorrection;
    nf.densityWm2 = in.previousDensityWm2;

    // Two zones inwards from the far-field boundary.
    const NearFieldProbe probe(NearFieldGrid::inwards(), in.farFieldDensityWm2, in.limitWm2);
    ScanPosition p { 1.0L, 0 };
    std::optional<long double> last;
    const std::optional<long double> entered1 = searchZone(
        probe, p, { nf.zone1.innerNorm, nf.zone1.outerNorm, nf.aboveInZone1, true }, last);
    if (entered1 && p.x <= 0.0L && nf.zone1.innerNorm == 0.0L)
        nf.apertureZoneOuterNorm = *entered1;
    const std::optional<long double> entered2 = searchZone(
        probe, p, { nf.zone2.innerNorm, nf.zone2.outerNorm, nf.aboveInZone2, false }, last);
    if (entered2 && p.x <= 0.0L && nf.zone2.innerNorm == 0.0L && nf.apertureZoneOuterNorm == 0.0L)
        nf.apertureZoneOuterNorm = *entered2;
    nf.normalisedDistance = p.x;
    if (last) {
        nf.correction = nearFieldCorrection(*last);
        nf.densityWm2 = in.farFieldDensityWm2 * nf.correction;
    }

    // The far-field distance, cut back to the outer edge of a closed zone; a zone that reaches
    // the aperture, or none, leaves the far-field value.
    nf.exclusionDistanceM = in.farFieldExclusionM;
    const long double zone1OuterM = in.farFieldBoundaryM * nf.zone1.outerNorm;
    if (nf.exclusionDistanceM > zone1OuterM)
        nf.exclusionDistanceM = zone1OuterM;
    if (nf.zone1.innerNorm == 0.0L)
        nf.exclusionDistanceM = zone1OuterM;
    if (nf.exclusionDistanceM == 0.0L)
        nf.exclusionDistanceM = in.farFieldExclusionM;
    return nf;
}

} // namespace engine
