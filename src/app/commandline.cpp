/*
 * Turns the argument list into a CommandLine value and leaves printing, exiting and file access to
 * the caller. readCommandLine looks at the first argument to choose between the report reader, the
 * site reader and the window program's own options. The report path goes from readReportCommand,
 * which settles help and the number of files, to reportCommandOf, which checks the values and
 * stops at the first wrong one. Errors and help travel back as an exit code with a finished
 * message, so the application name and version must be set in QCoreApplication before the call.
 */
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <vector>

#include "app/commandtext.h"

#include "report/distancetext.h"
#include "report/standards.h"

namespace app
{

namespace
{

    // Qt's own options for a window program, passed on to it untouched. Without them here,
    // `zonerad -style fusion` would be refused as an unknown option before Qt could see it.
    constexpr const char *QtOptionsWithValue[] = {
        "platform",
        "platformpluginpath",
        "platformtheme",
        "plugin",
        "display",
        "style",
        "stylesheet",
        "qwindowgeometry",
        "qwindowtitle",
        "qwindowicon",
        "session",
    };
    // These take no value. Listed among the options with a value, `-reverse a.zrd` would swallow
    // the file name as the value of `reverse`.
    constexpr const char *QtFlags[] = { "reverse", "widgetcount" };

    // Builds the result that ends the program with status 2. Its text gets the program's name in
    // front and a line break behind, so callers pass the bare sentence; the sub-commands and the
    // file list stay empty.
    CommandLine usageError(const QString &text)
    {
        CommandLine result;
        result.exitCode = UsageErrorExit;
        result.message
            = QCoreApplication::applicationName() + QStringLiteral(": ") + text + QLatin1Char('\n');
        return result;
    }

    // Shown after the program's name when the number of files is wrong. It is kept apart from
    // ReportOptions and IdentityOptions, so an option added there has to be added here by hand. It
    // is read as Latin-1.
    constexpr char ReportUsage[]
        = "report STATION.zrd [--distance 3m|10ft] [--format text|csv|html|pdf] [-o FILE] "
          "[--paper a4|letter] [--standard NAME] [--callsign TEXT] [--licensee TEXT] [--site TEXT] "
          "[--antenna TEXT] [--assessor TEXT] [--notes TEXT]";

    // The identity's options: each a text the report shows at its head; one not given is left out.
    struct IdentityOption {
        // The long name without its dashes, in Latin-1.
        const char *name;
        // The English source text; identityOptions() has it translated when it builds the option.
        const char *description;
        // A pointer to the member that receives the value, so that one loop can fill the whole
        // identity without a branch for each option.
        std::string report::StationIdentity::*text;
    };
    // The position in this table links an option to its field: ReportOptions::identity is built in
    // the same order and reportCommandOf reads both with one index. A new entry here therefore
    // gets its option, its help line and its copying without further code.
    constexpr IdentityOption IdentityOptions[] = {
        { "callsign", "The station's callsign.", &report::StationIdentity::callsign },
        { "licensee", "The licensee's name.", &report::StationIdentity::licensee },
        { "site", "The site: an address or a Maidenhead locator.", &report::StationIdentity::site },
        { "antenna", "The antenna: make, model, where it is mounted.",
            &report::StationIdentity::antenna },
        { "assessor", "Who assessed the station.", &report::StationIdentity::assessor },
        { "notes", "Free notes.", &report::StationIdentity::notes },
    };

    // The report command's options, in the order its help lists them.
    struct ReportOptions {
        QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
            commandText("Displays this help.") };
        // The default lives in the option itself: without --distance the parser gives back "3m",
        // which then passes through the same parsing as a typed value.
        QCommandLineOption distance { QStringLiteral("distance"),
            commandText("The distance from the antenna, in m or ft (3m, 10ft). Default: 3m."),
            QStringLiteral("DISTANCE"), QStringLiteral("3m") };
        QCommandLineOption format { QStringLiteral("format"),
            commandText("text (default), csv, html or pdf."), QStringLiteral("FORMAT"),
            QStringLiteral("text") };
        QCommandLineOption output { { QStringLiteral("o"), QStringLiteral("output") },
            commandText("Write the report to FILE."), QStringLiteral("FILE") };
        // Without a default value here, isSet() tells whether a paper was asked for, and the
        // locale's choice is left to the code that writes the report.
        QCommandLineOption paper { QStringLiteral("paper"),
            commandText("The paper of a PDF: a4 or letter. Default: the locale's (letter in the "
                        "US and Canada, a4 elsewhere)."),
            QStringLiteral("PAPER") };
        // The names in the help come from the same list as those in the error for an unknown
        // standard, so the two agree.
        QCommandLineOption standard { QStringLiteral("standard"),
            commandText("Evaluate the station under another standard, without changing the file: "
                        "%1. Default: the standard the station is set to.")
                .arg(QString::fromStdString(report::standardNameList())),
            QStringLiteral("NAME") };
        // One for each entry of IdentityOptions.
        std::vector<QCommandLineOption> identity = identityOptions();

