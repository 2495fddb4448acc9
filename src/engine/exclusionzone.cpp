// The on-axis exclusion zone: the far-field exclusion distance of every
// antenna family and, for a parabolic reflector, the scan of its near field
// for the stretches of the axis where the density exceeds the limit.
//
// Far field: S = G·P·OTF / (4π·d²), solved for the distance d at which the
// average density falls to the limit S; the half-gain distance uses G/2 (the
// −3 dB beam edge). Near field: the circular-aperture model of AS2772.2
// gives the on-axis density at normalised distance x (distance / far-field
// boundary) as PDff · C(x), with u = π/(8x) and
//     C(x) = 26.1 · [1 − (16x/π)·sin u + (128x²/π²)·(1 − cos u)].
// The axis is scanned inwards from the boundary in steps of 0.0001 of it.
//
// In: RadiationLimitWm2 (W/m²), FarFieldBoundaryM (m), FarFieldPowerDensityWm2
// (W/m²), PowerAtFeedW (W), OverallTransmissionFactor, AntennaGainLinear.
// Out: ExclusionDistanceM, HalfGainExclusionDistanceM (m), zone edges as
// normalised distances, and the read-outs Panel64, Panel31 and Panel63 in
// metres or feet (metres × 3.28).

#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engineconstants.h"
#include "engine/nearfieldscan.h"

