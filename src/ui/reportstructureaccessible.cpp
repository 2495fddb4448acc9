/*
 * Presents the headings and tables of a report shown in a QTextBrowser as a tree of accessible
 * objects. ReportStructure walks the document at the first question, registers one node for each
 * heading and table and keeps only their ids; a table makes its cell nodes later, as they are
 * asked for. Nodes refer back into the live document by position or pointer, so they hold only
 * until it changes, when drop() deletes them. The public questions all go through nodes(), which
 * settles the view and builds the list again if needed.
 */
#include "ui/reportstructureaccessible.h"

#include <map>
#include <utility>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QWindow>

#include "ui/reportdocument.h"
#include "ui/reporttextaccessible.h"

namespace ui
{

namespace
{

    // A stretch of the document as read: on one line, every mark replaced.
    QString readableLine(const QString &raw)
    {
        // Marks that readableText() turns into line breaks are folded into single blanks here, so
        // "Limit", a line separator and "(W/m²)" read as "Limit (W/m²)". Folding can shorten the
        // text, so the result must not be used to work out document offsets.
        return readableText(raw).simplified();
    }

    // The objects below live in the view's document; none of them is a QObject of its own.
    class DocumentNode : public QAccessibleInterface
    {
    public:
        explicit DocumentNode(QTextBrowser *view)
            : m_view(view)
        {
        }

        bool isValid() const override { return !m_view.isNull(); }
        // With no QObject behind it, a node cannot be found or cleaned up through one: it is
        // registered by hand, and it lives until deleteAccessibleInterface() is called with its
        // id.
        QObject *object() const override { return nullptr; }
        QWindow *window() const override
        {
            // The window handle belongs to the top-level widget and is null until the native
            // window has been created.
            return m_view ? m_view->window()->windowHandle() : nullptr;
        }
        void setText(QAccessible::Text, const QString &) override { }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            state.readOnly = true;
            state.invisible = m_view.isNull() || !m_view->isVisible();
            return state;
        }

    protected:
        // A rectangle of the document on the screen, as the view shows it now.
        QRect onScreen(const QRectF &inDocument) const
        {
            if (!m_view)
                return {};
            // Layout rectangles count from the top of the whole document. Taking off the scroll
            // position gives viewport coordinates, which are then mapped to the screen: a heading
            // at y = 500 with the vertical bar at 300 lies at y = 200 in the viewport.
            const QPoint scrolled(
                m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
            const QRect rect = inDocument.toAlignedRect().translated(-scrolled);
            return QRect(m_view->viewport()->mapToGlobal(rect.topLeft()), rect.size());
        }
        QAbstractTextDocumentLayout *layout() const
        {
            return m_view ? m_view->document()->documentLayout() : nullptr;
        }

        // Clears itself when the view is destroyed, which is what isValid(), state() and the
        // rectangles test for.
        QPointer<QTextBrowser> m_view;
    };

    // An object without children of its own.
    class LeafNode : public DocumentNode
    {
    public:
        using DocumentNode::DocumentNode;

        QAccessibleInterface *childAt(int, int) const override { return nullptr; }
        QAccessibleInterface *child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    };

    // Text and level are copied when the node is made, while the place on screen is looked up
    // afresh from the block's position. The copies stay right because a change of the document
    // drops the node.
    class HeadingNode : public LeafNode
    {
    public:
        HeadingNode(QTextBrowser *view, const QTextBlock &block)
            : LeafNode(view)
            , m_position(block.position())
            , m_level(block.blockFormat().headingLevel())
            , m_text(readableLine(block.text()))
        {
        }

