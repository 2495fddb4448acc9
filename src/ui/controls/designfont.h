#pragma once

// Fonts as the window layout gives them: a face and a height in pixels.

#include <QFont>
#include <QString>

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

} // namespace ui
