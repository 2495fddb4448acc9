/*
 * Gives a marked report view an accessible interface whose text, caret and selections are counted
 * in document positions, with special characters replaced one for one. makeReportTextReadable()
 * marks the view and installs a factory, which Qt calls when it needs an interface for an object;
 * unmarked objects get null and are left to others. The interface reaches the document through
 * view(), which settles the report first, and puts the nodes of ReportStructure before the view's
 * own children.
 */
#include "ui/reporttextaccessible.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/reportdocument.h"
#include "ui/reportstructureaccessible.h"

namespace ui
{

namespace
{

    // Set by makeReportTextReadable() and read by the factory; it is what tells a report view from
    // any other text browser.
    constexpr char ReadableProperty[] = "zonerad.readableReport";

    class ReportTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
    {
    public:
        explicit ReportTextAccessible(QTextBrowser *view)
            : QAccessibleWidget(view, QAccessible::StaticText)
            , m_structure(view)
        {
        }

        // The report's headings and tables, then the view's own parts (its viewport and scroll
        // bars).
        int childCount() const override
        {
            return m_structure.count() + QAccessibleWidget::childCount();
        }
        QAccessibleInterface *child(int index) const override
        {
            // The nodes take the first indices and the widget's parts follow: with 4 nodes, index
            // 5 is the widget's own child 1.
            const int nodes = m_structure.count();
            return index < nodes ? m_structure.node(index)
                                 : QAccessibleWidget::child(index - nodes);
        }
        int indexOfChild(const QAccessibleInterface *child) const override
        {
            if (const int node = m_structure.indexOf(child); node >= 0)
                return node;
            // A miss must stay -1. Shifted by 4 nodes it would become 3 and point at a heading or
            // table.
            const int part = QAccessibleWidget::indexOfChild(child);
            return part < 0 ? -1 : m_structure.count() + part;
        }

        void *interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface *>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QString text(QAccessible::Text t) const override
        {
            // The raw text has one character for each document position and the replacement keeps
            // the length, so an offset into this text is also a cursor position.
            if (t == QAccessible::Value)
                return readableText(view()->document()->toRawText());
            return QAccessibleWidget::text(t);
        }

        // The selection: the view's own, at most one.
        void selection(int index, int *start, int *end) const override
        {
            const QTextCursor cursor = view()->textCursor();
            *start = index == 0 && cursor.hasSelection() ? cursor.selectionStart() : 0;
            *end = index == 0 && cursor.hasSelection() ? cursor.selectionEnd() : 0;
        }
        int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
        // The view has one selection, so adding one replaces it.
        void addSelection(int start, int end) override { setSelection(0, start, end); }
        void removeSelection(int) override
        {
            QTextCursor cursor = view()->textCursor();
            cursor.clearSelection();
            view()->setTextCursor(cursor);
        }
        void setSelection(int, int start, int end) override
        {
            // The start becomes the anchor and the end the caret. Both are clamped, so offsets
            // outside the document select up to its edge.
            QTextCursor cursor = cursorAt(start);
            cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
            view()->setTextCursor(cursor);
        }

        int cursorPosition() const override { return view()->textCursor().position(); }
        void setCursorPosition(int position) override { view()->setTextCursor(cursorAt(position)); }

        QString text(int start, int end) const override
        {
            QTextCursor cursor = cursorAt(start);
            cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
            return readableText(cursor.selectedText());
        }
        int characterCount() const override
        {
            // Without the paragraph separator a document always ends with.
            return std::max(0, view()->document()->characterCount() - 1);
        }

        QRect characterRect(int offset) const override
        {
            const QRect rect = view()->cursorRect(cursorAt(offset));
            return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
        }
        int offsetAtPoint(const QPoint &point) const override
        {
            return view()->cursorForPosition(view()->viewport()->mapFromGlobal(point)).position();
        }
        void scrollToSubstring(int start, int end) override
        {
            // Visits the end and then the start, so that the beginning is in view last and wins
            // when the stretch is taller than the view. The caret is left at the start, and an
            // earlier selection is gone.
            view()->setTextCursor(cursorAt(end));
            view()->setTextCursor(cursorAt(start));
            view()->ensureCursorVisible();
        }
        QString attributes(int offset, int *start, int *end) const override
        {
            *start = offset;
            *end = offset;
            return {};
        }

    private:
        ReportStructure m_structure;

        // The document as the report shown has it, every text of it replaced.
        QTextBrowser *view() const
        {
            // The cast holds because the factory makes this interface only for a QTextBrowser.
            auto *view = static_cast<QTextBrowser *>(widget());
            settleReportView(*view);
            return view;
        }
        // The upper limit is the count itself, not one less: the caret may stand after the last
        // character. In an empty document every position becomes 0.
        int clamped(int position) const { return std::clamp(position, 0, characterCount()); }
        QTextCursor cursorAt(int position) const
        {
            QTextCursor cursor(view()->document());
            cursor.setPosition(clamped(position));
            return cursor;
        }
    };

    QAccessibleInterface *reportTextFactory(const QString &, QObject *object)
    {
        auto *view = qobject_cast<QTextBrowser *>(object);
        if (view != nullptr && view->property(ReadableProperty).toBool())
            return new ReportTextAccessible(view);
        return nullptr;
    }

} // namespace

QString readableText(QString raw)
{
    // Works on its own copy and swaps one character for one, never adding or removing any, because
    // callers use offsets into the result as document positions.
    for (QChar &c : raw) {
        switch (c.unicode()) {
        case 0xFDD0: // a table cell or a frame begins
        case 0xFDD1: // a table or a frame ends
        case QChar::ParagraphSeparator:
            c = QLatin1Char('\n');
            break;
        case QChar::LineSeparator: // a line break within a heading: "Limit", "(W/m²)"
        case QChar::Nbsp:
        case QChar::ObjectReplacementCharacter:
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return raw;
}

void makeReportTextReadable(QTextBrowser *view)
{
    static const bool installed = [] {
        QAccessible::installFactory(reportTextFactory);
        return true;
    }();
    (void)installed;
    // Qt keeps the interface it first makes for an object, so the mark has to be set before
    // anything asks for the view's.
    view->setProperty(ReadableProperty, true);
}

} // namespace ui
