// The circular-aperture page: the near field of the parabolic reflector along its axis, from
// the aperture to the far-field boundary, with the above-limit points of the correction curve
// and up to six above-limit zones.
//
// The dish is taken as a circular aperture of diameter D (antennas.cpp), and the density at the
// boundary is PDff = P·OTF·G / (4π·FFB²) with the power at the feed taken without ground
// reflection. Inside the boundary the density is PDff · C(x), C being the near-field correction
// of AS2772.2 (nearfield.cpp), scanned in steps of 0.0001 of the boundary.
//
// In: diameter (cm), efficiency, frequency (MHz), transmitter power (W), the loss of the active
// range (dB), the overall transmission factor, the limit (W/m²). Out: the page's dish, power
// and far-field figures, the points and zones as normalised distances, distances in m.

#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/calc/nearfieldscan.h"
#include "engine/calculation.h"

namespace engine
{

AperturePage scanAperturePage(const AperturePageInput &in)
{
    AperturePage page;
    page.wavelengthM = 300.0L / in.frequencyMHz;
    page.dish = dishFigures(in.apertureDiameterCm, in.efficiency, page.wavelengthM);
    page.power = powerChain({ in.transmitterPowerW, in.vhfRange, in.hfRange, in.feedLossVhfDb,
        in.feedLossHfDb, in.powerAtFeedDbw, false, 1.0L, in.overallTransmissionFactor });
    const long double ffb = page.dish.farFieldBoundaryM;
    const long double pdff = farFieldDensityWm2(
        page.power.powerAtFeedW, in.overallTransmissionFactor, page.dish.gainLinear, ffb);
    page.farFieldDensityWm2 = pdff;
    page.exclusionDistanceM = exclusionDistanceM(
        page.dish.gainLinear, page.power.powerAtFeedW, in.overallTransmissionFactor, in.limitWm2);

    // Forward scan, aperture to boundary: the above-limit points, and the first point below
    // the limit after the last one above it.
    page.crossingNorm = in.previousCrossingNorm;
    const NearFieldGrid &outwards = NearFieldGrid::outwards();
    const NearFieldProbe forward(outwards, pdff, in.limitWm2);
    page.abovePoints.reserve(outwards.size());
    // Every step but the first (the aperture itself) is evaluated; a run of points below the
    // limit after the crossing is recorded changes nothing.
    const std::size_t end = outwards.size();
    std::size_t i = 1;
    while (i < end) {
        const LimitSide side = forward.side(i);
        if (side == LimitSide::Above) {
            const std::size_t runEnd = forward.runEnd(i + 1, end, LimitSide::Above);
            for (; i < runEnd; ++i)
                page.abovePoints.push_back(
                    { static_cast<double>(outwards.position(i)), outwards.correction(i) });
            page.crossingRecorded = false;
            continue;
        }
        if (side == LimitSide::Below && !page.crossingRecorded) {
            const long double x = outwards.position(i);
            page.crossingCorrection = nearFieldCorrection(x);
            page.crossingNorm = x;
            page.crossingDistanceM = ffb * x;
            page.crossingRecorded = true;
        }
        i = side == LimitSide::Below ? forward.runEnd(i + 1, end, LimitSide::Below) : i + 1;
    }

    // Backward scan, boundary to aperture: up to six zones, zone 1 outermost.
    page.zones = in.previousZones;
    page.zone1EdgeCorrection = in.previousZone1EdgeCorrection;
    page.zone1OuterCopy = in.previousZone1OuterCopy;
    page.nearFieldDensityWm2 = in.previousNearFieldDensityWm2;
    const NearFieldProbe backward(NearFieldGrid::inwards(), pdff, in.limitWm2);
    std::size_t step = 0;
    std::optional<long double> last;
    for (std::size_t k = 0; k < page.zones.size(); ++k) {
        const bool outermost = k == 0;
        const auto entered = searchZone(backward, step,
            { page.zones[k].innerNorm, page.zones[k].outerNorm, page.insideZone[k], outermost },
            last);
        if (outermost && entered) {
            // The level at which the density first exceeds the limit coming in from the
            // boundary; kept from an earlier scan when not found.
            page.zone1EdgeCorrection = nearFieldCorrection(*entered);
            page.zone1OuterCopy = *entered;
        }
    }
    if (last) {
        page.nearFieldCorrection = nearFieldCorrection(*last);
        page.nearFieldDensityWm2 = pdff * page.nearFieldCorrection;
    }
    return page;
}

} // namespace engine
