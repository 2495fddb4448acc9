#pragma once

// Fonts as the window layout gives them: a face and a height in pixels.

#include <QFont>
#include <QString>

namespace ui {

// The layout's faces (Arial, MS Sans Serif, Tahoma, Small Fonts) may be missing
// on the machine; the first call registers metric-compatible or close sans-serif
// substitutes so that the text keeps about its designed width.
QFont designFont(const QString &family, int pixelSize, bool bold = false);

} // namespace ui
