/*
 * Reads the arguments of the site sub-command into a SiteCommand, or into a message and exit code
 * when help is asked for or something is wrong. readSiteCommand declares the options, parses,
 * answers help, counts the files and then checks the values, leaving at the first failure. The
 * site file is not opened here, so a wrong option is reported even if the file does not exist. The
 * application name must already be set, since the messages begin with it.
 */
#include "app/sitecommandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <optional>
#include <utility>

#include "app/commandline.h"
#include "app/commandtext.h"
#include "report/distancetext.h"
#include "report/standards.h"

namespace app
{

namespace
{

    // Kept by hand beside the options declared in readSiteCommand; the two have to be changed
    // together.
    constexpr char SiteUsage[] = "site FILE.zsite [--height 2m] [--standard NAME] [--format "
                                 "text|csv|html|pdf|png] [-o FILE]";

    // Gives the same form as the report command's errors: the program's name, a colon, the text
    // and a line break, with status 2.
    CommandLine siteUsageError(const QString &text)
    {
        CommandLine result;
        result.exitCode = UsageErrorExit;
        result.message
            = QCoreApplication::applicationName() + QStringLiteral(": ") + text + QLatin1Char('\n');
        return result;
    }

    // Used by both the help and the error for a wrong standard, so that they list the same names.
    QString standardNames()
    {
        return QString::fromStdString(report::standardNameList());
    }

    // Compares exactly, case included: "pdf" is found, while "PDF" gives nullopt and so a usage
    // error.
    std::optional<SiteReportFormat> siteReportFormat(const QString &name)
    {
        constexpr std::pair<const char *, SiteReportFormat> formats[] = {
            { "text", SiteReportFormat::Text },
            { "csv", SiteReportFormat::Csv },
            { "html", SiteReportFormat::Html },
            { "pdf", SiteReportFormat::Pdf },
            { "png", SiteReportFormat::Png },
        };
        for (const auto &[formatName, format] : formats) {
            if (name == QLatin1String(formatName))
                return format;
        }
        return std::nullopt;
    }

} // namespace

CommandLine readSiteCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(commandText(
        "Writes the site report of FILE.zsite: its antennas with their stations, the exposure\n"
        "quotient at each of its points, the largest quotient on or outside its boundary and\n"
        "the notes the figures rest on. Text goes to standard output unless -o names a file;\n"
        "no window is opened. Exit status 0 when written, 1 when it could not be written, 2\n"
        "for a site file that cannot be read or a wrong option."));
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, commandText("Displays this help."));
    const QCommandLineOption height(QStringLiteral("height"),
        commandText("The evaluation height above ground, in m or ft (2m, 6ft). Default: the "
                    "site's."),
        QStringLiteral("HEIGHT"));
    const QCommandLineOption standard(QStringLiteral("standard"),
        commandText("The exposure standard: %1. Default: the site's.").arg(standardNames()),
        QStringLiteral("NAME"));
    const QCommandLineOption format(QStringLiteral("format"),
        commandText("text (default), csv, html, pdf (the plan picture, then the report, on "
                    "the locale's paper) or png (the plan picture)."),
        QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption output({ QStringLiteral("o"), QStringLiteral("output") },
        commandText("Write the report to FILE."), QStringLiteral("FILE"));
    // The list holds copies, and the parser copies again; the named options above remain for
    // asking after the values.
    for (const QCommandLineOption &o : { help, height, standard, format, output })
        parser.addOption(o);
    // Serves the help text; the parser itself accepts any number of files.
    parser.addPositionalArgument(QStringLiteral("site"),
        commandText("Write the report of the site file."), QStringLiteral("site FILE.zsite"));

    if (!parser.parse(arguments))
        return siteUsageError(parser.errorText());
    // Comes before the count of files, so that `zonerad site --help` needs none.
    if (parser.isSet(help)) {
        CommandLine result;
        result.exitCode = 0;
        result.message = parser.helpText();
        return result;
    }
    // The first positional argument is the word `site` itself. `zonerad site a.zsite` leaves one
    // name, which is the number required.
    const QStringList files = parser.positionalArguments().mid(1);
    if (files.size() != 1)
        return siteUsageError(
            commandText("usage: %1 %2")
                .arg(QCoreApplication::applicationName(), QString::fromLatin1(SiteUsage)));
    SiteCommand command;
    command.siteFile = files.first();
    // Uses the same parser as the report's --distance, so both accept the same spellings. The
    // result is stored in metres, whichever unit was typed; without the option the field is left
    // alone and the site's own height applies.
    if (parser.isSet(height)) {
        const QString text = parser.value(height);
        const auto named = report::parseDistance(text.toStdString());
        if (!named)
            return siteUsageError(
                commandText("--height: '%1' is no positive height in m or ft (2m, 6ft).")
                    .arg(text));
        command.heightM = named->metres();
    }
    // Without the option the field stays empty, which stands for the site's standard; an unknown
    // name therefore has to end here.
    if (parser.isSet(standard)) {
        const QString name = parser.value(standard);
        command.standard = report::parseStandardName(name.toStdString());
        if (!command.standard)
            return siteUsageError(
                commandText("--standard: '%1' is not one of %2.").arg(name, standardNames()));
    }
    // Without --format this is the option's default, "text", so the lookup also covers the case
    // where nothing was typed.
    const QString formatName = parser.value(format);
    const std::optional<SiteReportFormat> chosen = siteReportFormat(formatName);
    if (!chosen)
        return siteUsageError(
            commandText("--format: '%1' is not text, csv, html, pdf or png.").arg(formatName));
    command.format = *chosen;
    // An empty name would mean standard output further on, so `-o ""` is refused.
    if (parser.isSet(output)) {
        command.outputFile = parser.value(output);
        if (command.outputFile.isEmpty())
            return siteUsageError(commandText("-o needs the name of a file."));
    }
    // With `site` set and no exit code, the caller runs the command.
    CommandLine result;
    result.site = command;
    return result;
}

} // namespace app
