#include "ui/controls/textfit.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QString>

namespace ui {

namespace {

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
    if (!wraps(flags) && !text.contains(QLatin1Char('\n')) && (flags & Qt::TextShowMnemonic) == 0)
        return {metrics.horizontalAdvance(text), metrics.height()};
    return metrics.boundingRect(QRectF(0, 0, box.width(), box.height()), flags, text).size();
}

} // namespace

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
    if (box.width() <= 0 || textFits(font, text, box, flags))
        return font;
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
            return condensed;
    }
    condensed.setStretch(lowest);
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
