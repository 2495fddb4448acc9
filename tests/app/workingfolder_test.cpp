// Entering the working folder named on the command line, and the per-user data folder with
// its fallback to the current folder.

#include "app/workingfolder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Each test leaves the process in the folder it found it in, and XDG_DATA_HOME as it was.
class WorkingFolder : public ::testing::Test
{
protected:
    // Runs after the test body even when an ASSERT has ended it early, so a failed test can't pass
    // its folder or environment on to the next one.
    void TearDown() override
    {
        // Comes first because m_temp deletes its folder when the fixture is destroyed, just after
        // this. By then the process must no longer stand inside it.
        QDir::setCurrent(m_start);
        // A null array means the variable was not set, which is not the same as set to empty.
        // Writing back an empty value would leave it defined, so that case is unset instead.
        if (m_dataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_dataHome);
    }

    QTemporaryDir m_temp;
    // Read while the fixture is constructed, before the test body can change folder. GoogleTest
    // builds a new fixture for each test.
    const QString m_start = QDir::currentPath();
    const QByteArray m_dataHome = qgetenv("XDG_DATA_HOME");
};

// Leaves an empty file behind, closed when the QFile goes out of scope. A failed ASSERT here
// returns from this helper only, so the calling test is marked as failed but runs on.
void makeFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST_F(WorkingFolder, DirectoryIsEnteredOrRefusedWithTheReason)
{
    const QString folder = m_temp.filePath(QStringLiteral("stations"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = m_temp.filePath(QStringLiteral("a-file"));
    makeFile(file);

    EXPECT_EQ(app::enterDirectory(folder), std::nullopt);
    // The current path comes back with symbolic links resolved. The expected side must be
    // canonical too, or a temporary folder reached through a link would fail the comparison.
    EXPECT_EQ(QDir::currentPath(), QDir(folder).canonicalPath());

    struct Case {
        const char *name;
        QString directory;
        QString reason;
    };
    // The two refusals differ only in the reason: a path with nothing there, and a path that
    // exists but is a plain file.
    const Case refused[] = {
        { "missing", m_temp.filePath(QStringLiteral("missing")),
            QStringLiteral("it does not exist") },
        { "a file", file, QStringLiteral("it is not a folder") },
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> error = app::enterDirectory(c.directory);
        // An ASSERT, since the next check dereferences the optional.
        ASSERT_TRUE(error);
        EXPECT_EQ(*error,
            QStringLiteral("zonerad: cannot use \"%1\" as the working folder: %2.\n")
                .arg(c.directory, c.reason));
        // A refusal must not move the process: it still stands in the folder entered successfully
        // above.
        EXPECT_EQ(QDir::currentPath(), QDir(folder).canonicalPath());
    }
}

TEST_F(WorkingFolder, UnreadableDirectoryIsRefused)
{
    // Permission bits don't stop root from entering a folder, so the refusal could not be
    // provoked.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may enter any folder";
    const QString locked = m_temp.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // Write permission alone leaves out the execute bit, which a process needs to change into a
    // folder.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const std::optional<QString> error = app::enterDirectory(locked);
    // Restored before the first ASSERT on the result. An early return would otherwise leave a
    // folder that m_temp may be unable to clear away.
    QFile::setPermissions(
        locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->endsWith(QStringLiteral(": permission denied.\n"))) << error->toStdString();
}

TEST_F(WorkingFolder, UserDataFolderIsCreatedAndEntered)
{
    // Neither "new" nor "data" exists, so two parent levels have to be created as well as the
    // program's own folder.
    const QString dataHome = m_temp.filePath(QStringLiteral("new/data"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    // Asked before anything has been created: the path is worked out from the variable alone and
    // doesn't need the folder to exist.
    EXPECT_EQ(app::userDataFolderPath(), dataHome + QStringLiteral("/zonerad"));

    EXPECT_EQ(app::enterUserDataFolder(), std::nullopt);
    EXPECT_EQ(QDir::currentPath(), QDir(dataHome + QStringLiteral("/zonerad")).canonicalPath());
    // Once it is there, later starts enter it as it is.
    QDir::setCurrent(m_start);
    EXPECT_EQ(app::enterUserDataFolder(), std::nullopt);
    EXPECT_EQ(QDir::currentPath(), QDir(dataHome + QStringLiteral("/zonerad")).canonicalPath());
}

// The program then starts in the current folder and tells the user so: where the folder was
// to be, why it could not be, and where the stations are kept instead.
TEST_F(WorkingFolder, UserDataFolderThatCannotBeMadeFallsBackToTheCurrentFolder)
{
    const QString blocker = m_temp.filePath(QStringLiteral("a-file"));
    makeFile(blocker);
    // Separate from m_temp, so the fallback folder can't be confused with the blocked data
    // location.
    QTemporaryDir current;
    struct Case {
        const char *name;
        QString dataHome;
    };
    const Case cases[] = {
        { "data location is a file", blocker },
        { "data location lies under a file", blocker + QStringLiteral("/share") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so that a folder change made in one case can't hide a wrong
        // fallback in the next.
        QDir::setCurrent(current.path());
        qputenv("XDG_DATA_HOME", QFile::encodeName(c.dataHome));
        const std::optional<QString> warning = app::enterUserDataFolder();
        ASSERT_TRUE(warning);
        // The system's reason between the two fixed parts of the message is left unchecked; only
        // the start and the end are compared.
        EXPECT_TRUE(
            warning->startsWith(QStringLiteral("The folder for your stations, \"%1/zonerad\", "
                                               "cannot be used: ")
                                    .arg(c.dataHome)))
            << warning->toStdString();
        EXPECT_TRUE(warning->endsWith(
            QStringLiteral("Stations and the window placement are kept in the current folder, "
                           "\"%1\", instead.")
                .arg(QDir::currentPath())))
            << warning->toStdString();
        EXPECT_EQ(QDir::currentPath(), QDir(current.path()).canonicalPath());
    }

    // A file where the folder should be.
    const QString dataHome = m_temp.filePath(QStringLiteral("data"));
    // Here the data location itself is a usable folder and only its last component is blocked,
    // unlike the cases above, where the location can't be used at all.
    ASSERT_TRUE(QDir().mkdir(dataHome));
    makeFile(dataHome + QStringLiteral("/zonerad"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const std::optional<QString> warning = app::enterUserDataFolder();
    ASSERT_TRUE(warning);
    EXPECT_TRUE(warning->contains(QStringLiteral("cannot be used: "))) << warning->toStdString();
}

} // namespace
