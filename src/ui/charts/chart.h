#pragma once

// A chart of the window: a Qt chart view that is also a named control, with
// fixed axis ranges and named series that the engine fills whole. It keeps
// the data it was given (points with their colours, the series colour and pen
// width) so that the state dump reads back exactly what the engine drew.

#include <cstdint>
#include <optional>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPointer>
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
class QValueAxis;

namespace ui
{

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
    // The least step between labels; wider ranges get a wider round step.
    std::optional<double> tickInterval;
    QString title;
    ControlColor titleColor { engine::NamedColor::clBlack };
    bool logarithmic = false;
    // Logarithmic axes only: a value axis labels its round steps with as
    // many decimals as the step needs.
    QString labelFormat;
    bool lineVisible = true;
    std::optional<ControlColor> minorGridColor;
};

class Chart : public QChartView, public ControlState
{
public:
    Chart(const QString &name, QWidget *parent);

    void setTitle(const QString &title, ControlColor color, bool bold);
    void setAxisDesign(engine::ChartAxis which, const AxisDesign &design);
    // A title above the plot, as an axis title on the top edge.
    void setTopTitle(const QString &title);
    // Keeps `trailer` (a child of the chart) just after the end of the
    // axis title, so that it reads as the title's last words.
    void setAxisTitleTrailer(engine::ChartAxis which, QWidget *trailer);
    // Area series take `fill` as their brush; other kinds ignore it.
    void addSeries(engine::Control name, SeriesKind kind, ControlColor color,
        ControlColor fill = engine::NamedColor::clGray);

    void setAxisMinimum(engine::ChartAxis which, double value);
    void setAxisMaximum(engine::ChartAxis which, double value);
    std::pair<double, double> axisRange(engine::ChartAxis which) const;
    // For benchmarks: the axis minima and maxima asked for, and the changes of
    // an axis's range or tick step that reached Qt Charts (each one lays the
    // axis out anew).
    std::uint64_t axisRequestCount() const { return m_axisRequests; }
    std::uint64_t axisChangeCount() const { return m_axisChanges; }

    bool hasSeries(engine::Control name) const;
    void setSeries(engine::Control name, const engine::SeriesData &seriesData);
    const std::vector<ChartSeries> &series() const { return m_series; }

    // Repaints once the action in hand is done, with its last axis ranges.
    void repaintNow();

protected:
    void applyColors() override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct AxisSlot {
        QAbstractAxis *axis = nullptr;
        std::optional<double> leastTickInterval;
        QPointer<QWidget> titleTrailer;
        // The last range asked for that the axis takes; the axis shows it once
        // the action in hand is done.
        double minimum = 0.0;
        double maximum = 1.0;
    };

    ChartSeries *find(engine::Control name);
    AxisSlot &slot(engine::ChartAxis which);
    const AxisSlot &slot(engine::ChartAxis which) const;
    // The slot with its axis, made as a plain value axis if no design made it.
    AxisSlot &madeSlot(engine::ChartAxis which);
    QAbstractAxis *axis(engine::ChartAxis which) const;
    bool takesRange(engine::ChartAxis which, double minimum, double maximum) const;
    void setRange(engine::ChartAxis which, double minimum, double maximum);
    void applyAxes();
    void applyAxis(engine::ChartAxis which);
    std::optional<double> tickStep(engine::ChartAxis which, double minimum, double maximum) const;
    void setTickStep(QValueAxis &value, double step);
    void redraw(ChartSeries &series);
    void plotAreaChanged();
    void placeTicks(engine::ChartAxis which);
    void placeTitleTrailer(engine::ChartAxis which);
    void scaleFonts();
    // The window's size against its design size, as its fonts show it.
    double scale() const;
    QFont scaled(const QFont &designFont) const;
    QImage pointDot(const QColor &color) const;

    std::vector<ChartSeries> m_series;
    AxisSlot m_bottom;
    AxisSlot m_left;
    // The chart's texts at design size; the window's proportional resizing
    // scales the widget's font, and the chart's texts follow it.
    double m_designFontPixels = 0.0;
    QFont m_titleFont;
    QFont m_labelFont;
    QFont m_axisTitleFont;
    std::uint64_t m_axisRequests = 0;
    std::uint64_t m_axisChanges = 0;
    bool m_axesPending = false;
};

} // namespace ui
