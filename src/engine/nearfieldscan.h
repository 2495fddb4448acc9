#pragma once

// The on-axis scan of a circular aperture's near field, shared by the
// exclusion-zone solver (exclusionzone.cpp) and the circular-aperture page
// (aperturescan.cpp). Defined in exclusionzone.cpp.
//
// Positions are normalised distances x (distance / far-field boundary); the
// density at x is PDff · C(x), compared with the limit S in W/m².

#include <optional>

namespace engine {

// The scan moves by exactly this much of the far-field boundary per point.
inline constexpr long double NearFieldStep = 0.0001L;

// Where the density at a point lies against the limit.
enum class LimitSide {
    Below,   // S > PD
    Above,   // S < PD
    Neither, // PD equals S exactly, or one of them is NaN
};

// Evaluates the density at scanned points and decides their side of the
// limit. The correction is evaluated in double first; whenever the density
// and the limit come within a few parts in 10⁹ of each other (or either is
// not finite) the extended-precision evaluation decides instead, so every
// decision is the one the extended-precision computation gives.
class NearFieldProbe {
public:
    NearFieldProbe(long double farFieldDensityWm2, long double limitWm2);

    LimitSide side(long double x);

    // C at the last point given to side(), from the double evaluation: good
    // to about 1e-13, for chart points only.
    double lastCorrection() const { return m_lastCorrection; }
    // The last point given to side(), if any.
    std::optional<long double> lastPosition() const { return m_lastPosition; }

private:
    long double m_farFieldDensityWm2;
    long double m_limitWm2;
    double m_lastCorrection = 0.0;
    std::optional<long double> m_lastPosition;
};

// One above-limit zone of the backward scan, as fields of the settings.
struct ZoneSearch {
    long double &innerNorm;
    long double &outerNorm;
    bool &inside;
    // The outermost zone clears its flag when it ends and steps once more
    // before the next zone begins; the inner zones do neither.
    bool outermost;
};

// Searches one zone inwards from x, leaving x where the search ended (the
// next zone continues from there). Returns the position at which the zone
// was entered, if it was.
std::optional<long double> searchZone(NearFieldProbe &probe, long double &x, const ZoneSearch &zone);

} // namespace engine
