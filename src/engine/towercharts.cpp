// Tower-height safety charts of the VHF-SHF and HF pages: a side view of the
// tower, the height x reached by the lower half-power edge of the beam at the
// half-gain exclusion distance r, and the stretch of ground by the tower that
// lies inside the exclusion region.
//
// Plane geometry over the exclusion distances of the exclusion-zone solver:
// x = r × sin θ with θ the half beam width; c = atan(x / R) is the elevation
// of the beam edge at the on-axis exclusion distance R seen from the foot of
// the tower, and the ground is unsafe out to tan(90° − c) × (x − h) from the
// tower when x reaches the tower (or head) height h. The VHF-SHF chart adds a
// 0.04 m margin to that distance and gives the antenna elevation angle that
// keeps the half-gain edge clear of a head 2.5 m above the ground.
//
// Units in: distances in m, HalfBeamWidthDeg in degrees, track-bar positions
// in tenths of a metre (negative, so that the top of the bar is highest).
// Out: heights and distances in m in StationSettings, the elevation angle in
// radians; read-outs and chart in m or in feet (× 3.28).

#include "engine/engine.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engineconstants.h"

namespace engine {

namespace {

// A person's head above the ground, allowed for while UseSafeHeadHeight.
constexpr long double HeadAllowanceM = 2.5L;
constexpr long double VhfDistanceMarginM = 0.04L;
constexpr int GroundPenWidth = 15;
constexpr int BeamEdgePenWidth = 1;

struct TowerChart {
    Control chart;
    Control ground;
    Control beamEdge;
    Control tower;
    Control unsafeGround;
    std::optional<int> towerPenWidth;
    Control heightText;
    Control exclusionZone;
    Control safeHeight;
    Control safeDistance;
    std::string_view imperialSafeHeightLabel;
};

constexpr TowerChart VhfChart{
    .chart = Control::Chart2,
    .ground = Control::Series1,
    .beamEdge = Control::Series2,
    .tower = Control::Series3,
    .unsafeGround = Control::Series4,
    .towerPenWidth = std::nullopt,
    .heightText = Control::StaticText5,
    .exclusionZone = Control::Panel90,
    .safeHeight = Control::Panel91,
    .safeDistance = Control::Panel88,
    .imperialSafeHeightLabel = " Safe Tower Height = ",
};

constexpr TowerChart HfChart{
    .chart = Control::Chart3,
    .ground = Control::Series5,
    .beamEdge = Control::Series6,
    .tower = Control::Series7,
    .unsafeGround = Control::Series8,
    .towerPenWidth = 1,
    .heightText = Control::StaticText2,
    .exclusionZone = Control::Panel92,
    .safeHeight = Control::Panel86,
    .safeDistance = Control::Panel89,
    .imperialSafeHeightLabel = "Safe Tower Height = ",
};

bool isPositiveFinite(long double value)
{
    return std::isfinite(value) && value > 0.0L;
}

long double towerHeightM(const Window &w, Control trackBar)
{
    return std::fabs(static_cast<long double>(w.trackBarPosition(trackBar))) / 10.0L;
}

// Only meaningful for x ≥ h; R must be positive.
long double unsafeGroundM(long double x, long double h, long double R)
{
    const long double c = std::atan(x / R) * RadToDeg;
    return std::tan((90.0L - c) * DegToRad) * (x - h);
}

// Red when the beam edge is above the tower (or head), navy when below; left
// as it was when they are level.
void colourHeightText(Window &w, const TowerChart &c, long double x, long double h)
{
    if (x > h)
        w.setFontColor(c.heightText, NamedColor::clRed);
    else if (x < h)
        w.setFontColor(c.heightText, NamedColor::clNavy);
}

// The length read-outs; without a distance the safe-distance panel is hidden.
void writeReadouts(const Engine &engine, Window &w, const TowerChart &c, bool metric,
                   long double h, long double R, long double x,
                   std::optional<long double> distance)
{
    const long double f = metric ? 1.0L : FeetPerMetre;
    const std::string unit = metric ? " m" : " Feet";
    const auto length = [&](long double metres, int decimals) {
        return engine.fixed(metres * f, 18, decimals);
    };
    w.setCaption(c.heightText, length(h, 1) + (metric ? " Metres" : " Feet"));
    w.setCaption(c.exclusionZone, "On Axis Exclusion Zone = " + length(R, 2) + unit);
    const std::string_view heightLabel = metric ? "Safe Tower Height = "
                                                : c.imperialSafeHeightLabel;
    w.setCaption(c.safeHeight, std::string(heightLabel) + length(x, 2) + unit);

    if (!distance) {
        w.setVisible(c.safeDistance, false);
        return;
    }
    if (*distance < 0.0L)
        return;
    w.setVisible(c.safeDistance, true);
    w.setFontColor(c.safeDistance, *distance > 0.0L ? NamedColor::clRed : NamedColor::clGreen);
    const std::string_view distanceLabel = metric ? "Safe distance from tower = "
                                                  : "Safe distance from Tower = ";
    w.setCaption(c.safeDistance, std::string(distanceLabel) + length(*distance, 2) + unit);
}

ChartPoint point(long double x, long double y, NamedColor color)
{
    return {static_cast<double>(x), static_cast<double>(y), color};
}

// Every series is replaced whole, so repeated draws never accumulate points.
void drawSeries(Window &w, const TowerChart &c, long double f, long double h, long double R,
                long double x, long double towerWidth, long double distance)
{
    const auto segment = [&](Control series, std::optional<int> penWidth, long double end,
                             long double y, NamedColor color) {
        w.setSeries(series, SeriesData{std::nullopt, penWidth,
                                       {point(0.0L, y, color), point(end, y, color)}});
    };
    segment(c.ground, GroundPenWidth, R * f, 0.0L, NamedColor::clGreen);
    segment(c.beamEdge, BeamEdgePenWidth, R * f, x * f, NamedColor::clRed);
    segment(c.tower, c.towerPenWidth, towerWidth, h * f, NamedColor::clWhite);
    segment(c.unsafeGround, GroundPenWidth, distance * f, 0.0L, NamedColor::clRed);
}

void clearSeries(Window &w, const TowerChart &c)
{
    w.setSeries(c.ground, SeriesData{std::nullopt, GroundPenWidth, {}});
    w.setSeries(c.beamEdge, SeriesData{std::nullopt, BeamEdgePenWidth, {}});
    w.setSeries(c.tower, SeriesData{std::nullopt, c.towerPenWidth, {}});
    w.setSeries(c.unsafeGround, SeriesData{std::nullopt, GroundPenWidth, {}});
}

// With no power both exclusion distances are 0 and there is no beam to draw:
// the chart is left empty, nothing is shown as unsafe, and the read-outs give
// the tower height, the exclusion zone (0 unless it is a usable distance) and
// the beam-edge height of a beam that does not reach above the ground (the
// head allowance alone).
struct EmptyChart {
    long double exclusionM;
    long double beamEdgeM;
};

EmptyChart showEmptyChart(const Engine &engine, Window &w, const TowerChart &c, bool metric,
                          long double h, long double R, long double r, long double x,
                          long double headAllowanceM)
{
    const EmptyChart shown{
        isPositiveFinite(R) ? R : 0.0L,
        isPositiveFinite(r) && std::isfinite(x) ? x : headAllowanceM,
    };
    w.setFontColor(c.heightText, NamedColor::clNavy);
    writeReadouts(engine, w, c, metric, h, shown.exclusionM, shown.beamEdgeM, std::nullopt);
    clearSeries(w, c);
    return shown;
}

void setHfAxes(Window &w, bool metric, long double R, long double x)
{
    // The imperial thresholds are compared with the metric values.
    long double bottom;
    long double left;
    if (metric) {
        bottom = R >= 2.0L ? 1.05L * R : 5.0L;
        left = x >= 2.0L ? 2.0L * x : 5.0L;
    } else {
        bottom = R >= 5.28L ? 1.05L * R * FeetPerMetre : 16.4L;
        left = x >= 5.28L ? 2.0L * x * FeetPerMetre : 16.4L;
    }
    w.setAxisMaximum(Control::Chart3, ChartAxis::Bottom, static_cast<double>(bottom));
    w.setAxisMinimum(Control::Chart3, ChartAxis::Left, 0.0);
    w.setAxisMaximum(Control::Chart3, ChartAxis::Left, static_cast<double>(left));
}

} // namespace

void Engine::DrawVhfTowerChart()
{
    auto &s = m_settings;
    auto &w = m_window;
    const bool metric = s.IsMetric;
    const long double f = metric ? 1.0L : FeetPerMetre;
    const long double headAllowanceM = s.UseSafeHeadHeight ? HeadAllowanceM : 0.0L;
    const long double R = s.ExclusionDistanceM;
    const long double r = s.HalfGainExclusionDistanceM;
    const long double theta = s.HalfBeamWidthDeg * DegToRad;

    const long double h = towerHeightM(w, Control::TowerHeight) + headAllowanceM;
    const long double edgeM = r * std::sin(theta);
    const long double x = s.UseSafeHeadHeight ? edgeM + HeadAllowanceM : std::fabs(edgeM);
    long double distance = 0.0L;
    bool drawable = isPositiveFinite(R) && isPositiveFinite(r) && std::isfinite(x);
    if (drawable) {
        distance = x < h ? 0.0L : unsafeGroundM(x, h, R) + VhfDistanceMarginM;
        drawable = std::isfinite(distance);
    }

    s.VhfHeadHeightM = h;
    w.setColor(Control::Chart2, NamedColor::clSkyBlue);
    if (!drawable) {
        const EmptyChart shown = showEmptyChart(*this, w, VhfChart, metric, h, R, r, x,
                                                headAllowanceM);
        s.VhfSafeTowerHeightM = shown.beamEdgeM;
        s.VhfSafeDistanceM = 0.0L;
        s.VhfSafeElevationRad = 0.0L;
        w.setVisible(Control::Panel69, false);
        return;
    }

    s.VhfSafeTowerHeightM = x;
    colourHeightText(w, VhfChart, x, h);

    // Out of [-1, 1] the head is farther from the antenna, straight up or down,
    // than the half-gain distance, and no tilt is needed.
    const long double sineArg = (HeadAllowanceM - h) / r;
    long double elevationRad = 0.0L;
    if (sineArg >= -1.0L && sineArg <= 1.0L)
        elevationRad = std::asin(sineArg) + theta;
    if (!(elevationRad > 0.0L) || !std::isfinite(elevationRad))
        elevationRad = 0.0L;
    s.VhfSafeElevationRad = elevationRad;
    w.setVisible(Control::Panel69, elevationRad > 0.0L);
    w.setCaption(Control::Panel69, "Safe Antennae elevation angle is "
                                       + fixed(elevationRad * RadToDeg, 6, 2)
                                       + "° at current tower height");

    // Metric shows a negative distance as 0; imperial leaves Panel88 as it was.
    if (metric && distance < 0.0L)
        distance = 0.0L;
    s.VhfSafeDistanceM = distance;
    writeReadouts(*this, w, VhfChart, metric, h, R, x, distance);

    w.setAxisMaximum(Control::Chart2, ChartAxis::Bottom, static_cast<double>(1.05L * R * f));
    w.setAxisMinimum(Control::Chart2, ChartAxis::Left, 0.0);
    w.setAxisMaximum(Control::Chart2, ChartAxis::Left, static_cast<double>(2.0L * x * f));
    drawSeries(w, VhfChart, f, h, R, x, 0.05L * R * f, distance);
}

void Engine::DrawHfTowerChart()
{
    auto &s = m_settings;
    auto &w = m_window;
    const bool metric = s.IsMetric;
    const long double f = metric ? 1.0L : FeetPerMetre;
    const long double headAllowanceM = s.UseSafeHeadHeight ? HeadAllowanceM : 0.0L;
    const long double R = s.ExclusionDistanceM;
    const long double r = s.HalfGainExclusionDistanceM;
    const long double theta = s.HalfBeamWidthDeg * DegToRad;

    const long double h = towerHeightM(w, Control::HFTowerHeight) + headAllowanceM;
    const long double x = r * std::sin(theta) + headAllowanceM;
    long double distance = 0.0L;
    bool drawable = isPositiveFinite(R) && isPositiveFinite(r) && std::isfinite(x);
    if (drawable) {
        distance = x < h ? 0.0L : unsafeGroundM(x, h, R);
        drawable = std::isfinite(distance);
    }

    s.HfHeadHeightM = h;
    w.setColor(Control::Chart3, NamedColor::clSkyBlue);
    if (!drawable) {
        const EmptyChart shown = showEmptyChart(*this, w, HfChart, metric, h, R, r, x,
                                                headAllowanceM);
        s.HfSafeTowerHeightM = shown.beamEdgeM;
        s.HfSafeDistanceM = 0.0L;
        setHfAxes(w, metric, shown.exclusionM, shown.beamEdgeM);
        return;
    }

    s.HfSafeTowerHeightM = x;
    s.HfSafeDistanceM = distance;
    colourHeightText(w, HfChart, x, h);
    // A negative distance leaves Panel89 as it was in both unit systems.
    writeReadouts(*this, w, HfChart, metric, h, R, x, distance);
    setHfAxes(w, metric, R, x);

    // Keep the tower visible next to a short exclusion distance.
    long double towerWidth = 0.05L * R * f;
    if (metric && towerWidth < 0.1L)
        towerWidth = 0.2L;
    if (!metric && towerWidth < 0.4L)
        towerWidth = 0.5L;
    drawSeries(w, HfChart, f, h, R, x, towerWidth, distance);
}

} // namespace engine
