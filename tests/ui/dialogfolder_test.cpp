// Where the file dialogs open, and the default station the program's own folder is given.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/controlid.h"
#include "silentdialogs.h"
#include "ui/controls/bitbtn.h"
#include "ui/dialogfolder.h"
#include "ui/mainwindow.h"

namespace
{

using engine::Control;

// A started window in `folder`; `prepare` runs before it is shown.
struct Window {
    explicit Window(const QString &folder, bool ownFolder = false)
    {
        QDir::setCurrent(folder);
        form.setDialogs(&dialogs);
        if (ownFolder)
            form.saveDefaultStationAtStart();
        form.show();
        form.windowActivated();
    }
    void saveData(const QString &path)
    {
        dialogs.queueFile(path);
        form.controls().as<ui::BitBtn>(Control::SaveDataButton).click();
    }
    void getData(std::optional<QString> path)
    {
        if (path)
            dialogs.queueFile(*path);
        form.controls().as<ui::BitBtn>(Control::GetDataButton).click();
    }
    uitest::SilentDialogs dialogs;
    ui::MainWindow form;
};

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DialogFolder, TheWorkingFolderFromATerminalTheLastUsedFromTheMenu)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("data")));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QString previous = QDir::currentPath();
    {
        // Started from a terminal: every dialog opens in the working folder.
        Window window(home.filePath(QStringLiteral("data")));
        window.saveData(home.filePath(QStringLiteral("elsewhere/a.zrd")));
        window.getData(std::nullopt);
        EXPECT_EQ(
            window.dialogs.folders, std::vector<QString>(2, home.filePath(QStringLiteral("data"))));
    }
    {
        // Started from the menu: the documents folder first, then the folder last used.
        ui::followLastDialogFolder();
        Window window(home.filePath(QStringLiteral("data")), true);
        window.getData(std::nullopt);
        window.getData(home.filePath(QStringLiteral("elsewhere/a.zrd")));
        window.saveData(home.filePath(QStringLiteral("elsewhere/b.zrd")));
        const std::vector<QString> expected { home.filePath(QStringLiteral("Documents")),
            home.filePath(QStringLiteral("Documents")),
            home.filePath(QStringLiteral("elsewhere")) };
        EXPECT_EQ(window.dialogs.folders, expected);
        // The station and placement files stay in the data folder.
        EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("data/Default.zrd"))));
    }
    // Kept for the next run; a folder since removed gives the documents folder again.
    EXPECT_EQ(ui::dialogFolder(), home.filePath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QDir(home.filePath(QStringLiteral("elsewhere"))).removeRecursively());
    EXPECT_EQ(ui::dialogFolder(), home.filePath(QStringLiteral("Documents")));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("data/VIZE.ini"))));
    QDir::setCurrent(previous);
}

TEST(DialogFolder, TheProgramsOwnFolderGetsTheFirstScreensStationWithoutAWarning)
{
    QTemporaryDir own;
    QTemporaryDir saved;
    const QString previous = QDir::currentPath();
    {
        Window window(own.path(), true);
        EXPECT_TRUE(window.dialogs.messages.empty());
        EXPECT_EQ(window.form.controls().at(Control::CurrentFileLabel).caption(),
            QStringLiteral("Current file is Default"));
    }
    {
        // The same bytes as Save Data writes from the first screen.
        Window window(saved.path());
        window.saveData(saved.filePath(QStringLiteral("Default.zrd")));
    }
    const QByteArray written = contentOf(own.filePath(QStringLiteral("Default.zrd")));
    EXPECT_FALSE(written.isEmpty());
    EXPECT_EQ(written, contentOf(saved.filePath(QStringLiteral("Default.zrd"))));
    {
        // One already there is left as it is.
        QFile file(own.filePath(QStringLiteral("Default.zrd")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contentOf(saved.filePath(QStringLiteral("Default.zrd"))).left(10));
    }
    {
        Window window(own.path(), true);
        EXPECT_EQ(contentOf(own.filePath(QStringLiteral("Default.zrd"))).size(), 10);
    }
    QDir::setCurrent(previous);
}

} // namespace
