/*
 * Turns a site report into a plan picture and packs it as a PNG or a many-page PDF. paintSitePlan
 * sets up one SitePlanMapping from the grid's extent, and the shading, boundary, antennas and
 * points are placed through it, so they line up on the page. Symbol sizes come from a separate
 * unit taken from the area's height, so they don't grow with the ground scale. Layers are painted
 * from the bottom up: background picture, shading, boundary, antennas, points, then scale bar,
 * frame and legend. The helpers share one QPainter and change its pen and brush as they go, so
 * each must set what it needs before it draws. The PNG and PDF makers return an empty array on
 * failure.
 */
#include "ui/siteplan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>

#include "ui/reportoutput.h"
#include "ui/site/sitetext.h"

namespace ui
{

namespace
{

    constexpr double Pi = 3.14159265358979323846;
    // The shading spans quotients of 0.01 to 100, a colour a decade, on a log scale.
    constexpr double ShadeLowLog = -2.0;
    constexpr double ShadeHighLog = 2.0;

    // The shading's colours, in this many steps from 0.01 to 100.
    constexpr int ShadeSteps = 1024;

    // The hue falls in a straight line with t: 0 gives 120 (green), 0.5 gives 60 (yellow), 1 gives
    // 0 (red). The alpha of 0.75 lets a background picture show through the shading.
    QRgb shadeAt(double t)
    {
        // Green (0.01) to yellow (1) to red (100).
        const double hue = 120.0 * (1.0 - t);
        return QColor::fromHsvF(static_cast<float>(hue / 360.0), 0.85f, 1.0f, 0.75f).rgba();
    }

    QRgb shadeOf(double quotient)
    {
        // Built once, on the first call, since a plan asks for a colour per cell. The extra entry
        // is for t = 1, which gives index ShadeSteps itself.
        static const std::array<QRgb, ShadeSteps + 1> shades = [] {
            std::array<QRgb, ShadeSteps + 1> out {};
            for (int i = 0; i <= ShadeSteps; ++i)
                out[static_cast<std::size_t>(i)] = shadeAt(static_cast<double>(i) / ShadeSteps);
            return out;
        }();
        // Written as a negated test so that NaN also ends here, as a clear pixel. It keeps zero
        // and negative values away from log10 too.
        if (!(quotient >= 0.01))
            return qRgba(255, 255, 255, 0);
        // A quotient of 1 has log 0, so t = (0 + 2) / 4 = 0.5 and the index is 512. Quotients
        // above 100 are clamped to 1 and share the last red.
        const double t = std::clamp(
            (std::log10(quotient) - ShadeLowLog) / (ShadeHighLog - ShadeLowLog), 0.0, 1.0);
        return shades[static_cast<std::size_t>(std::lround(t * ShadeSteps))];
    }

    // A round length (1, 2 or 5 × 10^n m) near a fifth of the plan's width.
    double scaleLength(double widthM)
    {
        // For a plan 40 m wide the target is 8 and the decade 1, so the first step that fits is 5
        // m. For 100 m the target is 20 and the decade 10: 50 is too long, 20 fits. The steps must
        // stay in falling order, as the first fit wins.
        const double target = widthM / 5.0;
        const double decade = std::pow(10.0, std::floor(std::log10(target)));
        for (const double step : { 5.0, 2.0, 1.0 })
            if (step * decade <= target)
                return step * decade;
        // Reached only if rounding in log10 and pow leaves the decade slightly above the target.
        return decade;
    }

    const QColor ContourColour(160, 0, 0);
    const QColor HalfContourColour(230, 120, 0);

