#pragma once

// The headings and tables of the report window's report as assistive technology meets them: each
// heading an object of role Heading (its level in its description, as "level 2"), each table an
// object of role Table with its rows and columns, the cells of its header rows column headers of
// the cells beneath them, and the heading just before it its caption. The view's own text stays
// as it is; these are its children, in reading order.
//
// They are made on first use, not with the report: without a screen reader nobody asks, and a
// report made again every few clicks costs nothing more. Any change of the document drops them
// (an object a screen reader still holds is then gone, never stale) and the next question makes
// them again from the document as it now is.

#include <vector>

#include <QAccessible>
#include <QMetaObject>
#include <QPointer>

class QTextBrowser;
class QTextDocument;

namespace ui
{

class ReportStructure
{
public:
    explicit ReportStructure(QTextBrowser *view);
    ~ReportStructure();
    ReportStructure(const ReportStructure &) = delete;
    ReportStructure &operator=(const ReportStructure &) = delete;

    // The headings and tables in reading order.
    int count() const;
    QAccessibleInterface *node(int index) const;
    // -1 for an object that is not one of them.
    int indexOf(const QAccessibleInterface *node) const;

private:
    const std::vector<QAccessible::Id> &nodes() const;
    void drop() const;

    QPointer<QTextBrowser> m_view;
    mutable QPointer<QTextDocument> m_document;
    mutable QMetaObject::Connection m_changed;
    mutable std::vector<QAccessible::Id> m_nodes;
    mutable bool m_built = false;
};

} // namespace ui
