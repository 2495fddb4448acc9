// The tower-height safety charts (geometry: calc/towergeometry.cpp): read-outs, axes and the four
// series of each chart, in metres or in feet (× 3.28).

#include <optional>
#include <string>
#include <string_view>

#include "engine/calc/constants.h"
#include "engine/present/presenters.h"

namespace engine
{

namespace
{

    constexpr int GroundPenWidth = 15;
    constexpr int BeamEdgePenWidth = 1;

    struct TowerChartControls {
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

    constexpr TowerChartControls VhfChart {
        .chart = Control::VhfTowerChart,
        .ground = Control::VhfGroundSeries,
        .beamEdge = Control::VhfBeamEdgeSeries,
        .tower = Control::VhfTowerSeries,
        .unsafeGround = Control::VhfUnsafeGroundSeries,
        .towerPenWidth = std::nullopt,
        .heightText = Control::VhfTowerHeightText,
        .exclusionZone = Control::VhfExclusionReadout,
        .safeHeight = Control::VhfSafeHeightReadout,
        .safeDistance = Control::VhfSafeDistanceReadout,
        .imperialSafeHeightLabel = " Safe Tower Height = ",
    };

    constexpr TowerChartControls HfChart {
        .chart = Control::HfTowerChart,
        .ground = Control::HfGroundSeries,
        .beamEdge = Control::HfBeamEdgeSeries,
        .tower = Control::HfTowerSeries,
        .unsafeGround = Control::HfUnsafeGroundSeries,
        .towerPenWidth = 1,
        .heightText = Control::HfTowerHeightText,
        .exclusionZone = Control::HfExclusionReadout,
        .safeHeight = Control::HfSafeHeightReadout,
        .safeDistance = Control::HfSafeDistanceReadout,
        .imperialSafeHeightLabel = "Safe Tower Height = ",
    };

    // Red when the beam edge is above the tower (or head), navy when below; left as it was when
    // they are level.
    void colourHeightText(Window &w, const TowerChartControls &c, long double x, long double h)
    {
        if (x > h)
            w.setFontColor(c.heightText, NamedColor::clRed);
        else if (x < h)
            w.setFontColor(c.heightText, NamedColor::clNavy);
    }

    // The length read-outs; without a distance the safe-distance panel is hidden, and a negative
    // one leaves it as it was.
    void writeReadouts(const Readouts &r, const TowerChartControls &c, long double h, long double R,
        long double x, std::optional<long double> distance)
    {
        const bool metric = r.metric();
        const char *unit = metric ? " m" : " Feet";
        r.show(c.heightText, r.length(h, 18, 1) + (metric ? " Metres" : " Feet"));
        r.show(c.exclusionZone, "On Axis Exclusion Zone = " + r.length(R, 18, 2) + unit);
        const std::string_view heightLabel
            = metric ? "Safe Tower Height = " : c.imperialSafeHeightLabel;
        r.show(c.safeHeight, ReadoutText(std::string(heightLabel)) + r.length(x, 18, 2) + unit);

        Window &w = r.window();
        if (!distance) {
            w.setVisible(c.safeDistance, false);
            return;
        }
        if (*distance < 0.0L)
            return;
        w.setVisible(c.safeDistance, true);
        w.setFontColor(c.safeDistance, *distance > 0.0L ? NamedColor::clRed : NamedColor::clGreen);
        const char *distanceLabel
            = metric ? "Safe distance from tower = " : "Safe distance from Tower = ";
        r.show(c.safeDistance, distanceLabel + r.length(*distance, 18, 2) + unit);
    }

    ChartPoint point(long double x, long double y, NamedColor color)
    {
        return { static_cast<double>(x), static_cast<double>(y), color };
    }

    // What the series are drawn from: heights and distances in metres, f the factor to the
    // chart's unit, the tower's width already in it.
    struct SeriesFigures {
        long double f;
        long double h;
        long double R;
        long double x;
        long double towerWidth;
        long double distance;
    };

    // Every series is replaced whole, so repeated draws never accumulate points.
    void drawSeries(Window &w, const TowerChartControls &c, const SeriesFigures &s)
    {
        const auto [f, h, R, x, towerWidth, distance] = s;
        const auto segment = [&](Control series, std::optional<int> penWidth, long double end,
                                 long double y, NamedColor color) {
            w.setSeries(series,
                SeriesData {
                    std::nullopt, penWidth, { point(0.0L, y, color), point(end, y, color) } });
        };
        segment(c.ground, GroundPenWidth, R * f, 0.0L, NamedColor::clGreen);
        segment(c.beamEdge, BeamEdgePenWidth, R * f, x * f, NamedColor::clRed);
        segment(c.tower, c.towerPenWidth, towerWidth, h * f, NamedColor::clWhite);
        segment(c.unsafeGround, GroundPenWidth, distance * f, 0.0L, NamedColor::clRed);
    }

