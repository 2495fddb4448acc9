/*
 * Carries out the site sub-command: it reads the site file, builds one SiteReport from it and
 * renders that in the format asked for. The output's name is checked twice, against the site file
 * before reading and against the antennas' station files once their names are known. These
 * refusals come before any output and give the usage status; deliverReport writes the finished
 * bytes and decides the rest.
 */
#include "app/sitecommand.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

#include "app/commandline.h"
#include "app/commandoutput.h"
#include "app/commandtext.h"
#include "app/reportdelivery.h"
#include "files/regularfile.h"
#include "site/files/sitefile.h"
#include "site/sitereport.h"
#include "ui/controls/controlstate.h"
#include "ui/reportoutput.h"
#include "ui/siteplan.h"
#include "ui/translations.h"

namespace app
{

int runSiteCommand(const SiteCommand &command)
{
    const bool output = !command.outputFile.isEmpty();
    // A picture is no text for a terminal.
    const bool picture
        = command.format == SiteReportFormat::Pdf || command.format == SiteReportFormat::Png;
    if (picture && !output && isatty(fileno(stdout)) != 0)
        return failWith(UsageErrorExit,
            commandText("a PDF or PNG is not written to a terminal; name a file with -o FILE."));
    // The report takes the place of the file it names; that must never be a file it reads.
    if (output && files::isSameFile(command.siteFile, command.outputFile))
        return failWith(UsageErrorExit,
            commandText("-o %1 names the site file itself; the report would replace it. Name "
                        "another file.")
                .arg(quotedPath(command.outputFile)));

    // The read is given a size limit, so a file too large for a site is turned down as unreadable
    // before it is parsed.
    const files::RegularFileRead file
        = files::readRegularFile(command.siteFile, site::MaxSiteFileBytes);
    if (file.status != files::RegularFileStatus::Ok)
        return failWith(UsageErrorExit,
            commandText("cannot read %1: %2.")
                .arg(quotedPath(command.siteFile), ui::shownText(file.reason)));
    // Station files are named relative to the site file's folder, not to the current one: a.zrd in
    // /data/club.zsite means /data/a.zrd. An absolute name is kept as it is by filePath().
    const QDir siteFolder = QFileInfo(command.siteFile).absoluteDir();
    const site::SiteFileRead read = site::readSite(file.bytes, siteFolder.path());
    if (!read.site)
        return failWith(UsageErrorExit,
            commandText("%1 is not a site file this program reads: %2.")
                .arg(quotedPath(command.siteFile), read.error));
    // An antenna may name no station file. It is skipped, because filePath() would turn the empty
    // name into the folder itself.
    for (const site::SiteAntenna &a : read.site->antennas)
        if (output && !a.stationFile.empty()
            && files::isSameFile(
                siteFolder.filePath(QString::fromStdString(a.stationFile)), command.outputFile))
            return failWith(UsageErrorExit,
                commandText("-o %1 names the station file of %2; the report would replace "
                            "it. Name another file.")
                    .arg(quotedPath(command.outputFile), QString::fromStdString(a.name)));

    site::SiteReportRequest request;
    request.siteFile = QFileInfo(command.siteFile).fileName().toStdString();
    request.programVersion = QCoreApplication::applicationVersion().toStdString();
    request.madeAt = ui::reportTimeStamp().toStdString();
    // The height, in metres, and the standard are handed on just as the options gave them.
    request.heightM = command.heightM;
    request.standard = command.standard;
    request.lookUp = ui::reportTextLookup();
    const site::SiteReport report = site::buildSiteReport(*read.site, request);
    QByteArray content;
    // There is no default branch, so a compiler that checks enum switches can point out a format
    // added later. Such a format would leave the content empty, which deliverReport answers with
    // status 1.
    switch (command.format) {
    case SiteReportFormat::Text:
        content = QByteArray::fromStdString(site::siteReportText(report));
        break;
    case SiteReportFormat::Csv:
        content = QByteArray::fromStdString(site::siteReportCsv(report));
        break;
    case SiteReportFormat::Html:
        content = QByteArray::fromStdString(site::siteReportHtml(report));
        break;
    case SiteReportFormat::Pdf:
        // This command has no paper option, so the locale decides.
        content = ui::sitePdf(report, ui::localePaper());
        break;
    case SiteReportFormat::Png:
        // The picture holds the plan alone, without the report's text.
        content = ui::sitePlanPng(report);
        break;
    }
    return deliverReport(content, command.outputFile);
}

} // namespace app
