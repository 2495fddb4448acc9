#include "files/stationfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

StationFileRead readStationFile(const QString &filePath)
{
    StationFileRead result;
    const QFileInfo info(filePath);
    if (!info.exists()) {
        result.reason = QStringLiteral("No such file or directory");
        return result;
    }
    // A folder, a pipe or a device holds no station, and reading a pipe or a device could
    // block or never end.
    if (!info.isFile()) {
        result.reason = QStringLiteral("Not a regular file");
        return result;
    }

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    // The size is checked on the open file and again by what is read, so a file that grows
    // meanwhile cannot slip past the limit.
    if (file.size() > MaxStationFileBytes) {
        result.status = StationFileStatus::TooLarge;
        result.reason = QStringLiteral("Larger than %1 bytes").arg(MaxStationFileBytes);
        return result;
    }
    QByteArray bytes = file.read(MaxStationFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.status = StationFileStatus::ReadFailed;
        result.reason = file.errorString();
        return result;
    }
    if (bytes.size() > MaxStationFileBytes) {
        result.status = StationFileStatus::TooLarge;
        result.reason = QStringLiteral("Larger than %1 bytes").arg(MaxStationFileBytes);
        return result;
    }
    result.status = StationFileStatus::Ok;
    result.bytes = std::move(bytes);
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
    QSaveFile file(filePath);
    // Never fall back to writing the target in place: a failure half way would lose it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        result.reason = file.errorString();
        return result;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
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
