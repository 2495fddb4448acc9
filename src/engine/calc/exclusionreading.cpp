// What the exclusion read-outs state, from the figures of a run. The rules are applied in the
// order the window has always applied them, each later one overriding the earlier ones:
//  1. the stretch of zone 1 (the outermost near-field zone of the last dish scan);
//  2. no restriction when zone 1 starts within 0.01 m of the antenna (or does not exist);
//  3. above the limit at the last point the scan evaluated: the outer edge of zone 1, or the
//     exclusion distance when zone 1 reaches the aperture;
//  4. a density of 2 W/m² or more at the far-field boundary (a fixed level, whatever the
//     limit): the exclusion distance;
//  5. any antenna but a dish: the exclusion distance, and no restriction below 0.1 m (below one
//     foot when shown in feet).
// Lengths in metres.

#include "engine/calculation.h"

namespace engine
{

ExclusionReading exclusionReading(const StationFigures &f, bool parabolic, bool feet)
{
    using Kind = ExclusionReading::Kind;
    const long double ffb = f.farFieldBoundaryM;
    const DishNearField &nf = f.nearField;

    ExclusionReading reading;
    reading.distanceM = f.exclusionDistanceM;
    reading.twoStretchesShown = parabolic && nf.twoZones();
    reading.zone1InnerM = ffb * nf.zone1.innerNorm;
    reading.zone1OuterM = ffb * nf.zone1.outerNorm;
    reading.zone2InnerM = ffb * nf.zone2.innerNorm;
    reading.zone2OuterM = ffb * nf.zone2.outerNorm;

    reading.kind = Kind::Stretch;
    if (reading.zone1InnerM < 0.01L)
        reading.kind = Kind::NoRestriction;
    const bool aboveAtLastPoint = f.limit.densityWm2 < nf.densityWm2;
    if (aboveAtLastPoint) {
        reading.kind = Kind::Distance;
        if (nf.zone1.outerNorm != 0.0L)
            reading.distanceM = reading.zone1OuterM;
    }
    if (f.farFieldDensityWm2 >= 2.0L || !parabolic) {
        reading.kind = Kind::Distance;
        reading.distanceM = f.exclusionDistanceM;
    }
    const long double d = f.exclusionDistanceM;
    const bool negligible = feet ? d * FeetPerMetre < 1.0L : d < 0.1L;
    if (negligible && !parabolic)
        reading.kind = Kind::NoRestriction;
    return reading;
}

} // namespace engine