        QAccessible::Role role() const override { return QAccessible::Heading; }
        QString text(QAccessible::Text t) const override
        {
            switch (t) {
            case QAccessible::Name:
                return m_text;
            case QAccessible::Description:
                return QStringLiteral("level %1").arg(m_level);
            default:
                return {};
            }
        }
        QAccessibleInterface *parent() const override
        {
            // Asks Qt for the interface it keeps for the view, so that the parent named here is
            // the same object that lists this node as its child.
            return QAccessible::queryAccessibleInterface(m_view.data());
        }
        QRect rect() const override
        {
            QAbstractTextDocumentLayout *l = layout();
            // The layout answers in document coordinates, and the answer changes when the view is
            // resized, so it is not stored.
            return l ? onScreen(l->blockBoundingRect(m_view->document()->findBlock(m_position)))
                     : QRect();
        }

    private:
        int m_position;
        int m_level;
        QString m_text;
    };

    class TableNode;

    // One cell, known by the row and column where it begins. It holds no text of its own and asks
    // the table each time. Its methods are defined after TableNode because they need that class in
    // full.
    class CellNode : public LeafNode, public QAccessibleTableCellInterface
    {
    public:
        CellNode(QTextBrowser *view, TableNode *table, int row, int column)
            : LeafNode(view)
            , m_table(table)
            , m_row(row)
            , m_column(column)
        {
        }

        void *interface_cast(QAccessible::InterfaceType type) override
        {
            // The caller turns the void pointer straight back into the interface type. The cast
            // must therefore come first: the second base class lies at another address than the
            // object itself.
            if (type == QAccessible::TableCellInterface)
                return static_cast<QAccessibleTableCellInterface *>(this);
            return nullptr;
        }
        bool isValid() const override;
        QAccessible::Role role() const override;
        QString text(QAccessible::Text t) const override;
        QAccessibleInterface *parent() const override;
        QRect rect() const override;

        bool isSelected() const override { return false; }
        QList<QAccessibleInterface *> columnHeaderCells() const override;
        QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
        int columnIndex() const override { return m_column; }
        int rowIndex() const override { return m_row; }
        int columnExtent() const override;
        int rowExtent() const override;
        QAccessibleInterface *table() const override;

    private:
        // A plain pointer is enough because the table's destructor deletes its cells, so a cell
        // does not outlive it.
        TableNode *m_table; // owns this cell
        int m_row;
        int m_column;
    };

    // A table and the owner of its cell nodes. Places covered by a merged cell all lead to the one
    // node registered for the place where that cell begins.
    class TableNode : public DocumentNode, public QAccessibleTableInterface
    {
    public:
        TableNode(QTextBrowser *view, QTextTable *table, QAccessible::Id caption)
            : DocumentNode(view)
            , m_table(table)
            , m_caption(caption)
        {
        }
        ~TableNode() override
        {
            // Registered interfaces belong to Qt's cache, so they are deleted through their ids
            // and not with delete. The caption is left alone: it is a heading listed, and dropped,
            // on its own.
            for (const auto &[origin, id] : m_cells)
                QAccessible::deleteAccessibleInterface(id);
        }

        QTextTable *textTable() const { return m_table; }
        int headerRows() const { return m_table ? m_table->format().headerRowCount() : 0; }

        // The cell that covers a place of the table, by the place where it begins.
        QAccessibleInterface *cellInterface(int row, int column) const
        {
            if (!m_table || row < 0 || column < 0 || row >= m_table->rows()
                || column >= m_table->columns())
                return nullptr;
            // For a place inside a merged cell, cellAt() returns the whole cell. With a cell over
            // columns 2 and 3 of row 0, asking for (0, 3) gives the origin (0, 2), so both places
            // share one map entry and one object.
            const QTextTableCell cell = m_table->cellAt(row, column);
            const std::pair origin(cell.row(), cell.column());
            auto at = m_cells.find(origin);
            if (at == m_cells.end()) {
                // The node is made at the first question, within a const method: the map is
                // mutable, and the cell needs a non-const pointer to its table.
                auto *node = new CellNode(
                    m_view, const_cast<TableNode *>(this), cell.row(), cell.column());
                at = m_cells.emplace(origin, QAccessible::registerAccessibleInterface(node)).first;
            }
            return QAccessible::accessibleInterface(at->second);
        }

