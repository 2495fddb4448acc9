#include "files/versioninfo.h"

#include <algorithm>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace files {

namespace {

// The tag is put together at run time so that the reader's own constants
// never match it; only the block the build embeds does.
QByteArray versionTag()
{
    QByteArray tag("ZONERAD");
    tag.append('\x1f').append("VERSION").append('\x1f').append("FileVersion=");
    return tag;
}

// The block is a few dozen bytes; no version text is longer than this.
constexpr qsizetype MaxVersionLength = 64;

} // namespace

QString readFileVersion(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    const QByteArray tag = versionTag();
    const qsizetype at = content.indexOf(tag);
    if (at < 0)
        return {};
    const qsizetype start = at + tag.size();
    qsizetype end = content.indexOf('\0', start);
    if (end < 0 || end - start > MaxVersionLength)
        return {};
    return QString::fromLatin1(content.mid(start, end - start));
}

std::int32_t fileAge(const QString &filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists())
        return -1;
    const QDateTime stamp = info.lastModified();
    const QDate date = stamp.date();
    const QTime time = stamp.time();
    // The packed form counts years from 1980.
    const int year = std::clamp(date.year() - 1980, 0, 127);
    const std::uint32_t packedDate = static_cast<std::uint32_t>(year << 9 | date.month() << 5
                                                                | date.day());
    const std::uint32_t packedTime = static_cast<std::uint32_t>(
        time.hour() << 11 | time.minute() << 5 | time.second() / 2);
    return static_cast<std::int32_t>(packedDate << 16 | packedTime);
}

QDateTime fileAgeToDateTime(std::int32_t age)
{
    if (age == -1)
        return {};
    const auto packed = static_cast<std::uint32_t>(age);
    const std::uint32_t packedDate = packed >> 16;
    const std::uint32_t packedTime = packed & 0xFFFFu;
    const QDate date(static_cast<int>(1980 + (packedDate >> 9)),
                     static_cast<int>((packedDate >> 5) & 0x0Fu), static_cast<int>(packedDate & 0x1Fu));
    const QTime time(static_cast<int>(packedTime >> 11), static_cast<int>((packedTime >> 5) & 0x3Fu),
                     static_cast<int>((packedTime & 0x1Fu) * 2));
    return QDateTime(date, time);
}

} // namespace files
