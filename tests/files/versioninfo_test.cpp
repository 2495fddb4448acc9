// The version block and the packed file stamp.

#include "files/versioninfo.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

const QByteArray Block = QByteArray("ZONERAD\x1fVERSION\x1f"
                                    "FileVersion=2015.0.7.12")
    + '\0';

QString writeFile(const QTemporaryDir &dir, const QByteArray &content,
    const QString &name = QStringLiteral("program"))
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

TEST(VersionInfo, FindsTheTaggedBlockAnywhereInTheFile)
{
    QTemporaryDir dir;
    QByteArray content(5000, '\x7f');
    content.append("ZONERAD\x1fVERSION\x1f"
                   "FileVersion=2015.0.7.12");
    content.append('\0');
    content.append(QByteArray(100, 'x'));
    EXPECT_EQ(files::readFileVersion(writeFile(dir, content)), QStringLiteral("2015.0.7.12"));
}

TEST(VersionInfo, MissingFileOrBlockGivesNoVersion)
{
    QTemporaryDir dir;
    EXPECT_TRUE(files::readFileVersion(dir.filePath(QStringLiteral("absent"))).isEmpty());
    EXPECT_TRUE(files::readFileVersion(writeFile(dir, "FileVersion=1.2.3.4")).isEmpty());
    // A block cut off before its end is not a version.
    EXPECT_TRUE(files::readFileVersion(writeFile(dir,
                                           "ZONERAD\x1fVERSION\x1f"
                                           "FileVersion=1.2"))
                    .isEmpty());
}

// The file is searched piece by piece: a block cut in two by the end of a piece is still whole.
TEST(VersionInfo, FindsTheBlockAcrossTheEndOfAPiece)
{
    QTemporaryDir dir;
    for (const qsizetype before :
        { qsizetype { 0 }, qsizetype { 1 }, qsizetype { Block.size() / 2 },
            qsizetype { Block.size() - 2 }, qsizetype { Block.size() - 1 } }) {
        SCOPED_TRACE(before);
        QByteArray content(files::VersionSearchPieceBytes - before, 'x');
        content.append(Block);
        EXPECT_EQ(files::readFileVersion(writeFile(dir, content)), QStringLiteral("2015.0.7.12"));
    }
}

// Whatever a user leaves under the program's name is read quickly and in bounded memory, or
// not at all: a pipe would block start-up, a device never ends, a huge file costs seconds.
TEST(VersionInfo, ReadsOnlyTheStartOfARegularFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_TRUE(files::readFileVersion(fifo).isEmpty());

    const QString zero = dir.filePath(QStringLiteral("zero"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    EXPECT_TRUE(files::readFileVersion(zero).isEmpty());

    EXPECT_TRUE(files::readFileVersion(dir.path()).isEmpty());

    // A sparse file of 1 GiB with the block at its end: beyond the searched start.
    QFile huge(dir.filePath(QStringLiteral("huge")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.seek(qint64 { 1 } << 30));
    huge.write(Block);
    huge.close();
    EXPECT_TRUE(files::readFileVersion(huge.fileName()).isEmpty());

    // The last place still searched.
    QFile edge(dir.filePath(QStringLiteral("edge")));
    ASSERT_TRUE(edge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(edge.seek(files::MaxVersionSearchBytes - Block.size() + 1));
    edge.write(Block);
    edge.close();
    EXPECT_EQ(files::readFileVersion(edge.fileName()), QStringLiteral("2015.0.7.12"));
}

// The program file in the working folder comes first; without one, the running program's own.
TEST(VersionInfo, ReadsTheWorkingFolderCopyElseTheProgramItself)
{
    const QString own = QStringLiteral("/opt/zonerad/bin/zonerad");
    QTemporaryDir empty;
    EXPECT_EQ(files::versionSourceFile(empty.path(), own), own);

    QTemporaryDir withCopy;
    const QString copy = writeFile(withCopy, Block, QStringLiteral("zonerad"));
    EXPECT_EQ(files::versionSourceFile(withCopy.path(), own), copy);

    // A folder or a pipe of that name is no program file (a source checkout is often called
    // zonerad).
    QTemporaryDir withFolder;
    ASSERT_TRUE(QDir(withFolder.path()).mkdir(QStringLiteral("zonerad")));
    EXPECT_EQ(files::versionSourceFile(withFolder.path(), own), own);
    QTemporaryDir withFifo;
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(withFifo.filePath(QStringLiteral("zonerad"))).constData(), 0600),
        0);
    EXPECT_EQ(files::versionSourceFile(withFifo.path(), own), own);
}

TEST(VersionInfo, FileStampRoundTripsToTwoSeconds)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "x");
    const std::int32_t age = files::fileAge(path);
    ASSERT_NE(age, -1);
    const QDateTime stamp = files::fileAgeToDateTime(age);
    const QDateTime actual = QFileInfo(path).lastModified();
    EXPECT_LE(std::abs(stamp.secsTo(actual)), 2);
    EXPECT_EQ(files::fileAge(dir.filePath(QStringLiteral("absent"))), -1);
    EXPECT_FALSE(files::fileAgeToDateTime(-1).isValid());
}

} // namespace
