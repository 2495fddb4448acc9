// The near field of a parabolic reflector on its axis: the stretches where the density exceeds
// the limit, and the exclusion distance cut back to the outer edge of a closed stretch.
//
// The circular-aperture model of AS2772.2 gives the on-axis density at normalised distance x
// (distance / far-field boundary) as PDff · C(x), with u = π/(8x) and
//     C(x) = 26.1 · [1 − (16x/π)·sin u + (128x²/π²)·(1 − cos u)].
// The axis is scanned inwards from the boundary in steps of 0.0001 of it. Densities in W/m².

#include <algorithm>
#include <cmath>
#include <cstddef>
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
    m_positions.reserve(10002);
    ScanPosition p { inwards ? 1.0L : 0.0L, 0 };
    if (inwards) {
        for (;;) {
            m_positions.push_back(p.x);
            if (p.x <= 0.0L) {
                m_corrections.push_back(0.0);
                break;
            }
            m_corrections.push_back(fastCorrection(static_cast<double>(p.x)));
            p.moveInwards();
        }
    } else {
        m_positions.push_back(p.x);
        m_corrections.push_back(0.0);
        while (p.x < 1.0L) {
            p.moveOutwards();
            m_positions.push_back(p.x);
            m_corrections.push_back(fastCorrection(static_cast<double>(p.x)));
        }
    }
    for (std::size_t first = 0; first + BlockSize <= m_corrections.size(); first += BlockSize) {
        const auto block = m_corrections.begin() + static_cast<std::ptrdiff_t>(first);
        const auto [least, greatest]
            = std::minmax_element(block, block + static_cast<std::ptrdiff_t>(BlockSize));
        m_blockLeast.push_back(*least);
        m_blockGreatest.push_back(*greatest);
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
    , m_blocksDecide(m_doubleDecides && limitWm2 > 0.0L)
    , m_farFieldDensity(m_doubleDecides ? static_cast<double>(farFieldDensityWm2) : 0.0)
    , m_limit(m_doubleDecides ? static_cast<double>(limitWm2) : 0.0)
{
}

// A block is judged from the densities at its least and greatest C. Rounding is monotonic, so
// every density of the block, PDff · C rounded to double, lies between those two, lo and hi;
// with S > 0:
//  - below: when −S <= lo and hi < S, each point's margin is 1e-9 · S, the same as hi's, and
//    its excess is at most hi's, so a hi that is below decides every point;
//  - above: when S < lo, each point's margin is 1e-9 of its own density, at most 1e-9 · hi,
//    and its excess at least lo − S, so lo − S > 1e-9 · hi decides every point.
bool NearFieldProbe::blockOnSide(std::size_t block, LimitSide side) const
{
    const double a = m_farFieldDensity * m_grid.blockLeast(block);
    const double b = m_farFieldDensity * m_grid.blockGreatest(block);
    const double lo = a < b ? a : b;
    const double hi = a < b ? b : a;
    if (side == LimitSide::Below)
        return -m_limit <= lo && hi < m_limit && doubleSide(hi) == LimitSide::Below;
    return side == LimitSide::Above && m_limit < lo && lo - m_limit > 1e-9 * hi;
}

std::size_t NearFieldProbe::runEnd(std::size_t from, std::size_t end, LimitSide side) const
{
    constexpr std::size_t B = NearFieldGrid::BlockSize;
    std::size_t step = from;
    while (step < end) {
        if (m_blocksDecide && step % B == 0 && step + B <= end && blockOnSide(step / B, side)) {
            step += B;
            continue;
        }
        if (this->side(step) != side)
            break;
        ++step;
    }
    return step;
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

std::optional<long double> searchZone(const NearFieldProbe &probe, std::size_t &step,
    const ZoneSearch &zone, std::optional<long double> &lastEvaluated)
{
    // The search passes each run of points below the limit (outside a zone) or above it
    // (inside one) at once, then decides at the point that ends the run, as a point-by-point
    // search would: outside a zone every point below the limit moves one step inwards and
    // takes the outer edge along; inside it every point above the limit moves one step. The
    // last step of the inward grid is the first position at or below 0, where no point is
    // evaluated.
    const NearFieldGrid &grid = probe.grid();
    const std::size_t end = grid.size() - 1;
    std::size_t i = step;
    bool inside = zone.inside;
    long double inner = zone.innerNorm;
    long double outer = zone.outerNorm;
    std::optional<std::size_t> last;
    std::optional<long double> entered;
    for (;;) {
        if (i >= end) {
            // The zone was never entered, or reaches the aperture: no zone.
            inner = 0.0L;
            outer = 0.0L;
            if (zone.outermost)
                inside = false;
            break;
        }
        const LimitSide run = inside ? LimitSide::Above : LimitSide::Below;
        const std::size_t runEnd = probe.runEnd(i, end, run);
        if (runEnd > i) {
            last = runEnd - 1;
            i = runEnd;
            if (!inside)
                outer = grid.position(i);
            continue;
        }
        const LimitSide side = probe.side(i);
        last = i;
        if (side == LimitSide::Above) {
            // Entering the zone (inside it, the run above would have taken this point).
            outer = grid.position(i);
            inside = true;
            entered = outer;
            ++i;
        } else if (side == LimitSide::Below) {
            // Leaving the zone (outside it, the run below would have taken this point).
            inner = grid.position(i);
            if (zone.outermost) {
                inside = false;
                ++i;
            }
            break;
        } else {
            // The density equals the limit exactly: the search stops here.
            break;
        }
    }
    step = i;
    zone.inside = inside;
    zone.innerNorm = inner;
    zone.outerNorm = outer;
    if (last)
        lastEvaluated = grid.position(*last);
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
    const NearFieldGrid &grid = NearFieldGrid::inwards();
    const NearFieldProbe probe(grid, in.farFieldDensityWm2, in.limitWm2);
    std::size_t step = 0;
    std::optional<long double> last;
    const std::optional<long double> entered1 = searchZone(
        probe, step, { nf.zone1.innerNorm, nf.zone1.outerNorm, nf.aboveInZone1, true }, last);
    if (entered1 && grid.position(step) <= 0.0L && nf.zone1.innerNorm == 0.0L)
        nf.apertureZoneOuterNorm = *entered1;
    const std::optional<long double> entered2 = searchZone(
        probe, step, { nf.zone2.innerNorm, nf.zone2.outerNorm, nf.aboveInZone2, false }, last);
    if (entered2 && grid.position(step) <= 0.0L && nf.zone2.innerNorm == 0.0L
        && nf.apertureZoneOuterNorm == 0.0L)
        nf.apertureZoneOuterNorm = *entered2;
    nf.normalisedDistance = grid.position(step);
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
