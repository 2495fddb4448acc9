// The version block and the packed file stamp.

#include "files/versioninfo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("program"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

TEST(VersionInfo, FindsTheTaggedBlockAnywhereInTheFile)
{
    QTemporaryDir dir;
    QByteArray content(5000, '\x7f');
    content.append("ZONERAD\x1fVERSION\x1f" "FileVersion=2015.0.7.12");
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
    EXPECT_TRUE(files::readFileVersion(writeFile(dir, "ZONERAD\x1fVERSION\x1f" "FileVersion=1.2"))
                    .isEmpty());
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