    // The cell edges between a cell at most `level` and one above it.
    QPainterPath contourAt(const QRectF &area, const std::vector<double> &quotient, int columns,
        int rows, double level)
    {
        const double dx = area.width() / columns;
        const double dy = area.height() / rows;
        // Strictly greater, so a cell exactly at the level counts as below the contour. The grid
        // is stored row by row, hence row × columns + column.
        const auto above = [&](int column, int row) {
            return quotient[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns)
                       + static_cast<std::size_t>(column)]
                > level;
        };
        QPainterPath contour;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const double left = area.left() + column * dx;
                // Row 0 is the southernmost, while page y grows downward, so a cell's top edge
                // lies row + 1 cell heights above the area's bottom.
                const double top = area.bottom() - (row + 1) * dy;
                // Each cell is compared only with its right and upper neighbours, so a shared edge
                // is looked at once. The grid's outer border has no neighbour and gets no line,
                // even where the cells along it are above the level.
                if (column + 1 < columns && above(column, row) != above(column + 1, row)) {
                    contour.moveTo(left + dx, top);
                    contour.lineTo(left + dx, top + dy);
                }
                if (row + 1 < rows && above(column, row) != above(column, row + 1)) {
                    contour.moveTo(left, top);
                    contour.lineTo(left + dx, top);
                }
            }
        return contour;
    }

    void paintShading(QPainter &p, const SitePlanMapping &map, const site::PlanGrid &grid,
        const SitePlanOptions &options)
    {
        // The line is 0.08 m wide on the ground but never under one drawing unit: at 50 units a
        // metre it is 4 units, at 5 units a metre it is 1.
        paintQuotientShading(p, map.area, grid.quotient[options.category],
            static_cast<int>(grid.request.columns), static_cast<int>(grid.request.rows),
            options.halfContour, std::max(1.0, map.scale * 0.08));
    }

    void label(QPainter &p, const QPointF &at, const QString &text)
    {
        // The font's bounding box is relative to the text's baseline origin, so moving it by `at`
        // puts it round the text drawn there. The text takes the painter's current pen, which the
        // caller must have set.
        const QRectF box = p.fontMetrics().boundingRect(text).toRectF().translated(at);
        p.fillRect(box.adjusted(-2, -1, 2, 1), QColor(255, 255, 255, 200));
        p.drawText(at, text);
    }

    void paintAntennas(QPainter &p, const SitePlanMapping &map, const site::SiteReport &r,
        double unit, const SitePlanOptions &options)
    {
        for (std::size_t i = 0; i < r.antennas.size(); ++i) {
            const site::AntennaRow &a = r.antennas[i];
            const auto x = static_cast<double>(a.xM), y = static_cast<double>(a.yM);
            const QPointF centre = map.at(x, y);
            const double az = static_cast<double>(a.azimuthDeg) * Pi / 180.0;
            // Azimuth runs clockwise from north: 0° gives (0, -1), up the page, and 90° gives (1,
            // 0), to the right.
            const QPointF beam(std::sin(az), -std::cos(az)); // on the page, y down
            p.setPen(QPen(Qt::black, unit * 0.25));
            if (a.pattern == site::PatternModel::HalfWaveDipole) {
                // The beam turned by a quarter: at azimuth 0° the wire runs left to right, 3 units
                // to either side of the centre.
                const QPointF wire(std::cos(az), std::sin(az));
                p.drawLine(centre - wire * unit * 3, centre + wire * unit * 3);
            }
            // The tip comes from the same function that callers use to find the arrow's handle, so
            // the handle stays on the drawn arrow.
            if (const std::optional<QPointF> beamTip = sitePlanBeamTip(map, a, unit)) {
                const QPointF tip = *beamTip;
                p.drawLine(centre, tip);
                // At right angles to the beam, to spread the arrow head: its base lies 1.6 units
                // behind the tip and is 1.8 units wide.
                const QPointF side(-beam.y(), beam.x());
                QPolygonF head;
                head << tip << tip - beam * unit * 1.6 + side * unit * 0.9
                     << tip - beam * unit * 1.6 - side * unit * 0.9;
                p.setBrush(Qt::black);
                p.drawPolygon(head);
            }
            if (options.selectedAntenna == i) {
                p.setPen(QPen(Qt::black, unit * 0.3, Qt::DotLine));
                p.drawEllipse(centre, unit * 2.2, unit * 2.2);
                p.setPen(QPen(Qt::black, unit * 0.25));
            }
            p.setBrush(a.counted ? QColor(20, 60, 200) : QColor(150, 150, 150));
            p.drawEllipse(centre, unit * 0.9, unit * 0.9);
            p.setBrush(Qt::NoBrush);
            QString name = QString::fromStdString(a.name);
            if (a.stationMissing) {
                // Crossed out, and said in words.
                p.setPen(QPen(QColor(200, 0, 0), unit * 0.3));
                p.drawLine(centre + QPointF(-unit * 1.5, -unit * 1.5),
                    centre + QPointF(unit * 1.5, unit * 1.5));
                p.drawLine(centre + QPointF(-unit * 1.5, unit * 1.5),
                    centre + QPointF(unit * 1.5, -unit * 1.5));
                // Back to black, or the label would be written in the red of the cross.
                p.setPen(QPen(Qt::black, unit * 0.25));
                name += siteText(" (station file missing)");
            }
            label(p, centre + QPointF(unit * 1.4, -unit * 1.0), name);
        }
    }

    void paintPoints(QPainter &p, const SitePlanMapping &map, const site::SiteReport &r,
        double unit, const SitePlanOptions &options)
    {
        for (std::size_t i = 0; i < r.points.size(); ++i) {
            const site::PointRow &pt = r.points[i];
            // The limit is strict, as in contourAt: a quotient of exactly 1 is still drawn green.
            const long double quotient = pt.category[options.category].quotient;
            const QPointF at = map.at(static_cast<double>(pt.xM), static_cast<double>(pt.yM));
            p.setPen(QPen(Qt::black, unit * 0.2));
            if (options.selectedPoint == i) {
                p.setPen(QPen(Qt::black, unit * 0.3, Qt::DotLine));
                p.drawRect(
                    QRectF(at - QPointF(unit * 2.0, unit * 2.0), QSizeF(unit * 4.0, unit * 4.0)));
                p.setPen(QPen(Qt::black, unit * 0.2));
            }
            // A point whose figure is still being worked out is grey, its figure "…".
            p.setBrush(r.figuresPending ? QColor(160, 160, 160)
                    : quotient > 1.0L   ? QColor(200, 0, 0)
                                        : QColor(0, 150, 0));
            p.drawRect(
                QRectF(at - QPointF(unit * 0.8, unit * 0.8), QSizeF(unit * 1.6, unit * 1.6)));
            // Cleared before the next point, whose dotted selection square would otherwise be
            // filled with this point's colour.
            p.setBrush(Qt::NoBrush);
            label(p, at + QPointF(unit * 1.4, unit * 1.6),
                QString::fromStdString(
                    pt.name + ": " + (r.figuresPending ? "…" : site::quotientText(quotient))));
        }
    }

    void paintScaleAndNorth(QPainter &p, const SitePlanMapping &map, double unit)
    {
        const double lengthM = scaleLength(map.x1M - map.x0M);
        const QPointF start = map.area.bottomLeft() + QPointF(unit * 2, -unit * 2);
        // The bar is a ground length turned into drawing units by the plan's own scale: 5 m at 20
        // units a metre is 100 units long.
        const QPointF end = start + QPointF(lengthM * map.scale, 0);
        p.setPen(QPen(Qt::black, unit * 0.3));
        p.drawLine(start, end);
        p.drawLine(start, start - QPointF(0, unit));
        p.drawLine(end, end - QPointF(0, unit));
        label(p, start + QPointF(0, -unit * 1.5), QStringLiteral("%1 m").arg(lengthM));

        const QPointF foot = map.area.topLeft() + QPointF(unit * 3, unit * 9);
        // The arrow points straight up because the mapping only shifts, scales and flips; it never
        // rotates the plan.
        const QPointF tip = foot - QPointF(0, unit * 6);
        p.drawLine(foot, tip);
        QPolygonF head;
        head << tip << tip + QPointF(-unit, unit * 1.8) << tip + QPointF(unit, unit * 1.8);
        p.setBrush(Qt::black);
        p.drawPolygon(head);
        p.setBrush(Qt::NoBrush);
        label(p, tip + QPointF(unit * 1.4, unit * 1.2), QStringLiteral("N"));
    }

    void paintLegend(QPainter &p, const QRectF &area, const site::SiteReport &r, double unit,
        const SitePlanOptions &options)
    {
        // y is the baseline of the next legend line. `line` captures it by reference and moves it
        // down, and the rows drawn by hand below must do the same or they overlap.
        double y = area.top() + unit * 2;
        const double x = area.left() + unit;
        const auto line = [&](const QString &text) {
            p.drawText(QPointF(x, y), text);
            y += unit * 2.6;
        };
        p.setPen(Qt::black);
        line(QString::fromStdString(r.siteName));
        line(QString::fromStdString(r.standardTitle));
        line(siteText("%1, %2 m above ground")
                 .arg(options.category == 0 ? siteText("General public") : siteText("Occupational"))
                 .arg(static_cast<double>(r.heightM), 0, 'f', 2));
        y += unit;
        line(siteText("Exposure quotient"));
        // Counts down from 2 to -2, giving five swatches with 100 at the top and 0.01 at the
        // bottom. Going through shadeOf ties the legend to the colours of the plan.
        for (int decade = static_cast<int>(ShadeHighLog); decade >= static_cast<int>(ShadeLowLog);
             --decade) {
            const double q = std::pow(10.0, decade);
            p.fillRect(QRectF(x, y - unit * 1.6, unit * 3, unit * 2), QColor::fromRgba(shadeOf(q)));
            p.drawText(QPointF(x + unit * 4, y), QString::number(q));
            y += unit * 2.6;
        }
        p.setPen(QPen(ContourColour, unit * 0.45));
        p.drawLine(QPointF(x, y - unit * 0.6), QPointF(x + unit * 3, y - unit * 0.6));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + unit * 4, y), siteText("quotient 1"));
        y += unit * 2.6;
        if (options.halfContour) {
            p.setPen(QPen(HalfContourColour, unit * 0.3, Qt::DashLine));
            p.drawLine(QPointF(x, y - unit * 0.6), QPointF(x + unit * 3, y - unit * 0.6));
            p.setPen(Qt::black);
            p.drawText(QPointF(x + unit * 4, y), siteText("quotient 0.5"));
            y += unit * 2.6;
        }
        p.setPen(QPen(QColor(0, 0, 120), unit * 0.3));
        p.drawLine(QPointF(x, y - unit * 0.6), QPointF(x + unit * 3, y - unit * 0.6));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + unit * 4, y), siteText("boundary"));
        y += unit * 2.6;
        line(siteText("Largest on or outside: %1")
                 .arg(r.figuresPending ? QStringLiteral("…")
                                       : QString::fromStdString(site::quotientText(
                                           r.boundary[options.category].figure.quotient))));
        if (!options.stamped)
            return;
        // Who and when, from the foot up, each line within the legend's width.
        const QStringList stamp = sitePlanStamp(r);
        const double width = area.right() - x - unit;
        double foot = area.bottom() - unit;
        // Goes through the stamp backwards, so the date, its last line, lands at the foot. When
        // room runs out below the legend's entries, the first identity lines are the ones dropped.
        for (auto it = stamp.crbegin(); it != stamp.crend() && foot > y + unit * 2.6; ++it) {
            p.drawText(QPointF(x, foot),
                p.fontMetrics().elidedText(
                    *it, Qt::ElideRight, static_cast<int>(std::max(width, unit))));
            foot -= unit * 2.6;
        }
    }

    // A picture and its title drawn in an area, the picture as large as fits, its shape kept.
    void paintTitledPicture(QPainter &p, const QRectF &area, const SiteSideView &view, double unit)
    {
        QFont font = p.font();
        // Kept at 6 or more because the size is cut to an integer and a font needs a pixel size
        // above zero.
        font.setPixelSize(std::max(6, static_cast<int>(unit * 2.2)));
        p.save();
        p.setFont(font);
        p.setPen(Qt::black);
        const double titleHeight = unit * 4;
        p.drawText(QRectF(area.left(), area.top(), area.width(), titleHeight),
            Qt::AlignLeft | Qt::AlignVCenter, view.title);
        // What is left under the title. The height is held at zero for an area shorter than the
        // title, and then no picture is drawn.
        const QRectF room(area.left(), area.top() + titleHeight, area.width(),
            std::max(0.0, area.height() - titleHeight));
        if (!view.picture.isNull() && room.height() > 0.0) {
            // In a room of 1560 × 550 a picture of 1000 × 500 becomes 1100 × 550. It sits at the
            // room's top left, so spare width stays on the right.
            const QSizeF size
                = QSizeF(view.picture.size()).scaled(room.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(room.topLeft(), size), view.picture);
        }
        p.restore();
    }

} // namespace