        void *interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TableInterface)
                return static_cast<QAccessibleTableInterface *>(this);
            return nullptr;
        }
        bool isValid() const override { return DocumentNode::isValid() && !m_table.isNull(); }
        QAccessible::Role role() const override { return QAccessible::Table; }
        QString text(QAccessible::Text t) const override
        {
            const QAccessibleInterface *heading = caption();
            // A table has no name of its own and takes its caption's; without a caption the name
            // is empty.
            return t == QAccessible::Name && heading ? heading->text(QAccessible::Name) : QString();
        }
        QAccessibleInterface *parent() const override
        {
            return QAccessible::queryAccessibleInterface(m_view.data());
        }
        QRect rect() const override
        {
            QAbstractTextDocumentLayout *l = layout();
            return l && m_table ? onScreen(l->frameBoundingRect(m_table)) : QRect();
        }

        // The children are the cells, each once, row by row.
        int childCount() const override { return static_cast<int>(origins().size()); }
        QAccessibleInterface *child(int index) const override
        {
            // The index counts cells and not grid places. In a table of two rows and three columns
            // whose first cell spans two columns, the origins are (0,0), (0,2), (1,0), (1,1) and
            // (1,2), so child(1) is the cell in column 2.
            const auto &list = origins();
            if (index < 0 || index >= static_cast<int>(list.size()))
                return nullptr;
            return cellInterface(list[index].first, list[index].second);
        }
        int indexOfChild(const QAccessibleInterface *child) const override
        {
            // Row and column alone would also match a cell of another table, so the owner is
            // compared first. The const_cast is there because tableCellInterface() is not a const
            // method.
            auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
            if (!cell || cell->table() != this)
                return -1;
            const auto &list = origins();
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i] == std::pair(cell->rowIndex(), cell->columnIndex()))
                    return static_cast<int>(i);
            }
            return -1;
        }
        QAccessibleInterface *childAt(int x, int y) const override
        {
            // The cells are tried in order, and each one tried gets its node made if it has none
            // yet. The point and the cells' rectangles are both in screen coordinates.
            for (int i = 0; i < childCount(); ++i) {
                QAccessibleInterface *cell = child(i);
                if (cell != nullptr && cell->rect().contains(x, y))
                    return cell;
            }
            return nullptr;
        }

        QAccessibleInterface *caption() const override
        {
            // An id of 0 means that no heading came just before the table.
            return m_caption != 0 ? QAccessible::accessibleInterface(m_caption) : nullptr;
        }
        QAccessibleInterface *summary() const override { return nullptr; }
        QAccessibleInterface *cellAt(int row, int column) const override
        {
            return cellInterface(row, column);
        }
        int columnCount() const override { return m_table ? m_table->columns() : 0; }
        int rowCount() const override { return m_table ? m_table->rows() : 0; }
        QString columnDescription(int column) const override
        {
            QStringList headers;
            // Takes the first row below the header rows and joins the names of the headers over
            // its cell, the top one first. A table without such a row gives no cell, and so an
            // empty description.
            if (QAccessibleInterface *cell = cellAt(headerRows(), column)) {
                for (QAccessibleInterface *header : cell->tableCellInterface()->columnHeaderCells())
                    headers << header->text(QAccessible::Name);
            }
            return headers.join(QLatin1Char(' '));
        }
        QString rowDescription(int) const override { return {}; }

        // Nothing in the report is selected cell by cell.
        int selectedCellCount() const override { return 0; }
        QList<QAccessibleInterface *> selectedCells() const override { return {}; }
        int selectedColumnCount() const override { return 0; }
        int selectedRowCount() const override { return 0; }
        QList<int> selectedColumns() const override { return {}; }
        QList<int> selectedRows() const override { return {}; }
        bool isColumnSelected(int) const override { return false; }
        bool isRowSelected(int) const override { return false; }
        bool selectRow(int) override { return false; }
        bool selectColumn(int) override { return false; }
        bool unselectRow(int) override { return false; }
        bool unselectColumn(int) override { return false; }
        void modelChange(QAccessibleTableModelChangeEvent *) override { }

    private:
        const std::vector<std::pair<int, int>> &origins() const
        {
            // Built once and kept, which holds because a changed table means a dropped node. An
            // empty list doubles as the sign that it is not built yet.
            if (m_origins.empty() && m_table) {
                for (int row = 0; row < m_table->rows(); ++row) {
                    for (int column = 0; column < m_table->columns(); ++column) {
                        const QTextTableCell cell = m_table->cellAt(row, column);
                        // A merged cell is met at every place it covers, and only the place where
                        // it begins passes this test.
                        if (cell.row() == row && cell.column() == column)
                            m_origins.emplace_back(row, column);
                    }
                }
            }
            return m_origins;
        }

        QPointer<QTextTable> m_table;
        // The id of the heading and not a pointer to it, looked up at each use.
        QAccessible::Id m_caption;
        mutable std::vector<std::pair<int, int>> m_origins;
        // Ids of the cells made so far, by the place where each begins. An entry stays until the
        // table is destroyed, so repeated questions get the same object.
        mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
    };

    bool CellNode::isValid() const
    {
        return m_table->isValid();
    }

    QAccessible::Role CellNode::role() const
    {
        // A cell counts as a header by the row it begins in: with two header rows, rows 0 and 1
        // are headers and row 2 is the first ordinary one.
        return m_row < m_table->headerRows() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QString CellNode::text(QAccessible::Text t) const
    {
        QTextTable *table = m_table->textTable();
        if (t != QAccessible::Name || !table)
            return {};
        const QTextTableCell cell = table->cellAt(m_row, m_column);
        // Selects from the cell's first position to its last. Several paragraphs come back with
        // separators between them, which readableLine() turns into blanks.
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return readableLine(cursor.selectedText());
    }

    QAccessibleInterface *CellNode::parent() const
    {
        return m_table;
    }

    QRect CellNode::rect() const
    {
        QTextTable *table = m_table->textTable();
        QAbstractTextDocumentLayout *l = layout();
        if (!table || !l)
            return {};
        const QTextTableCell cell = table->cellAt(m_row, m_column);
        // The area is the union of the cell's text blocks, without the padding and border around
        // them. A frame nested in the cell gives no valid block and is passed over.
        QRectF area;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            if (it.currentBlock().isValid())
                area |= l->blockBoundingRect(it.currentBlock());
        }
        return onScreen(area);
    }

    int CellNode::columnExtent() const
    {
        QTextTable *table = m_table->textTable();
        // A cell whose table is gone reports an extent of 1, the least a cell can have.
        return table ? table->cellAt(m_row, m_column).columnSpan() : 1;
    }

    int CellNode::rowExtent() const
    {
        QTextTable *table = m_table->textTable();
        return table ? table->cellAt(m_row, m_column).rowSpan() : 1;
    }

    QAccessibleInterface *CellNode::table() const
    {
        return m_table;
    }

    // The cells of the header rows above this one's columns, from the top, each once: the
    // group over a column and then the column's own title.
    QList<QAccessibleInterface *> CellNode::columnHeaderCells() const
    {
        QList<QAccessibleInterface *> headers;
        const int headerRows = m_table->headerRows();
        // A header cell has no headers of its own, not even the group title above it.
        if (m_row < headerRows)
            return headers;
        for (int row = 0; row < headerRows; ++row) {
            for (int column = m_column; column < m_column + columnExtent(); ++column) {
                // For a cell at row 5, column 3, under a group title over columns 2 and 3, row 0
                // gives the group and row 1 the column's title. A header that spans both header
                // rows is found twice as the same object, which contains() then leaves out.
                QAccessibleInterface *header = m_table->cellInterface(row, column);
                if (header && !headers.contains(header))
                    headers << header;
            }
        }
        return headers;
    }

    // The document's headings and tables in reading order, a table's caption the heading just
    // before it.
    void collect(QTextBrowser *view, QTextFrame *frame, std::vector<QAccessible::Id> &nodes)
    {
        // The heading that may caption the next table, or 0. Blank paragraphs keep it, while other
        // text, a table or a frame clears it, so the second of two tables in a row gets no
        // caption.
        QAccessible::Id heading = 0;
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *inner = it.currentFrame()) {
                // A table is not searched further: headings inside its cells do not become nodes.
                // Any other frame is walked in place, which keeps the reading order, but it starts
                // without a heading, so one standing before the frame does not caption a table
                // within it.
                if (auto *table = qobject_cast<QTextTable *>(inner))
                    nodes.push_back(QAccessible::registerAccessibleInterface(
                        new TableNode(view, table, heading)));
                else
                    collect(view, inner, nodes);
                heading = 0;
                continue;
            }
            const QTextBlock block = it.currentBlock();
            if (block.blockFormat().headingLevel() > 0) {
                heading = QAccessible::registerAccessibleInterface(new HeadingNode(view, block));
                nodes.push_back(heading);
            } else if (!block.text().trimmed().isEmpty()) {
                heading = 0;
            }
        }
    }

} // namespace

