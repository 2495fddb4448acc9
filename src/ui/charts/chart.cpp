#include "ui/charts/chart.h"

#include <algorithm>

#include <QBrush>
#include <QPen>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

namespace ui {

namespace {

void setRange(QAbstractAxis *axis, double minimum, double maximum)
{
    if (!axis)
        return;
    // A range the axis cannot take (reversed, empty, or not positive on a
    // logarithmic axis) is kept as given and drawn as nearly as Qt allows.
    axis->setRange(minimum, maximum);
}

double minimumOf(const QAbstractAxis *axis)
{
    if (const auto *value = qobject_cast<const QValueAxis *>(axis))
        return value->min();
    if (const auto *log = qobject_cast<const QLogValueAxis *>(axis))
        return log->min();
    return 0.0;
}

double maximumOf(const QAbstractAxis *axis)
{
    if (const auto *value = qobject_cast<const QValueAxis *>(axis))
        return value->max();
    if (const auto *log = qobject_cast<const QLogValueAxis *>(axis))
        return log->max();
    return 0.0;
}

} // namespace

Chart::Chart(const QString &name, QWidget *parent)
    : QChartView(parent)
    , ControlState(this, engine::ControlKind::Chart)
{
    setObjectName(name);
    auto *chart = new QChart();
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 5, 5, 0));
    chart->setBackgroundRoundness(0);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setAxisDesign(engine::ChartAxis::Bottom, {});
    setAxisDesign(engine::ChartAxis::Left, {});
}

void Chart::setTitle(const QString &title, ControlColor color, bool bold)
{
    chart()->setTitle(title);
    chart()->setTitleBrush(QBrush(color.toQColor()));
    QFont font = chart()->titleFont();
    font.setBold(bold);
    chart()->setTitleFont(font);
}

void Chart::setAxisDesign(engine::ChartAxis which, const AxisDesign &design)
{
    QAbstractAxis *&slot = which == engine::ChartAxis::Bottom ? m_bottom : m_left;
    if (slot) {
        chart()->removeAxis(slot);
        delete slot;
    }
    if (design.logarithmic) {
        auto *log = new QLogValueAxis();
        log->setBase(10.0);
        if (!design.labelFormat.isEmpty())
            log->setLabelFormat(design.labelFormat);
        log->setMinorTickCount(8);
        slot = log;
    } else {
        auto *value = new QValueAxis();
        if (design.tickInterval) {
            value->setTickType(QValueAxis::TicksDynamic);
            value->setTickAnchor(design.minimum);
            value->setTickInterval(*design.tickInterval);
        }
        if (!design.labelFormat.isEmpty())
            value->setLabelFormat(design.labelFormat);
        slot = value;
    }
    slot->setTitleText(design.title);
    slot->setTitleBrush(QBrush(design.titleColor.toQColor()));
    slot->setLineVisible(design.lineVisible);
    setRange(slot, design.minimum, design.maximum);
    chart()->addAxis(slot, which == engine::ChartAxis::Bottom ? Qt::AlignBottom : Qt::AlignLeft);
    for (ChartSeries &series : m_series) {
        QAbstractSeries *drawn = series.area ? static_cast<QAbstractSeries *>(series.area)
                                             : static_cast<QAbstractSeries *>(series.line);
        drawn->attachAxis(slot);
    }
}

void Chart::setTopTitle(const QString &title)
{
    auto *top = new QValueAxis();
    top->setTitleText(title);
    top->setLabelsVisible(false);
    top->setGridLineVisible(false);
    top->setLineVisible(false);
    top->setTickCount(2);
    chart()->addAxis(top, Qt::AlignTop);
}

void Chart::addSeries(engine::Control name, SeriesKind kind, ControlColor color, ControlColor fill)
{
    ChartSeries series{name, kind, color, 1, {}, new QLineSeries(), nullptr};
    series.line->setName(QString::fromLatin1(engine::controlName(name).data(),
                                             static_cast<qsizetype>(engine::controlName(name).size())));
    QAbstractSeries *drawn = series.line;
    if (kind == SeriesKind::Area) {
        series.area = new QAreaSeries(series.line);
        series.area->setBrush(QBrush(fill.toQColor()));
        series.area->setPen(QPen(color.toQColor()));
        drawn = series.area;
    } else if (kind == SeriesKind::Point) {
        // Markers without a line: one graphics item per chart, not per point.
        series.line->setPen(Qt::NoPen);
        series.line->setPointsVisible(true);
        series.line->setMarkerSize(2.0);
        series.line->setColor(color.toQColor());
    } else {
        series.line->setPen(QPen(color.toQColor(), 1));
    }
    chart()->addSeries(drawn);
    drawn->attachAxis(m_bottom);
    drawn->attachAxis(m_left);
    m_series.push_back(series);
}

ChartSeries *Chart::find(engine::Control name)
{
    const auto it = std::find_if(m_series.begin(), m_series.end(),
                                 [name](const ChartSeries &s) { return s.name == name; });
    return it == m_series.end() ? nullptr : &*it;
}

bool Chart::hasSeries(engine::Control name) const
{
    return std::any_of(m_series.begin(), m_series.end(),
                       [name](const ChartSeries &s) { return s.name == name; });
}

QAbstractAxis *Chart::axis(engine::ChartAxis which) const
{
    return which == engine::ChartAxis::Bottom ? m_bottom : m_left;
}

void Chart::setAxisMinimum(engine::ChartAxis which, double value)
{
    QAbstractAxis *a = axis(which);
    setRange(a, value, maximumOf(a));
}

void Chart::setAxisMaximum(engine::ChartAxis which, double value)
{
    QAbstractAxis *a = axis(which);
    setRange(a, minimumOf(a), value);
}

std::pair<double, double> Chart::axisRange(engine::ChartAxis which) const
{
    const QAbstractAxis *a = axis(which);
    return {minimumOf(a), maximumOf(a)};
}

void Chart::setSeries(engine::Control name, const engine::SeriesData &seriesData)
{
    ChartSeries *series = find(name);
    if (!series)
        return;
    if (seriesData.color)
        series->color = *seriesData.color;
    if (seriesData.penWidth)
        series->penWidth = *seriesData.penWidth;
    series->points = seriesData.points;
    redraw(*series);
}

void Chart::redraw(ChartSeries &series)
{
    // A line takes the colour of its points (they all carry one colour here);
    // with no points the series colour stands.
    const QColor color = series.points.empty() || series.kind == SeriesKind::Point
                             ? series.color.toQColor()
                             : toQColor(series.points.front().color);
    // A logarithmic axis cannot place x <= 0 (the level line starts at 0):
    // such a point is drawn at the axis's left end; the data keep it as given.
    const bool logarithmic = qobject_cast<QLogValueAxis *>(m_bottom) != nullptr;
    const double leftEnd = minimumOf(m_bottom);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(series.points.size()));
    for (const engine::ChartPoint &p : series.points)
        points.append(QPointF(logarithmic && !(p.x > 0.0) ? leftEnd : p.x, p.y));
    switch (series.kind) {
    case SeriesKind::Line:
        series.line->setPen(QPen(color, series.penWidth, Qt::SolidLine, Qt::FlatCap));
        break;
    case SeriesKind::Point:
        series.line->setColor(color);
        break;
    case SeriesKind::Area:
        series.area->setPen(QPen(series.color.toQColor(), series.penWidth));
        break;
    }
    series.line->replace(points);
}

void Chart::repaintNow()
{
    viewport()->repaint();
}

void Chart::applyColors()
{
    chart()->setBackgroundBrush(QBrush(color().toQColor()));
}

} // namespace ui
