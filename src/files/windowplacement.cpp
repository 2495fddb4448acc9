#include "files/windowplacement.h"

#include <QSettings>

#include "files/regularfile.h"

namespace files
{

namespace
{

    int readKey(const QSettings &ini, const char *key, int fallback)
    {
        bool ok = false;
        const int value = ini.value(QStringLiteral("Position/") + QLatin1String(key)).toInt(&ok);
        return ok ? value : fallback;
    }

    // Four keys in a section take a few dozen bytes; far more than that is no
    // placement file of ours.
    constexpr qint64 MaxPlacementFileBytes = qint64 { 64 } * 1024;

} // namespace

WindowPlacement readWindowPlacement(const QString &filePath)
{
    const WindowPlacement defaults;
    // A pipe of that name would block the start for ever, a device or a huge
    // file would take long to read: such a file reads as missing.
    if (checkRegularFile(filePath, MaxPlacementFileBytes).status != RegularFileStatus::Ok)
        return defaults;
    const QSettings ini(filePath, QSettings::IniFormat);
    return { readKey(ini, "Left", defaults.left), readKey(ini, "Top", defaults.top),
        readKey(ini, "Width", defaults.width), readKey(ini, "Height", defaults.height) };
}

QByteArray withPlacement(const QByteArray &text, const WindowPlacement &placement)
{
    const QByteArray keys = QStringLiteral("Left=%1\nTop=%2\nWidth=%3\nHeight=%4\n")
                                .arg(placement.left)
                                .arg(placement.top)
                                .arg(placement.width)
                                .arg(placement.height)
                                .toLatin1();
    QList<QByteArray> lines = text.split('\n');
    // The line break that ends the last line leaves an empty piece after it.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    QByteArray result;
    bool inPosition = false;
    bool written = false;
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            inPosition = trimmed == "[Position]";
            result += line + '\n';
            if (inPosition && !written) {
                result += keys;
                written = true;
            }
            continue;
        }
        const QByteArray key = trimmed.left(trimmed.indexOf('=')).trimmed();
        if (inPosition && (key == "Left" || key == "Top" || key == "Width" || key == "Height"))
            continue;
        result += line + '\n';
    }
    if (!written) {
        if (!result.isEmpty())
            result += '\n';
        result += "[Position]\n" + keys;
    }
    return result;
}

bool writeWindowPlacement(const QString &filePath, const WindowPlacement &placement)
{
    // The file is read before it is replaced (its other lines are kept), and replacing puts a
    // regular file in place of whatever had the name: only a placement file of ours, or none,
    // is written. Replaced whole, never written in place: a second window reading it, or a
    // write cut short, never finds part of a file.
    const RegularFileRead existing = readRegularFile(filePath, MaxPlacementFileBytes);
    if (existing.status != RegularFileStatus::Ok && existing.status != RegularFileStatus::Missing)
        return false;
    return !replaceWholeFile(filePath, withPlacement(existing.bytes, placement));
}

} // namespace files