    void clearSeries(Window &w, const TowerChartControls &c)
    {
        w.setSeries(c.ground, SeriesData { std::nullopt, GroundPenWidth, {} });
        w.setSeries(c.beamEdge, SeriesData { std::nullopt, BeamEdgePenWidth, {} });
        w.setSeries(c.tower, SeriesData { std::nullopt, c.towerPenWidth, {} });
        w.setSeries(c.unsafeGround, SeriesData { std::nullopt, GroundPenWidth, {} });
    }

    // With no usable beam the chart is left empty, nothing is shown as unsafe, and the read-outs
    // give the tower height, the exclusion zone and the beam-edge height of a beam that does not
    // reach above the ground.
    void showEmptyChart(const Readouts &r, const TowerChartControls &c, const TowerChart &chart)
    {
        r.window().setFontColor(c.heightText, NamedColor::clNavy);
        writeReadouts(
            r, c, chart.headHeightM, chart.exclusionM, chart.beamEdgeHeightM, std::nullopt);
        clearSeries(r.window(), c);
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
        w.setAxisMaximum(Control::HfTowerChart, ChartAxis::Bottom, static_cast<double>(bottom));
        w.setAxisMinimum(Control::HfTowerChart, ChartAxis::Left, 0.0);
        w.setAxisMaximum(Control::HfTowerChart, ChartAxis::Left, static_cast<double>(left));
    }

    void drawVhfChart(const Readouts &r, const TowerChart &chart)
    {
        Window &w = r.window();
        const bool metric = r.metric();
        const long double f = metric ? 1.0L : FeetPerMetre;
        w.setColor(Control::VhfTowerChart, NamedColor::clSkyBlue);
        if (!chart.drawable) {
            showEmptyChart(r, VhfChart, chart);
            w.setVisible(Control::VhfElevationReadout, false);
            return;
        }
        const long double h = chart.headHeightM;
        const long double R = chart.exclusionM;
        const long double x = chart.beamEdgeHeightM;
        colourHeightText(w, VhfChart, x, h);

        w.setVisible(Control::VhfElevationReadout, chart.elevationRad > 0.0L);
        r.show(Control::VhfElevationReadout,
            "Safe Antennae elevation angle is " + r.fixed(chart.elevationRad * RadToDeg, 6, 2)
                + "° at current tower height");

        // Metric shows a negative distance as 0; imperial leaves the read-out as it was.
        long double distance = chart.unsafeGroundM;
        if (metric && distance < 0.0L)
            distance = 0.0L;
        writeReadouts(r, VhfChart, h, R, x, distance);

        w.setAxisMaximum(
            Control::VhfTowerChart, ChartAxis::Bottom, static_cast<double>(1.05L * R * f));
        w.setAxisMinimum(Control::VhfTowerChart, ChartAxis::Left, 0.0);
        w.setAxisMaximum(
            Control::VhfTowerChart, ChartAxis::Left, static_cast<double>(2.0L * x * f));
        drawSeries(w, VhfChart, { f, h, R, x, 0.05L * R * f, distance });
    }

    void drawHfChart(const Readouts &r, const TowerChart &chart)
    {
        Window &w = r.window();
        const bool metric = r.metric();
        const long double f = metric ? 1.0L : FeetPerMetre;
        w.setColor(Control::HfTowerChart, NamedColor::clSkyBlue);
        if (!chart.drawable) {
            showEmptyChart(r, HfChart, chart);
            setHfAxes(w, metric, chart.exclusionM, chart.beamEdgeHeightM);
            return;
        }
        const long double h = chart.headHeightM;
        const long double R = chart.exclusionM;
        const long double x = chart.beamEdgeHeightM;
        colourHeightText(w, HfChart, x, h);
        // A negative distance leaves the read-out as it was in both unit systems.
        writeReadouts(r, HfChart, h, R, x, chart.unsafeGroundM);
        setHfAxes(w, metric, R, x);

        // Keep the tower visible next to a short exclusion distance.
        long double towerWidth = 0.05L * R * f;
        if (metric && towerWidth < 0.1L)
            towerWidth = 0.2L;
        if (!metric && towerWidth < 0.4L)
            towerWidth = 0.5L;
        drawSeries(w, HfChart, { f, h, R, x, towerWidth, chart.unsafeGroundM });
    }

} // namespace

void drawTowerChart(const Readouts &r, TowerChartKind kind, const TowerChart &chart)
{
    if (kind == TowerChartKind::VhfShf)
        drawVhfChart(r, chart);
    else
        drawHfChart(r, chart);
}

} // namespace engine
