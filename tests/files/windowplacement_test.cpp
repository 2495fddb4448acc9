// The window placement file: defaults for anything missing or malformed, and
// other content of the file kept on write.

#include "files/windowplacement.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Opening with WriteOnly truncates, so each call replaces the whole file, and the destructor
// closes it before the caller reads it. A failed ASSERT_TRUE returns from this helper only; the
// calling test carries on.
void writeText(const QString &path, const char *text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(WindowPlacement, MissingOrMalformedValuesReadAsDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(files::PlacementFileName));
    files::WindowPlacement p = files::readWindowPlacement(path);
    EXPECT_EQ(p.left, 10);
    EXPECT_EQ(p.top, 10);
    EXPECT_EQ(p.width, 500);
    EXPECT_EQ(p.height, 500);

    // Each key falls back on its own: Left gives 120, "abc" is no number so Top gives 10, and the
    // absent Height gives 500. Width=-40 is well formed and comes back as it stands, since reading
    // does not limit the range.
    writeText(path, "[Position]\nLeft=120\nTop=abc\nWidth=-40\n");
    p = files::readWindowPlacement(path);
    EXPECT_EQ(p.left, 120);
    EXPECT_EQ(p.top, 10);
    EXPECT_EQ(p.width, -40);
    EXPECT_EQ(p.height, 500);
}

TEST(WindowPlacement, WriteKeepsOtherSectionsAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(files::PlacementFileName));
    writeText(path, "[Other]\nKey=1\n[Position]\nLeft=1\n");
    ASSERT_TRUE(files::writeWindowPlacement(path, { 30, 40, 825, 610 }));
    const files::WindowPlacement p = files::readWindowPlacement(path);
    EXPECT_EQ(p.left, 30);
    EXPECT_EQ(p.top, 40);
    EXPECT_EQ(p.width, 825);
    EXPECT_EQ(p.height, 610);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes are checked because readWindowPlacement returns only the four numbers and
    // could not show that [Other] was lost.
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Other]"));
    EXPECT_TRUE(text.contains("Width=825"));
}

TEST(WindowPlacement, TheKeysAreSetInTheFilesOwnText)
{
    // The four keys go in fixed order directly under the first [Position], and their old lines are
    // dropped from every [Position], even when spelled "Left = 9". Other lines keep their order:
    // Height=9, Zoom=2, Left = 9 becomes the four new keys followed by Zoom=2. Left=7 under [A]
    // stays, and a last line without a break gains one.
    const struct {
        const char *name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        { "no file", "", "[Position]\nLeft=1\nTop=2\nWidth=3\nHeight=4\n" },
        { "the keys in another order, another key among them",
            "[Position]\nHeight=9\nZoom=2\nLeft = 9\n",
            "[Position]\nLeft=1\nTop=2\nWidth=3\nHeight=4\nZoom=2\n" },
        { "other sections before and after, no line break at the end",
            "; mine\n[A]\nLeft=7\n[Position]\nTop=9\n[B]\nx=1",
            "; mine\n[A]\nLeft=7\n[Position]\nLeft=1\nTop=2\nWidth=3\nHeight=4\n[B]\nx=1\n" },
        { "no section of ours", "[A]\nx=1\n",
            "[A]\nx=1\n\n[Position]\nLeft=1\nTop=2\nWidth=3\nHeight=4\n" },
        { "the section twice", "[Position]\nLeft=5\n[Position]\nTop=6\n",
            "[Position]\nLeft=1\nTop=2\nWidth=3\nHeight=4\n[Position]\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files::withPlacement(c.before, { 1, 2, 3, 4 }), c.after);
    }
}

// A pipe of that name would block start-up and exit for ever; a huge file would take seconds.
// Neither is read or replaced: the placement is the default and is not written.
TEST(WindowPlacement, APipeOrAHugeFileIsNeitherReadNorReplaced)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    const QString huge = dir.filePath(QStringLiteral("huge.ini"));
    // The valid Left=120 matters: reading 10 below then proves the file was refused, not that it
    // held no keys.
    writeText(huge, "[Position]\nLeft=120\n");
    {
        // ReadWrite keeps the text just written, where WriteOnly would empty the file. The inner
        // scope closes it before the loop uses it.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(100 * 1024 * 1024)); // sparse
    }
    for (const QString &path : { pipe, huge }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(files::readWindowPlacement(path).left, 10);
        EXPECT_FALSE(files::writeWindowPlacement(path, { 30, 40, 825, 610 }));
    }
    struct stat info {
    };
    // lstat examines the name without opening the pipe, which could block. A write that put a
    // regular file in its place would fail the S_ISFIFO check.
    ASSERT_EQ(::lstat(QFile::encodeName(pipe), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(QFileInfo(huge).size(), 100 * 1024 * 1024);
}

} // namespace
