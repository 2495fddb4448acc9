#include "ui/charts/chart.h"

#include "ui/controls/controlstate.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QImage>
#include <QPen>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

#include "ui/controls/designfont.h"

namespace ui
{

namespace
{

    // Each red above-limit point is a square dot of this size at design scale;
    // at one point per 0.0001 of the boundary the dots merge into a line where the
    // curve is steep and stay apart near the aperture, as a dotted trace should.
    constexpr int PointDotPx = 2;

    // Labels of a value axis keep at least this far apart (in label heights
    // vertically, in label widths plus a gap horizontally).
    constexpr qreal VerticalLabelSpacing = 1.6;
    constexpr qreal HorizontalLabelGapPx = 14.0;

    // Ticks of a value axis, at the most: a plot as tall as a screen holds about
    // this many labels.
    constexpr double MaxTicksPerAxis = 40.0;

    // QTextDocument's default margin around an axis title.
    constexpr qreal TitleDocumentMarginPx = 4.0;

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

    // 1, 2 or 5 times a power of ten, the least such step not below `raw`.
    double roundStep(double raw)
    {
        const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
        if (!std::isfinite(magnitude) || !(magnitude > 0.0))
            return raw;
        for (const double factor : { 1.0, 2.0, 5.0 }) {
            if (factor * magnitude >= raw * (1.0 - 1e-9))
                return factor * magnitude;
        }
        return 10.0 * magnitude;
    }

    int decimalsFor(double step)
    {
        return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 6);
    }

    QString labelFormat(int decimals)
    {
        return QStringLiteral("%.%1f").arg(decimals);
    }

    // The event that has a chart take the axis ranges last asked for.
    QEvent::Type axesDueEvent()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    // Qt draws axis titles as rich text, which folds runs of blanks; the titles'
    // blanks are part of their look, so they are kept as non-breaking spaces.
    QString keepBlanks(QString title)
    {
        return title.replace(QLatin1Char(' '), QChar(0x00A0));
    }

} // namespace

// The view is given its chart at once: a view made without one makes a
// default chart of its own, which setChart() would then orphan.
Chart::Chart(const QString &name, QWidget *parent)
    : QChartView(new QChart(), parent)
    , ControlState(this, engine::ControlKind::Chart)
    , m_designFontPixels(parent ? designFontPixels(parent) : pixelsOf(font()))
    , m_titleFont(windowFont(QStringLiteral("Arial"), 12, true))
    , m_labelFont(windowFont(QStringLiteral("Arial"), 11))
    , m_axisTitleFont(windowFont(QStringLiteral("Arial"), 11))
{
    setObjectName(name);
    QChart *chart = this->chart();
    chart->legend()->hide();
    // The hidden legend still measures a marker for each series: in the labels' font as the chart
    // first draws it, which is loaded already, rather than the theme's or the design's, which
    // nothing else draws.
    chart->legend()->setFont(scaled(m_labelFont));
    // The background fills the whole view: no inner frame of the view's colour.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(0, 5, 5, 0));
    chart->setBackgroundRoundness(0);
    // The title's font is set with a title: a chart without one lays out no text for it.
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    // The axes are made by their designs, or as plain value axes when first
    // needed without one: Qt Charts lays out every axis it is given, and an
    // axis made here would be laid out once only to be replaced.
    connect(chart, &QChart::plotAreaChanged, this, [this] { plotAreaChanged(); });
}

void Chart::setTitle(const QString &title, ControlColor color, bool bold)
{
    chart()->setTitle(shownText(title));
    chart()->setTitleBrush(QBrush(color.toQColor()));
    m_titleFont.setBold(bold);
    chart()->setTitleFont(scaled(m_titleFont));
}

Chart::AxisSlot &Chart::slot(engine::ChartAxis which)
{
    return which == engine::ChartAxis::Bottom ? m_bottom : m_left;
}

const Chart::AxisSlot &Chart::slot(engine::ChartAxis which) const
{
    return which == engine::ChartAxis::Bottom ? m_bottom : m_left;
}

