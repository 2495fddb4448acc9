#pragma once

// A chart of the window: a Qt chart view that is also a named control, with
// fixed axis ranges and named series that the engine fills whole. It keeps
// the data it was given (points with their colours, the series colour and pen
// width) so that the state dump reads back exactly what the engine drew.

#include <optional>
#include <vector>

#include <QString>
#include <QtCharts/QChartView>

#include "engine/controlid.h"
#include "engine/window.h"
#include "ui/controls/controlcolor.h"
#include "ui/controls/controlstate.h"

class QAbstractAxis;
class QAbstractSeries;
class QAreaSeries;
class QLineSeries;

namespace ui {

enum class SeriesKind {
    Line,
    Area,
    Point, // markers only, one colour per point
};

struct ChartSeries {
    engine::Control name;
    SeriesKind kind;
    ControlColor color;
    int penWidth = 1;
    std::vector<engine::ChartPoint> points;
    QLineSeries *line = nullptr; // the drawn line, or the upper edge of an area
    QAreaSeries *area = nullptr;
};

struct AxisDesign {
    double minimum = 0.0;
    double maximum = 1.0;
    std::optional<double> tickInterval;
    QString title;
    ControlColor titleColor{engine::NamedColor::clBlack};
    bool logarithmic = false;
    QString labelFormat;
    bool lineVisible = true;
};

class Chart : public QChartView, public ControlState {
public:
    Chart(const QString &name, QWidget *parent);

    void setTitle(const QString &title, ControlColor color, bool bold);
    void setAxisDesign(engine::ChartAxis axis, const AxisDesign &design);
    // A title above the plot, as an axis title on the top edge.
    void setTopTitle(const QString &title);
    // Area series take `fill` as their brush; other kinds ignore it.
    void addSeries(engine::Control name, SeriesKind kind, ControlColor color,
                   ControlColor fill = engine::NamedColor::clGray);

    void setAxisMinimum(engine::ChartAxis axis, double value);
    void setAxisMaximum(engine::ChartAxis axis, double value);
    std::pair<double, double> axisRange(engine::ChartAxis axis) const;

    bool hasSeries(engine::Control name) const;
    void setSeries(engine::Control name, const engine::SeriesData &seriesData);
    const std::vector<ChartSeries> &series() const { return m_series; }

    // Repaints at once rather than at the next paint event.
    void repaintNow();

protected:
    void applyColors() override;

private:
    ChartSeries *find(engine::Control name);
    QAbstractAxis *axis(engine::ChartAxis axis) const;
    void redraw(ChartSeries &series);

    std::vector<ChartSeries> m_series;
    QAbstractAxis *m_bottom = nullptr;
    QAbstractAxis *m_left = nullptr;
};

} // namespace ui
