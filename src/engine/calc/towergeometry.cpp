// Tower-height safety charts: a side view of the tower, the height x reached by the lower
// half-power edge of the beam at the half-gain exclusion distance r, and the stretch of ground
// by the tower that lies inside the exclusion region.
//
// Plane geometry over the exclusion distances: x = r × sin θ with θ the half beam width;
// c = atan(x / R) is the elevation of the beam edge at the on-axis exclusion distance R seen
// from the foot of the tower, and the ground is unsafe out to tan(90° − c) × (x − h) from the
// tower when x reaches the tower (or head) height h. The VHF-SHF chart adds a 0.04 m margin to
// that distance and gives the antenna elevation angle that keeps the half-gain edge clear of a
// head 2.5 m above the ground.
//
// Distances and heights in m, the half beam width in degrees, the elevation angle in radians.

#include <cmath>

#include "engine/calc/constants.h"
#include "engine/calculation.h"

namespace engine
{

namespace
{

    // A person's head above the ground, allowed for on request.
    constexpr long double HeadAllowanceM = 2.5L;
    constexpr long double VhfDistanceMarginM = 0.04L;

    bool isPositiveFinite(long double value)
    {
        return std::isfinite(value) && value > 0.0L;
    }

    // Only meaningful for x ≥ h; R must be positive.
    long double unsafeGroundM(long double x, long double h, long double R)
    {
        const long double c = std::atan(x / R) * RadToDeg;
        return std::tan((90.0L - c) * DegToRad) * (x - h);
    }

} // namespace

TowerChart towerChart(const TowerChartInput &in)
{
    const bool vhf = in.kind == TowerChartKind::VhfShf;
    const long double headAllowanceM = in.safeHeadHeight ? HeadAllowanceM : 0.0L;
    const long double R = in.exclusionDistanceM;
    const long double r = in.halfGainExclusionDistanceM;
    const long double theta = in.halfBeamWidthDeg * DegToRad;

    TowerChart chart;
    chart.headHeightM = in.towerHeightM + headAllowanceM;
    const long double h = chart.headHeightM;
    const long double edgeM = r * std::sin(theta);
    long double x = edgeM + headAllowanceM;
    // The VHF-SHF chart takes the edge's height as a distance when no head is allowed for.
    if (vhf && !in.safeHeadHeight)
        x = std::fabs(edgeM);

    long double distance = 0.0L;
    chart.drawable = isPositiveFinite(R) && isPositiveFinite(r) && std::isfinite(x);
    if (chart.drawable) {
        distance = x < h ? 0.0L : unsafeGroundM(x, h, R) + (vhf ? VhfDistanceMarginM : 0.0L);
        chart.drawable = std::isfinite(distance);
    }
    if (!chart.drawable) {
        // With no power both exclusion distances are 0 and there is no beam to draw.
        chart.exclusionM = isPositiveFinite(R) ? R : 0.0L;
        chart.beamEdgeHeightM = isPositiveFinite(r) && std::isfinite(x) ? x : headAllowanceM;
        return chart;
    }
    chart.exclusionM = R;
    chart.beamEdgeHeightM = x;
    chart.unsafeGroundM = distance;
    if (vhf) {
        // Out of [-1, 1] the head is farther from the antenna, straight up or down, than the
        // half-gain distance, and no tilt is needed.
        const long double sineArg = (HeadAllowanceM - h) / r;
        long double elevationRad = 0.0L;
        if (sineArg >= -1.0L && sineArg <= 1.0L)
            elevationRad = std::asin(sineArg) + theta;
        if (!(elevationRad > 0.0L) || !std::isfinite(elevationRad))
            elevationRad = 0.0L;
        chart.elevationRad = elevationRad;
    }
    return chart;
}

} // namespace engine
