/*
 * Carries out the report sub-command in one pass: it checks the output's name, reads and decodes
 * the station file, gathers the request and lays the whole report out in memory before anything is
 * written. A step that fails returns at once with a message and the usage status, so an existing
 * output file is untouched by then. The last step, deliverReport, decides the status of the
 * writing itself.
 */
#include "app/reportcommand.h"

#include <cstdio>
#include <span>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <unistd.h>

#include "app/commandoutput.h"
#include "app/commandtext.h"
#include "app/reportdelivery.h"
#include "files/regularfile.h"
#include "files/stationfile.h"
#include "report/stationfromfile.h"
#include "ui/controls/controlstate.h"
#include "ui/reportoutput.h"
#include "ui/translations.h"

namespace app
{

int runReportCommand(const ReportCommand &command)
{
    // A PDF is no text for a terminal.
    if (command.format == report::ReportFormat::Pdf && command.outputFile.isEmpty()
        && isatty(fileno(stdout)) != 0)
        return failWith(UsageErrorExit,
            commandText("a PDF is not written to a terminal; name a "
                        "file with -o FILE."));

    // The report takes the place of the file it names; that must never be the station it reads.
    if (!command.outputFile.isEmpty() && files::isSameFile(command.stationFile, command.outputFile))
        return failWith(UsageErrorExit,
            commandText("-o %1 names the station file itself; the report would replace it. "
                        "Name another file.")
                .arg(quotedPath(command.outputFile)));

    // This status covers reading the bytes alone; whether they form a station is decided by the
    // next call, with a message of its own.
    const files::StationFileRead file = files::readStationFile(command.stationFile);
    if (file.status != files::StationFileStatus::Ok)
        return failWith(UsageErrorExit,
            commandText("cannot read %1: %2.")
                .arg(quotedPath(command.stationFile), ui::shownText(file.reason)));
    // The span is a view of file.bytes, not a copy, so `file` must outlive this call.
    const report::StationFromFile read = report::stationFromFile(
        std::span(reinterpret_cast<const std::uint8_t *>(file.bytes.constData()),
            static_cast<std::size_t>(file.bytes.size())));
    if (!read.station)
        return failWith(UsageErrorExit,
            commandText("%1 is not a station file: %2.")
                .arg(quotedPath(command.stationFile), QString::fromStdString(read.problem)));

    // The request carries the file's name without its folder. An empty standard is passed on as it
    // is and leaves the station's own in force.
    report::ReportRequest request;
    request.distance = command.distance;
    request.stationFile = QFileInfo(command.stationFile).fileName().toStdString();
    request.programVersion = QCoreApplication::applicationVersion().toStdString();
    request.identity = command.identity;
    request.standard = command.standard;
    request.madeAt = ui::reportTimeStamp().toStdString();
    // The numbers as the window shows them, in the user's locale (CSV keeps a decimal point).
    const QLocale locale = QLocale::system();
    request.separators
        = { locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString() };
    // A note about spare content in the station file, when there is one, goes into the report and
    // does not stop it.
    if (const auto note = model::spareContentNote(read.spareContent))
        request.stationFileNotes.push_back(*note);
    request.lookUp = ui::reportTextLookup();
    // The paper is passed for every format. localePaper() is evaluated even when --paper was
    // given, and its result is then dropped.
    const QByteArray content = ui::reportFileContent(
        *read.station, request, command.format, command.paper.value_or(ui::localePaper()));
    return deliverReport(content, command.outputFile);
}

} // namespace app
