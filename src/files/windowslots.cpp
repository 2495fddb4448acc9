#include "files/windowslots.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace files
{

namespace
{

    // Far more windows than anyone opens on one folder.
    constexpr int SlotCount = 32;

    // The lock file of slot `number`: the placement file's path, hashed, so that any folder gives a
    // short name of its own.
    QString slotPath(const QString &placementPath, int number)
    {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath();
        const QByteArray key = QCryptographicHash::hash(
            QFileInfo(placementPath).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
                                   .toHex()
                                   .left(16);
        return QDir(folder).filePath(
            QStringLiteral("zonerad-windows/%1-%2.lock").arg(QString::fromLatin1(key)).arg(number));
    }

    std::unique_ptr<QLockFile> slotLock(const QString &placementPath, int number)
    {
        auto lock = std::make_unique<QLockFile>(slotPath(placementPath, number));
        // Held as long as its window is open, however long: only a lock whose program has ended
        // is stale.
        lock->setStaleLockTime(0);
        return lock;
    }

} // namespace

WindowSlot::WindowSlot(const QString &placementPath)
{
    QDir().mkpath(QFileInfo(slotPath(placementPath, 0)).path());
    for (int number = 0; number < SlotCount; ++number) {
        std::unique_ptr<QLockFile> lock = slotLock(placementPath, number);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_number = number;
            return;
        }
    }
}

WindowSlot::~WindowSlot() = default;

void WindowSlot::release()
{
    m_lock.reset();
}

bool windowsOpenOn(const QString &placementPath)
{
    for (int number = 0; number < SlotCount; ++number) {
        const std::unique_ptr<QLockFile> probe = slotLock(placementPath, number);
        // A slot that can be taken is free (its lock is given back at once); one held by a
        // program that ended is taken over as stale.
        if (!probe->tryLock(0) && probe->error() == QLockFile::LockFailedError)
            return true;
    }
    return false;
}

} // namespace files
