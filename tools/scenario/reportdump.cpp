/*
 * Turns a station report into one JSON object by walking it from the top: reportJson builds the
 * outer object and small helpers convert the field lists, text lists and tables inside it. Fields
 * and tables become objects to be looked up by key, while columns, rows and plain texts become
 * arrays, which keep the report's order. Nothing is stored between calls and the report is left
 * unchanged.
 */
#include "reportdump.h"

#include <cmath>

#include <QJsonArray>

namespace scenario
{

namespace
{

    QString text(const std::string &s)
    {
        return QString::fromStdString(s);
    }

    // insert() replaces, so a key that comes twice keeps its later value. The order of the list is
    // not carried over to the object.
    QJsonObject fields(const std::vector<report::ReportField> &list)
    {
        QJsonObject out;
        for (const report::ReportField &f : list)
            out.insert(text(f.key), text(f.value));
        return out;
    }

    QJsonArray texts(const std::vector<std::string> &list)
    {
        QJsonArray out;
        for (const std::string &s : list)
            out.append(text(s));
        return out;
    }

    QJsonObject table(const report::ReportTable &t)
    {
        QJsonArray columns;
        for (const report::ReportColumn &c : t.columns)
            columns.append(QJsonObject { { QStringLiteral("key"), text(c.key) },
                { QStringLiteral("group"), text(c.group) },
                { QStringLiteral("title"), text(c.title) },
                { QStringLiteral("unit"), text(c.unit) } });
        QJsonArray rows;
        for (const report::ReportRow &row : t.rows) {
            QJsonObject cells;
            // Cells belong to columns by position, so the loop stops at the shorter list: 2 cells
            // under 3 columns give an object with 2 entries.
            for (std::size_t i = 0; i < row.cells.size() && i < t.columns.size(); ++i) {
                const report::ReportCell &cell = row.cells[i];
                // JSON has no infinity or NaN, so such a figure becomes null, as a missing one
                // does; the cell's text is kept either way.
                const bool figure = cell.value && std::isfinite(*cell.value);
                cells.insert(text(t.columns[i].key),
                    QJsonObject { { QStringLiteral("text"), text(cell.text) },
                        { QStringLiteral("value"),
                            figure ? QJsonValue(static_cast<double>(*cell.value))
                                   : QJsonValue(QJsonValue::Null) } });
            }
            rows.append(QJsonObject {
                { QStringLiteral("key"), text(row.key) }, { QStringLiteral("cells"), cells } });
        }
        return { { QStringLiteral("title"), text(t.title) }, { QStringLiteral("columns"), columns },
            { QStringLiteral("rows"), rows } };
    }

} // namespace

QJsonObject reportJson(const report::StationReport &report)
{
    QJsonObject tables;
    for (const report::ReportTable &t : report.tables)
        tables.insert(text(t.key), table(t));
    return { { QStringLiteral("title"), text(report.title) },
        { QStringLiteral("identity"), fields(report.identity) },
        { QStringLiteral("record"), fields(report.record) },
        { QStringLiteral("inputs"), fields(report.inputs) }, { QStringLiteral("tables"), tables },
        { QStringLiteral("notes"), texts(report.notes) },
        { QStringLiteral("standards"), texts(report.standards) } };
}

} // namespace scenario
