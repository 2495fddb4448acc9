#pragma once

// The command line, read before any window exists, so that --help, --version and every error
// need no display. --directory (-C) and --user-data choose the working folder, where the
// program keeps Default.zrd and VIZE.ini, looks for its help file and opens its file dialogs;
// without them it works in the folder it was started from. `zonerad [FILE…]` opens a station
// file in the window.
//
// `zonerad report STATION.zrd [--distance 3m|10ft] [--format text|csv|html|pdf] [-o FILE]
// [--paper a4|letter] [--standard NAME] [--callsign TEXT] [--licensee TEXT] [--site TEXT]
// [--antenna TEXT] [--assessor TEXT] [--notes TEXT]` writes the station report of a station file
// and ends, without a window and without a display. --standard evaluates the station under
// another standard (report/standards.h names them); the file is not changed. The identity is only
// what these options give: the one kept in the report window is not used.
//
// `zonerad site FILE.zsite …` writes the site report of a site file (app/sitecommandline.h).

#include <optional>

#include <QString>
#include <QStringList>

#include "app/sitecommandline.h"
#include "report/render.h"
#include "report/stationreport.h"

namespace app
{

// Exit status of a command line the program cannot follow, as Unix tools use it.
inline constexpr int UsageErrorExit = 2;

// The report sub-command, as read.
struct ReportCommand {
    QString stationFile;
    report::ReportDistance distance; // 3 m unless named
    report::ReportFormat format = report::ReportFormat::Text;
    QString outputFile; // empty: standard output
    std::optional<report::PaperSize> paper; // none: the locale's
    std::optional<core::StandardId> standard; // none: the one the station is set to
    report::StationIdentity identity;
};

struct CommandLine {
    // Set when the program ends without a window: 0 after --help or --version,
    // UsageErrorExit after an error.
    std::optional<int> exitCode;
    // Printed before the program ends: on standard output with exit code 0, else on standard
    // error. Ends with a line break.
    QString message;
    // The folder named by --directory, as given; empty without the option.
    QString directory;
    // --user-data: work in the per-user data folder (the desktop entry starts the program so).
    bool userDataFolder = false;
    // `report`: write the report of a station file and end.
    std::optional<ReportCommand> report;
    // `site`: write the report of a site file and end.
    std::optional<SiteCommand> site;
    // The files named after the options (a file manager passes those the user opened), as
    // given: the window opens the station among them.
    QStringList files;
};

// `arguments` as QCoreApplication::arguments() gives them, the program's name first; the
// application name and version are taken from QCoreApplication.
CommandLine readCommandLine(const QStringList &arguments);

} // namespace app
