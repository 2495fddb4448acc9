#include "ui/reportdocument.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QTimer>

#include "report/render.h"
#include "report/reportmodel.h"
#include "report/textlookup.h"

namespace ui
{

namespace
{

    using report::ReportColumn;
    using report::ReportField;
    using report::ReportTable;
    using report::StationReport;

    // A block of the document as the HTML import made it.
    struct BlockMade {
        QTextBlockFormat block;
        QTextCharFormat blockChars;
        QTextCharFormat chars;
        QString text;
        bool listItem = false;
    };

    // A text to replace: a table cell's, or a heading block's (no table); or the blocks between a
    // table and the heading after it (its remarks), each of them.
    struct Edit {
        QTextTable *table = nullptr;
        int row = 0;
        int column = 0;
        // At the heading's block: for the remarks, the heading after them.
        QTextCursor at = {};
        QString text = {};
        // A cell that now stays on one line, or now wraps.
        std::optional<bool> oneLine = {};
        std::optional<std::vector<BlockMade>> blocks = {};
        QTextListFormat list = {};
    };

    // How the HTML sets a text out: on one line (its blanks no-break), or wrapped at its blanks;
    // with its line breaks as <br>, or as they stand.
    struct Setting {
        bool oneLine = false;
        bool breaks = false;
    };
    constexpr Setting Paragraph {};
    constexpr Setting FieldValue { false, true };
    constexpr Setting ColumnHeading { true, true };

    // A figures cell: a short text stays on one line.
    Setting figureCell(const std::string &text)
    {
        return { text.size() <= report::HtmlOneLineCell, false };
    }

    // The text Qt's HTML import makes of `text`, where it is the text itself: a cell that stays
    // on one line has its blanks as no-break spaces; <br> is a line separator. Nothing where the
    // import would change it otherwise (blanks run together or dropped, a line break made a
    // blank).
    std::optional<QString> asImported(const std::string &text, Setting setting)
    {
        const QString s = QString::fromStdString(text);
        QStringList lines = setting.breaks ? s.split(QLatin1Char('\n')) : QStringList { s };
        for (QString &line : lines) {
            if (line.isEmpty() || line.front() == QLatin1Char(' ')
                || line.back() == QLatin1Char(' ') || line.contains(QLatin1String("  ")))
                return std::nullopt;
            for (const QChar c : line) {
                if (c.isSpace() && c != QLatin1Char(' ') && c != QChar(QChar::Nbsp))
                    return std::nullopt;
            }
            if (setting.oneLine)
                line.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
        }
        return lines.join(QChar(QChar::LineSeparator));
    }

    // A column's heading: its title, and its unit in brackets on a line of its own.
    std::string headingText(const ReportColumn &c)
    {
        return c.unit.empty() ? c.title : c.title + '\n' + "(" + c.unit + ")";
    }

    // The columns the table shows; the remark columns are set out beneath it.
    std::vector<std::size_t> shownColumns(const ReportTable &t)
    {
        std::vector<std::size_t> shown;
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            if (!t.columns[c].remark)
                shown.push_back(c);
        }
        return shown;
    }

    // The remarks beneath the table as the HTML sets them out, each named by the row it is on
    // (its first two cells).
    std::vector<std::string> remarks(const ReportTable &t)
    {
        std::vector<std::string> items;
        for (const report::ReportRow &row : t.rows) {
            for (std::size_t c = 2; c < t.columns.size() && c < row.cells.size(); ++c) {
                if (t.columns[c].remark && !row.cells[c].text.empty())
                    items.push_back(row.cells[0].text + " MHz, " + row.cells[1].text + ": "
                        + row.cells[c].text);
            }
        }
        return items;
    }