        // Static because it supplies a member's initial value while the object is still being
        // made; it depends on the table alone.
        static std::vector<QCommandLineOption> identityOptions()
        {
            std::vector<QCommandLineOption> options;
            for (const IdentityOption &o : IdentityOptions)
                options.emplace_back(QString::fromLatin1(o.name), commandText(o.description),
                    QStringLiteral("TEXT"));
            return options;
        }

        // The parser stores copies, but later queries pass these option objects again to name what
        // they ask for, so the ReportOptions must be kept until the values have been read.
        void addTo(QCommandLineParser &parser) const
        {
            // A list of pointers, so that the options are not copied just to be looped over. The
            // order here is the order in the help.
            for (const QCommandLineOption *o :
                { &help, &distance, &format, &output, &paper, &standard })
                parser.addOption(*o);
            for (const QCommandLineOption &o : identity)
                parser.addOption(o);
        }
    };

    // The report of `station` as the parsed options ask for it; a usage error for a wrong value.
    CommandLine reportCommandOf(
        const QCommandLineParser &parser, const ReportOptions &options, const QString &station)
    {
        // The checks run as distance, format, paper, standard, output. When two values are wrong,
        // the user hears of the first in that order.
        ReportCommand command;
        command.stationFile = station;
        const QString distanceText = parser.value(options.distance);
        const std::optional<report::ReportDistance> named
            = report::parseDistance(distanceText.toStdString());
        if (!named)
            return usageError(commandText("--distance: '%1' is no positive distance in m or ft "
                                          "(3m, 10ft).")
                                  .arg(distanceText));
        command.distance = *named;
        const QString formatName = parser.value(options.format);
        const std::optional<report::ReportFormat> chosen
            = report::parseReportFormat(formatName.toStdString());
        if (!chosen)
            return usageError(
                commandText("--format: '%1' is not text, csv, html or pdf.").arg(formatName));
        command.format = *chosen;
        // The name is checked whatever the format, so a wrong paper is refused even for a CSV
        // report. Without the option the field stays empty, which later means the locale's paper.
        if (parser.isSet(options.paper)) {
            const QString paperName = parser.value(options.paper);
            command.paper = report::parsePaperSize(paperName.toStdString());
            if (!command.paper)
                return usageError(commandText("--paper: '%1' is not a4 or letter.").arg(paperName));
        }
        // An empty field means the station's own standard, so a name that is not recognised must
        // be refused here; passed on, it would look like an option not given.
        if (parser.isSet(options.standard)) {
            const QString name = parser.value(options.standard);
            command.standard = report::parseStandardName(name.toStdString());
            if (!command.standard)
                return usageError(
                    commandText("--standard: '%1' is not one of %2.")
                        .arg(name, QString::fromStdString(report::standardNameList())));
        }
        // Entry i of both lists belongs to the same option: with i = 1, the value of --licensee
        // goes to identity.licensee. The member pointer is applied after `[i].text` has been
        // looked up, so no brackets are needed. An option not given has no default and yields an
        // empty text.
        for (std::size_t i = 0; i < options.identity.size(); ++i)
            command.identity.*IdentityOptions[i].text
                = parser.value(options.identity[i]).toStdString();
        // `-o ""` counts as set but has an empty value. Since an empty outputFile stands for
        // standard output, letting it through would send the report there instead of to a file.
        if (parser.isSet(options.output)) {
            command.outputFile = parser.value(options.output);
            if (command.outputFile.isEmpty())
                return usageError(commandText("-o needs the name of a file."));
        }
        CommandLine result;
        result.report = command;
        return result;
    }

    // `zonerad report …`, the program's name first.
    CommandLine readReportCommand(const QStringList &arguments)
    {
        // This parser keeps Qt's default reading of single-dash words, so `-oout.csv` means -o
        // with the value out.csv. Qt's window options are not added, so the sub-command refuses
        // them.
        QCommandLineParser parser;
        parser.setApplicationDescription(commandText(
            "Writes the station report of STATION.zrd: every band of its range, both exposure\n"
            "categories, the exposure at the distance named and, under FCC, the exemption test.\n"
            "Text goes to standard output unless -o names a file; no window is opened."));
        const ReportOptions options;
        options.addTo(parser);
        // This entry shapes the help text alone. The parser does not enforce positional arguments,
        // which is why the files are counted below.
        parser.addPositionalArgument(QStringLiteral("report"),
            commandText("Write the report of the station data file."),
            QStringLiteral("report STATION.zrd"));

        // parse() reports an unknown option or a missing value by returning false, where process()
        // would print the error and end the program itself.
        if (!parser.parse(arguments))
            return usageError(parser.errorText());
        // Asked before the files are counted, so that `zonerad report --help` answers without a
        // station file.
        if (parser.isSet(options.help)) {
            CommandLine result;
            result.exitCode = 0;
            result.message = parser.helpText();
            return result;
        }
        // The sub-command's own name, then the station file.
        const QStringList stations = parser.positionalArguments().mid(1);
        // `zonerad report a.zrd` has two positional arguments, and one is left after the
        // sub-command's name. No file or two files both end in the usage line.
        if (stations.size() != 1)
            return usageError(
                commandText("usage: %1 %2")
                    .arg(QCoreApplication::applicationName(), QString::fromLatin1(ReportUsage)));
        return reportCommandOf(parser, options, stations.first());
    }

