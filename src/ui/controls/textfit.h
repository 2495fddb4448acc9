#pragma once

// Texts that must show whole in a box of fixed size. A text wider than its box
// (or, when it wraps, taller) is drawn in a horizontally condensed version of
// its font, by as few steps of StretchStep percent as let it fit, down to
// MinimumStretch percent of the font's width; a text that needs more than that
// is clipped.
//
// A condensed font (one of a stretch other than 100) is measured and drawn here
// as the same font at its full width, narrowed by the painter to its stretch:
// the condensed texts add no font of their own to those Qt loads (each would
// cost a font look-up and its own metrics), and the coarse steps let them
// share the few narrowed sets of letters Qt draws and keeps.
//
// The window's captions are fixed by its layout and its read-outs can grow
// with their values, while the boxes keep the layout's proportions at every
// window size; condensing the few texts that would not fit keeps every one of
// them readable without moving a control.

#include <QFont>
#include <QSize>

class QPainter;
class QRect;
class QString;

namespace ui
{

inline constexpr int MinimumStretch = 60;
inline constexpr int StretchStep = 5;
static_assert((100 - MinimumStretch) % StretchStep == 0, "the least stretch is a step");

// The advance of `text` as one line in `font` (QFontMetricsF::horizontalAdvance),
// measured once for each font and text: the window measures the same few
// captions over and over as it lays them out and fits them.
double textWidth(const QFont &font, const QString &text);
// Whether `text` drawn in `font` with `flags` (Qt alignment and text flags)
// fits a box of `box`.
bool textFits(const QFont &font, const QString &text, QSize box, int flags);
// `font`, condensed by as few steps as `text` needs to fit `box` (and no
// further than MinimumStretch); `font` itself when the text fits as it is.
QFont fittingFont(const QFont &font, const QString &text, QSize box, int flags);
// Where `text` drawn in `font` into `box` with `flags` lies, as
// QFontMetrics::boundingRect tells for a font that is not condensed.
QRect textRect(const QFont &font, const QRect &box, int flags, const QString &text);
// Where the letters of `text` drawn in `font` into `box` lie: as wide as the
// text, from the top of its capitals to the bottom of its descenders (the
// line's leading above the capitals is empty).
QRect inkRect(const QFont &font, const QString &text, const QRect &box, int flags);
// Draws `text` into `box` in `font`, condensed or not; the painter keeps its
// own font.
void drawText(
    QPainter &painter, const QFont &font, const QRect &box, int flags, const QString &text);
// Draws `text` into `box` in the painter's font, condensed as it needs.
void drawFittingText(QPainter &painter, const QRect &box, int flags, const QString &text);

} // namespace ui
