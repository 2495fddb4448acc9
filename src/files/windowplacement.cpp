#include "files/windowplacement.h"

#include <QSettings>

#include "files/regularfile.h"

namespace files {

namespace {

int readKey(const QSettings &ini, const char *key, int fallback)
{
    bool ok = false;
    const int value = ini.value(QStringLiteral("Position/") + QLatin1String(key)).toInt(&ok);
    return ok ? value : fallback;
}

// Four keys in a section take a few dozen bytes; far more than that is no
// placement file of ours.
constexpr qint64 MaxPlacementFileBytes = 64 * 1024;

} // namespace

WindowPlacement readWindowPlacement(const QString &filePath)
{
    const WindowPlacement defaults;
    // A pipe of that name would block the start for ever, a device or a huge
    // file would take long to read: such a file reads as missing.
    if (checkRegularFile(filePath, MaxPlacementFileBytes).status != RegularFileStatus::Ok)
        return defaults;
    const QSettings ini(filePath, QSettings::IniFormat);
    return {readKey(ini, "Left", defaults.left), readKey(ini, "Top", defaults.top),
            readKey(ini, "Width", defaults.width), readKey(ini, "Height", defaults.height)};
}

bool writeWindowPlacement(const QString &filePath, const WindowPlacement &placement)
{
    // The file is read before it is rewritten (its other keys are kept), and
    // rewriting puts a regular file in place of whatever had the name: only a
    // placement file of ours, or none, is written.
    const RegularFileStatus existing = checkRegularFile(filePath, MaxPlacementFileBytes).status;
    if (existing != RegularFileStatus::Ok && existing != RegularFileStatus::Missing)
        return false;
    QSettings ini(filePath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Position"));
    ini.setValue(QStringLiteral("Left"), placement.left);
    ini.setValue(QStringLiteral("Top"), placement.top);
    ini.setValue(QStringLiteral("Width"), placement.width);
    ini.setValue(QStringLiteral("Height"), placement.height);
    ini.endGroup();
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace files
