/*
 * Shows a site from above and turns pointer and key input into edits of it. The view is held as a
 * centre and a scale; the extent in metres, the shading grid and the conversions between pixels
 * and metres follow from those two and the widget's size. An edit does not touch the held copy of
 * the site: the owner is called back with the new position or azimuth, and the change appears once
 * it passes the altered site in. A press settles what is dragged, moves report steps and the
 * release reports the end.
 */
#include "ui/site/siteplanview.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "ui/site/sitetext.h"

namespace ui
{

namespace
{
    // A cell of the shading takes this many pixels a side; the grid never exceeds the largest
    // the calculation is made fast enough for.
    constexpr double Pi = 3.14159265358979323846;
    constexpr double PixelsACell = 2.0;
    // While a drag goes on: a quarter of the cells, made whole when it ends.
    constexpr double PixelsADraftCell = 4.0;
    // Counts cells along the longer side, not in all: viewExtent() scales both sides down
    // together, to 500 × 500 at most.
    constexpr std::size_t MaximumCells = 500;
    constexpr double NudgeM = 0.1;
    constexpr double LargeNudgeM = 1.0;
    // The least and largest scales a zoom may reach, metres a pixel.
    constexpr double FinestScale = 0.001;
    constexpr double CoarsestScale = 1000.0;
} // namespace

SitePlanView::SitePlanView(Callbacks callbacks, QWidget *parent)
    : QWidget(parent)
    , m_callbacks(std::move(callbacks))
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    setAccessibleName(siteText("Site plan"));
    setAccessibleDescription(siteText("Every figure of the plan is also in the tables of "
                                      "antennas and points and in the results"));
}

void SitePlanView::setSite(const site::Site &site, const site::SiteReport &report, bool draft)
{
    // Stored before the grid is worked out, since viewExtent() reads the site and the draft flag.
    // The flag also holds for later zooms and pans, until a site is set without `draft`.
    m_site = site;
    m_report = report;
    m_draft = draft;
    // Only the first site is fitted. Later ones, such as the steps of a drag, keep the centre and
    // scale, so the plan does not jump under the pointer.
    if (!m_fitted)
        fitSite();
    else
        updateGrid();
}

void SitePlanView::setReport(const site::SiteReport &report)
{
    // The grid comes from the site alone, so a new report of the same site needs only a repaint.
    m_report = report;
    update();
}

void SitePlanView::setSelection(const SiteSelection &selection)
{
    m_selection = selection;
    update();
}

void SitePlanView::setCategory(std::size_t category)
{
    m_category = category;
    update();
}

void SitePlanView::setBackground(const QImage &picture)
{
    m_background = picture;
    update();
}

QRectF SitePlanView::drawingArea() const
{
    return QRectF(rect()).adjusted(4, 4, -4, -4);
}

void SitePlanView::fitSite()
{
    const site::PlanGridRequest plan = site::defaultPlan(m_site, 10, 10);
    const QRectF area = sitePlanArea(drawingArea());
    m_centre = { static_cast<long double>((plan.x0M + plan.x1M) / 2.0),
        static_cast<long double>((plan.y0M + plan.y1M) / 2.0) };
    // The direction needing more metres a pixel decides, so the whole plan fits: 40 m by 20 m in
    // 400 by 400 pixels gives max(0.1, 0.05) = 0.1. The floor of one pixel prevents a division by
    // zero.
    m_metresPerPixel = std::clamp(std::max((plan.x1M - plan.x0M) / std::max(area.width(), 1.0),
                                      (plan.y1M - plan.y0M) / std::max(area.height(), 1.0)),
        FinestScale, CoarsestScale);
    m_fitted = true;
    updateGrid();
}

