/*
 * Shrinks a rectangle by its bevel, or returns it unchanged when no bevel fits.
 */
#include "ui/controls/bevel.h"

namespace ui
{

QRect insideBevel(const QRect &rect, Bevel bevel, int width)
{
    if (bevel == Bevel::None || width < 1 || rect.width() < 2 * width || rect.height() < 2 * width)
        return rect;
    return rect.adjusted(width, width, -width, -width);
}

} // namespace ui
