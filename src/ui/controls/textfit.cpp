#include "ui/controls/textfit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>

namespace ui
{

namespace
{

    int stretchOf(const QFont &font)
    {
        const int stretch = font.stretch();
        return stretch > 0 ? stretch : 100;
    }

    bool wraps(int flags)
    {
        return (flags & Qt::TextWordWrap) != 0 && (flags & Qt::TextSingleLine) == 0;
    }

    // The font a condensed font is drawn from: the same at its full width.
    QFont fullWidth(QFont font)
    {
        font.setStretch(QFont::AnyStretch);
        return font;
    }

    // How much narrower `font` is drawn than at its full width (1 when it is not condensed).
    double narrowing(const QFont &font)
    {
        return stretchOf(font) / 100.0;
    }

    // The same at its full width, so that `box` (in the condensed text's coordinates)
    // is as much wider.
    QRectF fullWidthBox(const QRectF &box, double narrowed)
    {
        return { box.x() / narrowed, box.y(), box.width() / narrowed, box.height() };
    }

    QSizeF usedSize(const QFont &font, const QString &text, QSizeF box, int flags)
    {
        const double narrowed = narrowing(font);
        if (narrowed != 1.0) {
            const QSizeF full = usedSize(fullWidth(font), text,
                fullWidthBox(QRectF(QPointF(), box), narrowed).size(), flags);
            return { full.width() * narrowed, full.height() };
        }
        const QFontMetricsF metrics(font);
        if (!wraps(flags) && !text.contains(QLatin1Char('\n'))
            && (flags & Qt::TextShowMnemonic) == 0)
            return { textWidth(font, text), metrics.height() };
        return metrics.boundingRect(QRectF(0, 0, box.width(), box.height()), flags, text).size();
    }

    // The window shows a few hundred texts at a time; each cache below starts
    // afresh past this many (after many resizes, or many read-out values).
    constexpr qsizetype MostKept = 4096;
    // Laid-out lines are larger: fewer are kept.
    constexpr qsizetype MostKeptLines = 1024;

    struct WidthKey {
        QString text;
        QFont font;

        bool operator==(const WidthKey &other) const
        {
            return text == other.text && font == other.font;
        }
    };

    size_t qHash(const WidthKey &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.text, key.font);
    }

    // Whether `text` drawn with `flags` is one line of left-to-right letters
    // that Qt lays out as they stand: no line breaks, tabs, mnemonics, length
    // variants, wrapping or justification, nor a letter of a right-to-left
    // script. Such a line is laid out once for each font and text, and that one
    // layout gives its width, its place in a box and its glyphs to draw.
    bool plainLine(const QString &text, int flags)
    {
        constexpr int laidOut = Qt::TextWordWrap | Qt::TextWrapAnywhere
            | Qt::TextJustificationForced | Qt::TextExpandTabs | Qt::AlignJustify;
        if (text.isEmpty() || (flags & laidOut) != 0)
            return false;
        const bool mnemonics = (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) != 0;
        return std::none_of(text.cbegin(), text.cend(), [mnemonics](QChar c) {
            switch (c.unicode()) {
            case '\n':
            case '\r':
            case '\t':
            case 0x9c: // separates the length variants of a text
            case QChar::LineSeparator:
            case QChar::ParagraphSeparator:
                return true;
            case '&':
                return mnemonics;
            default:
                break;
            }
            switch (c.direction()) {
            case QChar::DirL:
            case QChar::DirEN:
            case QChar::DirES:
            case QChar::DirET:
            case QChar::DirCS:
            case QChar::DirNSM:
            case QChar::DirBN:
            case QChar::DirWS:
            case QChar::DirON:
                return false;
            default:
                return true;
            }
        });
    }

    // A font sized in pixels and with no lines drawn along the text: one of
    // those is the same whichever device it is measured and drawn for.
    bool plainFont(const QFont &font)
    {
        return font.pixelSize() > 0 && !font.underline() && !font.overline() && !font.strikeOut();
    }

