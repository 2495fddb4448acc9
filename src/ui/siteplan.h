#pragma once

// The plan picture of a site report: the general-public quotient as shading over the plan grid,
// the contour where it is 1, the boundary, the antennas with their beam arrows (a dipole's wire
// across its azimuth), the points with their quotients, a scale bar, a north arrow and a legend.
// North is up. As a PNG, and as a PDF whose first page is the picture and whose next pages are
// the report. Needs a QGuiApplication (any platform, offscreen included).

#include <QByteArray>
#include <QRectF>

#include "report/render.h"
#include "site/sitereport.h"

class QPainter;

namespace ui
{

void paintSitePlan(QPainter &painter, const QRectF &area, const site::SiteReport &report);

QByteArray sitePlanPng(const site::SiteReport &report);
QByteArray sitePdf(const site::SiteReport &report, report::PaperSize paper);

} // namespace ui
