// The circular-aperture page: the near field of the parabolic reflector along
// its axis, with the above-limit stretches of the correction curve, up to six
// above-limit zones and the page's read-outs.
//
// The dish is taken as a circular aperture of diameter D: gain
// G = (π·D/λ)²·efficiency, far-field boundary FFB = 2·D²/λ, and the density
// at the boundary PDff = P·OTF·G / (4π·FFB²), with the power at the feed
// taken without ground reflection. Inside the boundary the density is
// PDff · C(x), C being the near-field correction of AS2772.2 (see
// exclusionzone.cpp), scanned in steps of 0.0001 of the boundary.
//
// In: ApertureDiameterCm (cm), DishEfficiency, FrequencyMHz (MHz), the
// transmitter power (W), the loss of the active range (dB),
// OverallTransmissionFactor, RadiationLimitWm2 (W/m²).
// Out: the page's own copies of the dish, power and far-field values in the
// settings (they replace those of the main page), the chart series
// PointSeries1 and LineSeries1, and the read-outs Panel95 to Panel104 and
// Label18 in metres or feet (metres × 3.28).

#include "engine/engine.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engineconstants.h"
#include "engine/nearfieldscan.h"

namespace engine {

namespace {

// The dish as a circular aperture at the page's wavelength.
void computePageDish(model::StationSettings &s)
{
    s.ChartWavelengthM = 300.0L / s.FrequencyMHz;
    const long double wavelengthM = s.ChartWavelengthM;
    const long double diameterM = s.ApertureDiameterCm / 100.0L;
    const long double electricalSize = Pi * diameterM / wavelengthM;
    const long double gain = electricalSize * electricalSize * s.DishEfficiency;
    s.AntennaGainDbi = 10.0L * log10l(gain);
    s.DishGainDbd = s.AntennaGainDbi - DipoleGainDbi;
    s.DishBeamWidthDeg = 70.0L * wavelengthM / diameterM;
    s.AntennaGainLinear = gain;
}

// The power chain of the main page without the ground-reflection factor.
void computePagePower(model::StationSettings &s)
{
    // NaN counts as no power, as on the main page.
    if (!(s.TransmitterPowerW >= 1.0L))
        s.TransmitterPowerW = 1e-10L;
    const bool noPower = !(s.TransmitterPowerW >= 1.0L);

    s.TransmitterPowerDbw = noPower ? 0.0L : 10.0L * log10l(s.TransmitterPowerW);
    if (s.HfRangeSelected)
        s.PowerAtFeedDbw = s.TransmitterPowerDbw - s.TransmissionLossHfDb;
    if (s.VhfRangeSelected)
        s.PowerAtFeedDbw = s.TransmitterPowerDbw - s.TransmissionLossVhfDb;
    s.PowerAtFeedW = powl(10.0L, s.PowerAtFeedDbw / 10.0L);
    s.AveragePowerAtFeedW = s.PowerAtFeedW * s.OverallTransmissionFactor;
    // An average of 0 W (no mode applied yet) reads 0 dBW, as on the main page.
    s.AveragePowerAtFeedDbw
        = s.AveragePowerAtFeedW > 0.0L ? 10.0L * log10l(s.AveragePowerAtFeedW) : 0.0L;
    if (noPower) {
        s.PowerAtFeedW = 0.0L;
        s.AveragePowerAtFeedW = 0.0L;
        s.PowerAtFeedDbw = 0.0L;
        s.AveragePowerAtFeedDbw = 0.0L;
    }
}

void computePageFarField(model::StationSettings &s)
{
    const long double diameterM = s.ApertureDiameterCm / 100.0L;
    const long double wavelengthM = 300.0L / s.FrequencyMHz;
    const long double ffb = 2.0L * diameterM * diameterM / wavelengthM;
    s.FarFieldBoundaryM = ffb;
    s.FarFieldPowerDensityWm2 = s.PowerAtFeedW * s.OverallTransmissionFactor * s.AntennaGainLinear
                                / (FourPi * ffb * ffb);
    s.ExclusionDistanceM = sqrtl(s.AntennaGainLinear * s.PowerAtFeedW * s.OverallTransmissionFactor
                                 / (FourPi * s.RadiationLimitWm2));
}

constexpr std::array<Control, 6> ZonePanels = {
    Control::Panel99,  Control::Panel100, Control::Panel101,
    Control::Panel102, Control::Panel103, Control::Panel104,
};

} // namespace

void Engine::ScanApertureNearField()
{
    auto &s = m_settings;
    auto &w = m_window;

    computePageDish(s);
    computePagePower(s);
    computePageFarField(s);
    const long double ffb = s.FarFieldBoundaryM;
    const long double pdff = s.FarFieldPowerDensityWm2;
    const long double limit = s.RadiationLimitWm2;

    // Forward scan, aperture to boundary: the above-limit points in red, and
    // the first point below the limit after the last one above it.
    s.ChartCrossingCorrection = 0.0L;
    s.NearFieldCorrection = 0.0L;
    s.ChartExclusionDistanceM = 0.0L;
    s.ChartCrossingRecorded = false;
    const NearFieldGrid &outwards = NearFieldGrid::outwards();
    const NearFieldProbe forward(outwards, pdff, limit);
    std::vector<ChartPoint> abovePoints;
    abovePoints.reserve(outwards.size());
    ScanPosition p{0.0L, 0};
    while (p.x < 1.0L) {
        p.moveOutwards();
        const LimitSide side = forward.side(p);
        if (side == LimitSide::Above) {
            const double correction = p.step < outwards.size()
                                          ? outwards.correction(p.step)
                                          : static_cast<double>(nearFieldCorrection(p.x));
            abovePoints.push_back({static_cast<double>(p.x), correction, NamedColor::clRed});
            s.ChartCrossingRecorded = false;
        } else if (side == LimitSide::Below && !s.ChartCrossingRecorded) {
            s.ChartCrossingCorrection = nearFieldCorrection(p.x);
            s.ChartCrossingNorm = p.x;
            s.ChartExclusionDistanceM = ffb * p.x;
            s.ChartCrossingRecorded = true;
        }
    }
    SeriesData above;
    if (!abovePoints.empty())
        above.color = NamedColor::clRed;
    above.points = std::move(abovePoints);
    w.setSeries(Control::PointSeries1, above);

    // Backward scan, boundary to aperture: up to six zones, zone 1 outermost.
    const std::array<ZoneSearch, 6> zones = {{
        {s.ChartZone1InnerNorm, s.ChartZone1OuterNorm, s.ChartZone1Inside, true},
        {s.ChartZone2InnerNorm, s.ChartZone2OuterNorm, s.ChartZone2Inside, false},
        {s.ChartZone3InnerNorm, s.ChartZone3OuterNorm, s.ChartZone3Inside, false},
        {s.ChartZone4InnerNorm, s.ChartZone4OuterNorm, s.ChartZone4Inside, false},
        {s.ChartZone5InnerNorm, s.ChartZone5OuterNorm, s.ChartZone5Inside, false},
        {s.ChartZone6InnerNorm, s.ChartZone6OuterNorm, s.ChartZone6Inside, false},
    }};
    const NearFieldProbe backward(NearFieldGrid::inwards(), pdff, limit);
    p = {1.0L, 0};
    std::optional<long double> last;
    for (const ZoneSearch &zone : zones)
        zone.inside = false;
    for (const ZoneSearch &zone : zones) {
        const auto entered = searchZone(backward, p, zone, last);
        if (zone.outermost && entered) {
            // The level at which the density first exceeds the limit coming
            // in from the boundary; kept from an earlier run when not found.
            s.ChartZone1EdgeCorrection = nearFieldCorrection(*entered);
            s.ChartZone1OuterCopy = *entered;
        }
    }
    if (last) {
        s.NearFieldCorrection = nearFieldCorrection(*last);
        s.NearFieldPowerDensityWm2 = pdff * s.NearFieldCorrection;
    }

    const double edgeLevel = static_cast<double>(s.ChartZone1EdgeCorrection);
    w.setSeries(Control::LineSeries1,
                SeriesData{std::nullopt,
                           std::nullopt,
                           {{0.0, edgeLevel, NamedColor::clGreen},
                            {1.0, edgeLevel, NamedColor::clGreen}}});

    // Read-outs.
    const bool metric = s.IsMetric;
    const std::string unit = metric ? " Metres" : " Feet";
    const auto shown = [&](long double metres) { return metric ? metres : metres * FeetPerMetre; };

    w.setCaption(Control::Panel97, fixed(shown(ffb), 10, 2) + unit);
    w.setCaption(Control::Panel98, fixed(pdff, 10, 5) + " W/sqM");
    w.setFontColor(Control::Panel98, limit > pdff ? NamedColor::clBlack : NamedColor::clRed);
    w.setCaption(Control::Panel96, fixed(s.ChartCrossingCorrection, 10, 5));

    // A zone is labelled only when its inner edge lies 1 m or more from the
    // aperture.
    for (std::size_t k = 0; k < zones.size(); ++k) {
        const long double innerM = ffb * zones[k].innerNorm;
        const bool labelled = innerM >= 1.0L;
        if (labelled) {
            w.setCaption(ZonePanels[k], fixed(shown(innerM), 10, 2) + " - "
                                            + fixed(shown(ffb * zones[k].outerNorm), 10, 2)
                                            + unit);
        }
        w.setVisible(ZonePanels[k], labelled);
    }

    std::string exclusionZone = "See Display";
    if (s.ChartZone1InnerNorm == 0.0L)
        exclusionZone = "0 to " + fixed(shown(s.ChartExclusionDistanceM), 10, 0) + unit;
    w.setCaption(Control::Label18, fixed(shown(ffb), 10, 2) + unit);
    if (limit < pdff) {
        // Above the limit at the boundary itself: the zone extends beyond the
        // boundary, so neither the scan's distance nor " Nil" would be right.
        exclusionZone = "> than " + fixed(shown(ffb), 10, 0) + unit;
    } else if (s.ChartExclusionDistanceM < 0.5L) {
        exclusionZone = " Nil";
    }
    w.setCaption(Control::Panel95, exclusionZone);
}

} // namespace engine