    // The blocks the HTML import makes between `t` and the heading after it (its remarks), from
    // the HTML of a report of that table alone, with the columns that name a remark's row and the
    // remarks: they are made alike in any report.
    bool remarksMade(const ReportTable &t, const report::TextLookup &lookUp, Edit &edit)
    {
        StationReport alone;
        alone.lookUp = lookUp;
        ReportTable &remarksOnly = alone.tables.emplace_back();
        std::vector<std::size_t> kept;
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            if (c < 2 || t.columns[c].remark) {
                kept.push_back(c);
                remarksOnly.columns.push_back(t.columns[c]);
            }
        }
        for (const report::ReportRow &row : t.rows) {
            report::ReportRow &copy = remarksOnly.rows.emplace_back();
            for (std::size_t c : kept)
                copy.cells.push_back(c < row.cells.size() ? row.cells[c] : report::ReportCell {});
        }
        QTextDocument document;
        document.setHtml(
            QString::fromStdString(report::renderHtml(alone, report::HtmlStyle::RichText)));
        std::vector<QTextBlock> after;
        bool collecting = false;
        for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (it.currentFrame()) {
                after.clear();
                collecting = true;
            } else if (it.currentBlock().blockFormat().headingLevel() > 0) {
                collecting = false;
            } else if (collecting) {
                after.push_back(it.currentBlock());
            }
        }
        std::vector<BlockMade> blocks;
        for (const QTextBlock &block : after) {
            // One text in one format a block.
            auto fragment = block.begin();
            if (!fragment.atEnd() && !(++QTextBlock::iterator(fragment)).atEnd())
                return false;
            BlockMade made { block.blockFormat(), block.charFormat(),
                fragment.atEnd() ? block.charFormat() : fragment.fragment().charFormat(),
                block.text(), block.textList() != nullptr };
            if (QTextList *list = block.textList())
                edit.list = list->format();
            // The list is the document's own, made anew.
            made.block.setObjectIndex(-1);
            blocks.push_back(std::move(made));
        }
        edit.blocks = std::move(blocks);
        return true;
    }

    class Planner
    {
    public:
        // A changed text, where it can be replaced as it stands.
        bool text(
            Edit at, const std::string &was, const std::string &now, Setting before, Setting after)
        {
            if (was == now)
                return true;
            // The text replaced takes the format of the one it replaces: there is one.
            if (!asImported(was, before))
                return false;
            std::optional<QString> imported = asImported(now, after);
            if (!imported)
                return false;
            at.text = std::move(*imported);
            if (before.oneLine != after.oneLine)
                at.oneLine = after.oneLine;
            edits.push_back(std::move(at));
            return true;
        }

        // A label and its value a row.
        bool fields(QTextTable *table, const std::vector<ReportField> &was,
            const std::vector<ReportField> &now)
        {
            if (was.size() != now.size() || table->rows() != static_cast<int>(now.size())
                || table->columns() != 2)
                return false;
            for (std::size_t r = 0; r < now.size(); ++r) {
                if (was[r].label != now[r].label
                    || !text({ table, static_cast<int>(r), 1 }, was[r].value, now[r].value,
                        FieldValue, FieldValue))
                    return false;
            }
            return true;
        }

        // A figures table: its heading rows as they were; the cells beneath them.
        bool figures(const QTextBlock &heading, QTextTable *table, const QTextBlock &nextHeading,
            const ReportTable &was, const ReportTable &now)
        {
            if (!text({ nullptr, 0, 0, QTextCursor(heading) }, was.title, now.title, Paragraph,
                    Paragraph))
                return false;
            const std::vector<std::size_t> shown = shownColumns(now);
            const std::vector<std::size_t> wasShown = shownColumns(was);
            if (wasShown.size() != shown.size() || was.rows.size() != now.rows.size())
                return false;
            bool grouped = false;
            for (std::size_t j = 0; j < shown.size(); ++j) {
                const ReportColumn &a = was.columns[wasShown[j]];
                const ReportColumn &b = now.columns[shown[j]];
                // The groups span the columns beneath them; a figure is set right.
                if (a.group != b.group || a.unit.empty() != b.unit.empty())
                    return false;
                grouped = grouped || !b.group.empty();
            }
            const int headerRows = grouped ? 2 : 1;
            if (table->columns() != static_cast<int>(shown.size())
                || table->rows() != headerRows + static_cast<int>(now.rows.size()))
                return false;
            for (std::size_t j = 0; j < shown.size(); ++j) {
                const ReportColumn &b = now.columns[shown[j]];
                // A column of a group is headed in the second row, any other over both.
                if (!text({ table, b.group.empty() ? 0 : 1, static_cast<int>(j) },
                        headingText(was.columns[wasShown[j]]), headingText(b), ColumnHeading,
                        ColumnHeading))
                    return false;
            }
            for (std::size_t r = 0; r < now.rows.size(); ++r) {
                const auto &before = was.rows[r].cells;
                const auto &after = now.rows[r].cells;
                if (before.size() != was.columns.size() || after.size() != now.columns.size())
                    return false;
                for (std::size_t j = 0; j < shown.size(); ++j) {
                    const std::string &a = before[wasShown[j]].text;
                    const std::string &b = after[shown[j]].text;
                    if (!text({ table, headerRows + static_cast<int>(r), static_cast<int>(j) }, a,
                            b, figureCell(a), figureCell(b)))
                        return false;
                }
            }
            if (remarks(was) == remarks(now))
                return true;
            Edit after { table, 0, 0, QTextCursor(nextHeading) };
            if (!remarksMade(now, lookUp, after))
                return false;
            edits.push_back(std::move(after));
            return true;
        }

        report::TextLookup lookUp;
        std::vector<Edit> edits;
    };

    // The words the HTML adds of its own, in the report's language.
    bool sameOwnWords(const StationReport &a, const StationReport &b)
    {
        for (const char *english : { "Station", "Notes", "Standards", "Disclaimer" }) {
            if (report::translated(a.lookUp, english) != report::translated(b.lookUp, english))
                return false;
        }
        return true;
    }

    // The blocks between a table and the heading after it made anew.
    void replaceBlocks(QTextDocument &document, const Edit &edit)
    {
        const int next = edit.at.position();
        const QTextBlock heading = document.findBlock(next);
        const QTextBlockFormat headingFormat = heading.blockFormat();
        const QTextCharFormat headingChars = heading.charFormat();
        // The first block after the table's end.
        const int from = edit.table->lastPosition() + 1;
        QTextCursor cursor(&document);
        if (from < next) {
            cursor.setPosition(from);
            cursor.setPosition(next, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        // The heading's text now begins the block after the table, whose format it takes.
        cursor.setPosition(from);
        cursor.setBlockFormat(headingFormat);
        cursor.setBlockCharFormat(headingChars);
        const std::vector<BlockMade> &blocks = *edit.blocks;
        for (std::size_t i = 0; i < blocks.size(); ++i)
            cursor.insertBlock(headingFormat, headingChars);
        // Each block is empty now: filled from the last, the places of those before it stay.
        for (std::size_t i = blocks.size(); i-- > 0;) {
            cursor.setPosition(from + static_cast<int>(i));
            cursor.setBlockFormat(blocks[i].block);
            cursor.setBlockCharFormat(blocks[i].blockChars);
            cursor.insertText(blocks[i].text, blocks[i].chars);
        }
        QTextList *list = nullptr;
        QTextBlock block = document.findBlock(from);
        for (const BlockMade &made : blocks) {
            if (made.listItem) {
                if (list)
                    list->add(block);
                else
                    list = QTextCursor(block).createList(edit.list);
            }
            block = block.next();
        }
    }

    void replace(QTextDocument &document, const Edit &edit)
    {
        if (edit.blocks) {
            replaceBlocks(document, edit);
            return;
        }
        int from = 0;
        int to = 0;
        if (edit.table) {
            const QTextTableCell cell = edit.table->cellAt(edit.row, edit.column);
            from = cell.firstPosition();
            to = cell.lastPosition();
        } else {
            const QTextBlock block = document.findBlock(edit.at.position());
            from = block.position();
            to = from + block.length() - 1;
        }
        // The format of the text replaced (a cursor's is that of the character before it).
        QTextCursor cursor(&document);
        cursor.setPosition(from + 1);
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.insertText(edit.text, format);
        if (edit.oneLine) {
            QTextBlockFormat block = cursor.blockFormat();
            if (*edit.oneLine)
                block.setNonBreakableLines(true);
            else
                block.clearProperty(QTextFormat::BlockNonBreakableLines);
            cursor.setBlockFormat(block);
        }
    }

    // The texts of `shown` in `document` to replace with those of `next`, in reading order;
    // nothing where the two are not laid out alike.
    std::optional<std::vector<Edit>> planned(
        QTextDocument &document, const StationReport &shown, const StationReport &next)
    {
        if (shown.title != next.title || shown.notes != next.notes
            || shown.standards != next.standards || shown.disclaimer != next.disclaimer
            || shown.tables.size() != next.tables.size() || !sameOwnWords(shown, next))
            return std::nullopt;

        // The document's tables and second-level headings in reading order: the record's and the
        // station's tables, then each figures table after its heading.
        std::vector<QTextTable *> tables;
        std::vector<QTextBlock> headings;
        for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *frame = it.currentFrame()) {
                auto *table = qobject_cast<QTextTable *>(frame);
                if (!table)
                    return std::nullopt;
                tables.push_back(table);
            } else if (it.currentBlock().blockFormat().headingLevel() == 2) {
                headings.push_back(it.currentBlock());
            }
        }
        // "Station", a heading a table, then "Notes", "Standards" and "Disclaimer".
        if (tables.size() != 2 + next.tables.size() || headings.size() != 4 + next.tables.size())
            return std::nullopt;

        Planner plan;
        plan.lookUp = next.lookUp;
        std::vector<ReportField> shownHead = shown.identity;
        shownHead.insert(shownHead.end(), shown.record.begin(), shown.record.end());
        std::vector<ReportField> nextHead = next.identity;
        nextHead.insert(nextHead.end(), next.record.begin(), next.record.end());
        if (!plan.fields(tables[0], shownHead, nextHead)
            || !plan.fields(tables[1], shown.inputs, next.inputs))
            return std::nullopt;
        for (std::size_t t = 0; t < next.tables.size(); ++t) {
            if (!plan.figures(headings[1 + t], tables[2 + t], headings[2 + t], shown.tables[t],
                    next.tables[t]))
                return std::nullopt;
        }
        return std::move(plan.edits);
    }

    // Where an edit begins in the document as it is now.
    int placeOf(const Edit &edit)
    {
        if (edit.blocks)
            return edit.table->lastPosition() + 1;
        return edit.table ? edit.table->firstPosition() : edit.at.position();
    }

    // The edits before `end` of `edits` as one change of the document, laid out once; the
    // others are kept.
    void apply(QTextDocument &document, std::vector<Edit> &edits, int end = INT_MAX)
    {
        std::size_t count = 0;
        while (count < edits.size() && placeOf(edits[count]) < end)
            ++count;
        if (count == 0)
            return;
        // No undo for the reader to step back through.
        document.setUndoRedoEnabled(false);
        QTextCursor edit(&document);
        edit.beginEditBlock();
        for (std::size_t i = count; i-- > 0;)
            replace(document, edits[i]);
        edit.endEditBlock();
        edits.erase(edits.begin(), edits.begin() + static_cast<std::ptrdiff_t>(count));
    }

    // A part of the report as the document sets it out: from a second-level heading to the
    // next (the first part from the top: the title and the record).
    struct Part {
        // The same in the report before and after a change of it.
        std::string key;
        // The HTML of a report of this part alone, and where the part stands in it.
        std::string html;
        int index = 0;
        // The text of its heading (the title, for the record).
        std::string heading;
        // For a table's part: the table, and the words of the report's language.
        std::optional<ReportTable> table = {};
        report::TextLookup lookUp = {};
    };

    // A report of the parts of `r` that `keep` keeps: the texts the HTML adds of its own as
    // they are.
    StationReport only(const StationReport &r, const std::function<void(StationReport &)> &keep)
    {
        StationReport part;
        part.lookUp = r.lookUp;
        keep(part);
        return part;
    }

    std::string richHtml(const StationReport &r)
    {
        return report::renderHtml(r, report::HtmlStyle::RichText);
    }

    // The parts of the report in reading order: the record, the station, each table, the notes,
    // the standards and the disclaimer.
    std::vector<Part> partsOf(const StationReport &r)
    {
        using Keep = std::function<void(StationReport &)>;
        std::vector<Part> parts;
        const auto add = [&](std::string key, int index, std::string heading, const Keep &keep) {
            parts.push_back({ std::move(key), richHtml(only(r, keep)), index, std::move(heading) });
        };
        const auto said
            = [&](const char *english) { return report::translated(r.lookUp, english); };
        add("record", 0, r.title, [&](StationReport &p) {
            p.title = r.title;
            p.identity = r.identity;
            p.record = r.record;
        });
        add("station", 1, said("Station"), [&](StationReport &p) { p.inputs = r.inputs; });
        for (std::size_t t = 0; t < r.tables.size(); ++t) {
            // Told apart by their place among the tables of that key before them.
            std::size_t same = 0;
            for (std::size_t u = 0; u < t; ++u)
                same += r.tables[u].key == r.tables[t].key ? 1 : 0;
            add("table " + r.tables[t].key + " " + std::to_string(same), 2, r.tables[t].title,
                [&](StationReport &p) { p.tables = { r.tables[t] }; });
            parts.back().table = r.tables[t];
            parts.back().lookUp = r.lookUp;
        }
        add("notes", 2, said("Notes"), [&](StationReport &p) { p.notes = r.notes; });
        add("standards", 3, said("Standards"),
            [&](StationReport &p) { p.standards = r.standards; });
        add("disclaimer", 4, said("Disclaimer"),
            [&](StationReport &p) { p.disclaimer = r.disclaimer; });
        return parts;
    }

    // Where each part of a document begins, and its end.
    std::vector<int> partStarts(const QTextDocument &document)
    {
        std::vector<int> starts { 0 };
        for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (it.currentFrame() == nullptr && it.currentBlock().blockFormat().headingLevel() == 2)
                starts.push_back(it.currentBlock().position());
        }
        starts.push_back(document.characterCount() - 1);
        return starts;
    }

    constexpr char MadePartsName[] = "zonerad.reportParts";

    // The documents the last parts of a document's tables were made from, each with the table it
    // was made from: a table laid out alike is made from one by replacing its texts, which costs
    // far less than importing its HTML (a range switch changes the tables' make-up, but each
    // range's tables keep theirs).
    class MadeParts : public QObject
    {
    public:
        explicit MadeParts(QTextDocument &document)
            : QObject(&document)
        {
            setObjectName(QLatin1String(MadePartsName));
        }

        static MadeParts &of(QTextDocument &document)
        {
            auto *made = document.findChild<MadeParts *>(
                QLatin1String(MadePartsName), Qt::FindDirectChildrenOnly);
            return made ? *made : *new MadeParts(document);
        }

        // The document of the part, imported or made from the one kept for its key.
        std::unique_ptr<QTextDocument> take(const Part &part, const QFont &font)
        {
            std::vector<Kept> &kept = m_kept[part.key];
            for (auto it = kept.begin(); part.table && it != kept.end(); ++it) {
                if (it->document->defaultFont() == font
                    && madeAlike(*it->document, it->table, part)) {
                    std::unique_ptr<QTextDocument> document = std::move(it->document);
                    kept.erase(it);
                    return document;
                }
            }
            auto document = std::make_unique<QTextDocument>();
            document->setDefaultFont(font);
            document->setHtml(QString::fromStdString(part.html));
            return document;
        }
        void keep(const Part &part, std::unique_ptr<QTextDocument> document)
        {
            if (!part.table)
                return;
            std::vector<Kept> &kept = m_kept[part.key];
            kept.insert(kept.begin(), { std::move(document), *part.table });
            if (kept.size() > KeptForAKey)
                kept.pop_back();
        }

    private:
        // The texts of a table's part replaced where the part is laid out alike.
        static bool madeAlike(QTextDocument &document, const ReportTable &was, const Part &part)
        {
            // "Station", the part's heading and the one after it; the table after the part's
            // heading (the record's and the station's, empty, are not there).
            QTextTable *table = nullptr;
            std::vector<QTextBlock> headings;
            for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
                if (auto *t = qobject_cast<QTextTable *>(it.currentFrame())) {
                    if (headings.size() == 2 && !table)
                        table = t;
                } else if (it.currentFrame() == nullptr
                    && it.currentBlock().blockFormat().headingLevel() == 2) {
                    headings.push_back(it.currentBlock());
                }
            }
            if (!table || headings.size() < 3)
                return false;
            Planner plan;
            plan.lookUp = part.lookUp;
            if (!plan.figures(headings[1], table, headings[2], was, *part.table))
                return false;
            apply(document, plan.edits);
            return true;
        }

        struct Kept {
            std::unique_ptr<QTextDocument> document;
            ReportTable table;
        };
        // A table of a key laid out in as many ways: the two ranges'.
        static constexpr std::size_t KeptForAKey = 2;
        std::map<std::string, std::vector<Kept>> m_kept;
    };

    // The part `index` of `document` removed (with `part` nothing more) or replaced by the part
    // `part` stands for; a part inserted there where `remove` is false.
    void replacePart(QTextDocument &document, int index, const Part *part, bool remove)
    {
        std::vector<int> starts = partStarts(document);
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        cursor.setPosition(starts[static_cast<std::size_t>(index)]);
        if (remove) {
            cursor.setPosition(
                starts[static_cast<std::size_t>(index) + 1], QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        if (part) {
            MadeParts &kept = MadeParts::of(document);
            std::unique_ptr<QTextDocument> made = kept.take(*part, document.defaultFont());
            const std::vector<int> madeStarts = partStarts(*made);
            QTextCursor from(made.get());
            from.setPosition(madeStarts[static_cast<std::size_t>(part->index)]);
            from.setPosition(
                madeStarts[static_cast<std::size_t>(part->index) + 1], QTextCursor::KeepAnchor);
            const int at = cursor.position();
            cursor.insertFragment(QTextDocumentFragment(from));
            // The part's first block takes its own formats, not those of the block it went into.
            const QTextBlock first = made->findBlock(from.selectionStart());
            QTextCursor begin(&document);
            begin.setPosition(at);
            begin.setBlockFormat(first.blockFormat());
            begin.setBlockCharFormat(first.charFormat());
            kept.keep(*part, std::move(made));
        }
        cursor.endEditBlock();
    }

    // A change of the document, one part of it: the part at `index` of the document as it is
    // then (the parts above it made anew).
    struct PartEdit {
        int index = 0;
        std::optional<Part> part;
        bool remove = false;
        // A part replaced whose heading stays as it is.
        bool sameHeading = false;
        // In place of a part made anew: the texts of one laid out alike replaced.
        std::vector<Edit> texts = {};
    };

    // The edit made to the document.
    void make(QTextDocument &document, PartEdit &edit)
    {
        if (!edit.texts.empty())
            apply(document, edit.texts);
        else
            replacePart(document, edit.index, edit.part ? &*edit.part : nullptr, edit.remove);
    }

    // The title and the record's fields, or the station's.
    std::vector<ReportField> fieldsOf(const StationReport &r, int index)
    {
        if (index != 0)
            return r.inputs;
        std::vector<ReportField> head = r.identity;
        head.insert(head.end(), r.record.begin(), r.record.end());
        return head;
    }

    // The parts of `shown` to replace, remove or insert to make those of `next`, from the top;
    // nothing where the document is not laid out in the parts of `shown`.
    std::optional<std::vector<PartEdit>> partsPlanned(
        QTextDocument &document, const StationReport &shown, const StationReport &next)
    {
        const std::vector<Part> was = partsOf(shown);
        std::vector<Part> now = partsOf(next);
        if (partStarts(document).size() != was.size() + 1)
            return std::nullopt;
        // The record's table and the station's, the first two.
        std::vector<QTextTable *> fields;
        for (auto it = document.rootFrame()->begin(); !it.atEnd() && fields.size() < 2; ++it) {
            if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
                fields.push_back(table);
        }
        if (fields.size() != 2)
            return std::nullopt;
        std::vector<PartEdit> edits;
        std::size_t i = 0;
        int index = 0;
        for (Part &part : now) {
            // The parts of `shown` no longer in `next` before it go.
            while (i < was.size() && was[i].key != part.key
                && std::none_of(
                    now.begin(), now.end(), [&](const Part &p) { return p.key == was[i].key; })) {
                edits.push_back({ index, std::nullopt, true });
                ++i;
            }
            const bool same = i < was.size() && was[i].key == part.key;
            if (!same || was[i].html != part.html) {
                const bool sameHeading = same && was[i].heading == part.heading;
                Planner plan;
                plan.lookUp = next.lookUp;
                // The fields laid out alike have their texts replaced.
                if (sameHeading && index < 2
                    && plan.fields(fields[static_cast<std::size_t>(index)], fieldsOf(shown, index),
                        fieldsOf(next, index))
                    && !plan.edits.empty())
                    edits.push_back({ index, std::nullopt, false, true, std::move(plan.edits) });
                else
                    edits.push_back({ index, std::move(part), same, sameHeading });
            }
            i += same ? 1 : 0;
            ++index;
        }
        // Any part past the last kept is one the report no longer has: the disclaimer ends both.
        if (i != was.size())
            return std::nullopt;
        return edits;
    }

    constexpr char PendingName[] = "zonerad.reportEdits";

    // The changes a view's document still waits for, made one a turn of the event loop once it
    // is idle.
    class PendingEdits : public QObject
    {
    public:
        PendingEdits(QTextBrowser *view, std::deque<std::function<void()>> steps)
            : QObject(view)
            , m_steps(std::move(steps))
        {
            setObjectName(QLatin1String(PendingName));
            next();
        }
        void settle()
        {
            while (!m_steps.empty())
                step();
            done();
        }

    private:
        void next()
        {
            QTimer::singleShot(0, this, [this] {
                // Settled meanwhile: nothing is left.
                if (m_steps.empty())
                    return;
                step();
                if (m_steps.empty())
                    done();
                else
                    next();
            });
        }
        void step()
        {
            const std::function<void()> first = std::move(m_steps.front());
            m_steps.pop_front();
            first();
        }
        void done()
        {
            deleteLater();
            setObjectName(QString());
        }

        std::deque<std::function<void()>> m_steps;
    };

    // How far down the document the edit changes it first: below the heading where that stays
    // (the top of the table there).
    qreal topOfChange(QTextDocument &document, const PartEdit &edit)
    {
        QAbstractTextDocumentLayout *layout = document.documentLayout();
        const QTextBlock first
            = document.findBlock(partStarts(document)[static_cast<std::size_t>(edit.index)]);
        if (!edit.sameHeading)
            return layout->blockBoundingRect(first).top();
        const QTextBlock below = first.next();
        if (!below.isValid())
            return layout->blockBoundingRect(first).bottom();
        if (QTextTable *table = QTextCursor(below).currentTable())
            return layout->frameBoundingRect(table).top();
        return layout->blockBoundingRect(below).top();
    }

    // The document's position at the view's lower edge.
    int viewEnd(QTextBrowser &view)
    {
        return view.cursorForPosition(QPoint(0, view.viewport()->height())).position();
    }

} // namespace

bool updateReportDocument(
    QTextDocument &document, const StationReport &shown, const StationReport &next)
{
    std::optional<std::vector<Edit>> edits = planned(document, shown, next);
    if (!edits)
        return false;
    apply(document, *edits);
    return true;
}

bool updateReportView(QTextBrowser &view, const StationReport &shown, const StationReport &next)
{
    settleReportView(view);
    QTextDocument &document = *view.document();
    std::deque<std::function<void()>> waiting;
    if (std::optional<std::vector<Edit>> edits = planned(document, shown, next)) {
        // What the view shows now, down to its lower edge; the rest waits.
        apply(document, *edits, viewEnd(view) + 1);
        if (!edits->empty())
            waiting.push_back(
                [&document, rest = std::move(*edits)]() mutable { apply(document, rest); });
    } else if (std::optional<std::vector<PartEdit>> parts = partsPlanned(document, shown, next)) {
        document.setUndoRedoEnabled(false);
        // A part at a time from the top, while the view shows where it changes.
        const qreal viewBottom = view.verticalScrollBar()->value() + view.viewport()->height();
        std::size_t done = 0;
        for (; done < parts->size(); ++done) {
            const PartEdit &edit = (*parts)[done];
            if (topOfChange(document, edit) >= viewBottom)
                break;
            make(document, (*parts)[done]);
        }
        for (; done < parts->size(); ++done)
            waiting.push_back(
                [&document, edit = std::move((*parts)[done])]() mutable { make(document, edit); });
    } else {
        return false;
    }
    if (!waiting.empty())
        new PendingEdits(&view, std::move(waiting));
    return true;
}

bool reportViewWaits(const QTextBrowser &view)
{
    return view.findChild<PendingEdits *>(QLatin1String(PendingName), Qt::FindDirectChildrenOnly)
        != nullptr;
}

void settleReportView(QTextBrowser &view)
{
    if (auto *pending
        = view.findChild<PendingEdits *>(QLatin1String(PendingName), Qt::FindDirectChildrenOnly))
        pending->settle();
}

} // namespace ui
