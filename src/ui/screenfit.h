#pragma once

// Where a window may go: a placement read from a file or asked for by a
// resize can hold any integers, and a window larger than the screen costs
// seconds to lay out (and at the extremes never comes back), while one off
// the screen cannot be reached. The arithmetic is done in 64 bits, so that no
// stored or typed value overflows on the way.

#include <QMargins>
#include <QRect>
#include <QSize>

namespace ui
{

// A window smaller than this each way could hardly be seen or taken hold of.
inline constexpr qint64 MinimumOuterSpanPx = 100;

// The outer geometry (frame included) nearest to the one asked for that lies
// wholly within `available`: at least MinimumOuterSpanPx each way (as far as
// the screen allows) and at most the available size, moved onto the screen
// where it would stick out.
QRect fitOnScreen(qint64 left, qint64 top, qint64 width, qint64 height, const QRect &available);

// The size of a window's inside whose frame, of `margins` (the title bar is the top one), is
// `outer`: at least 1 × 1.
QSize innerSizeFor(const QSize &outer, const QMargins &margins);

} // namespace ui
