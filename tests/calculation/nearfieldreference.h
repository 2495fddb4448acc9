#pragma once

// A plain extended-precision account of the near-field scans, evaluating
// PDff · C(x) at every point with no shortcut. The engine decides most points
// in double and falls back to extended precision only near the limit; these
// give what every decision and stored value must be.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/calculation.h"

namespace calctest
{

struct ReferenceZone {
    long double innerNorm = 0.0L;
    long double outerNorm = 0.0L;
    bool inside = false;
};

struct ReferenceBackwardScan {
    std::vector<ReferenceZone> zones;
    long double endPosition = 0.0L;
    std::optional<long double> lastEvaluated;
    std::optional<long double> zone1Entry;
};

// Zones from the far-field boundary inwards; `zones` holds the edges as they
// were before the scan (an exact tie leaves them partly unwritten).
inline ReferenceBackwardScan referenceBackwardScan(
    long double pdff, long double limit, std::vector<ReferenceZone> zones)
{
    ReferenceBackwardScan r;
    long double x = 1.0L;
    for (ReferenceZone &z : zones)
        z.inside = false;
    for (std::size_t k = 0; k < zones.size(); ++k) {
        ReferenceZone &z = zones[k];
        const bool outermost = k == 0;
        for (;;) {
            if (x <= 0.0L) {
                z.innerNorm = 0.0L;
                z.outerNorm = 0.0L;
                if (outermost)
                    z.inside = false;
                break;
            }
            const long double pd = pdff * engine::nearFieldCorrection(x);
            r.lastEvaluated = x;
            if (limit > pd && !z.inside) {
                x = x - 0.0001L;
                z.outerNorm = x;
            } else if (limit < pd && !z.inside) {
                z.outerNorm = x;
                z.inside = true;
                if (outermost)
                    r.zone1Entry = x;
                x = x - 0.0001L;
            } else if (limit < pd && z.inside) {
                x = x - 0.0001L;
            } else if (limit > pd && z.inside) {
                z.innerNorm = x;
                if (outermost) {
                    z.inside = false;
                    x = x - 0.0001L;
                }
                break;
            } else {
                break;
            }
        }
    }
    r.zones = std::move(zones);
    r.endPosition = x;
    return r;
}

struct ReferenceForwardScan {
    std::vector<long double> abovePositions;
    bool crossingRecorded = false;
    std::optional<long double> crossingNorm;
    long double lastEvaluated = 0.0L;
};

// Points from the aperture out to the boundary.
inline ReferenceForwardScan referenceForwardScan(long double pdff, long double limit)
{
    ReferenceForwardScan r;
    long double x = 0.0L;
    while (x < 1.0L) {
        x = x + 0.0001L;
        const long double pd = pdff * engine::nearFieldCorrection(x);
        r.lastEvaluated = x;
        if (limit < pd) {
            r.abovePositions.push_back(x);
            r.crossingRecorded = false;
        } else if (limit > pd && !r.crossingRecorded) {
            r.crossingNorm = x;
            r.crossingRecorded = true;
        }
    }
    return r;
}

// The position of the n-th point of the backward scan, accumulated as the scan
// does; a limit of PDff · C there is met exactly at that point.
inline long double backwardPosition(int n)
{
    long double x = 1.0L;
    for (int i = 0; i < n; ++i)
        x = x - 0.0001L;
    return x;
}

inline long double forwardPosition(int n)
{
    long double x = 0.0L;
    for (int i = 0; i < n; ++i)
        x = x + 0.0001L;
    return x;
}

} // namespace calctest
