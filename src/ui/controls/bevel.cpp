/*
 * Draws the classic two-tone edges: plain bevels one ring at a time, push-button frames through
 * Qt's own Windows-style routine. drawBevel() gets the inner rectangle from insideBevel() and
 * takes an unchanged one to mean that there is nothing to draw, so a bevel is painted exactly when
 * room was taken for it.
 */
#include "ui/controls/bevel.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include "ui/controls/controlcolor.h"

namespace ui {

QRect insideBevel(const QRect &rect, Bevel bevel, int width)
{
    // A rectangle too small for both edges is left whole: at width 2, a side of 3 pixels gets no
    // bevel, while a side of 4 does and leaves an inside of 0.
    if (bevel == Bevel::None || width < 1 || rect.width() < 2 * width || rect.height() < 2 * width)
        return rect;
    return rect.adjusted(width, width, -width, -width);
}

QRect drawBevel(QPainter &painter, const QRect &rect, Bevel bevel, int width)
{
    const QRect inside = insideBevel(rect, bevel, width);
    if (inside == rect)
        return rect;
    const QColor light = toQColor(engine::NamedColor::clBtnHighlight);
    const QColor dark = toQColor(engine::NamedColor::clBtnShadow);
    const QColor topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Bevel::Raised ? dark : light;

    painter.save();
    for (int i = 0; i < width; ++i) {
        const QRect edge = rect.adjusted(i, i, -i, -i);
        painter.setPen(topLeft);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        // Drawn second, so this colour takes the bottom-left and top-right corners, which both
        // pairs of lines share.
        painter.setPen(bottomRight);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
    painter.restore();
    return inside;
}

void drawButtonFrame(QPainter &painter, const QRect &rect, const QPalette &base, bool sunken,
                     const QBrush *fill)
{
    QPalette frame = base;
    frame.setColor(QPalette::Light, toQColor(engine::NamedColor::clBtnHighlight));
    frame.setColor(QPalette::Midlight, toQColor(engine::NamedColor::clBtnFace));
    frame.setColor(QPalette::Mid, toQColor(engine::NamedColor::clBtnShadow));
    frame.setColor(QPalette::Dark, toQColor(engine::NamedColor::clBtnShadow));
    frame.setColor(QPalette::Shadow, toQColor(engine::NamedColor::clWindowFrame));
    if (fill)
        frame.setBrush(QPalette::Button, *fill);
    qDrawWinButton(&painter, rect, frame, sunken, fill);
}

} // namespace ui