double siteGridShare(double cells, std::size_t antennas)
{
    // A million cells with 10 antennas make 1e7 evaluations, so the share is 0.2. No antennas
    // count as one, and the floor of 1 below avoids dividing by zero when there are no cells.
    const double evaluations = cells * static_cast<double>(std::max<std::size_t>(antennas, 1));
    return std::min(1.0, SiteGridEvaluations / std::max(evaluations, 1.0));
}

QStringList sitePlanStamp(const site::SiteReport &r)
{
    QStringList stamp;
    // simplified() folds line breaks in a value into spaces, keeping one field to one line. Both
    // texts go into a single arg call, so a "%2" inside a label is not taken for a placeholder.
    for (const report::ReportField &f : r.identity)
        stamp << QStringLiteral("%1: %2").arg(
            QString::fromStdString(f.label), QString::fromStdString(f.value).simplified());
    stamp << siteText("Made %1").arg(QString::fromStdString(r.madeAt));
    return stamp;
}

// The grid (values, columns, rows) and how to draw it come apart at both callers, the plan and
// the section: a struct of them would only be filled to be taken apart here.
// NOLINTNEXTLINE(readability-function-size)
void paintQuotientShading(QPainter &p, const QRectF &area, const std::vector<double> &quotient,
    int columns, int rows, bool halfContour, double lineWidth)
{
    // A grid whose size does not match its columns and rows is not drawn at all; the pointer steps
    // and contourAt's indexing below rely on this check.
    if (columns <= 0 || rows <= 0
        || quotient.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
        return;
    // One pixel a cell, stretched over the area when drawn. The image starts uninitialised, which
    // is fine because the loops write each pixel.
    QImage image(columns, rows, QImage::Format_ARGB32);
    for (int row = 0; row < rows; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(rows - 1 - row));
        const double *q = quotient.data() + static_cast<std::ptrdiff_t>(row) * columns;
        for (int column = 0; column < columns; ++column)
            line[column] = shadeOf(q[column]);
    }
    p.drawImage(area, image);

    // Solid and dark at 1, dashed and lighter at 0.5: apart in grey too.
    if (halfContour) {
        p.setPen(QPen(HalfContourColour, lineWidth, Qt::DashLine));
        p.drawPath(contourAt(area, quotient, columns, rows, 0.5));
    }
    // Drawn last so that it lies over the dashed line. The pen stays changed on return, so the
    // caller has to set its own before drawing on.
    p.setPen(QPen(ContourColour, lineWidth * 1.5));
    p.drawPath(contourAt(area, quotient, columns, rows, 1.0));
}

