/*
 * Turns text keys into pointers and references into a finished report, so that a test names a cell
 * by table, row and column, and a wrong key fails that test without stopping it.
 */
#pragma once

// Finding a table, a row and a cell of a report by their keys, for the report's tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "report/reportmodel.h"

namespace reporttest
{

// The pointer refers into r, which must outlive it. An absent table is nullptr and no failure by
// itself.
inline const report::ReportTable *findTable(const report::StationReport &r, const std::string &key)
{
    const auto it = std::find_if(r.tables.begin(), r.tables.end(),
        [&](const report::ReportTable &t) { return t.key == key; });
    return it == r.tables.end() ? nullptr : &*it;
}

inline const report::ReportCell &cellOf(
    const report::ReportTable &t, const std::string &row, const std::string &column)
{
    // Static, because the caller gets a reference that must outlive this call.
    static const report::ReportCell missing { "(missing)", std::nullopt };
    const auto c = std::find_if(t.columns.begin(), t.columns.end(),
        [&](const report::ReportColumn &col) { return col.key == column; });
    const auto r = std::find_if(
        t.rows.begin(), t.rows.end(), [&](const report::ReportRow &rr) { return rr.key == row; });
    if (c == t.columns.end() || r == t.rows.end()) {
        ADD_FAILURE() << "no cell " << row << "/" << column << " in " << t.key;
        return missing;
    }
    // Cells carry no key: a row holds them in the order of the table's columns, so the column's
    // index picks the cell.
    return r->cells[static_cast<std::size_t>(c - t.columns.begin())];
}

inline const report::ReportCell &cellOf(const report::StationReport &r, const std::string &table,
    const std::string &row, const std::string &column)
{
    const report::ReportTable *t = findTable(r, table);
    // Checked here because the overload below dereferences the table.
    if (!t) {
        static const report::ReportCell missing { "(no table)", std::nullopt };
        ADD_FAILURE() << "no table " << table;
        return missing;
    }
    return cellOf(*t, row, column);
}

} // namespace reporttest
