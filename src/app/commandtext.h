#pragma once

// The command line's texts (its help, its errors) in the user's language, from the program's
// translation (context "CommandLine"); in English as written here without one.

#include <QCoreApplication>
#include <QString>

namespace app
{

inline QString commandText(const char *english)
{
    return QCoreApplication::translate("CommandLine", english);
}

} // namespace app
