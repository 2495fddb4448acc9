// The exposure at a distance on the axis of the antenna: the far-field density
// P·OTF·G / (4π d²) (P with ground reflection, as in the exclusion distance), and for a dish
// inside its far-field boundary the near-field density PDff · C(d / FFB) of nearfield.cpp, which
// meets the far-field one at the boundary. Fields by the plane-wave relation (377 Ω).

#include <cmath>

#include "engine/calculation.h"

namespace engine
{

std::optional<PointExposure> exposureAt(
    const StationInput &input, const StationResult &result, long double distanceM)
{
    if (result.status != StationStatus::Calculated || !std::isfinite(distanceM)
        || !(distanceM > 0.0L))
        return std::nullopt;
    const StationFigures &f = result.figures;
    // The figures are those of the last family branch that ran: parabolic, low-gain, Yagi.
    const bool dish = input.family.parabolic && !input.family.lowGain && !input.family.yagi;
    long double density;
    if (dish && distanceM < f.farFieldBoundaryM)
        density = f.farFieldDensityWm2 * nearFieldCorrection(distanceM / f.farFieldBoundaryM);
    else
        density = farFieldDensityWm2(
            f.power.powerAtFeedW, input.overallTransmissionFactor, f.antennaGainLinear, distanceM);
    const ExposureLimit fields = planeWaveFields(density);
    return PointExposure { density, fields.eFieldVm, fields.hFieldAm };
}

} // namespace engine