QPointF SitePlanMapping::at(double xM, double yM) const
{
    // Page y is measured up from the area's bottom: with the bottom at 500, y0M = 0 and 10 units a
    // metre, 3 m north lands at 470.
    return { area.left() + (xM - x0M) * scale, area.bottom() - (yM - y0M) * scale };
}

site::PlanPosition SitePlanMapping::position(const QPointF &point) const
{
    // The exact inverse of `at`. It divides by the scale, so the mapping must have been made for
    // an area that is not empty.
    return { static_cast<long double>(x0M + (point.x() - area.left()) / scale),
        static_cast<long double>(y0M + (area.bottom() - point.y()) / scale) };
}

std::optional<QPointF> sitePlanBeamTip(
    const SitePlanMapping &map, const site::AntennaRow &a, double unit)
{
    if (a.pattern == site::PatternModel::Vertical || a.pattern == site::PatternModel::MainBeam)
        return std::nullopt;
    const double az = static_cast<double>(a.azimuthDeg) * Pi / 180.0;
    const QPointF beam(std::sin(az), -std::cos(az)); // on the page, y down
    // The arrow is 6 units long whatever the ground scale, so it stays the same size when a
    // smaller extent is shown.
    return map.at(static_cast<double>(a.xM), static_cast<double>(a.yM)) + beam * unit * 6;
}

