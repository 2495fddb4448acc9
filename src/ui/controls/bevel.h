#pragma once

// The raised or lowered edges that panels and memos show around themselves
// (the classic style draws them): one pixel wide at the design size, wider
// when the window is scaled up.

#include <QRect>

namespace ui
{

enum class Bevel {
    None,
    Lowered,
    Raised,
};

// The rectangle inside a bevel of `width` pixels just inside `rect`; `rect`
// itself where there is no bevel or no room for one.
QRect insideBevel(const QRect &rect, Bevel bevel, int width = 1);

} // namespace ui