Chart::AxisSlot &Chart::madeSlot(engine::ChartAxis which)
{
    if (!slot(which).axis)
        setAxisDesign(which, {});
    return slot(which);
}

void Chart::setAxisDesign(engine::ChartAxis which, const AxisDesign &design)
{
    AxisSlot &s = slot(which);
    if (s.axis) {
        chart()->removeAxis(s.axis);
        delete s.axis;
    }
    s.leastTickInterval = design.tickInterval;
    if (design.logarithmic) {
        auto *log = new QLogValueAxis();
        log->setBase(10.0);
        if (!design.labelFormat.isEmpty())
            log->setLabelFormat(design.labelFormat);
        // Minor grid lines at 2 to 9 times each power of ten.
        log->setMinorTickCount(8);
        if (design.minorGridColor) {
            log->setMinorGridLineVisible(true);
            // Dotted, so that the red above-limit trace stands out from them.
            log->setMinorGridLinePen(QPen(design.minorGridColor->toQColor(), 1, Qt::DotLine));
        }
        s.axis = log;
    } else {
        auto *value = new QValueAxis();
        if (!design.labelFormat.isEmpty())
            value->setLabelFormat(design.labelFormat);
        s.axis = value;
    }
    s.axis->setTitleText(keepBlanks(shownText(design.title)));
    s.axis->setTitleBrush(QBrush(design.titleColor.toQColor()));
    s.axis->setTitleFont(scaled(m_axisTitleFont));
    s.axis->setLabelsFont(scaled(m_labelFont));
    s.axis->setLineVisible(design.lineVisible);
    chart()->addAxis(s.axis, which == engine::ChartAxis::Bottom ? Qt::AlignBottom : Qt::AlignLeft);
    for (ChartSeries &series : m_series) {
        QAbstractSeries *drawn = series.area ? static_cast<QAbstractSeries *>(series.area)
                                             : static_cast<QAbstractSeries *>(series.line);
        drawn->attachAxis(s.axis);
    }
    // The design range goes in at once: the axis is new.
    s.minimum = design.minimum;
    s.maximum = design.maximum;
    applyAxis(which);
}

void Chart::setTopTitle(const QString &title)
{
    // The chart's own title sits where a top axis title would, without an
    // axis to lay out.
    chart()->setTitle(shownText(title));
    chart()->setTitleBrush(QBrush(toQColor(engine::NamedColor::clBlack)));
    m_titleFont = m_axisTitleFont;
    chart()->setTitleFont(scaled(m_titleFont));
}

void Chart::setAxisTitleTrailer(engine::ChartAxis which, QWidget *trailer)
{
    AxisSlot &s = madeSlot(which);
    if (s.titleTrailer)
        s.titleTrailer->removeEventFilter(this);
    s.titleTrailer = trailer;
    if (trailer)
        trailer->installEventFilter(this);
    placeTitleTrailer(which);
}

void Chart::addSeries(engine::Control name, SeriesKind kind, ControlColor color, ControlColor fill)
{
    ChartSeries series { name, kind, color, 1, {}, new QLineSeries(), nullptr };
    const std::string_view seriesName = engine::controlName(name);
    series.line->setName(
        QString::fromLatin1(seriesName.data(), static_cast<qsizetype>(seriesName.size())));
    QAbstractSeries *drawn = series.line;
    if (kind == SeriesKind::Area) {
        series.area = new QAreaSeries(series.line);
        // The chart owns the series added to it, not an area's edge line.
        series.line->setParent(series.area);
        series.area->setBrush(QBrush(fill.toQColor()));
        series.area->setPen(QPen(color.toQColor()));
        drawn = series.area;
    } else if (kind == SeriesKind::Point) {
        // Markers without a line: one graphics item for the whole series, not
        // one per point, so that thousands of points draw in milliseconds.
        // The points are drawn as one small image each: Qt's own point
        // markers are antialiased ellipses, three times slower to draw.
        series.line->setPen(Qt::NoPen);
        series.line->setPointsVisible(false);
        series.line->setLightMarker(pointDot(color.toQColor()));
    } else {
        series.line->setPen(QPen(color.toQColor(), 1));
    }
    chart()->addSeries(drawn);
    drawn->attachAxis(madeSlot(engine::ChartAxis::Bottom).axis);
    drawn->attachAxis(madeSlot(engine::ChartAxis::Left).axis);
    m_series.push_back(series);
}

