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

    QSizeF usedSize(const QFont &font, const QString &text, QSize box, int flags)
    {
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

    // The share of a step by which a line may miss its box in proportion and
    // still fit at that step, hinted.
    constexpr double NearlyEnough = 0.2;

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
        // A single line narrows about in proportion to the stretch: the search
        // starts at the step in proportion, or a step above it where the text
        // needs barely more than that step gives (the hinted width may narrow a
        // little more). Each stretch tried is one more font loaded, drawn in or
        // not. Wrapped text is stepped down from the top.
        int step = 1;
        if (!wraps(flags)) {
            const double needed = 100.0 * box.width() / usedSize(font, text, box, flags).width();
            const double steps = (100.0 - needed) / StretchStep;
            step = std::max(step, int(std::ceil(steps - NearlyEnough)));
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
    const bool heightCounts = wraps(flags) && used.height() > QFontMetricsF(font).height();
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

QRect inkRect(const QFont &font, const QString &text, const QRect &box, int flags)
{
    const QFontMetrics metrics(font);
    QRect ink = metrics.boundingRect(box, flags, text);
    ink.setTop(ink.top() + std::max(0, metrics.ascent() - metrics.capHeight()));
    return ink;
}

void drawFittingText(QPainter &painter, const QRect &box, int flags, const QString &text)
{
    const QFont font = painter.font();
    painter.setFont(fittingFont(font, text, box.size(), flags));
    painter.drawText(box, flags, text);
    painter.setFont(font);
}

} // namespace ui
