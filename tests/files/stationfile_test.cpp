// Station data files on disk: whole reads with their failures, and saves that never lose the
// file they replace, whatever step fails.

#include "files/stationfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "filesizelimit.h"

namespace
{

using files::StationFileStatus;

// Reads, finds and saves station files in a fresh temporary folder for each test and checks
// status, reason and what is left on disk. Files are filled with a byte pattern made from a length
// and a seed, so old and new contents can be told apart by seed. The save tests follow one course:
// put something at the target, save over it, then compare both the target's content and the
// folder's list of names, which would show a temporary file left behind. Tests that rely on
// permission bits are skipped for root.
QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, '\0');
    // Byte i is seed + 7·i cut to eight bits: 3, 10, 17 and so on from seed 3. As 7 is odd the
    // values repeat only after 256 bytes, and two different seeds differ at every position.
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i * 7);
    return bytes;
}

// Opening with WriteOnly empties an existing file, so the file ends up with exactly these bytes.
// They are flushed when the QFile goes out of scope, before the caller goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Gives an empty array when the file cannot be opened, which never equals the patterns and texts
// that callers compare it with.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names in the folder, so that a test sees a temporary file left behind.
QStringList entriesOf(const QTemporaryDir &dir)
{
    // Hidden shows names that start with a dot; System shows pipes and links to nothing, which
    // would otherwise be left out. Sorting by name lets tests compare the whole list.
    return QDir(dir.path())
        .entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Permission bits do not stop root; those cases only prove something for other users.
bool permissionsApply()
{
    return geteuid() != 0;
}

// The reader hands over bytes without judging their number: an empty file and one that ends inside
// a 336-byte record are both Ok.
TEST(StationFileRead, ReadsEveryByteOfFilesOfAnyLength)
{
    struct Case {
        const char *name;
        int size;
    };
    const Case cases[] = {
        { "no bytes", 0 },
        { "partial record", 100 },
        { "one record", 336 },
        { "two records", 672 },
        { "one byte past a record", 337 },
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same name for all cases, so each write replaces the last: 337 bytes follow 672, and
        // leftovers would show in the comparison.
        const QString path = dir.filePath(QStringLiteral("station.zrd"));
        const QByteArray bytes = pattern(c.size, 3);
        writeBytes(path, bytes);
        const files::StationFileRead read = files::readStationFile(path);
        EXPECT_EQ(read.status, StationFileStatus::Ok);
        EXPECT_EQ(read.bytes, bytes);
        EXPECT_TRUE(read.reason.isEmpty());
    }
}

// Loading must not ask for write access, which this file does not give.
TEST(StationFileRead, ReadOnlyFileLoads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.zrd"));
    writeBytes(path, pattern(336, 1));
    ASSERT_TRUE(QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const files::StationFileRead read = files::readStationFile(path);
    EXPECT_EQ(read.status, StationFileStatus::Ok);
    EXPECT_EQ(read.bytes, pattern(336, 1));
}

// All of these give OpenFailed; the missing flag tells a name that does not exist from one that
// exists but cannot be used.
TEST(StationFileRead, WhatCannotBeOpenedReadsNothingAndSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.zrd")));
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.zrd"))), 0600), 0);
    // The first argument is the target, the second the link. The target is never created.
    ASSERT_TRUE(QFile::link(
        dir.filePath(QStringLiteral("nowhere.zrd")), dir.filePath(QStringLiteral("dangling.zrd"))));

    struct Case {
        const char *name;
        QString path;
        // False for the link to nothing: its target is absent, but the name itself is there.
        bool missing;
    };
    const Case cases[] = {
        { "missing file", dir.filePath(QStringLiteral("missing.zrd")), true },
        { "missing folder", dir.filePath(QStringLiteral("nowhere/station.zrd")), true },
        { "a folder", dir.filePath(QStringLiteral("folder.zrd")), false },
        { "a device", QStringLiteral("/dev/zero"), false },
        { "a pipe", dir.filePath(QStringLiteral("pipe.zrd")), false },
        { "a link to nothing", dir.filePath(QStringLiteral("dangling.zrd")), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const files::StationFileRead read = files::readStationFile(c.path);
        EXPECT_EQ(read.status, StationFileStatus::OpenFailed);
        EXPECT_EQ(read.missing, c.missing);
        EXPECT_TRUE(read.bytes.isEmpty());
        EXPECT_FALSE(read.reason.isEmpty());
    }
}

TEST(StationFileRead, UnreadableFileReadsNothing)
{
    if (!permissionsApply())
        GTEST_SKIP() << "permission bits do not apply to root";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secret.zrd"));
    writeBytes(path, pattern(336, 1));
    // Write permission alone, so the owner can open the file but not read it.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const files::StationFileRead read = files::readStationFile(path);
    EXPECT_EQ(read.status, StationFileStatus::OpenFailed);
    EXPECT_FALSE(read.reason.isEmpty());
}

// The bound itself is allowed: one byte more is refused, and a file of exactly that size loads.
TEST(StationFileRead, OversizedFileIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.zrd"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sparse: no disk space is spent on it.
        ASSERT_TRUE(file.resize(files::MaxStationFileBytes + 1));
    }
    const files::StationFileRead read = files::readStationFile(path);
    EXPECT_EQ(read.status, StationFileStatus::TooLarge);
    EXPECT_TRUE(read.bytes.isEmpty());
    EXPECT_FALSE(read.reason.isEmpty());

    {
        QFile file(path);
        // ReadWrite keeps the content, where WriteOnly would empty the file first; resize then
        // cuts off the one byte too many.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(files::MaxStationFileBytes));
    }
    EXPECT_EQ(files::readStationFile(path).status, StationFileStatus::Ok);
}

// The missing-file warning asks for "default.zrd"; a user who saves under that name is not
// warned again. An exact "Default.zrd" wins, then the first in name order.
TEST(DefaultStationFile, FoundWhateverTheCaseOfItsName)
{
    struct Case {
        const char *name;
        QStringList files;
        QStringList folders;
        QString expected;
    };
    // Some cases hold names that differ only in case, so they need a file system that keeps such
    // files apart. In the name-order case capitals sort first, although the other file is created
    // first.
    const Case cases[] = {
        { "none", {}, {}, QStringLiteral("Default.zrd") },
        { "exact", { QStringLiteral("Default.zrd") }, {}, QStringLiteral("Default.zrd") },
        { "as the warning spells it", { QStringLiteral("default.zrd") }, {},
            QStringLiteral("default.zrd") },
        { "exact wins",
            { QStringLiteral("DEFAULT.ZRD"), QStringLiteral("Default.zrd"),
                QStringLiteral("default.zrd") },
            {}, QStringLiteral("Default.zrd") },
        { "first in name order", { QStringLiteral("default.zrd"), QStringLiteral("DEFAULT.ZRD") },
            {}, QStringLiteral("DEFAULT.ZRD") },
        { "other names do not count",
            { QStringLiteral("default.zrd.bak"), QStringLiteral("Default.zr") }, {},
            QStringLiteral("Default.zrd") },
        { "a folder is no file", {}, { QStringLiteral("default.zrd") },
            QStringLiteral("Default.zrd") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that files of an earlier one cannot match.
        QTemporaryDir dir;
        for (const QString &file : c.files)
            writeBytes(dir.filePath(file), pattern(336, 1));
        for (const QString &folder : c.folders)
            ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        EXPECT_EQ(files::findDefaultStationFile(dir.path()), dir.filePath(c.expected));
    }
}

// Saves once where there is nothing and once over a longer file, and expects a single name in the
// folder afterwards.
TEST(StationFileSave, CreatesAndReplacesLeavingNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("station.zrd"));

    ASSERT_EQ(files::saveStationFile(path, pattern(336, 1)).status, StationFileStatus::Ok);
    EXPECT_EQ(contentOf(path), pattern(336, 1));

    // A longer file is replaced whole, not overwritten in part.
    writeBytes(path, pattern(1000, 9));
    const files::StationFileSave save = files::saveStationFile(path, pattern(336, 2));
    EXPECT_EQ(save.status, StationFileStatus::Ok);
    EXPECT_TRUE(save.reason.isEmpty());
    EXPECT_EQ(contentOf(path), pattern(336, 2));
    EXPECT_EQ(entriesOf(dir), QStringList { QStringLiteral("station.zrd") });
}

TEST(StationFileSave, FailureToCreateWritesNothingAndSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.zrd")));
    // The folder is not empty, so a save that removed or replaced it would lose this file, which
    // is checked at the end.
    writeBytes(dir.filePath(QStringLiteral("taken.zrd/inside")), "x");

    struct Case {
        const char *name;
        QString path;
    };
    const Case cases[] = {
        { "missing folder", dir.filePath(QStringLiteral("nowhere/station.zrd")) },
        { "target is a folder", dir.filePath(QStringLiteral("taken.zrd")) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const files::StationFileSave save = files::saveStationFile(c.path, pattern(336, 1));
        EXPECT_EQ(save.status, StationFileStatus::SaveFailed);
        EXPECT_FALSE(save.reason.isEmpty());
    }
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("taken.zrd/inside"))), QByteArray("x"));
    // The one name also shows that the save did not create the missing folder and left no
    // temporary file next to the target.
    EXPECT_EQ(entriesOf(dir), QStringList { QStringLiteral("taken.zrd") });
}

