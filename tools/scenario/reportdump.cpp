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
            columns.append(QJsonObject { { "key", text(c.key) }, { "group", text(c.group) },
                { "title", text(c.title) }, { "unit", text(c.unit) } });
        QJsonArray rows;
        for (const report::ReportRow &row : t.rows) {
            QJsonObject cells;
            for (std::size_t i = 0; i < row.cells.size() && i < t.columns.size(); ++i) {
                const report::ReportCell &cell = row.cells[i];
                const bool figure = cell.value && std::isfinite(*cell.value);
                cells.insert(text(t.columns[i].key),
                    QJsonObject { { "text", text(cell.text) },
                        { "value",
                            figure ? QJsonValue(static_cast<double>(*cell.value))
                                   : QJsonValue(QJsonValue::Null) } });
            }
            rows.append(QJsonObject { { "key", text(row.key) }, { "cells", cells } });
        }
        return { { "title", text(t.title) }, { "columns", columns }, { "rows", rows } };
    }

} // namespace

QJsonObject reportJson(const report::StationReport &report)
{
    QJsonObject tables;
    for (const report::ReportTable &t : report.tables)
        tables.insert(text(t.key), table(t));
    return { { "title", text(report.title) }, { "identity", fields(report.identity) },
        { "record", fields(report.record) }, { "inputs", fields(report.inputs) },
        { "tables", tables }, { "notes", texts(report.notes) },
        { "standards", texts(report.standards) } };
}

} // namespace scenario