namespace engine {

namespace {

// The double evaluation of C agrees with the extended one to about 1e-13
// (relative) over the whole scan; within this margin of the limit the
// extended evaluation decides.
constexpr long double TieMargin = 1e-9L;

double fastCorrection(double x)
{
    constexpr double pi = static_cast<double>(Pi);
    const double u = pi / (8.0 * x);
    const double sinU = std::sin(u);
    const double cosU = std::cos(u);
    return 26.1 * (1.0 - (16.0 * x / pi) * sinU + (128.0 * x * x / (pi * pi)) * (1.0 - cosU));
}

long double farFieldDistance(long double gain, const model::StationSettings &s)
{
    return sqrtl(gain * s.PowerAtFeedW * s.OverallTransmissionFactor
                 / (FourPi * s.RadiationLimitWm2));
}

} // namespace

long double Engine::nearFieldCorrection(long double x)
{
    const long double u = Pi / (8.0L * x);
    return 26.1L
           * (1.0L - (16.0L * x / Pi) * sinl(u) + (128.0L * x * x / (Pi * Pi)) * (1.0L - cosl(u)));
}

NearFieldProbe::NearFieldProbe(long double farFieldDensityWm2, long double limitWm2)
    : m_farFieldDensityWm2(farFieldDensityWm2)
    , m_limitWm2(limitWm2)
{
}

LimitSide NearFieldProbe::side(long double x)
{
    m_lastPosition = x;
    m_lastCorrection = fastCorrection(static_cast<double>(x));
    long double density = m_farFieldDensityWm2 * static_cast<long double>(m_lastCorrection);
    const long double margin
        = TieMargin * std::max(std::fabs(density), std::fabs(m_limitWm2));
    // Written so that NaN and infinities also take the extended evaluation.
    if (!(std::fabs(density - m_limitWm2) > margin))
        density = m_farFieldDensityWm2 * Engine::nearFieldCorrection(x);
    if (m_limitWm2 > density)
        return LimitSide::Below;
    if (m_limitWm2 < density)
        return LimitSide::Above;
    return LimitSide::Neither;
}

std::optional<long double> searchZone(NearFieldProbe &probe, long double &x, const ZoneSearch &zone)
{
    // x starts at or below 1 and every pass either ends the search or lowers
    // it by a full step, so a search takes at most 10,001 passes.
    std::optional<long double> entered;
    for (;;) {
        if (x <= 0.0L) {
            // The zone was never entered, or reaches the aperture: no zone.
            zone.innerNorm = 0.0L;
            zone.outerNorm = 0.0L;
            if (zone.outermost)
                zone.inside = false;
            return entered;
        }
        const LimitSide side = probe.side(x);
        if (side == LimitSide::Below && !zone.inside) {
            x -= NearFieldStep;
            zone.outerNorm = x;
        } else if (side == LimitSide::Above && !zone.inside) {
            zone.outerNorm = x;
            zone.inside = true;
            entered = x;
            x -= NearFieldStep;
        } else if (side == LimitSide::Above && zone.inside) {
            x -= NearFieldStep;
        } else if (side == LimitSide::Below && zone.inside) {
            zone.innerNorm = x;
            if (zone.outermost) {
                zone.inside = false;
                x -= NearFieldStep;
            }
            return entered;
        } else {
            // The density equals the limit exactly: the search stops here.
            return entered;
        }
    }
}

void Engine::computeExclusionDistances()
{
    auto &s = m_settings;

    s.ExclusionDistanceM = farFieldDistance(s.AntennaGainLinear, s);
    s.HalfGainExclusionDistanceM = farFieldDistance(s.AntennaGainLinear / 2.0L, s);
}

void Engine::scanParabolicNearField()
{
    auto &s = m_settings;
    auto &w = m_window;

    // Two zones inwards from the far-field boundary.
    NearFieldProbe probe(s.FarFieldPowerDensityWm2, s.RadiationLimitWm2);
    long double x = 1.0L;
    s.ScanAboveLimit = false;
    s.ScanAboveLimit2 = false;
    searchZone(probe, x, {s.Zone1InnerNorm, s.Zone1OuterNorm, s.ScanAboveLimit, true});
    searchZone(probe, x, {s.Zone2InnerNorm, s.Zone2OuterNorm, s.ScanAboveLimit2, false});
    s.NormalisedDistance = x;
    if (const auto last = probe.lastPosition()) {
        s.NearFieldCorrection = nearFieldCorrection(*last);
        s.NearFieldPowerDensityWm2 = s.FarFieldPowerDensityWm2 * s.NearFieldCorrection;
    }

    // The far-field distance, cut back to the outer edge of a closed zone;
    // a zone that reaches the aperture, or none, leaves the far-field value.
    computeExclusionDistances();
    const long double zone1OuterM = s.FarFieldBoundaryM * s.Zone1OuterNorm;
    if (s.ExclusionDistanceM > zone1OuterM)
        s.ExclusionDistanceM = zone1OuterM;
    if (s.Zone1InnerNorm == 0.0L)
        s.ExclusionDistanceM = zone1OuterM;
    if (s.ExclusionDistanceM == 0.0L)
        s.ExclusionDistanceM = farFieldDistance(s.AntennaGainLinear, s);

    const bool twoZones = s.Zone2InnerNorm != 0.0L;
    w.setVisible(Control::Panel63, twoZones);
    w.setVisible(Control::Panel31, twoZones);
    w.setVisible(Control::Panel64, !twoZones);
}

void Engine::showExclusionReadouts()
{
    auto &s = m_settings;
    auto &w = m_window;

    const bool metric = s.IsMetric;
    const std::string unit = metric ? " Metres" : " Feet";
    const auto shown = [&](long double metres) {
        return fixed(metric ? metres : metres * FeetPerMetre, 18, 2);
    };
    const long double ffb = s.FarFieldBoundaryM;
    const long double d = s.ExclusionDistanceM;
    const std::string distance = shown(d) + unit;

    const std::string zone1
        = shown(ffb * s.Zone1InnerNorm) + " to " + shown(ffb * s.Zone1OuterNorm) + unit;
    const std::string zone2
        = shown(ffb * s.Zone2InnerNorm) + " to " + shown(ffb * s.Zone2OuterNorm) + unit;

    // Each later rule overrides the text of the earlier ones.
    std::string panel64 = zone1;
    if (ffb * s.Zone1InnerNorm < 0.01L)
        panel64 = " No restriction";
    // The density at the last scanned point (of the last parabolic scan).
    const bool aboveAtLastPoint = s.RadiationLimitWm2 < s.NearFieldPowerDensityWm2;
    if (aboveAtLastPoint)
        panel64 = shown(ffb * s.Zone1OuterNorm) + unit;
    if (aboveAtLastPoint && s.Zone1OuterNorm == 0.0L)
        panel64 = distance;
    // A fixed 2 W/m² at the boundary, whatever the selected limit.
    if (s.FarFieldPowerDensityWm2 >= 2.0L)
        panel64 = distance;
    if (!s.ParabolicSelected)
        panel64 = distance;
    // Below 0.1 m, or below one foot in imperial units.
    const bool negligible = metric ? d < 0.1L : d * FeetPerMetre < 1.0L;
    if (negligible && !s.ParabolicSelected)
        panel64 = " No restriction";

    w.setCaption(Control::Panel64, panel64);
    w.setCaption(Control::Panel31, zone1);
    w.setCaption(Control::Panel63, zone2);
}

} // namespace engine