ReportStructure::ReportStructure(QTextBrowser *view)
    : m_view(view)
{
}

ReportStructure::~ReportStructure()
{
    // The connection to the document captures this object, so it has to be cut before the object
    // goes.
    drop();
}

int ReportStructure::count() const
{
    return static_cast<int>(nodes().size());
}

QAccessibleInterface *ReportStructure::node(int index) const
{
    // Fetched before the index is checked, since this call may build the list anew. An index is
    // good only until the document next changes.
    const auto &list = nodes();
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return QAccessible::accessibleInterface(list[index]);
}

int ReportStructure::indexOf(const QAccessibleInterface *node) const
{
    const auto &list = nodes();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Compares object identity. Only headings and tables can match; a cell yields -1 here and
        // is found through its table.
        if (QAccessible::accessibleInterface(list[i]) == node)
            return static_cast<int>(i);
    }
    return -1;
}

// The order matters: settling may change the document, so it comes before the test for another
// document and before the walk. Otherwise nodes would be built only to be dropped at once. Without
// a view the list ends up empty.
const std::vector<QAccessible::Id> &ReportStructure::nodes() const
{
    // Every text of the report shown in place first (which may drop the nodes made before).
    if (m_view)
        settleReportView(*m_view);
    // A view may be given another document.
    if (m_built && (!m_view || m_document != m_view->document()))
        drop();
    if (!m_built && m_view) {
        m_document = m_view->document();
        collect(m_view, m_document->rootFrame(), m_nodes);
        // A flag of its own, so that a report without headings or tables is not walked again at
        // every question.
        m_built = true;
        // Only the first change of the document matters: it drops every node.
        m_changed
            = QObject::connect(m_document, &QTextDocument::contentsChanged, m_document, [this] {
                  // This also cuts the connection that is being served, so each build hears one
                  // change and a run of edits costs one drop.
                  drop();
                  // A screen reader is told once the change is done, so that a question it
                  // raises sees the new document.
                  if (QAccessible::isActive() && m_view)
                      QMetaObject::invokeMethod(
                          m_view,
                          [view = m_view] {
                              // The view is the context of the queued call as well, so the call is
                              // discarded if the view is destroyed first.
                              QAccessibleEvent event(view, QAccessible::ObjectReorder);
                              QAccessible::updateAccessibility(&event);
                          },
                          Qt::QueuedConnection);
              });
    }
    return m_nodes;
}

void ReportStructure::drop() const
{
    // Calling this with nothing built does no harm: there is no connection to cut and no id to
    // delete. It is const because questions lead here, and the members it touches are mutable for
    // that reason.
    QObject::disconnect(m_changed);
    m_built = false;
    // Taken first: deleting a table deletes its cells, and nothing may reach them meanwhile.
    const std::vector<QAccessible::Id> nodes = std::exchange(m_nodes, {});
    for (QAccessible::Id id : nodes)
        QAccessible::deleteAccessibleInterface(id);
}

} // namespace ui
