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

    // The stretch `text` needs to fit, found by stepping down from the design's.
    int searchStretch(const QFont &font, const QString &text, QSize box, int flags)
    {
        const int designStretch = stretchOf(font);
        const int lowest = std::max(1, designStretch * MinimumStretch / 100);
        // A single line narrows in proportion to the stretch, so that the first
        // guess is nearly always the answer; wrapped text is stepped down.
        int stretch = designStretch - 1;
        if (!wraps(flags)) {
            const double width = usedSize(font, text, box, flags).width();
            stretch = std::min(stretch, int(std::floor(designStretch * box.width() / width)));
        }
        QFont condensed = font;
        for (stretch = std::max(stretch, lowest); stretch >= lowest; --stretch) {
            condensed.setStretch(stretch);
            if (textFits(condensed, text, box, flags))
                return stretch;
        }
        return lowest;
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
