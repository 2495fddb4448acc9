#pragma once

// The one-pixel raised or lowered edges that panels and memos draw around
// themselves.

#include <QRect>

class QPainter;

namespace ui {

enum class Bevel {
    None,
    Lowered,
    Raised,
};

// Draws `bevel` just inside `rect` and returns the rectangle inside it.
QRect drawBevel(QPainter &painter, const QRect &rect, Bevel bevel);

} // namespace ui
