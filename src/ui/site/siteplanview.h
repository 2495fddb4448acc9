#pragma once

// The site window's plan: the site's drawing (ui/siteplan.h) over the part of the plan in view,
// its quotient worked out afresh over that part whenever the site or the view changes. The wheel
// zooms about the pointer, dragging the empty plan pans it, dragging an antenna, a point or a
// corner of the boundary moves it (double-clicking a corner removes it, an edge puts one in);
// clicking a corner selects it; the arrow keys move the selection (a corner too) by 0.1 m (with
// Shift 1 m), or pan when nothing is selected; + and - zoom.

#include <functional>
#include <optional>

#include <QImage>
#include <QWidget>

#include "site/siteexposure.h"
#include "ui/siteplan.h"

namespace ui
{

// What is selected in the site window: an antenna, a point, a corner of the boundary or nothing.
struct SiteSelection {
    enum class Kind { None, Antenna, Point, Corner };
    Kind kind = Kind::None;
    std::size_t index = 0;
    bool operator==(const SiteSelection &) const = default;
};

class SitePlanView : public QWidget
{
public:
    // Told of a selection made in the plan; of a move of the selection to a plan position (one
    // step of a drag, `drag` the number of the drag it belongs to, so that a drag is undone as
    // one; -1 for a nudge); of the end of a drag.
    struct Callbacks {
        std::function<void(const SiteSelection &)> selected;
        std::function<void(const SiteSelection &, site::PlanPosition, int drag)> moved;
        std::function<void()> dragEnded;
        // An antenna's beam turned by its handle to an azimuth (degrees from north), `drag` as
        // for a move.
        std::function<void(std::size_t antenna, long double azimuthDeg, int drag)> turned;
        // An antenna double-clicked.
        std::function<void(std::size_t antenna)> opened;
        // A corner of the boundary dragged to a plan position, `drag` as for a move.
        std::function<void(std::size_t corner, site::PlanPosition, int drag)> cornerMoved;
        // A corner of the boundary double-clicked (to remove it), or an edge of it (a corner
        // put in after `corner`, at the position).
        std::function<void(std::size_t corner)> cornerRemoved;
        std::function<void(std::size_t after, site::PlanPosition)> cornerAdded;
    };

    explicit SitePlanView(Callbacks callbacks, QWidget *parent = nullptr);

    // The site and its report as they now stand; the plan's grid is worked out again, with
    // `draft` (while a drag goes on) at a quarter of its cells.
    void setSite(const site::Site &site, const site::SiteReport &report, bool draft = false);
    // The report of the same site, completed (its points' figures): drawn, the grid kept.
    void setReport(const site::SiteReport &report);
    void setSelection(const SiteSelection &selection);
    const SiteSelection &selection() const { return m_selection; }
    void setCategory(std::size_t category);
    // The site's background picture as read (null: none drawn).
    void setBackground(const QImage &picture);
    const QImage &background() const { return m_background; }

    // The whole site in view.
    void fitSite();
    void zoom(double factor, std::optional<QPointF> about = std::nullopt);
    void pan(double dxM, double dyM);
    // The middle of the view in metres and metres a pixel.
    site::PlanPosition centre() const { return m_centre; }
    double metresPerPixel() const { return m_metresPerPixel; }

    // The plan position at a pixel, and back.
    site::PlanPosition positionAt(const QPointF &pixel) const;
    QPointF pixelAt(double xM, double yM) const;
    // The antenna or point drawn at a pixel, nearest first.
    SiteSelection itemAt(const QPointF &pixel) const;
    // The antenna whose beam handle (its arrow's tip) is at a pixel.
    std::optional<std::size_t> beamHandleAt(const QPointF &pixel) const;
    std::optional<QPointF> beamHandle(std::size_t antenna) const;
    // The corner of the boundary at a pixel, and the edge (by its first corner) passing near it.
    std::optional<std::size_t> cornerAt(const QPointF &pixel) const;
    std::optional<std::size_t> edgeAt(const QPointF &pixel) const;
    const site::PlanGrid &grid() const { return m_grid; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    site::PlanGridRequest viewExtent() const;
    void updateGrid();
    QRectF drawingArea() const;

    Callbacks m_callbacks;
    site::Site m_site;
    site::SiteReport m_report;
    site::PlanGrid m_grid;
    QImage m_background;
    SiteSelection m_selection;
    std::size_t m_category = 0;
    site::PlanPosition m_centre;
    double m_metresPerPixel = 0.1;
    bool m_fitted = false;
    bool m_draft = false;
    // A drag in progress: of the selection (moving it), of a beam's handle (turning it), of a
    // corner of the boundary or of the plan (panning).
    enum class Drag { None, Item, Turn, Corner, Plan };
    Drag m_drag = Drag::None;
    QPointF m_dragLast;
    site::PlanPosition m_grabOffset; // the item's position less the pointer's
    int m_dragCount = 0;
    std::size_t m_corner = 0; // the corner dragged
};

} // namespace ui
