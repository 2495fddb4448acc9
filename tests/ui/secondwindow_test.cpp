// Two windows open on one placement file: the second comes up off the first, and only the
// window that closes last writes the file, whole.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/windowplacement.h"
#include "silentdialogs.h"
#include "ui/mainwindow.h"

namespace
{

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t inodeOf(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

void start(ui::MainWindow &form, uitest::SilentDialogs &dialogs)
{
    form.setDialogs(&dialogs);
    form.show();
    form.windowActivated();
    QCoreApplication::processEvents();
}

TEST(SecondWindow, IsPlacedOffTheFirstAndTheLastToCloseWritesThePlacementWhole)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString placement = folder.filePath(QString::fromLatin1(files::PlacementFileName));
    const QByteArray before = "[Other]\nKey=1\n\n[Position]\nLeft=100\nTop=80\nWidth=500\n"
                              "Height=400\n";
    {
        QFile file(placement);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const ino_t writtenBefore = inodeOf(placement);
    uitest::SilentDialogs dialogs;
    {
        ui::MainWindow first;
        start(first, dialogs);
        auto second = std::make_unique<ui::MainWindow>();
        start(*second, dialogs);
        EXPECT_EQ(first.outerGeometry(), QRect(100, 80, 500, 400));
        EXPECT_EQ(second->outerGeometry(), QRect(130, 110, 500, 400));

        // The first to close leaves the file to the one still open.
        first.close();
        EXPECT_EQ(contentOf(placement), before);

        second->move(200, 150);
        QCoreApplication::processEvents();
        second->close();
        // The file is whole, every other line kept, and was put in place of the old one, not
        // written over it: a window starting meanwhile read one or the other, never a part.
        EXPECT_EQ(contentOf(placement),
            "[Other]\nKey=1\n\n[Position]\nLeft=200\nTop=150\n"
            "Width=500\nHeight=400\n");
        EXPECT_NE(inodeOf(placement), writtenBefore);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

        // Both closed, a new window is the first again.
        second = std::make_unique<ui::MainWindow>();
        start(*second, dialogs);
        EXPECT_EQ(second->outerGeometry(), QRect(200, 150, 500, 400));
    }
    QDir::setCurrent(previous);
}

} // namespace
