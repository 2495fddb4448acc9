// The window placement file: defaults for anything missing or malformed, and
// other content of the file kept on write.

#include "files/windowplacement.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeText(const QString &path, const char *text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(WindowPlacement, MissingOrMalformedValuesReadAsDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(files::PlacementFileName);
    files::WindowPlacement p = files::readWindowPlacement(path);
    EXPECT_EQ(p.left, 10);
    EXPECT_EQ(p.top, 10);
    EXPECT_EQ(p.width, 500);
    EXPECT_EQ(p.height, 500);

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
    const QString path = dir.filePath(files::PlacementFileName);
    writeText(path, "[Other]\nKey=1\n[Position]\nLeft=1\n");
    ASSERT_TRUE(files::writeWindowPlacement(path, {30, 40, 825, 610}));
    const files::WindowPlacement p = files::readWindowPlacement(path);
    EXPECT_EQ(p.left, 30);
    EXPECT_EQ(p.top, 40);
    EXPECT_EQ(p.width, 825);
    EXPECT_EQ(p.height, 610);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Other]"));
    EXPECT_TRUE(text.contains("Width=825"));
}

} // namespace
