#pragma once

// The program file's version text and date stamp. The build embeds the file
// version as a tagged block in the program file (see versionblock.cpp.in);
// readFileVersion finds the block in any file by its tag.
//
// The file read may be anything a user leaves under the program's name: only a
// regular file is read, it is opened without waiting (a pipe would otherwise
// block start-up), and it is searched piece by piece over a bounded length, so
// neither a device that never ends nor a huge file fills the memory or holds
// up the window.

#include <cstdint>

#include <QDateTime>
#include <QString>

namespace files
{

// The program file as the window looks for it first: by bare name in the
// current working directory.
inline constexpr char ProgramFileName[] = "zonerad";

// The block sits in the program's read-only data, a few megabytes into the
// file at most even in a debug build; nothing beyond this is searched.
inline constexpr qint64 MaxVersionSearchBytes = qint64 { 64 } * 1024 * 1024;
// The file is searched in pieces of this size, so that memory stays small
// whatever its length.
inline constexpr qint64 VersionSearchPieceBytes = qint64 { 256 } * 1024;

// The file whose version and date the window shows: ProgramFileName in the
// working folder when it is a regular file there (a copy the user keeps next
// to the stations), otherwise the running program's own file, so that an
// installed program shows its version wherever it is started.
QString versionSourceFile(const QString &workingDirectory, const QString &ownProgramFile);

// The "FileVersion" text of the named file; empty when the file is not a
// regular file, cannot be read or holds no version block within
// MaxVersionSearchBytes.
QString readFileVersion(const QString &filePath);

// The file's modification time as a packed date-time (date in the high 16
// bits, time in the low 16, two-second resolution), or -1 when the file is
// not found.
std::int32_t fileAge(const QString &filePath);
// The date-time a packed stamp stands for; invalid for -1.
QDateTime fileAgeToDateTime(std::int32_t age);

} // namespace files