    // A plain line (see plainLine) in `font`, laid out once as QPainter lays
    // out one line of text; its first line is the text's only line.
    const QTextLayout &laidLine(const QFont &font, const QString &text)
    {
        static QHash<WidthKey, std::shared_ptr<const QTextLayout>> lines;
        WidthKey key { text, font };
        auto found = lines.constFind(key);
        if (found == lines.cend()) {
            if (lines.size() >= MostKeptLines)
                lines.clear();
            auto layout = std::make_shared<QTextLayout>(text, font);
            layout->setCacheEnabled(true);
            QTextOption option;
            option.setTextDirection(Qt::LeftToRight);
            option.setAlignment(Qt::AlignLeft);
            layout->setTextOption(option);
            layout->beginLayout();
            QTextLine line = layout->createLine();
            line.setLineWidth(0x01000000);
            line.setPosition(QPointF(0, 0));
            layout->endLayout();
            found = lines.insert(key, std::move(layout));
        }
        return **found;
    }

    // Where a plain line laid out as `line` lies in `box` aligned by `flags`,
    // as QPainter and QFontMetrics place it: its ink's natural width, its
    // line's height.
    QRectF lineBounds(const QTextLine &line, const QRectF &box, int flags)
    {
        const double height = line.ascent() + line.descent();
        const double width = line.naturalTextWidth();
        double x = 0;
        double y = 0;
        if ((flags & Qt::AlignBottom) != 0)
            y = box.height() - height;
        else if ((flags & Qt::AlignVCenter) != 0)
            y = (box.height() - height) / 2;
        if ((flags & Qt::AlignRight) != 0)
            x = box.width() - width;
        else if ((flags & Qt::AlignHCenter) != 0)
            x = (box.width() - width) / 2;
        return { box.x() + x, box.y() + y, width, height };
    }

    // Draws `text` into `box` in the painter's font, as QPainter::drawText(box,
    // flags, text) draws it, from the one layout of a plain line.
    void drawLine(QPainter &painter, const QRectF &box, int flags, const QString &text)
    {
        if (!plainLine(text, flags) || !plainFont(painter.font())
            || painter.layoutDirection() == Qt::RightToLeft) {
            painter.drawText(box, flags, text);
            return;
        }
        if (painter.pen().style() == Qt::NoPen)
            return;
        const QTextLine line = laidLine(painter.font(), text).lineAt(0);
        const QRectF bounds = lineBounds(line, box, flags);
        const bool clipped = (flags & Qt::TextDontClip) == 0 && !box.contains(bounds);
        if (clipped) {
            painter.save();
            painter.setClipRect(box, Qt::IntersectClip);
        }
        // The line starts where its advance, not its ink, puts it.
        double x = 0;
        if ((flags & Qt::AlignRight) != 0)
            x = box.width() - line.horizontalAdvance();
        else if ((flags & Qt::AlignHCenter) != 0)
            x = (box.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, QPointF(box.x() + x, bounds.y()));
        if (clipped)
            painter.restore();
    }

    // A fit asked for before: the same caption in the same font, box and flags
    // always gets the same stretch, so that a repaint measures nothing again.
    struct FitKey {
        QString text;
        QFont font;
        QSize box;
        int flags;

        bool operator==(const FitKey &other) const
        {
            return flags == other.flags && box == other.box && text == other.text
                && font == other.font;
        }
    };

    size_t qHash(const FitKey &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.text, key.font, key.box.width(), key.box.height(), key.flags);
    }

    // The stretch of step `k` below the design's `designStretch`.
    int stretchAt(int designStretch, int k)
    {
        return std::max(1, designStretch * (100 - k * StretchStep) / 100);
    }

    // The widest step of the ladder at which `text` fits, found by stepping
    // down from the design's.
    int searchStretch(const QFont &font, const QString &text, QSize box, int flags)
    {
        const int designStretch = stretchOf(font);
        constexpr int lastStep = (100 - MinimumStretch) / StretchStep;
        // A single line narrows in proportion to the stretch (see textfit.h): the
        // search starts a step above the step in proportion, which rounding may
        // have passed. Wrapped text is stepped down from the top.
        int step = 1;
        if (!wraps(flags)) {
            const double needed = 100.0 * box.width() / usedSize(font, text, box, flags).width();
            step = std::max(step, int(std::ceil((100.0 - needed) / StretchStep)) - 1);
        }
        QFont condensed = font;
        for (step = std::min(step, lastStep); step <= lastStep; ++step) {
            condensed.setStretch(stretchAt(designStretch, step));
            if (textFits(condensed, text, box, flags))
                break;
        }
        return stretchAt(designStretch, std::min(step, lastStep));
    }

} // namespace