    // Qt's own options (QtOptionsWithValue, QtFlags), left out of the help.
    void addQtOptions(QCommandLineParser &parser)
    {
        // Declared with a value so that in `-style fusion` the second word belongs to the option;
        // otherwise it would be taken for a station file to open.
        for (const char *name : QtOptionsWithValue) {
            QCommandLineOption option(
                QString::fromLatin1(name), QString(), QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char *name : QtFlags) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    // The sub-command must be the very first argument: in `zonerad -C DIR report` the word is a
    // file name. A file that is itself called report can be opened as ./report. The size is tested
    // first because a start without arguments has no second entry.
    if (arguments.size() > 1 && arguments[1] == QLatin1String("report"))
        return readReportCommand(arguments);
    if (arguments.size() > 1 && arguments[1] == QLatin1String("site"))
        return readSiteCommand(arguments);

    QCommandLineParser parser;
    parser.setApplicationDescription(commandText(
        "Varsk Zonerad: radio-frequency exposure around an amateur station.\n\n"
        "The program keeps the default station file (Default.zrd) and the window placement\n"
        "(VIZE.ini) in its working folder, looks for its help file there first and opens its\n"
        "file dialogs there. Without options the working folder is the current folder.\n\n"
        "zonerad STATION.zrd opens the station file in the window.\n\n"
        "zonerad report STATION.zrd [--distance 3m|10ft] [--format text|csv|html|pdf] [-o FILE]\n"
        "[--paper a4|letter] [--standard NAME] [--callsign TEXT] [--licensee TEXT] [--site TEXT]\n"
        "[--antenna TEXT] [--assessor TEXT] [--notes TEXT] writes the station report of a station\n"
        "file without a window (zonerad report --help).\n\n"
        "zonerad site FILE.zsite [--height 2m] [--standard NAME] [--format text|csv|html|pdf|png]"
        "\n[-o FILE] writes the site report of a site file of several antennas without a window\n"
        "(zonerad site --help)."));
    // Single-dash words are options, as Qt's own (-platform, -style) are; -C still works.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): it also offers --help-all, whose list of Qt's own options only
    // QCommandLineParser::process() can print, and that ends the program with its own status.
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?") },
        commandText("Displays help on commandline options."));
    parser.addOption(help);
    // parse() does not act on this option, so it is kept and asked about below.
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption directory({ QStringLiteral("C"), QStringLiteral("directory") },
        commandText("Use DIR as the working folder."), QStringLiteral("DIR"));
    const QCommandLineOption userData(QStringLiteral("user-data"),
        commandText("Use the per-user data folder as the working folder: zonerad in "
                    "$XDG_DATA_HOME (~/.local/share/zonerad), created on first use with a "
                    "default station. The file dialogs then open in the folder last used, "
                    "at first the documents folder. The desktop menu entry starts the "
                    "program this way."));
    parser.addOption(directory);
    parser.addOption(userData);
    // Must come before parse(), which refuses options it has not been told of.
    addQtOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE"),
        commandText("A station file (.zrd) to open in the window, or a site file (.zsite) "
                    "to open in the site window."),
        QStringLiteral("[FILE...]"));

    if (!parser.parse(arguments))
        return usageError(parser.errorText());

    CommandLine result;
    // Help and version are answered before the files and folders are looked at, so they work even
    // beside arguments that would be refused. With both given, help wins.
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.message = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.message = QCoreApplication::applicationName() + QLatin1Char(' ')
            + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    // The names stay as typed; the caller has to make them absolute before it enters another
    // folder.
    result.files = parser.positionalArguments();
    // A null QString equals an empty one, so this finds an argument such as `""`.
    if (result.files.contains(QString()))
        return usageError(commandText("An empty argument names no file."));
    if (parser.isSet(directory) && parser.isSet(userData))
        return usageError(commandText("--directory and --user-data name two working folders; "
                                      "give one of them."));
    // An empty directory stands for an option not given, so `-C ""` is refused here; otherwise it
    // would be silently ignored.
    if (parser.isSet(directory)) {
        result.directory = parser.value(directory);
        if (result.directory.isEmpty())
            return usageError(commandText("--directory needs the name of a folder."));
    }
    result.userDataFolder = parser.isSet(userData);
    // With exitCode unset, the caller goes on to open the window.
    return result;
}

} // namespace app
