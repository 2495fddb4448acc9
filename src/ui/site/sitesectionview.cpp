/*
 * Draws a vertical cut through a site, along a bearing through a chosen antenna, with distance
 * across and height upward. Changes to the cut only mark it stale; the calculation waits until
 * section() is called, and its result is kept until the next change. The plane's extent follows
 * from the site's contents, its cell counts from the plot's size and the number of antennas.
 * Painting maps metres to pixels with the extent of that same result, so shading, antennas and
 * scales line up.
 */
#include "ui/site/sitesectionview.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "ui/site/sitetext.h"
#include "ui/siteplan.h"

namespace ui
{

namespace
{
    constexpr double Pi = 3.14159265358979323846;
    // A cell of the shading takes this many pixels a side, at most this many cells a way.
    constexpr double PixelsACell = 2.0;
    constexpr std::size_t MaximumColumns = 400;
    constexpr std::size_t MaximumRows = 200;
    // The section reaches past the farthest corner, antenna or point by this margin, at least
    // the least reach, at most the largest (a site of enormous coordinates stays drawable).
    constexpr double MarginM = 5.0;
    constexpr double LeastReachM = 10.0;
    constexpr double LargestReachM = 5000.0;
    // An antenna this close to the plane is drawn solid, farther ones hollow.
    constexpr double OnThePlaneM = 1.0;
    // The margins of the plot for the scales, pixels.
    constexpr double LeftMargin = 52.0, BottomMargin = 30.0, TopMargin = 22.0, RightMargin = 10.0;

    // A round step (1, 2 or 5 × 10^n) giving about `count` ticks over `span`.
    double tickStep(double span, double count)
    {
        // The floor keeps log10 from a zero span. A span of 30 with 8 ticks gives a target of 3.75
        // and a decade of 1; 1 and 2 are too small, so the step is 5. A target of 8.75 is above
        // all three and gives 10.
        const double target = std::max(span / count, 1e-9);
        const double decade = std::pow(10.0, std::floor(std::log10(target)));
        for (const double step : { 1.0, 2.0, 5.0 })
            if (step * decade >= target)
                return step * decade;
        return 10.0 * decade;
    }

    // NaN and infinities become 0, so one such coordinate cannot spread through the sums and
    // maxima to the whole picture.
    double finite(long double v)
    {
        const auto d = static_cast<double>(v);
        return std::isfinite(d) ? d : 0.0;
    }
} // namespace

SiteSectionView::SiteSectionView(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(320, 200);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(siteText("Side view"));
    setAccessibleDescription(siteText("The quotient over distance along the bearing and "
                                      "height; the figures are also in the tables and "
                                      "the results"));
}

void SiteSectionView::setSite(const site::Site &site)
{
    m_site = site;
    changed();
}

void SiteSectionView::setCategory(std::size_t category)
{
    // The section holds the quotients of both categories, so a change needs only a repaint.
    m_category = category;
    update();
}

void SiteSectionView::setAntenna(std::size_t antenna)
{
    m_antenna = antenna;
    changed();
}

void SiteSectionView::setBearing(double degrees)
{
    m_bearingDeg = std::isfinite(degrees) ? degrees : 0.0;
    changed();
}

// A hidden view puts the calculation off; showEvent() asks for the paint that does it.
void SiteSectionView::changed()
{
    m_stale = true;
    if (isVisible())
        update();
}

site::Position SiteSectionView::positionAt(double alongM, double heightM) const
{
    double x = 0.0, y = 0.0;
    // An index past the last antenna puts the middle of the section at (0, 0).
    if (m_antenna < m_site.antennas.size()) {
        x = finite(m_site.antennas[m_antenna].xM);
        y = finite(m_site.antennas[m_antenna].yM);
    }
    const double b = m_bearingDeg * Pi / 180.0;
    // The bearing counts clockwise from north, hence sine for x: at 90 degrees, 10 m along adds 10
    // to x and nothing to y.
    return { static_cast<long double>(x + alongM * std::sin(b)),
        static_cast<long double>(y + alongM * std::cos(b)), static_cast<long double>(heightM) };
}

site::SectionRequest SiteSectionView::request() const
{
    const site::Position centre = positionAt(0.0, 0.0);
    double reach = 0.0;
    const auto reachTo = [&](long double x, long double y) {
        // Measured in any direction, not only along the bearing, so turning the bearing keeps the
        // section's length. Two huge finite differences can still overflow in hypot, hence the
        // second check.
        const double d = std::hypot(finite(x - centre.xM), finite(y - centre.yM));
        if (std::isfinite(d))
            reach = std::max(reach, d);
    };
    double top = StandingPersonM;
    for (const site::PlanPosition &c : m_site.boundary)
        reachTo(c.xM, c.yM);
    for (const site::SitePoint &p : m_site.points) {
        reachTo(p.xM, p.yM);
        top = std::max(top, finite(p.heightM));
    }
    for (const site::SiteAntenna &a : m_site.antennas) {
        reachTo(a.xM, a.yM);
        top = std::max(top, finite(a.heightM));
    }
    top = std::max(top, finite(m_site.evaluationHeightM));
    // A farthest corner 20 m away gives r = 25: a section from -25 to 25 m.
    const double r = std::clamp(reach + MarginM, LeastReachM, LargestReachM);
    const site::Position from = positionAt(-r, 0.0), to = positionAt(r, 0.0);

    site::SectionRequest q;
    q.xFromM = finite(from.xM);
    q.yFromM = finite(from.yM);
    q.xToM = finite(to.xM);
    q.yToM = finite(to.yM);
    q.bottomM = 0.0;
    // Leaves room above the highest item: 6 m becomes 6 × 1.25 + 2 = 9.5 m.
    q.topM = std::min(top * 1.25 + 2.0, LargestReachM);
    const QRectF area = plotArea();
    q.columns = std::clamp<std::size_t>(
        static_cast<std::size_t>(area.width() / PixelsACell), 1, MaximumColumns);
    q.rows = std::clamp<std::size_t>(
        static_cast<std::size_t>(area.height() / PixelsACell), 1, MaximumRows);
    // Fewer cells for a site of many antennas.
    const double side = std::sqrt(siteGridShare(
        static_cast<double>(q.columns) * static_cast<double>(q.rows), m_site.antennas.size()));
    // The share is of the whole count, so each side takes its square root: 0.25 turns 400 by 200
    // cells into 200 by 100.
    q.columns
        = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(q.columns) * side));
    q.rows = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(q.rows) * side));
    q.threads = 2;
    return q;
}

