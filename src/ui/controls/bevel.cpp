#include "ui/controls/bevel.h"

#include <QPainter>

#include "ui/controls/controlcolor.h"

namespace ui {

QRect drawBevel(QPainter &painter, const QRect &rect, Bevel bevel)
{
    if (bevel == Bevel::None || rect.width() < 2 || rect.height() < 2)
        return rect;
    const QColor light = toQColor(engine::NamedColor::clBtnHighlight);
    const QColor dark = toQColor(engine::NamedColor::clBtnShadow);
    const QColor topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Bevel::Raised ? dark : light;

    painter.save();
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.restore();
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace ui