ChartSeries *Chart::find(engine::Control name)
{
    const auto it = std::find_if(
        m_series.begin(), m_series.end(), [name](const ChartSeries &s) { return s.name == name; });
    return it == m_series.end() ? nullptr : &*it;
}

bool Chart::hasSeries(engine::Control name) const
{
    return std::any_of(
        m_series.begin(), m_series.end(), [name](const ChartSeries &s) { return s.name == name; });
}

QAbstractAxis *Chart::axis(engine::ChartAxis which) const
{
    return slot(which).axis;
}

// Qt refuses a range that is reversed or not finite, and a logarithmic axis
// one that is not positive; the axis then keeps its last range.
bool Chart::takesRange(engine::ChartAxis which, double minimum, double maximum) const
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || minimum > maximum)
        return false;
    return qobject_cast<const QLogValueAxis *>(axis(which)) == nullptr || minimum > 0.0;
}

void Chart::setRange(engine::ChartAxis which, double minimum, double maximum)
{
    AxisSlot &s = madeSlot(which);
    if (!takesRange(which, minimum, maximum))
        return;
    s.minimum = minimum;
    s.maximum = maximum;
    // One action sets each axis many times over (a load runs Recalculate some
    // thirty times, each drawing the charts); Qt Charts lays an axis out anew
    // at every change, so the axes take their last range once the action is
    // done.
    if (m_axesPending)
        return;
    m_axesPending = true;
    // Before any layout of the chart that is due: that layout then places the axes with their
    // new ranges, rather than once before them and once again after. (A tick step worked out
    // before a first layout is a coarse one; the layout's plot then gives the finer one.)
    QCoreApplication::postEvent(this, new QEvent(axesDueEvent()), Qt::HighEventPriority);
}

void Chart::applyAxes()
{
    m_axesPending = false;
    applyAxis(engine::ChartAxis::Bottom);
    applyAxis(engine::ChartAxis::Left);
}

// Qt Charts makes one label per tick as soon as a range or a tick step is
// set. A range a thousand times wider under the old step, or a step a
// thousand times finer over the old range, would make a million labels for
// a moment: so a coarser step goes in before the new range, a finer one
// after it, and no moment has more ticks than the old or the new axis.
void Chart::applyAxis(engine::ChartAxis which)
{
    AxisSlot &s = slot(which);
    if (!s.axis)
        return;
    const std::pair<double, double> wanted { s.minimum, s.maximum };
    const std::pair<double, double> shown { minimumOf(s.axis), maximumOf(s.axis) };
    auto *value = qobject_cast<QValueAxis *>(s.axis);
    if (wanted != shown) {
        const double step = value ? tickStep(which, s.minimum, s.maximum).value_or(0.0) : 0.0;
        const bool coarser = step > 0.0 && value->tickType() == QValueAxis::TicksDynamic
            && step >= value->tickInterval();
        if (coarser)
            setTickStep(*value, step);
        s.axis->setRange(s.minimum, s.maximum);
        ++m_axisChanges;
        if (step > 0.0 && !coarser)
            setTickStep(*value, step);
        // What Qt took, should it differ from what was asked.
        s.minimum = minimumOf(s.axis);
        s.maximum = maximumOf(s.axis);
    }
    placeTicks(which);
}

void Chart::setAxisMinimum(engine::ChartAxis which, double value)
{
    ++m_axisRequests;
    setRange(which, value, slot(which).maximum);
}

void Chart::setAxisMaximum(engine::ChartAxis which, double value)
{
    ++m_axisRequests;
    setRange(which, slot(which).minimum, value);
}

std::pair<double, double> Chart::axisRange(engine::ChartAxis which) const
{
    const AxisSlot &s = slot(which);
    return { s.minimum, s.maximum };
}