double textWidth(const QFont &font, const QString &text)
{
    // A plain line's advance is its layout's, which draws it as well.
    if (plainLine(text, Qt::TextSingleLine) && plainFont(font))
        return laidLine(font, text).lineAt(0).horizontalAdvance();
    static QHash<WidthKey, double> widths;
    WidthKey key { text, font };
    auto found = widths.constFind(key);
    if (found == widths.cend()) {
        if (widths.size() >= MostKept)
            widths.clear();
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        found = widths.insert(key, width);
    }
    return *found;
}

bool textFits(const QFont &font, const QString &text, QSize box, int flags)
{
    if (text.isEmpty())
        return true;
    const QSizeF used = usedSize(font, text, box, flags);
    // A line taller than its box cannot be helped by condensing; only width
    // (and, for wrapped text, the number of lines) is judged here.
    const bool heightCounts
        = wraps(flags) && used.height() > QFontMetricsF(fullWidth(font)).height();
    return used.width() <= box.width() + 0.01
        && (!heightCounts || used.height() <= box.height() + 0.01);
}

QFont fittingFont(const QFont &font, const QString &text, QSize box, int flags)
{
    if (box.width() <= 0 || text.isEmpty())
        return font;
    // 0: the text fits in the font as it is.
    static QHash<FitKey, int> fits;
    FitKey key { text, font, box, flags };
    auto found = fits.constFind(key);
    if (found == fits.cend()) {
        if (fits.size() >= MostKept)
            fits.clear();
        const int stretch
            = textFits(font, text, box, flags) ? 0 : searchStretch(font, text, box, flags);
        found = fits.insert(key, stretch);
    }
    if (*found == 0)
        return font;
    QFont condensed = font;
    condensed.setStretch(*found);
    return condensed;
}

QRect textRect(const QFont &font, const QRect &box, int flags, const QString &text)
{
    const double narrowed = narrowing(font);
    const bool plain = plainLine(text, flags) && plainFont(font);
    if (narrowed == 1.0) {
        if (plain)
            return lineBounds(laidLine(font, text).lineAt(0), box, flags).toAlignedRect();
        return QFontMetrics(font).boundingRect(box, flags, text);
    }
    const QRectF fullBox = fullWidthBox(box, narrowed);
    const QRectF full = plain
        ? lineBounds(laidLine(fullWidth(font), text).lineAt(0), fullBox, flags)
        : QFontMetricsF(fullWidth(font)).boundingRect(fullBox, flags, text);
    return QRectF(full.x() * narrowed, full.y(), full.width() * narrowed, full.height())
        .toAlignedRect();
}

QRect inkRect(const QFont &font, const QString &text, const QRect &box, int flags)
{
    const QFontMetrics metrics(fullWidth(font));
    QRect ink = textRect(font, box, flags, text);
    ink.setTop(ink.top() + std::max(0, metrics.ascent() - metrics.capHeight()));
    return ink;
}

void drawText(
    QPainter &painter, const QFont &font, const QRect &box, int flags, const QString &text)
{
    const QFont before = painter.font();
    const double narrowed = narrowing(font);
    if (narrowed == 1.0) {
        painter.setFont(font);
        drawLine(painter, box, flags, text);
    } else {
        // Drawn in the full-width font, narrowed by the painter: from the font Qt has loaded
        // already, where a font of its own would be looked up and measured for each stretch.
        painter.save();
        painter.setFont(fullWidth(font));
        painter.scale(narrowed, 1.0);
        drawLine(painter, fullWidthBox(box, narrowed), flags, text);
        painter.restore();
    }
    painter.setFont(before);
}

void drawFittingText(QPainter &painter, const QRect &box, int flags, const QString &text)
{
    drawText(painter, fittingFont(painter.font(), text, box.size(), flags), box, flags, text);
}

} // namespace ui
