#pragma once

// The window's position and size kept between runs in an INI file,
// section "Position", keys "Left", "Top", "Width", "Height": the frame's
// top-left corner (title bar included) in screen coordinates and the frame's
// size, in window pixels.

#include <QByteArray>
#include <QString>

namespace files
{

struct WindowPlacement {
    int left = 10;
    int top = 10;
    int width = 500;
    int height = 500;
};

inline constexpr char PlacementFileName[] = "VIZE.ini";

// A missing file, section or key, or a value that is not an integer, reads as
// the default of that key; so does a file that is no regular file or is far
// larger than a placement file.
WindowPlacement readWindowPlacement(const QString &filePath);
// The file's own text with the four keys of section "Position" set: every other line as it
// was, the keys first in their section (a section of its own at the end when there is none).
QByteArray withPlacement(const QByteArray &text, const WindowPlacement &placement);
// Other sections and keys of the file are kept, and the file is replaced whole (never written
// in place). Returns false when the file
// could not be written, or was left alone because it is no regular file or
// far larger than a placement file.
bool writeWindowPlacement(const QString &filePath, const WindowPlacement &placement);

} // namespace files
