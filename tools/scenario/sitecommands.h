#pragma once

// The runner's commands for the site window, as a user works it:
//
//   site open FILE                  File > Open… of FILE (asking first when changes would be lost)
//   site new                        File > New: the main window's station as its first antenna
//   site add-station                Edit > Add the main window's station
//   site set KIND NAME FIELD VALUE  the cell FIELD of the antenna or point (KIND `antenna` or
//                                   `point`) named NAME, or of the boundary's corner of the
//                                   number NAME (KIND `corner`, from 1), typed in as VALUE
//   site save FILE                  File > Save as… FILE
//   site print                      File > Print… (the printer dialog takes the next `dialog`)
//   site screenshot FILE            the site window as it is drawn, to a PNG file
//   site dump                       the site report as `site FILE` dumps it, with the window's
//                                   file, selection, view, antennas, boundary and messages
//
// `open` and `new` open the window first; the others need it open. `site FILE [HEIGHT]` stays
// the dump of a site file's calculation for any FILE that is not one of these words.

#include <ostream>
#include <string>

#include "scriptreader.h"

namespace ui
{
class MainWindow;
} // namespace ui

namespace scenario
{

class ScenarioDialogs;

// Whether the line is one of the commands above.
bool isSiteWindowCommand(const ScriptLine &line);
// Why the line cannot run, found before anything runs (its words); empty when it can.
std::string siteWindowCommandError(const ScriptLine &line);
// Runs the line on the main window's site window (`form` null: before `start`); false with
// `message` set when it cannot.
bool runSiteWindowCommand(ui::MainWindow *form, ScenarioDialogs &dialogs, const ScriptLine &line,
    std::ostream &out, std::string &message);

} // namespace scenario