// The part of the plan in view and the cells to work out over it. positionAt(), pixelAt() and the
// grid all start from here, so hit tests and shading agree as long as each change of centre, scale
// or size is followed by updateGrid().
site::PlanGridRequest SitePlanView::viewExtent() const
{
    const QRectF area = sitePlanArea(drawingArea());
    const double halfWidth = area.width() * m_metresPerPixel / 2.0;
    const double halfHeight = area.height() * m_metresPerPixel / 2.0;
    site::PlanGridRequest r;
    const auto cx = static_cast<double>(m_centre.xM);
    const auto cy = static_cast<double>(m_centre.yM);
    r.x0M = cx - halfWidth;
    r.x1M = cx + halfWidth;
    r.y0M = cy - halfHeight;
    r.y1M = cy + halfHeight;
    const double pixels = m_draft ? PixelsADraftCell : PixelsACell;
    const double cellsWide = std::max(1.0, area.width() / pixels);
    const double cellsHigh = std::max(1.0, area.height() / pixels);
    // Within the largest grid, and fewer cells for a site of many antennas.
    const double shrink
        = std::min(1.0, static_cast<double>(MaximumCells) / std::max(cellsWide, cellsHigh))
        * std::sqrt(siteGridShare(
            std::min(cellsWide * cellsHigh, static_cast<double>(MaximumCells * MaximumCells)),
            m_site.antennas.size()));
    // One factor for both sides keeps the cells about square. An area of 2000 by 1000 pixels asks
    // for 1000 by 500 cells, which 500 / 1000 halves to 500 by 250. siteGridShare() gives a share
    // of the cell count, so each side takes its square root: a share of 0.25 halves both again.
    r.columns = std::max<std::size_t>(1, static_cast<std::size_t>(cellsWide * shrink));
    r.rows = std::max<std::size_t>(1, static_cast<std::size_t>(cellsHigh * shrink));
    r.heightM = static_cast<double>(m_site.evaluationHeightM);
    r.threads = 2;
    return r;
}

void SitePlanView::updateGrid()
{
    // Runs to its end before the repaint, so each pan step, zoom and resize waits for it; the cell
    // limit and the draft grid shorten that wait.
    m_grid = site::SiteCalculation(m_site).planGrid(viewExtent());
    update();
}

void SitePlanView::zoom(double factor, std::optional<QPointF> about)
{
    const QPointF pixel = about.value_or(sitePlanArea(drawingArea()).center());
    // Must be read before the scale changes: positionAt() follows the current centre and scale,
    // not those of the last grid.
    const site::PlanPosition fixed = positionAt(pixel);
    m_metresPerPixel = std::clamp(m_metresPerPixel / factor, FinestScale, CoarsestScale);
    // Keep the plan position under the pointer where it was.
    const site::PlanPosition now = positionAt(pixel);
    // From 0.1 m a pixel, a factor of 1.25 gives 0.08. A pointer 100 pixels right of the centre
    // was 10 m from it and is now 8 m, so the centre moves 2 m right.
    m_centre.xM += fixed.xM - now.xM;
    m_centre.yM += fixed.yM - now.yM;
    updateGrid();
}

void SitePlanView::pan(double dxM, double dyM)
{
    m_centre.xM += static_cast<long double>(dxM);
    m_centre.yM += static_cast<long double>(dyM);
    updateGrid();
}

site::PlanPosition SitePlanView::positionAt(const QPointF &pixel) const
{
    return sitePlanMapping(drawingArea(), viewExtent()).position(pixel);
}

QPointF SitePlanView::pixelAt(double xM, double yM) const
{
    return sitePlanMapping(drawingArea(), viewExtent()).at(xM, yM);
}

// Compares squared pixel distances, starting from the squared reach, so None comes back when
// nothing is near. An equal distance replaces the earlier find: an antenna, tried after the
// points, wins over a point at the same place.
SiteSelection SitePlanView::itemAt(const QPointF &pixel) const
{
    const double reach = sitePlanUnit(drawingArea()) * 2.5;
    SiteSelection nearest;
    double best = reach * reach;
    const auto consider
        = [&](SiteSelection::Kind kind, std::size_t index, long double x, long double y) {
              const QPointF d = pixelAt(static_cast<double>(x), static_cast<double>(y)) - pixel;
              const double distance = QPointF::dotProduct(d, d);
              if (distance <= best) {
                  best = distance;
                  nearest = { kind, index };
              }
          };
    for (std::size_t i = 0; i < m_site.points.size(); ++i)
        consider(SiteSelection::Kind::Point, i, m_site.points[i].xM, m_site.points[i].yM);
    for (std::size_t i = 0; i < m_site.antennas.size(); ++i)
        consider(SiteSelection::Kind::Antenna, i, m_site.antennas[i].xM, m_site.antennas[i].yM);
    return nearest;
}

