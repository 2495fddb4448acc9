#pragma once

// The raised or lowered edges that panels and memos draw around themselves:
// one pixel wide at the design size, wider when the window is scaled up.

#include <QRect>

class QPainter;

namespace ui {

enum class Bevel {
    None,
    Lowered,
    Raised,
};

// Draws `bevel`, `width` pixels wide, just inside `rect` and returns the
// rectangle inside it.
QRect drawBevel(QPainter &painter, const QRect &rect, Bevel bevel, int width = 1);
// The rectangle inside a bevel of `width` pixels, without drawing it.
QRect insideBevel(const QRect &rect, Bevel bevel, int width = 1);

} // namespace ui
