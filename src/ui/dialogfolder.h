#pragma once

// Where the open and save dialogs open (stations, reports, printing to a file). A start from a
// terminal: the working folder, each time, beside the station and placement files. A start from
// the menu, which keeps those in the per-user data folder: the folder of the file last chosen in
// any of the dialogs, at first the user's documents folder; kept between runs in the user's
// settings.

#include <QString>

namespace ui
{

// Dialogs open in the folder last used from now on (the program's --user-data start).
void followLastDialogFolder();
// The folder the next dialog opens in.
QString dialogFolder();
// A dialog chose `filePath`: its folder is the next dialog's, when they follow the last used.
void dialogFolderUsed(const QString &filePath);

} // namespace ui
