#pragma once

// The program file's version text and date stamp. The build embeds the file
// version as a tagged block in the program file (see versionblock.cpp.in);
// readFileVersion finds the block in any file by its tag.

#include <cstdint>

#include <QDateTime>
#include <QString>

namespace files {

// The program file as the window looks for it: by bare name in the current
// working directory.
inline constexpr char ProgramFileName[] = "zonerad";

// The "FileVersion" text of the named file; empty when the file cannot be read
// or holds no version block.
QString readFileVersion(const QString &filePath);

// The file's modification time as a packed date-time (date in the high 16
// bits, time in the low 16, two-second resolution), or -1 when the file is
// not found.
std::int32_t fileAge(const QString &filePath);
// The date-time a packed stamp stands for; invalid for -1.
QDateTime fileAgeToDateTime(std::int32_t age);

} // namespace files