std::optional<QPointF> SitePlanView::beamHandle(std::size_t antenna) const
{
    // Checked against the report, as the tip is worked out from the report's antenna and not the
    // site's.
    if (antenna >= m_report.antennas.size())
        return std::nullopt;
    return sitePlanBeamTip(sitePlanMapping(drawingArea(), viewExtent()), m_report.antennas[antenna],
        sitePlanUnit(drawingArea()));
}

namespace
{
    // Of `count` places (`at(i)` their pixel, none for a place not drawn), the one nearest the
    // pixel within `reach` pixels.
    template <typename At>
    std::optional<std::size_t> nearestWithin(
        const QPointF &pixel, double reach, std::size_t count, const At &at)
    {
        std::optional<std::size_t> nearest;
        double best = reach * reach;
        for (std::size_t i = 0; i < count; ++i)
            if (const std::optional<QPointF> place = at(i)) {
                const QPointF d = *place - pixel;
                const double distance = QPointF::dotProduct(d, d);
                if (distance <= best) {
                    best = distance;
                    nearest = i;
                }
            }
        return nearest;
    }
} // namespace

std::optional<std::size_t> SitePlanView::beamHandleAt(const QPointF &pixel) const
{
    return nearestWithin(pixel, sitePlanUnit(drawingArea()) * 1.6, m_report.antennas.size(),
        [this](std::size_t i) { return beamHandle(i); });
}

std::optional<std::size_t> SitePlanView::cornerAt(const QPointF &pixel) const
{
    // The reach goes past the drawn square, whose half side is 0.6 units, so a corner can be
    // caught slightly beside it.
    return nearestWithin(pixel, sitePlanUnit(drawingArea()) * 1.6, m_site.boundary.size(),
        [this](std::size_t i) -> std::optional<QPointF> {
            return pixelAt(static_cast<double>(m_site.boundary[i].xM),
                static_cast<double>(m_site.boundary[i].yM));
        });
}

