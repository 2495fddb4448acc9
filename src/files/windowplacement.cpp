#include "files/windowplacement.h"

#include <QSettings>

namespace files {

namespace {

int readKey(const QSettings &ini, const char *key, int fallback)
{
    bool ok = false;
    const int value = ini.value(QStringLiteral("Position/") + QLatin1String(key)).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

WindowPlacement readWindowPlacement(const QString &filePath)
{
    const QSettings ini(filePath, QSettings::IniFormat);
    const WindowPlacement defaults;
    return {readKey(ini, "Left", defaults.left), readKey(ini, "Top", defaults.top),
            readKey(ini, "Width", defaults.width), readKey(ini, "Height", defaults.height)};
}

bool writeWindowPlacement(const QString &filePath, const WindowPlacement &placement)
{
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