QRectF sitePlanArea(const QRectF &area)
{
    return { area.left(), area.top(), area.width() * 0.74, area.height() };
}

SitePlanMapping sitePlanMapping(const QRectF &area, const site::PlanGridRequest &extent)
{
    const QRectF planArea = sitePlanArea(area);
    // The floor keeps an extent with no width or height from dividing by zero.
    const double widthM = std::max(extent.x1M - extent.x0M, 1e-9);
    const double heightM = std::max(extent.y1M - extent.y0M, 1e-9);
    // The smaller scale fits both ways. An area of 1560 × 1060 leaves the plan 1154.4 × 1060; for
    // 40 × 20 m the scales are 28.86 and 53, so 28.86 is used and the plan is 1154.4 × 577.2, set
    // at the top left.
    const double scale = std::min(planArea.width() / widthM, planArea.height() / heightM);
    const QRectF placed(planArea.topLeft(), QSizeF(widthM * scale, heightM * scale));
    return { placed, extent.x0M, extent.y0M, extent.x1M, extent.y1M, scale };
}

double sitePlanUnit(const QRectF &area)
{
    return std::max(1.0, area.height() / 150.0);
}

void paintSitePlan(
    QPainter &p, const QRectF &area, const site::SiteReport &r, const SitePlanOptions &options)
{
    // The grid decides both the shading and the extent shown; boundary, antennas and points still
    // come from the report.
    const site::PlanGrid &grid = options.grid ? *options.grid : r.plan;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF planArea = sitePlanArea(area);
    const QRectF legendArea(
        planArea.right(), area.top(), area.width() - planArea.width(), area.height());
    const SitePlanMapping map = sitePlanMapping(area, grid.request);
    const double unit = sitePlanUnit(area);
    QFont font = p.font();
    font.setPixelSize(std::max(6, static_cast<int>(unit * 1.8)));
    p.setFont(font);

    p.fillRect(map.area, Qt::white);
    p.save();
    // With a smaller extent, symbols and boundary may fall outside the plan; the clip keeps them
    // off the legend. The restore after paintPoints lifts it before the scale bar and frame.
    p.setClipRect(map.area);
    if (options.background && !options.background->isNull()) {
        const QPointF topLeft = map.at(static_cast<double>(options.backgroundTopLeft.xM),
            static_cast<double>(options.backgroundTopLeft.yM));
        // One picture pixel in drawing units: 0.1 m a pixel at 30 units a metre gives 3.
        const double side = options.backgroundMetresPerPixel * map.scale;
        p.drawImage(QRectF(topLeft.x(), topLeft.y(), options.background->width() * side,
                        options.background->height() * side),
            *options.background);
    }
    paintShading(p, map, grid, options);
    p.setPen(QPen(QColor(0, 0, 120), unit * 0.3));
    QPolygonF boundary;
    for (const site::PlanPosition &c : r.boundaryCorners)
        boundary << map.at(static_cast<double>(c.xM), static_cast<double>(c.yM));
    p.drawPolygon(boundary);
    paintAntennas(p, map, r, unit, options);
    paintPoints(p, map, r, unit, options);
    p.restore();
    paintScaleAndNorth(p, map, unit);
    p.setPen(QPen(Qt::gray, unit * 0.15));
    p.drawRect(map.area);
    paintLegend(p, legendArea, r, unit, options);
    p.restore();
}