std::optional<std::size_t> SitePlanView::edgeAt(const QPointF &pixel) const
{
    const double reach = sitePlanUnit(drawingArea()) * 1.2;
    std::optional<std::size_t> nearest;
    double best = reach * reach;
    const std::size_t n = m_site.boundary.size();
    // The last edge runs from the last corner back to the first. Fewer than two corners make no
    // edge.
    for (std::size_t i = 0; n >= 2 && i < n; ++i) {
        const site::PlanPosition &a = m_site.boundary[i];
        const site::PlanPosition &b = m_site.boundary[(i + 1) % n];
        const QPointF pa = pixelAt(static_cast<double>(a.xM), static_cast<double>(a.yM));
        const QPointF pb = pixelAt(static_cast<double>(b.xM), static_cast<double>(b.yM));
        const QPointF along = pb - pa;
        const double length = QPointF::dotProduct(along, along);
        // `length` is the squared length and `t` the place on the edge nearest the pixel. From (0,
        // 0) to (10, 0) with the pixel at (4, 3), t = 40 / 100 = 0.4, the nearest place is (4, 0)
        // and the squared distance 9. Two corners at one pixel give length 0, and t = 0 then
        // measures to the corner.
        const double t = length > 0.0
            ? std::clamp(QPointF::dotProduct(pixel - pa, along) / length, 0.0, 1.0)
            : 0.0;
        const QPointF d = pa + along * t - pixel;
        const double distance = QPointF::dotProduct(d, d);
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void SitePlanView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    SitePlanOptions options;
    options.grid = &m_grid;
    options.category = m_category;
    options.halfContour = true;
    // Both are needed: the picture's place and scale come from the site, its pixels from
    // setBackground().
    if (m_site.background && !m_background.isNull()) {
        options.background = &m_background;
        options.backgroundTopLeft = m_site.background->topLeft();
        options.backgroundMetresPerPixel = static_cast<double>(m_site.background->metresPerPixel());
    }
    if (m_selection.kind == SiteSelection::Kind::Antenna)
        options.selectedAntenna = m_selection.index;
    if (m_selection.kind == SiteSelection::Kind::Point)
        options.selectedPoint = m_selection.index;
    paintSitePlan(painter, drawingArea(), m_report, options);
    // The boundary's corners as small squares, to be dragged.
    const double half = sitePlanUnit(drawingArea()) * 0.6;
    painter.setPen(QPen(palette().windowText(), 1));
    painter.setBrush(palette().base());
    for (std::size_t i = 0; i < m_site.boundary.size(); ++i) {
        const site::PlanPosition &c = m_site.boundary[i];
        const QPointF at = pixelAt(static_cast<double>(c.xM), static_cast<double>(c.yM));
        if (m_selection == SiteSelection { SiteSelection::Kind::Corner, i }) {
            // The selected corner larger and filled, in grey as much as in colour.
            painter.save();
            painter.setBrush(palette().highlight());
            painter.setPen(QPen(palette().windowText(), 2));
            painter.drawRect(QRectF(at.x() - half * 2, at.y() - half * 2, half * 4, half * 4));
            painter.restore();
            continue;
        }
        painter.drawRect(QRectF(at.x() - half, at.y() - half, half * 2, half * 2));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void SitePlanView::resizeEvent(QResizeEvent *)
{
    if (m_fitted)
        updateGrid();
}

void SitePlanView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    m_dragLast = event->position();
    // Tried in the order beam handle, antenna or point, corner, empty plan; the earlier wins where
    // they overlap. A button other than the left skips the first three and pans.
    if (const std::optional<std::size_t> handle
        = event->button() == Qt::LeftButton ? beamHandleAt(event->position()) : std::nullopt) {
        m_drag = Drag::Turn;
        ++m_dragCount;
        m_selection = { SiteSelection::Kind::Antenna, *handle };
        if (m_callbacks.selected)
            m_callbacks.selected(m_selection);
        update();
        return;
    }
    const SiteSelection hit
        = event->button() == Qt::LeftButton ? itemAt(event->position()) : SiteSelection {};
    if (hit.kind == SiteSelection::Kind::None) {
        if (const std::optional<std::size_t> corner
            = event->button() == Qt::LeftButton ? cornerAt(event->position()) : std::nullopt) {
            m_drag = Drag::Corner;
            ++m_dragCount;
            m_corner = *corner;
            m_selection = { SiteSelection::Kind::Corner, *corner };
            if (m_callbacks.selected)
                m_callbacks.selected(m_selection);
            update();
            const site::PlanPosition pointer = positionAt(event->position());
            m_grabOffset = { m_site.boundary[*corner].xM - pointer.xM,
                m_site.boundary[*corner].yM - pointer.yM };
            return;
        }
        m_drag = Drag::Plan;
        return;
    }
    m_drag = Drag::Item;
    ++m_dragCount;
    const site::PlanPosition pointer = positionAt(event->position());
    const auto [x, y] = hit.kind == SiteSelection::Kind::Antenna
        ? std::pair { m_site.antennas[hit.index].xM, m_site.antennas[hit.index].yM }
        : std::pair { m_site.points[hit.index].xM, m_site.points[hit.index].yM };
    // Keeps the item from jumping to the pointer at the first move. An antenna at x = 10 m grabbed
    // at 10.3 gives -0.3; with the pointer at 12.3, mouseMoveEvent() reports 12.0.
    m_grabOffset = { x - pointer.xM, y - pointer.yM };
    m_selection = hit;
    if (m_callbacks.selected)
        m_callbacks.selected(hit);
    update();
}

void SitePlanView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag == Drag::Plan) {
        const QPointF d = event->position() - m_dragLast;
        m_dragLast = event->position();
        // The centre moves against the pointer, so the plan follows it; the signs differ because
        // pixel y grows downward and plan y upward. At 0.1 m a pixel, 50 pixels right and 20 down
        // shift the centre by -5 m and +2 m.
        pan(-d.x() * m_metresPerPixel, d.y() * m_metresPerPixel);
    } else if (m_drag == Drag::Turn && m_callbacks.turned
        && m_selection.index < m_site.antennas.size()) {
        // The azimuth from the antenna toward the pointer, to a tenth of a degree.
        const site::PlanPosition pointer = positionAt(event->position());
        const site::SiteAntenna &a = m_site.antennas[m_selection.index];
        const double dx = static_cast<double>(pointer.xM - a.xM);
        const double dy = static_cast<double>(pointer.yM - a.yM);
        if (dx == 0.0 && dy == 0.0)
            return;
        // atan2 with x first counts clockwise from north, and 1800 / Pi gives tenths of a degree
        // to round. A pointer due west has dx = -1, dy = 0: -900 tenths, -90 degrees, then 270.
        // The negative result nearest zero, -0.1, becomes 359.9, so 360 is never reported.
        double degrees = std::round(std::atan2(dx, dy) * 1800.0 / Pi) / 10.0;
        if (degrees < 0.0)
            degrees += 360.0;
        m_callbacks.turned(m_selection.index, static_cast<long double>(degrees), m_dragCount);
    } else if (m_drag == Drag::Corner && m_callbacks.cornerMoved) {
        const site::PlanPosition pointer = positionAt(event->position());
        m_callbacks.cornerMoved(
            m_corner, { pointer.xM + m_grabOffset.xM, pointer.yM + m_grabOffset.yM }, m_dragCount);
    } else if (m_drag == Drag::Item && m_callbacks.moved) {
        const site::PlanPosition pointer = positionAt(event->position());
        m_callbacks.moved(m_selection,
            { pointer.xM + m_grabOffset.xM, pointer.yM + m_grabOffset.yM }, m_dragCount);
    }
}

