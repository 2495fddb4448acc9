#include "ui/dialogfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ui
{

namespace
{

    bool followsLastFolder = false;

    const QString LastFolderKey = QStringLiteral("dialogs/lastFolder");

    QSettings userSettings()
    {
        return { QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zonerad"),
            QStringLiteral("zonerad") };
    }

    // The user's documents folder when there is one, else the home folder.
    QString documentsFolder()
    {
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }

} // namespace

void followLastDialogFolder()
{
    followsLastFolder = true;
}

QString dialogFolder()
{
    if (!followsLastFolder)
        return QDir::currentPath();
    const QString last = userSettings().value(LastFolderKey).toString();
    // A folder since removed is no place to open in.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : documentsFolder();
}

void dialogFolderUsed(const QString &filePath)
{
    if (followsLastFolder)
        userSettings().setValue(LastFolderKey, QFileInfo(filePath).absolutePath());
}

} // namespace ui
