#pragma once

// The plan picture of a site report: the general-public quotient as shading over the plan grid,
// the contour where it is 1, the boundary, the antennas with their beam arrows (a dipole's wire
// across its azimuth), the points with their quotients, a scale bar, a north arrow and a legend.
// North is up. As a PNG, and as a PDF whose first page is the picture and whose next pages are
// the report. Needs a QGuiApplication (any platform, offscreen included).

#include <cstddef>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "report/render.h"
#include "site/sitereport.h"

class QPagedPaintDevice;
class QPainter;

namespace ui
{

// How the plan is drawn: the report's plan and general-public quotients unless told otherwise.
struct SitePlanOptions {
    // The grid shaded in place of the report's; its extent is the part of the plan shown.
    const site::PlanGrid *grid = nullptr;
    std::size_t category = 0; // site::categoryIndex
    // A lighter, dashed contour where the quotient is 0.5.
    bool halfContour = false;
    std::optional<std::size_t> selectedAntenna;
    std::optional<std::size_t> selectedPoint;
    // A picture under the plan, its top-left corner at `backgroundTopLeft` and each of its
    // pixels `backgroundMetresPerPixel` a side on the ground (site::SiteBackground).
    const QImage *background = nullptr;
    site::PlanPosition backgroundTopLeft;
    double backgroundMetresPerPixel = 1.0;
    // The report's identity and date at the foot of the legend, as a drawing on paper has them.
    bool stamped = false;
};

// A side view to go with the plan on paper: its picture and its title.
struct SiteSideView {
    QImage picture;
    QString title; // "Side view through 2 m Yagi, along 90°"
};

// The windows work out a grid of at most this many evaluations (cells × antennas) at a time, so
// that a site of thousands of antennas is drawn coarser rather than freezing the window.
inline constexpr double SiteGridEvaluations = 2.0e6;
// The share of a grid's cells (at most 1) that keeps it within SiteGridEvaluations for that many
// antennas.
double siteGridShare(double cells, std::size_t antennas);

// The lines at the foot of a stamped legend: the identity given, one line a text, and the date.
QStringList sitePlanStamp(const site::SiteReport &report);

// Where the plan of an extent is drawn in an area (the legend beside it) and back.
struct SitePlanMapping {
    QRectF area; // the plan itself
    double x0M = 0.0, y0M = 0.0, x1M = 0.0, y1M = 0.0;
    double scale = 1.0; // drawing units a metre

    QPointF at(double xM, double yM) const;
    site::PlanPosition position(const QPointF &point) const;
};

// Where an antenna's beam arrow ends, its handle for turning the beam; none for an antenna
// drawn without one (a vertical, or any antenna with patterns off).
std::optional<QPointF> sitePlanBeamTip(
    const SitePlanMapping &map, const site::AntennaRow &antenna, double unit);

// The part of the area the plan takes; the legend takes the rest.
QRectF sitePlanArea(const QRectF &area);
SitePlanMapping sitePlanMapping(const QRectF &area, const site::PlanGridRequest &extent);
// The drawing units of a symbol's parts for a picture of that area.
double sitePlanUnit(const QRectF &area);

// The quotients of a grid (row by row from the bottom) shaded over an area as in the plan, with
// the contour at 1 and, with `halfContour`, the lighter one at 0.5.
void paintQuotientShading(QPainter &painter, const QRectF &area,
    const std::vector<double> &quotient, int columns, int rows, bool halfContour, double lineWidth);

void paintSitePlan(QPainter &painter, const QRectF &area, const site::SiteReport &report,
    const SitePlanOptions &options = {});

// The drawing on pages: the plan, dated and with the identity given, on the first; the side view,
// when given, on the next; then the report. Returns the number of pages drawn, 0 on failure.
int paintSiteDrawing(QPainter &painter, QPagedPaintDevice &device, const site::SiteReport &report,
    const SiteSideView *sideView = nullptr);

// The plan, dated and with the identity given, with the side view under it when given.
QByteArray sitePlanPng(const site::SiteReport &report, const SiteSideView *sideView = nullptr);
QByteArray sitePdf(const site::SiteReport &report, report::PaperSize paper,
    const SiteSideView *sideView = nullptr);

} // namespace ui
