#include "files/regularfile.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>

namespace files
{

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

    QString errorText(int error)
    {
        return QString::fromStdString(std::generic_category().message(error));
    }

    RegularFileRead failed(RegularFileStatus status, const QString &reason)
    {
        return { status, {}, reason };
    }

    QString tooLargeText(qint64 maxBytes)
    {
        return QStringLiteral("Larger than %1 bytes").arg(maxBytes);
    }

    // What a file of this type and size is to a reader bound to `maxBytes`.
    RegularFileRead judge(const struct stat &info, qint64 maxBytes)
    {
        if (!S_ISREG(info.st_mode))
            return failed(RegularFileStatus::NotRegular, QStringLiteral("Not a regular file"));
        if (info.st_size > maxBytes)
            return failed(RegularFileStatus::TooLarge, tooLargeText(maxBytes));
        return { RegularFileStatus::Ok, {}, {} };
    }

    // Closes the descriptor on every way out.
    class Descriptor
    {
    public:
        explicit Descriptor(int fd)
            : m_fd(fd)
        {
        }
        ~Descriptor()
        {
            if (m_fd >= 0)
                ::close(m_fd);
        }
        Descriptor(const Descriptor &) = delete;
        Descriptor &operator=(const Descriptor &) = delete;
        int get() const { return m_fd; }

    private:
        int m_fd;
    };

} // namespace

RegularFileRead checkRegularFile(const QString &filePath, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(filePath);
    struct stat link {
    };
    if (::lstat(name.constData(), &link) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return failed(RegularFileStatus::Missing, QStringLiteral("No such file or directory"));
        return failed(RegularFileStatus::OpenFailed, errorText(error));
    }
    struct stat target {
    };
    if (::stat(name.constData(), &target) != 0) {
        const int error = errno;
        // The name is there, as a link, but what it leads to is not.
        if (error == ENOENT || error == ENOTDIR)
            return failed(RegularFileStatus::OpenFailed,
                QStringLiteral("A link to a file that does not exist"));
        return failed(RegularFileStatus::OpenFailed, errorText(error));
    }
    return judge(target, maxBytes);
}

bool isSameFile(const QString &first, const QString &second)
{
    struct stat one {
    };
    struct stat other {
    };
    return ::stat(QFile::encodeName(first).constData(), &one) == 0
        && ::stat(QFile::encodeName(second).constData(), &other) == 0 && one.st_dev == other.st_dev
        && one.st_ino == other.st_ino;
}

RegularFileRead readRegularFile(const QString &filePath, qint64 maxBytes)
{
    RegularFileRead checked = checkRegularFile(filePath, maxBytes);
    if (checked.status != RegularFileStatus::Ok)
        return checked;

    const QByteArray name = QFile::encodeName(filePath);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0)
        return failed(RegularFileStatus::OpenFailed, errorText(errno));
    // What was opened is what is read: the name may lead elsewhere by now.
    struct stat opened {
    };
    if (::fstat(file.get(), &opened) != 0)
        return failed(RegularFileStatus::ReadFailed, errorText(errno));
    checked = judge(opened, maxBytes);
    if (checked.status != RegularFileStatus::Ok)
        return checked;

    // One byte more than the bound, so that a file that grew meanwhile is
    // caught rather than cut short.
    QByteArray bytes(static_cast<qsizetype>(opened.st_size) + 1, '\0');
    qsizetype total = 0;
    while (total <= maxBytes) {
        if (total == bytes.size())
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, maxBytes + 1));
        const ssize_t got = ::read(
            file.get(), bytes.data() + total, static_cast<std::size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(RegularFileStatus::ReadFailed, errorText(errno));
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxBytes)
        return failed(RegularFileStatus::TooLarge, tooLargeText(maxBytes));
    bytes.truncate(total);
    return { RegularFileStatus::Ok, std::move(bytes), {} };
}

std::optional<QString> replaceWholeFile(const QString &filePath, const QByteArray &bytes)
{
    QSaveFile file(filePath);
    // Never fall back to writing the target in place: a failure half way would lose it.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that each write reaches the system and a failure keeps its reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // commit() syncs the temporary file to disk and renames it over the target; on failure
    // it removes the temporary file and the target stays as it was.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace files
