#pragma once

// Station data files (*.zrd) as files: reading one whole, and saving one so that the file it
// replaces is never lost. What the bytes mean is the record codec's business (model/).
//
// Reading opens the file for reading only, so a file the user may read but not write still
// loads. Saving writes the new content to a temporary file in the same folder, flushes it and
// only then puts it in place of the target; a save that fails at any point leaves the target
// exactly as it was. Every failure carries a reason to show the user.

#include <QByteArray>
#include <QString>

namespace files
{

// Loaded by bare name from the current working directory at start-up.
inline constexpr char DefaultStationFileName[] = "Default.zrd";

// A station file is one 336-byte record, or a few; anything this large is no station file, and
// refusing it keeps a wrongly chosen file (or a device that never ends) out of memory.
inline constexpr qint64 MaxStationFileBytes = qint64 { 16 } * 1024 * 1024;

enum class StationFileStatus {
    // Read or saved in full.
    Ok = 0,
    // The file is missing, is no regular file, or may not be opened: nothing was read.
    OpenFailed,
    // Opened, but reading stopped with an error before the end: nothing was read.
    ReadFailed,
    // Longer than MaxStationFileBytes: nothing was read.
    TooLarge,
    // The target is there but is no regular file (a folder, pipe or device, or a link to none),
    // or the temporary file could not be created, written or flushed, or could not replace the
    // target: the target is unchanged.
    SaveFailed,
};

struct StationFileRead {
    StationFileStatus status = StationFileStatus::OpenFailed;
    QByteArray bytes; // the whole file when status is Ok, else empty
    QString reason; // why it failed, for the user; empty when Ok
    bool missing = false; // OpenFailed because there is nothing of that name
};

struct StationFileSave {
    StationFileStatus status = StationFileStatus::SaveFailed;
    QString reason;
};

StationFileRead readStationFile(const QString &filePath);

// The default station file of `folder`: DefaultStationFileName when it is there, else a file
// whose name differs from it only in case (the missing-file warning asks for "default.zrd"),
// the first in name order; when there is neither, DefaultStationFileName, for the load to
// report missing.
QString findDefaultStationFile(const QString &folder);

// Creates the file or replaces it as one step.
StationFileSave saveStationFile(const QString &filePath, const QByteArray &bytes);

} // namespace files
