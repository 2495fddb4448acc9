#pragma once

// What the report and site commands say on standard error: the program's name, the text, a line
// break; and a path in quotes as those messages name it.

#include <cstdio>

#include <QCoreApplication>
#include <QString>

namespace app
{

// Writes "zonerad: TEXT" to standard error and gives back `status`, the exit status to end with.
inline int failWith(int status, const QString &text)
{
    std::fputs(
        (QCoreApplication::applicationName() + QStringLiteral(": ") + text + QLatin1Char('\n'))
            .toLocal8Bit()
            .constData(),
        stderr);
    return status;
}

inline QString quotedPath(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

} // namespace app