int paintSiteDrawing(QPainter &painter, QPagedPaintDevice &device, const site::SiteReport &report,
    const SiteSideView *sideView)
{
    // The viewport is the page in device units, so the layout follows the paper size and
    // resolution of the device.
    const QRect area = painter.viewport();
    SitePlanOptions stamped;
    stamped.stamped = true;
    paintSitePlan(painter, QRectF(area), report, stamped);
    int pages = 1;
    if (sideView) {
        // The painter is already on the first page, so a new page is asked for before each later
        // one, never after the last.
        if (!device.newPage())
            return 0;
        paintTitledPicture(painter, QRectF(area), *sideView, sitePlanUnit(QRectF(area)));
        ++pages;
    }

    // Then the report itself, page after page.
    QTextDocument document;
    // Lays the text out for the device's resolution instead of the screen's, so that font sizes
    // and page breaks suit the pages drawn here.
    document.documentLayout()->setPaintDevice(&device);
    const QRectF page(0, 0, area.width(), area.height());
    document.setPageSize(page.size());
    QFont font = document.defaultFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    document.setHtml(QString::fromStdString(site::siteReportHtml(report)));
    for (int i = 0; i < document.pageCount(); ++i) {
        if (!device.newPage())
            return 0;
        painter.save();
        // Shifts the document up so that its page i falls on this sheet: with pages 1000 high and
        // i = 2, the content from 2000 to 3000 lands at 0 to 1000. The rectangle given to
        // drawContents clips to that slice.
        painter.translate(area.topLeft() - QPointF(0, i * page.height()));
        document.drawContents(&painter, page.translated(0, i * page.height()));
        painter.restore();
        ++pages;
    }
    return pages;
}