const site::SectionGrid &SiteSectionView::section()
{
    if (m_stale) {
        const site::SectionRequest q = request();
        // Taken from the request, after its clamp, so the distance scale in paintEvent() matches
        // the grid.
        m_reachM = std::hypot(q.xToM - q.xFromM, q.yToM - q.yFromM) / 2.0;
        m_section = site::SiteCalculation(m_site).sectionGrid(q);
        m_stale = false;
    }
    return m_section;
}

QRectF SiteSectionView::plotArea() const
{
    return QRectF(rect()).adjusted(LeftMargin, TopMargin, -RightMargin, -BottomMargin);
}

void SiteSectionView::resizeEvent(QResizeEvent *)
{
    // The cell counts depend on the plot's size. Qt repaints after a resize, so no update() is
    // needed.
    m_stale = true;
}

void SiteSectionView::showEvent(QShowEvent *)
{
    update();
}

// NOLINTNEXTLINE(readability-function-size): the picture's layers in the order they are drawn.
void SiteSectionView::paintEvent(QPaintEvent *)
{
    // Must come first: it brings the grid and m_reachM up to date, and both mappings below are
    // built from them.
    const site::SectionGrid &grid = section();
    const site::SectionRequest &q = grid.request;
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QRectF area = plotArea();
    if (area.width() < 2.0 || area.height() < 2.0)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const double reach = std::max(m_reachM, 1e-9);
    const double top = std::max(q.topM - q.bottomM, 1e-9);
    // Distance 0 falls in the middle: with a reach of 25 m and 500 pixels, 10 m along lies 35 / 50
    // × 500 = 350 pixels from the left.
    const auto xAt = [&](double along) {
        return area.left() + (along + reach) / (2.0 * reach) * area.width();
    };
    const auto yAt
        = [&](double height) { return area.bottom() - (height - q.bottomM) / top * area.height(); };

    p.fillRect(area, Qt::white);
    p.save();
    // Holds until restore(), as masts, beams and names may run past the plot; the ground and
    // labels are drawn outside it afterwards.
    p.setClipRect(area);
    paintQuotientShading(p, area, grid.quotient[std::min<std::size_t>(m_category, 1)],
        static_cast<int>(q.columns), static_cast<int>(q.rows), true, 1.5);

    // The evaluation height, dotted, and the standing person, dashed, with a figure of 2 m at
    // the left.
    p.setPen(QPen(QColor(0, 0, 120), 1.0, Qt::DotLine));
    p.drawLine(QPointF(area.left(), yAt(finite(m_site.evaluationHeightM))),
        QPointF(area.right(), yAt(finite(m_site.evaluationHeightM))));
    const double head = yAt(StandingPersonM);
    p.setPen(QPen(Qt::black, 1.2, Qt::DashLine));
    p.drawLine(QPointF(area.left(), head), QPointF(area.right(), head));
    const double foot = yAt(0.0);
    const double figureX = area.left() + 14.0;
    const double size = foot - head;
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(QPointF(figureX, head + size * 0.08), size * 0.08, size * 0.08);
    p.drawLine(QPointF(figureX, head + size * 0.16), QPointF(figureX, head + size * 0.55));
    p.drawLine(QPointF(figureX, head + size * 0.55), QPointF(figureX - size * 0.12, foot));
    p.drawLine(QPointF(figureX, head + size * 0.55), QPointF(figureX + size * 0.12, foot));
    p.drawLine(QPointF(figureX - size * 0.15, head + size * 0.3),
        QPointF(figureX + size * 0.15, head + size * 0.3));
    p.drawText(QPointF(figureX + 10.0, head - 3.0), siteText("standing person, 2 m"));

    // The antennas where they stand over the plane, with their beam's direction within it.
    const double b = m_bearingDeg * Pi / 180.0;
    const double ux = std::sin(b), uy = std::cos(b);
    const site::Position centre = positionAt(0.0, 0.0);
    for (std::size_t i = 0; i < m_site.antennas.size(); ++i) {
        const site::SiteAntenna &a = m_site.antennas[i];
        const double dx = finite(a.xM - centre.xM), dy = finite(a.yM - centre.yM);
        // The dot product with the bearing's unit vector gives the distance along the plane, the
        // cross product the distance from it. At bearing 0, an antenna 3 m east and 4 m north has
        // along = 4 and off = 3, and is drawn hollow.
        const double along = dx * ux + dy * uy;
        const double off = std::abs(dx * uy - dy * ux);
        const QPointF at(xAt(along), yAt(finite(a.heightM)));
        p.setPen(QPen(QColor(0, 0, 120), 1.0));
        p.drawLine(at, QPointF(at.x(), foot)); // the mast
        const double az = finite(a.azimuthDeg) * Pi / 180.0;
        const double tilt = finite(a.tiltDeg) * Pi / 180.0;
        // Equals cos(tilt) × cos(azimuth - bearing). Without tilt, a beam along the bearing gets
        // the full 36 pixels, one 60 degrees off it 18, and one at right angles none.
        const double inPlane = std::cos(tilt) * (std::sin(az) * ux + std::cos(az) * uy);
        const QPointF tip = at + QPointF(inPlane, -std::sin(tilt)) * 36.0;
        p.setPen(QPen(Qt::black, 2.0));
        p.drawLine(at, tip);
        const QPointF d = tip - at;
        const double length = std::hypot(d.x(), d.y());
        // A beam almost square to the plane is too short for an arrowhead; the test also prevents
        // a division by zero.
        if (length > 4.0) {
            const QPointF unit = d / length, normal(-unit.y(), unit.x());
            p.drawLine(tip, tip - unit * 7.0 + normal * 4.0);
            p.drawLine(tip, tip - unit * 7.0 - normal * 4.0);
        }
        p.setBrush(off <= OnThePlaneM ? QBrush(Qt::black) : QBrush(Qt::white));
        p.drawEllipse(at, 4.0, 4.0);
        p.setBrush(Qt::NoBrush);
        p.drawText(at + QPointF(6.0, -6.0), QString::fromStdString(a.name));
    }
    p.restore();

    // The ground.
    p.fillRect(QRectF(area.left(), foot, area.width(), 4.0), QColor(120, 80, 40));
    p.setPen(QPen(Qt::gray, 1.0));
    p.drawRect(area);

    // The scales: distance along the bearing, height above the ground.
    p.setPen(Qt::black);
    const double alongStep = tickStep(2.0 * reach, 8.0);
    // Starts at the first multiple of the step inside the plot: a reach of 25 m gives 50 / 8 =
    // 6.25, a step of 10 and ticks from -20 to 20.
    for (double v = std::ceil(-reach / alongStep) * alongStep; v <= reach; v += alongStep) {
        const double x = xAt(v);
        p.drawLine(QPointF(x, area.bottom() + 4.0), QPointF(x, area.bottom() + 8.0));
        p.drawText(QRectF(x - 40.0, area.bottom() + 8.0, 80.0, 16.0), Qt::AlignCenter,
            QString::number(v, 'g', 6));
    }
    const double heightStep = tickStep(top, 5.0);
    // A section 9.5 m high gives 9.5 / 5 = 1.9 and a step of 2, with ticks from 0 to 8 m.
    for (double v = 0.0; v <= q.topM; v += heightStep) {
        const double y = yAt(v);
        p.drawLine(QPointF(area.left() - 4.0, y), QPointF(area.left(), y));
        p.drawText(QRectF(0.0, y - 8.0, area.left() - 6.0, 16.0), Qt::AlignRight | Qt::AlignVCenter,
            QString::number(v, 'g', 6));
    }
    p.drawText(QRectF(area.left(), 2.0, area.width(), TopMargin - 4.0),
        Qt::AlignLeft | Qt::AlignVCenter,
        siteText("Height (m) over distance along %1° (m)").arg(m_bearingDeg, 0, 'g', 6));
}

} // namespace ui
