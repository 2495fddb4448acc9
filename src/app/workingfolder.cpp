/*
 * Moves the process to another current directory and reports failure as translated text instead of
 * throwing. Both entry functions run their checks in order, keep the first failure as a reason,
 * and change the directory only as the last step, so a failed check leaves it untouched.
 */
#include "app/workingfolder.h"

#include <filesystem>
#include <system_error>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/commandtext.h"

namespace app
{

namespace
{

    QString quoted(const QString &path)
    {
        return QLatin1Char('"') + path + QLatin1Char('"');
    }

} // namespace

std::optional<QString> enterDirectory(const QString &directory)
{
    const QFileInfo info(directory);
    QString reason;
    // An empty path also ends here, since QFileInfo reports it as not existing.
    if (!info.exists())
        reason = commandText("it does not exist");
    else if (!info.isDir())
        reason = commandText("it is not a folder");
    else if (!info.isReadable() || !info.isExecutable())
        reason = commandText("permission denied");
    else if (!QDir::setCurrent(directory))
        reason = commandText("it cannot be entered");
    if (reason.isEmpty())
        return std::nullopt;
    // The multi-argument arg() substitutes in one pass, so a folder literally named "%3" is
    // printed as it is.
    return commandText("%1: cannot use %2 as the working folder: %3.")
               .arg(QCoreApplication::applicationName(), quoted(directory), reason)
        + QLatin1Char('\n');
}

QString userDataFolderPath()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without the empty check, QDir would yield a path relative to the current folder.
    return dataHome.isEmpty() ? QString() : QDir(dataHome).filePath(QStringLiteral("zonerad"));
}

std::optional<QString> enterUserDataFolder()
{
    const QString folder = userDataFolderPath();
    QString reason;
    if (folder.isEmpty()) {
        reason = commandText("no data location is known for this user");
    } else {
        std::error_code error;
        // The error_code overload does not throw, and a folder that already exists is not an
        // error.
        std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
        if (error)
            reason = QString::fromLocal8Bit(error.message());
        else if (!QFileInfo(folder).isDir())
            reason = commandText("it is not a folder");
        else if (!QDir::setCurrent(folder))
            reason = commandText("it cannot be entered");
    }
    if (reason.isEmpty())
        return std::nullopt;
    // No directory change has succeeded here, so currentPath() still names the folder in use.
    return commandText("The folder for your stations, %1, cannot be used: %2.\n\n"
                       "Stations and the window placement are kept in the current folder, "
                       "%3, instead.")
        .arg(quoted(QDir::toNativeSeparators(folder)), reason,
            quoted(QDir::toNativeSeparators(QDir::currentPath())));
}

} // namespace app
