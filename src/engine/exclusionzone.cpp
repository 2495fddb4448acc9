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

#include <cmath>
#include <string>

#include "engine/engineconstants.h"
#include "engine/nearfieldscan.h"

namespace engine {

namespace {

// Values whose double copies keep full relative precision, products with C
// (below 42) included; NaN and infinities are not.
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

NearFieldGrid::NearFieldGrid(bool inwards)
{
    // 10,000 steps span the boundary to the aperture; the accumulated
    // position may need one more to reach the end.
    m_corrections.reserve(10002);
    ScanPosition p{inwards ? 1.0L : 0.0L, 0};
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

NearFieldProbe::NearFieldProbe(const NearFieldGrid &grid, long double farFieldDensityWm2,
                               long double limitWm2)
    : m_grid(grid)
    , m_farFieldDensityWm2(farFieldDensityWm2)
    , m_limitWm2(limitWm2)
    , m_doubleDecides(inOrdinaryDoubleRange(farFieldDensityWm2)
                      && inOrdinaryDoubleRange(limitWm2))
    , m_farFieldDensity(m_doubleDecides ? static_cast<double>(farFieldDensityWm2) : 0.0)
    , m_limit(m_doubleDecides ? static_cast<double>(limitWm2) : 0.0)
{
}

LimitSide NearFieldProbe::extendedSide(long double x) const
{
    const long double density = m_farFieldDensityWm2 * Engine::nearFieldCorrection(x);
    if (m_limitWm2 > density)
        return LimitSide::Below;
    if (m_limitWm2 < density)
        return LimitSide::Above;
    return LimitSide::Neither;
}

std::optional<long double> searchZone(const NearFieldProbe &probe, ScanPosition &position,
                                      const ZoneSearch &zone,
                                      std::optional<long double> &lastEvaluated)
{
    // Every pass either ends the search or moves one step inwards, and the
    // position starts at or below 1: at most 10,001 passes. The search works
    // on local copies, which the compiler can keep in registers, and writes
    // them back when it ends.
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
    const NearFieldProbe probe(NearFieldGrid::inwards(), s.FarFieldPowerDensityWm2,
                               s.RadiationLimitWm2);
    ScanPosition p{1.0L, 0};
    std::optional<long double> last;
    s.ScanAboveLimit = false;
    s.ScanAboveLimit2 = false;
    searchZone(probe, p, {s.Zone1InnerNorm, s.Zone1OuterNorm, s.ScanAboveLimit, true}, last);
    searchZone(probe, p, {s.Zone2InnerNorm, s.Zone2OuterNorm, s.ScanAboveLimit2, false}, last);
    s.NormalisedDistance = p.x;
    if (last) {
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
