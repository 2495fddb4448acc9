/*
 * Turns the general results of the regular-file functions into station-file statuses, and looks up
 * the default file by name. Loading and saving check against the same size bound and pass on the
 * reason text unchanged. The lookup yields only a path, so a missing file shows up when that path
 * is read.
 */
#include "files/stationfile.h"

#include <QDir>
#include <QFileInfo>

#include "files/regularfile.h"

namespace files
{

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
    // Missing shares OpenFailed with the two cases below; only this flag tells them apart.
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
    // On a case-sensitive file system DEFAULT.ZRD fails the exact test above but matches here.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    }
    return dir.filePath(name);
}

StationFileSave saveStationFile(const QString &filePath, const QByteArray &bytes)
{
    // The status starts as SaveFailed, so the early returns below set only the reason.
    StationFileSave result;
    // A pipe, a device or a folder of that name is no earlier station to replace: saving would
    // put a regular file in its place. So would a link that leads nowhere.
    const RegularFileRead target = checkRegularFile(filePath, MaxStationFileBytes);
    // Missing and TooLarge go on: a new file is created, and a regular file over the bound is
    // still replaced.
    if (target.status == RegularFileStatus::NotRegular
        || target.status == RegularFileStatus::OpenFailed) {
        result.reason = target.reason;
        return result;
    }
    if (const std::optional<QString> failure = replaceWholeFile(filePath, bytes)) {
        result.reason = *failure;
        return result;
    }
    result.status = StationFileStatus::Ok;
    return result;
}

} // namespace files
