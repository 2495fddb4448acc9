#include "files/stationfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "files/regularfile.h"

namespace files {

namespace
{

    // A disk that fills up half way takes part of a write and reports nothing; the write of the
    // rest then fails with the system's reason ("No space left on device"), which errorString()
    // keeps.
    bool writeAll(QSaveFile &file, const QByteArray &bytes)
    {
        qint64 written = 0;
        while (written < bytes.size()) {
            const qint64 wrote = file.write(bytes.constData() + written, bytes.size() - written);
            if (wrote <= 0)
                return false;
            written += wrote;
        }
        return true;
    }

} // namespace

StationFileRead readStationFile(const QString &filePath)
{
    RegularFileRead file = readRegularFile(filePath, MaxStationFileBytes);
    StationFileRead result;
    result.reason = file.reason;
    switch (file.status) {
    case RegularFileStatus::Ok:
        result.status = StationFileStatus::Ok;
        result.bytes = std::move(file.bytes);
        break;
    case RegularFileStatus::Missing:
        result.missing = true;
        result.status = StationFileStatus::OpenFailed;
        break;
    case RegularFileStatus::NotRegular:
    case RegularFileStatus::OpenFailed:
        result.status = StationFileStatus::OpenFailed;
        break;
    case RegularFileStatus::ReadFailed:
        result.status = StationFileStatus::ReadFailed;
        break;
    case RegularFileStatus::TooLarge:
        result.status = StationFileStatus::TooLarge;
        break;
    }
    return result;
}

QString findDefaultStationFile(const QString &folder)
{
    const QDir dir(folder);
    const QString name = QString::fromLatin1(DefaultStationFileName);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    }
    return dir.filePath(name);
}

StationFileSave saveStationFile(const QString &filePath, const QByteArray &bytes)
{
    StationFileSave result;
    // A pipe, a device or a folder of that name is no earlier station to replace: saving would
    // put a regular file in its place. So would a link that leads nowhere.
    const RegularFileRead target = checkRegularFile(filePath, MaxStationFileBytes);
    if (target.status == RegularFileStatus::NotRegular
        || target.status == RegularFileStatus::OpenFailed) {
        result.reason = target.reason;
        return result;
    }
    QSaveFile file(filePath);
    // Never fall back to writing the target in place: a failure half way would lose it.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that each write reaches the system and a failure keeps its reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.reason = file.errorString();
        return result;
    }
    if (!writeAll(file, bytes)) {
        result.reason = file.errorString();
        file.cancelWriting();
        return result;
    }
    // commit() syncs the temporary file to disk and renames it over the target; on failure
    // it removes the temporary file and the target stays as it was.
    if (!file.commit()) {
        result.reason = file.errorString();
        return result;
    }
    result.status = StationFileStatus::Ok;
    return result;
}

} // namespace files
