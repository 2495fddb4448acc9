#pragma once

// The working folder the program keeps its station and placement files in: a folder named on
// the command line, or the per-user data folder that the desktop entry asks for.

#include <optional>

#include <QString>

namespace app
{

// Makes `directory` the working folder. On failure nothing changes and the result is the
// message for standard error, naming the folder and the reason.
std::optional<QString> enterDirectory(const QString &directory);

// The per-user data folder: "zonerad" in the XDG data location ($XDG_DATA_HOME, by default
// ~/.local/share), made the working folder and created first when missing. On failure the
// working folder stays as it is and the result says which folder could not be used, why, and
// where the stations are kept instead, for the user to read.
std::optional<QString> enterUserDataFolder();

// The folder enterUserDataFolder uses.
QString userDataFolderPath();

} // namespace app
