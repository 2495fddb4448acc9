/*
 * Clamps a window's place in 64 bits: each span is settled first, then its start, since the room
 * left for the start depends on the fitted span.
 */
#include "ui/screenfit.h"

#include <algorithm>

namespace ui
{

namespace
{

    qint64 fitSpan(qint64 length, qint64 room)
    {
        // With a room of 80 both bounds are 80; with a room of 0 they are 0 and 1, still in the
        // order std::clamp requires.
        return std::clamp<qint64>(
            length, std::min(MinimumOuterSpanPx, room), std::max<qint64>(1, room));
    }

    qint64 fitStart(qint64 start, qint64 length, qint64 roomStart, qint64 room)
    {
        // In a room of 1000 from 0, a span of 300 asked for at 900 starts at 700.
        return std::clamp<qint64>(start, roomStart, roomStart + std::max<qint64>(0, room - length));
    }

} // namespace

QRect fitOnScreen(qint64 left, qint64 top, qint64 width, qint64 height, const QRect &available)
{
    const qint64 fittedWidth = fitSpan(width, available.width());
    const qint64 fittedHeight = fitSpan(height, available.height());
    // Every value is now within the screen's own coordinates, so within int.
    return { static_cast<int>(fitStart(left, fittedWidth, available.left(), available.width())),
        static_cast<int>(fitStart(top, fittedHeight, available.top(), available.height())),
        static_cast<int>(fittedWidth), static_cast<int>(fittedHeight) };
}

QSize innerSizeFor(const QSize &outer, const QMargins &margins)
{
    return { std::max(1, outer.width() - margins.left() - margins.right()),
        std::max(1, outer.height() - margins.top() - margins.bottom()) };
}

} // namespace ui