QByteArray sitePlanPng(const site::SiteReport &report, const SiteSideView *sideView)
{
    // The plan takes 20 to 1080 down the image. A side view adds 600 and takes 1100 to 1680, which
    // leaves a margin of 20 at the foot. It uses the plan's unit, so its title keeps in proportion
    // to the plan's text.
    const int sideHeight = sideView ? 600 : 0;
    QImage image(1600, 1100 + sideHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    SitePlanOptions stamped;
    stamped.stamped = true;
    const QRectF planArea(20, 20, 1560, 1060);
    paintSitePlan(painter, planArea, report, stamped);
    if (sideView)
        paintTitledPicture(
            painter, QRectF(20, 1100, 1560, sideHeight - 20), *sideView, sitePlanUnit(planArea));
    // Painting must be finished before the image is read for saving.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray sitePdf(
    const site::SiteReport &report, report::PaperSize paper, const SiteSideView *sideView)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // The page set-up comes before begin(), which starts the first page.
    setUpReportPdf(writer,
        QStringLiteral("Site report: %1").arg(QString::fromStdString(report.siteName)), paper);
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    const int pages = paintSiteDrawing(painter, writer, report, sideView);
    // end() is called first, so it runs even when no pages were drawn. It completes the PDF in the
    // buffer, so `bytes` is whole only after it succeeds.
    if (!painter.end() || pages == 0)
        return {};
    return bytes;
}

} // namespace ui
