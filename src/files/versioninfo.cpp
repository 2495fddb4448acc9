#include "files/versioninfo.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace files
{

namespace
{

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

QString versionSourceFile(const QString &workingDirectory, const QString &ownProgramFile)
{
    const QString inWorkingFolder
        = QDir(workingDirectory).filePath(QString::fromLatin1(ProgramFileName));
    return QFileInfo(inWorkingFolder).isFile() ? inWorkingFolder : ownProgramFile;
}

QString readFileVersion(const QString &filePath)
{
    // Opened without waiting for a writer, then checked on the open descriptor, so that no
    // pipe, device or folder is ever read, even one swapped in after a look at the name.
    const int descriptor
        = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    struct stat status = {};
    QFile file;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }

    const QByteArray tag = versionTag();
    // Searched with a skipping search over a buffer read piece after piece: the program file is
    // a few megabytes, and start-up waits for this. The end of each piece is kept for the next,
    // so that a tag split between two pieces is still found.
    const std::boyer_moore_horspool_searcher findTag(tag.cbegin(), tag.cend());
    const qsizetype carried = tag.size() - 1;
    QByteArray buffer(carried + VersionSearchPieceBytes, Qt::Uninitialized);
    qsizetype filled = 0;
    qint64 searched = 0;
    for (;;) {
        const char *begin = buffer.constData();
        const char *const found = std::search(begin, begin + filled, findTag);
        if (found != begin + filled) {
            QByteArray value(found + tag.size(), begin + filled - found - tag.size());
            while (!value.contains('\0') && value.size() <= MaxVersionLength) {
                const QByteArray more = file.read(MaxVersionLength + 1);
                if (more.isEmpty())
                    return {};
                value.append(more);
            }
            const qsizetype end = value.indexOf('\0');
            if (end < 0 || end > MaxVersionLength)
                return {};
            return QString::fromLatin1(value.left(end));
        }
        if (searched >= MaxVersionSearchBytes)
            return {};
        const qsizetype kept = std::min(carried, filled);
        std::memmove(buffer.data(), begin + filled - kept, static_cast<size_t>(kept));
        const qint64 read = file.read(buffer.data() + kept,
            std::min(VersionSearchPieceBytes, MaxVersionSearchBytes - searched));
        if (read <= 0)
            return {};
        searched += read;
        filled = kept + static_cast<qsizetype>(read);
    }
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
    const std::uint32_t packedDate
        = static_cast<std::uint32_t>(year << 9 | date.month() << 5 | date.day());
    const std::uint32_t packedTime
        = static_cast<std::uint32_t>(time.hour() << 11 | time.minute() << 5 | time.second() / 2);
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
    const QTime time(static_cast<int>(packedTime >> 11),
        static_cast<int>((packedTime >> 5) & 0x3Fu), static_cast<int>((packedTime & 0x1Fu) * 2));
    return QDateTime(date, time);
}

} // namespace files