// A pipe or a link to nothing of the chosen name is no earlier station: it is left as it is
// rather than replaced by a regular file. (A device takes the same way; it is not tried here,
// where a lost refusal would replace the system's own device.)
TEST(StationFileSave, ATargetThatIsNoRegularFileIsRefusedAndLeftAsItWas)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.zrd"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    const QString dangling = dir.filePath(QStringLiteral("dangling.zrd"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere.zrd")), dangling));

    // Opening the pipe for writing would block as no one reads it, and writing through the link
    // would create the file it points to.
    for (const QString &path : { pipe, dangling }) {
        SCOPED_TRACE(path.toStdString());
        const files::StationFileSave save = files::saveStationFile(path, pattern(336, 1));
        EXPECT_EQ(save.status, StationFileStatus::SaveFailed);
        EXPECT_FALSE(save.reason.isEmpty());
    }
    struct stat info {
    };
    // lstat looks at the name itself and does not follow links, so it would tell if the pipe had
    // been replaced.
    ASSERT_EQ(::lstat(QFile::encodeName(pipe), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    // The list is exact, so it also shows that nowhere.zrd was not created through the link. The
    // extra parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ(entriesOf(dir),
        (QStringList { QStringLiteral("dangling.zrd"), QStringLiteral("pipe.zrd") }));
}

