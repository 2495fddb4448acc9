// Far-field boundary, the average density on the axis in the far field, and the exclusion
// distance.
//
// A Yagi array or a low-gain antenna is taken as a square aperture whose size follows from its
// gain: side a = 2 √(0.125 × 10^(dBd/10) / λ), diagonal √(2a²), boundary 2 × diagonal² / λ.
// (A dish is a circular aperture of its own diameter: see antennas.cpp.)
// Far field: S = G·P·OTF / (4π·d²) in W/m², and the distance at which the average density on
// the axis falls to the limit S is its inverse, √(G·P·OTF / (4π·S)). The half-gain distance uses
// G/2, the −3 dB edge of the beam. P is the power at the feed in W, ground reflection included;
// lengths in metres.

#include <cmath>

#include "engine/calc/constants.h"
#include "engine/calculation.h"

namespace engine
{

SquareAperture squareAperture(long double gainDbd, long double wavelengthM)
{
    SquareAperture a;
    a.apertureFactor = 0.125L * std::pow(10.0L, gainDbd / 10.0L);
    // The factor is divided by the wavelength, not multiplied by it.
    const long double side = 2.0L * std::sqrt(a.apertureFactor / wavelengthM);
    a.equivalentApertureM = std::sqrt(2.0L * side * side);
    a.farFieldBoundaryM = 2.0L * a.equivalentApertureM * a.equivalentApertureM / wavelengthM;
    return a;
}

long double farFieldDensityWm2(long double powerAtFeedW, long double overallTransmissionFactor,
    long double gainLinear, long double distanceM)
{
    return powerAtFeedW * overallTransmissionFactor * gainLinear / (FourPi * distanceM * distanceM);
}

long double exclusionDistanceM(long double gainLinear, long double powerAtFeedW,
    long double overallTransmissionFactor, long double limitWm2)
{
    return sqrtl(gainLinear * powerAtFeedW * overallTransmissionFactor / (FourPi * limitWm2));
}

} // namespace engine
