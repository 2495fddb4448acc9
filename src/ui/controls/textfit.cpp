#include "ui/controls/textfit.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRect>
#include <QString>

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

    // The window shows a few hundred texts at a time; each cache below starts
    // afresh past this many (after many resizes, or many read-out values).
    constexpr qsizetype MostKept = 4096;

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
    if (narrowed == 1.0)
        return QFontMetrics(font).boundingRect(box, flags, text);
    const QRectF full
        = QFontMetricsF(fullWidth(font)).boundingRect(fullWidthBox(box, narrowed), flags, text);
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
        painter.drawText(box, flags, text);
    } else {
        // Drawn in the full-width font, narrowed by the painter: from the font Qt has loaded
        // already, where a font of its own would be looked up and measured for each stretch.
        painter.save();
        painter.setFont(fullWidth(font));
        painter.scale(narrowed, 1.0);
        painter.drawText(fullWidthBox(box, narrowed), flags, text);
        painter.restore();
    }
    painter.setFont(before);
}

void drawFittingText(QPainter &painter, const QRect &box, int flags, const QString &text)
{
    drawText(painter, fittingFont(painter.font(), text, box.size(), flags), box, flags, text);
}

} // namespace ui