// The old content has seed 5 and the new seed 6, so even a partly overwritten file would be
// noticed.
TEST(StationFileSave, WriteFailureKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("station.zrd"));
    writeBytes(path, pattern(336, 5));

    // The write of the new content fails part way, as on a full disk.
    const files::StationFileSave save = [&] {
        // 100 bytes is less than the 336 to be saved. The object lives just as long as the lambda,
        // so it is gone before the checks below.
        const testsupport::FileSizeLimit limit(100);
        // EXPECT and not ASSERT, since an ASSERT returns without a value and this lambda has to
        // return the result.
        EXPECT_TRUE(limit.set());
        return files::saveStationFile(path, pattern(336, 6));
    }();

    EXPECT_EQ(save.status, StationFileStatus::SaveFailed);
    // The reason is the system's, not a guess, although the first write went part way.
    EXPECT_EQ(save.reason, QStringLiteral("File too large"));
    EXPECT_EQ(contentOf(path), pattern(336, 5));
    EXPECT_EQ(entriesOf(dir), QStringList { QStringLiteral("station.zrd") });
}

// Two different refusals: first a file without write permission in a folder that has it, then a
// writable file in a folder that takes no new names.
TEST(StationFileSave, ReadOnlyTargetOrFolderKeepsThePreviousFile)
{
    if (!permissionsApply())
        GTEST_SKIP() << "permission bits do not apply to root";
    QTemporaryDir dir;
    const QString readOnlyFile = dir.filePath(QStringLiteral("locked.zrd"));
    writeBytes(readOnlyFile, pattern(336, 5));
    // The folder would still allow a new file to be renamed over this one, so the refusal has to
    // come from the file's own permissions.
    ASSERT_TRUE(QFile::setPermissions(readOnlyFile, QFileDevice::ReadOwner));
    const files::StationFileSave lockedFile = files::saveStationFile(readOnlyFile, pattern(336, 6));
    EXPECT_EQ(lockedFile.status, StationFileStatus::SaveFailed);
    EXPECT_EQ(contentOf(readOnlyFile), pattern(336, 5));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shut")));
    const QString inShutFolder = dir.filePath(QStringLiteral("shut/station.zrd"));
    writeBytes(inShutFolder, pattern(336, 7));
    // Read and execute are kept, so the file inside can still be reached; creating or renaming
    // anything in the folder is not possible.
    ASSERT_TRUE(QFile::setPermissions(
        dir.filePath(QStringLiteral("shut")), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const files::StationFileSave shut = files::saveStationFile(inShutFolder, pattern(336, 8));
    // Given back before the checks, so that QTemporaryDir can empty and remove the folder when the
    // test ends.
    QFile::setPermissions(dir.filePath(QStringLiteral("shut")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(shut.status, StationFileStatus::SaveFailed);
    EXPECT_FALSE(shut.reason.isEmpty());
    EXPECT_EQ(contentOf(inShutFolder), pattern(336, 7));
}

} // namespace