void Chart::setSeries(engine::Control name, const engine::SeriesData &seriesData)
{
    ChartSeries *series = find(name);
    if (!series)
        return;
    // One input runs Recalculate several times over (a power click spreads
    // the watts over the four digit groups, each of which recalculates), and
    // each run hands over the same points again. Handing 10,000 points to Qt
    // costs milliseconds (it rebuilds and strokes the series' outline), so an
    // unchanged series is left as it is.
    const auto samePoint = [](const engine::ChartPoint &a, const engine::ChartPoint &b) {
        return a.x == b.x && a.y == b.y && a.color == b.color;
    };
    const bool sameLook = (!seriesData.color || *seriesData.color == series->color)
        && (!seriesData.penWidth || *seriesData.penWidth == series->penWidth);
    if (sameLook
        && std::equal(series->points.begin(), series->points.end(), seriesData.points.begin(),
            seriesData.points.end(), samePoint))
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
    const bool logarithmic = qobject_cast<QLogValueAxis *>(m_bottom.axis) != nullptr;
    const double leftEnd = m_bottom.minimum;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(series.points.size()));
    for (const engine::ChartPoint &p : series.points)
        points.append(QPointF(logarithmic && !(p.x > 0.0) ? leftEnd : p.x, p.y));
    switch (series.kind) {
    case SeriesKind::Line:
        // Flat ends, so that a thick ground line ends where its distance does.
        series.line->setPen(QPen(color, series.penWidth, Qt::SolidLine, Qt::FlatCap));
        break;
    case SeriesKind::Point:
        if (series.line->lightMarker().pixelColor(0, 0) != color)
            series.line->setLightMarker(pointDot(color));
        break;
    case SeriesKind::Area:
        series.area->setPen(QPen(series.color.toQColor(), series.penWidth));
        break;
    }
    series.line->replace(points);
}

void Chart::plotAreaChanged()
{
    // With new ranges on their way, the ticks go in with them.
    if (!m_axesPending) {
        placeTicks(engine::ChartAxis::Bottom);
        placeTicks(engine::ChartAxis::Left);
    }
    placeTitleTrailer(engine::ChartAxis::Bottom);
    placeTitleTrailer(engine::ChartAxis::Left);
}

// Labels at round values (multiples of 1, 2 or 5 times a power of ten), as
// close together as the plot allows without crowding, and never closer than
// the design step. The engine sets ranges such as 0 to 99.16 m; splitting
// them into equal parts would label 24.79, 49.58 and so on. None for a range
// that has no width.
std::optional<double> Chart::tickStep(engine::ChartAxis which, double minimum, double maximum) const
{
    const auto *value = qobject_cast<const QValueAxis *>(axis(which));
    const double span = maximum - minimum;
    if (!value || !(span > 0.0) || !std::isfinite(span))
        return std::nullopt;
    const bool horizontal = which == engine::ChartAxis::Bottom;
    const QRectF plot = chart()->plotArea();
    const double lengthPx = std::max(1.0, horizontal ? plot.width() : plot.height());
    const QFontMetricsF metrics(value->labelsFont());
    const std::optional<double> least = slot(which).leastTickInterval;

    double step = roundStep(span / std::max(1.0, lengthPx / (metrics.height() * 2.0)));
    if (least && step < *least)
        step = *least;
    // However large the plot and whatever the range, a bounded number of labels.
    step = std::max(step, roundStep(span / MaxTicksPerAxis));
    for (int widen = 0; widen < 8; ++widen) {
        const int decimals = decimalsFor(step);
        double neededPx = metrics.height() * VerticalLabelSpacing;
        if (horizontal) {
            const double widest = std::max(std::fabs(minimum), std::fabs(maximum));
            neededPx = metrics.horizontalAdvance(QString::number(-widest, 'f', decimals))
                + HorizontalLabelGapPx;
        }
        if (lengthPx * step / span >= neededPx)
            break;
        const double wider = roundStep(step * 1.5);
        if (!std::isfinite(wider))
            break;
        step = wider;
    }
    return step;
}

