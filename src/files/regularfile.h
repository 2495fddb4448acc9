#pragma once

// Reading a file the program finds by name (a station file, the placement
// file, the help file): only a regular file, and only up to a size suited to
// what it should hold. A folder holds nothing to read; a pipe or a device may
// block for ever or never end; a file of gigabytes would take seconds and
// memory for a few bytes' worth of content. The file is opened without
// waiting (a pipe swapped in after the check cannot block the open) and
// checked again once open.

#include <optional>

#include <QByteArray>
#include <QString>

namespace files
{

enum class RegularFileStatus {
    // Read in full (or, for a check, it could be).
    Ok,
    // Nothing of that name.
    Missing,
    // A folder, pipe, device or socket, or a link to one.
    NotRegular,
    // There, but not to be opened: no permission, a link that leads nowhere
    // or in a circle.
    OpenFailed,
    // Opened, but reading stopped with an error before the end.
    ReadFailed,
    // Larger than the bound given.
    TooLarge,
};

struct RegularFileRead {
    RegularFileStatus status = RegularFileStatus::Missing;
    QByteArray bytes; // the whole file when read and Ok, else empty
    QString reason; // why it failed, for the user; empty when Ok
};

RegularFileRead readRegularFile(const QString &filePath, qint64 maxBytes);

// The same answers without reading the content (nothing is opened).
RegularFileRead checkRegularFile(const QString &filePath, qint64 maxBytes);

// Whether the two names lead to one file, links followed: the same name, a symbolic or hard
// link to it, or a path through another folder (the same device and inode). False when either
// is not there. A writer asks this before it replaces a file the user named with one it reads.
bool isSameFile(const QString &first, const QString &second);

// Puts `bytes` in place of the file: written to a temporary file in the same folder, flushed
// and only then renamed over it, so that a reader never finds part of it and a write that fails
// at any point leaves the file exactly as it was. The reason for the user when it failed.
std::optional<QString> replaceWholeFile(const QString &filePath, const QByteArray &bytes);

} // namespace files