void SitePlanView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends press, release, double-click, release. With no drag set, the last release does not
    // report an end.
    m_drag = Drag::None;
    const SiteSelection hit = itemAt(event->position());
    if (hit.kind == SiteSelection::Kind::Antenna && m_callbacks.opened) {
        m_callbacks.opened(hit.index);
        return;
    }
    if (hit.kind != SiteSelection::Kind::None)
        return;
    // A corner is tried before the edges, because the edges meeting there pass within reach of the
    // same pixel.
    if (const std::optional<std::size_t> corner = cornerAt(event->position())) {
        if (m_callbacks.cornerRemoved)
            m_callbacks.cornerRemoved(*corner);
    } else if (const std::optional<std::size_t> edge = edgeAt(event->position())) {
        if (m_callbacks.cornerAdded)
            m_callbacks.cornerAdded(*edge, positionAt(event->position()));
    }
}

void SitePlanView::mouseReleaseEvent(QMouseEvent *)
{
    // Read before the drag is cleared, which in turn comes before the callback, so that the
    // callback finds no drag in progress. The end of a pan is not reported.
    const bool item = m_drag == Drag::Item || m_drag == Drag::Turn || m_drag == Drag::Corner;
    m_drag = Drag::None;
    if (item && m_callbacks.dragEnded)
        m_callbacks.dragEnded();
}

void SitePlanView::wheelEvent(QWheelEvent *event)
{
    // One notch of an ordinary wheel is 120. Steps multiply: two notches zoom by 1.25 × 1.25 =
    // 1.5625, and a notch back undoes one forward.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0.0)
        zoom(std::pow(1.25, steps), event->position());
    event->accept();
}

void SitePlanView::keyPressEvent(QKeyEvent *event)
{
    double dx = 0.0, dy = 0.0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1.0;
        break;
    case Qt::Key_Right:
        dx = 1.0;
        break;
    case Qt::Key_Up:
        dy = 1.0;
        break;
    case Qt::Key_Down:
        dy = -1.0;
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoom(1.25);
        return;
    case Qt::Key_Minus:
        zoom(0.8);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const double step = event->modifiers().testFlag(Qt::ShiftModifier) ? LargeNudgeM : NudgeM;
    // Without a `moved` callback the arrows pan even with something selected.
    if (m_selection.kind == SiteSelection::Kind::None || !m_callbacks.moved) {
        // Nothing to move: the plan moves by a tenth of the view.
        const double tenth = sitePlanArea(drawingArea()).width() * m_metresPerPixel / 10.0;
        pan(dx * tenth, dy * tenth);
        return;
    }
    const long double ddx = static_cast<long double>(dx * step);
    const long double ddy = static_cast<long double>(dy * step);
    // An index past the end of the boundary moves nothing.
    if (m_selection.kind == SiteSelection::Kind::Corner) {
        if (m_selection.index < m_site.boundary.size() && m_callbacks.cornerMoved) {
            const site::PlanPosition &c = m_site.boundary[m_selection.index];
            m_callbacks.cornerMoved(m_selection.index, { c.xM + ddx, c.yM + ddy }, -1);
        }
        return;
    }
    const bool antenna = m_selection.kind == SiteSelection::Kind::Antenna;
    const long double x
        = antenna ? m_site.antennas[m_selection.index].xM : m_site.points[m_selection.index].xM;
    const long double y
        = antenna ? m_site.antennas[m_selection.index].yM : m_site.points[m_selection.index].yM;
    m_callbacks.moved(m_selection, { x + ddx, y + ddy }, -1);
}

} // namespace ui
