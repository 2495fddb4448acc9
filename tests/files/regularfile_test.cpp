// Files found by name are read only when they are regular files within a bound: whatever else
// has the name (a folder, a pipe, a device, a link to nothing or to itself) is reported at
// once, unread and without blocking.

#include "files/regularfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using files::RegularFileStatus;

void make(const QTemporaryDir &dir)
{
    const auto at = [&dir](const char *name) {
        return QFile::encodeName(dir.filePath(QString::fromUtf8(name)));
    };
    QFile file(dir.filePath(QStringLiteral("ten")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("0123456789"), 10);
    file.close();
    ASSERT_EQ(::mkdir(at("folder").constData(), 0700), 0);
    ASSERT_EQ(::mkfifo(at("pipe").constData(), 0600), 0);
    ASSERT_EQ(::symlink("ten", at("link-to-file").constData()), 0);
    ASSERT_EQ(::symlink("nowhere", at("dangling").constData()), 0);
    ASSERT_EQ(::symlink("loop-b", at("loop-a").constData()), 0);
    ASSERT_EQ(::symlink("loop-a", at("loop-b").constData()), 0);
    ASSERT_EQ(::symlink("/dev/zero", at("device").constData()), 0);
}

TEST(RegularFile, OnlyARegularFileWithinTheBoundIsRead)
{
    QTemporaryDir dir;
    make(dir);
    struct Case {
        const char *name;
        const char *path;
        qint64 maxBytes;
        RegularFileStatus status;
        QByteArray bytes;
    };
    const Case cases[] = {
        { "a file", "ten", 100, RegularFileStatus::Ok, "0123456789" },
        { "exactly the bound", "ten", 10, RegularFileStatus::Ok, "0123456789" },
        { "a link to a file", "link-to-file", 10, RegularFileStatus::Ok, "0123456789" },
        { "one byte over the bound", "ten", 9, RegularFileStatus::TooLarge, {} },
        { "nothing of that name", "missing", 100, RegularFileStatus::Missing, {} },
        { "in a folder that is not there", "nowhere/file", 100, RegularFileStatus::Missing, {} },
        { "a folder", "folder", 100, RegularFileStatus::NotRegular, {} },
        { "a pipe no one writes to", "pipe", 100, RegularFileStatus::NotRegular, {} },
        { "a link to a device", "device", 100, RegularFileStatus::NotRegular, {} },
        { "a link to nothing", "dangling", 100, RegularFileStatus::OpenFailed, {} },
        { "links in a circle", "loop-a", 100, RegularFileStatus::OpenFailed, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.path));
        const files::RegularFileRead read = files::readRegularFile(path, c.maxBytes);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.reason.isEmpty(), c.status == RegularFileStatus::Ok);
        // A check gives the same answer without reading.
        const files::RegularFileRead check = files::checkRegularFile(path, c.maxBytes);
        EXPECT_EQ(check.status, c.status);
        EXPECT_EQ(check.reason, read.reason);
        EXPECT_TRUE(check.bytes.isEmpty());
    }
}

TEST(RegularFile, AHugeFileIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sparse: a gigabyte of nothing costs no disk space, and reading it would cost a second.
    ASSERT_TRUE(file.resize(qint64 { 1 } << 30));
    file.close();
    const files::RegularFileRead read = files::readRegularFile(path, 64 * 1024);
    EXPECT_EQ(read.status, RegularFileStatus::TooLarge);
    EXPECT_EQ(read.reason, QStringLiteral("Larger than 65536 bytes"));
}

} // namespace
