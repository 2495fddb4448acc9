#include "ui/controls/radioitem.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QtMath>

#include "ui/controls/textfit.h"

namespace ui
{

RadioItem::RadioItem(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    // The group places its items; they must not hold it at a size of their own.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void RadioItem::setScale(double scale)
{
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (scale == m_scale || !(scale > 0.0))
        return;
    m_scale = scale;
    update();
}

int RadioItem::indicatorSize() const
{
    // Rounded to whole pixels: a scale of 1.5 gives 19.5, hence 20. Tiny scales stop at 5.
    return std::max(5, qRound(DesignIndicatorSize * m_scale));
}

int RadioItem::textGap() const
{
    return std::max(1, qRound(DesignTextGap * m_scale));
}

QRect RadioItem::indicatorRect() const
{
    const int size = std::min(indicatorSize(), height());
    return { 0, (height() - size) / 2, size, size };
}

QRect RadioItem::textRect() const
{
    const int left = indicatorSize() + textGap();
    return { left, 0, std::max(0, width() - left), height() };
}

double RadioItem::neededWidth() const
{
    return indicatorSize() + textGap() + textWidth(font(), text()) + 1.0;
}

QSize RadioItem::sizeHint() const
{
    return { qCeil(neededWidth()), std::max(indicatorSize(), fontMetrics().height()) };
}

QSize RadioItem::minimumSizeHint() const
{
    return { 0, 0 };
}

bool RadioItem::hitButton(const QPoint &pos) const
{
    // The indicator and the text take a click; the empty rest of the item does not.
    const QRect textUsed = fontMetrics().boundingRect(textRect(), TextFlags, text());
    return indicatorRect().contains(pos) || textUsed.adjusted(-1, -1, 1, 1).contains(pos);
}

} // namespace ui
