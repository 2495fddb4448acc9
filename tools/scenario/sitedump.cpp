/*
 * Turns a finished site report into one JSON object and calculates nothing itself. siteJson builds
 * the points and the grid first, then assembles the result, with boundaryJson shaping the worst
 * boundary place of a category and real narrowing the long double figures. In the report's
 * category arrays index 0 is the general public and 1 is occupational.
 */
#include "sitedump.h"

#include <QJsonArray>

namespace scenario
{

namespace
{

    // QJsonValue holds a double, so digits of a long double beyond about 17 are rounded away here.
    QJsonValue real(long double v)
    {
        return static_cast<double>(v);
    }

    QJsonObject boundaryJson(const site::BoundaryRow &row)
    {
        return { { QStringLiteral("quotient"), real(row.figure.quotient) },
            { QStringLiteral("x"), real(row.xM) }, { QStringLiteral("y"), real(row.yM) },
            { QStringLiteral("dominant"), QString::fromStdString(row.figure.dominant) } };
    }

} // namespace

QJsonObject siteJson(const site::SiteReport &r)
{
    // Keyed by name: of two points with the same name the later replaces the earlier.
    QJsonObject points;
    for (const site::PointRow &p : r.points)
        points.insert(QString::fromStdString(p.name),
            QJsonObject { { QStringLiteral("x"), real(p.xM) }, { QStringLiteral("y"), real(p.yM) },
                { QStringLiteral("height"), real(p.heightM) },
                { QStringLiteral("generalPublic"), real(p.category[0].quotient) },
                { QStringLiteral("occupational"), real(p.category[1].quotient) },
                { QStringLiteral("dominant"), QString::fromStdString(p.category[0].dominant) } });
    // QJsonValue has constructors for int and qint64 but not for unsigned types, so the casts
    // settle which one the counts use.
    const QJsonObject grid {
        { QStringLiteral("size"),
            QJsonArray { static_cast<qint64>(r.plan.request.columns),
                static_cast<qint64>(r.plan.request.rows) } },
        { QStringLiteral("extent"),
            QJsonArray {
                r.plan.request.x0M, r.plan.request.y0M, r.plan.request.x1M, r.plan.request.y1M } },
        { QStringLiteral("maximum"),
            QJsonObject { { QStringLiteral("generalPublic"), r.plan.maximum[0] },
                { QStringLiteral("occupational"), r.plan.maximum[1] } } },
    };
    return {
        { QStringLiteral("standard"), QString::fromStdString(r.standardName) },
        { QStringLiteral("height"), real(r.heightM) },
        { QStringLiteral("points"), points },
        { QStringLiteral("boundaryMaximum"),
            QJsonObject { { QStringLiteral("generalPublic"), boundaryJson(r.boundary[0]) },
                { QStringLiteral("occupational"), boundaryJson(r.boundary[1]) } } },
        { QStringLiteral("grid"), grid },
        { QStringLiteral("compliant"), r.compliant },
    };
}

} // namespace scenario