void Chart::setTickStep(QValueAxis &value, double step)
{
    const QString format = labelFormat(decimalsFor(step));
    if (value.tickType() == QValueAxis::TicksDynamic && value.tickInterval() == step
        && value.labelFormat() == format)
        return;
    ++m_axisChanges;
    value.setTickType(QValueAxis::TicksDynamic);
    value.setTickAnchor(0.0);
    value.setTickInterval(step);
    value.setLabelFormat(format);
}

// The ticks for the axis's range as it stands, after the plot area changed.
void Chart::placeTicks(engine::ChartAxis which)
{
    auto *value = qobject_cast<QValueAxis *>(axis(which));
    if (!value)
        return;
    if (const std::optional<double> step = tickStep(which, value->min(), value->max()))
        setTickStep(*value, *step);
}

void Chart::placeTitleTrailer(engine::ChartAxis which)
{
    const AxisSlot &s = slot(which);
    QWidget *trailer = s.titleTrailer;
    if (!trailer || !s.axis || which != engine::ChartAxis::Bottom)
        return;
    // Qt centres the bottom title under the plot and puts it at the foot of
    // the chart, inside the title's document margin; the trailer's text
    // shares the title's baseline.
    const QRectF plot = chart()->plotArea();
    const QFontMetricsF title(s.axis->titleFont());
    const qreal titleRight = plot.center().x() + title.horizontalAdvance(s.axis->titleText()) / 2;
    const qreal titleBaseline = chart()->geometry().bottom() - chart()->margins().bottom()
        - TitleDocumentMarginPx - title.descent();
    const QPoint at = mapFromScene(QPointF(titleRight, titleBaseline)) + viewport()->pos();
    const QPoint topLeft(at.x(), at.y() - QFontMetrics(trailer->font()).ascent());
    if (trailer->pos() != topLeft)
        trailer->move(topLeft);
}

void Chart::repaintNow()
{
    // The engine asks for this in the middle of a recalculation, before it
    // draws; the user sees the chart as the action leaves it, painted with the
    // window at the next turn of the event loop.
    viewport()->update();
}

void Chart::applyColors()
{
    const QBrush background(color().toQColor());
    chart()->setBackgroundBrush(background);
    setBackgroundBrush(background);
}

double Chart::scale() const
{
    return m_designFontPixels > 0.0 ? pixelsOf(font()) / m_designFontPixels : 1.0;
}

QFont Chart::scaled(const QFont &designFontValue) const
{
    QFont font = designFontValue;
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(designFontValue.pixelSize() * scale()))));
    return font;
}

QImage Chart::pointDot(const QColor &color) const
{
    const int side = std::max(1, static_cast<int>(std::lround(PointDotPx * scale())));
    QImage dot(side, side, QImage::Format_ARGB32_Premultiplied);
    dot.fill(color);
    return dot;
}

void Chart::scaleFonts()
{
    if (!chart()->title().isEmpty())
        chart()->setTitleFont(scaled(m_titleFont));
    for (QAbstractAxis *a : { m_bottom.axis, m_left.axis }) {
        if (!a)
            continue;
        a->setTitleFont(scaled(m_axisTitleFont));
        a->setLabelsFont(scaled(m_labelFont));
    }
    for (ChartSeries &series : m_series) {
        if (series.kind == SeriesKind::Point)
            series.line->setLightMarker(pointDot(series.color.toQColor()));
    }
}

bool Chart::event(QEvent *event)
{
    if (event->type() == axesDueEvent()) {
        applyAxes();
        return true;
    }
    return QChartView::event(event);
}

bool Chart::eventFilter(QObject *watched, QEvent *event)
{
    // The window's resizing places and sizes the trailer with every other
    // control, and its caption changes its size: put it back after the title.
    if (watched == m_bottom.titleTrailer
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize
            || event->type() == QEvent::Show))
        placeTitleTrailer(engine::ChartAxis::Bottom);
    return QChartView::eventFilter(watched, event);
}

void Chart::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        scaleFonts();
}

} // namespace ui
