#pragma once

// The raised or lowered edges that panels and memos draw around themselves:
// one pixel wide at the design size, wider when the window is scaled up.

#include <QRect>

class QBrush;
class QPalette;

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

// The classic two-pixel push-button frame around `rect`, raised or (held)
// sunken, in the classic highlight, face, shadow and frame colours; the inside
// is filled with `fill` when one is given. `base` gives the other roles.
void drawButtonFrame(QPainter &painter, const QRect &rect, const QPalette &base, bool sunken,
                     const QBrush *fill);

} // namespace ui
