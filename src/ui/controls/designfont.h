#pragma once

// Fonts as the window layout gives them: a face and a height in pixels.

#include <QFont>
#include <QString>

class QWidget;

namespace ui
{

// The layout's faces (Arial, MS Sans Serif, Tahoma, Small Fonts) may be missing
// on the machine; the first call registers metric-compatible or close sans-serif
// substitutes so that the text keeps about its designed width.
QFont designFont(const QString &family, int pixelSize, bool bold = false);

// The same font as the window draws it: named by the installed substitute that
// draws every one of the layout's faces here, where one is installed, so that
// the four faces are one font to Qt (one look-up and one font loaded for each
// size) rather than four that draw alike. The name of a face that is installed
// itself is kept.
QFont windowFont(const QString &family, int pixelSize, bool bold = false);

// Gives `widget` its design font as it is drawn at `ratio` of the design size, and keeps the
// design's height on the widget for the proportional resize: a window built at the size it is
// shown at sets each font once rather than at design and again when first scaled.
void setDesignFont(QWidget *widget, const QFont &design, double ratio);

// The design height in pixels of the font `widget` draws with: as kept by setDesignFont on the
// nearest of it and its containers that has a font of its own, else that font's height.
double designFontPixels(const QWidget *widget);

// The height of `font` in pixels: as set where it is set in pixels, which the window's fonts
// are, without loading the font to ask it.
int pixelsOf(const QFont &font);

} // namespace ui
