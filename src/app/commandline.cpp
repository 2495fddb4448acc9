#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace app {

namespace {

// Qt's own options for a window program, passed on to it untouched. Without them here,
// `zonerad -style fusion` would be refused as an unknown option before Qt could see it.
constexpr const char *QtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
    "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon", "session",
};
constexpr const char *QtFlags[] = {"reverse", "widgetcount"};

CommandLine usageError(const QString &text)
{
    CommandLine result;
    result.exitCode = UsageErrorExit;
    result.message = QCoreApplication::applicationName() + QStringLiteral(": ") + text
                     + QLatin1Char('\n');
    return result;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Varsk Zonerad: radio-frequency exposure around an amateur station.\n\n"
        "The program keeps the default station file (Default.zrd) and the window placement\n"
        "(VIZE.ini) in its working folder, looks for its help file there first and opens its\n"
        "file dialogs there. Without options the working folder is the current folder."));
    // Single-dash words are options, as Qt's own (-platform, -style) are; -C still works.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): it also offers --help-all, whose list of Qt's own options only
    // QCommandLineParser::process() can print, and that ends the program with its own status.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"),
                                   QStringLiteral("?")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption directory(
        {QStringLiteral("C"), QStringLiteral("directory")},
        QStringLiteral("Use DIR as the working folder."), QStringLiteral("DIR"));
    const QCommandLineOption userData(
        QStringLiteral("user-data"),
        QStringLiteral("Use the per-user data folder as the working folder: zonerad in "
                       "$XDG_DATA_HOME (~/.local/share/zonerad), created on first use. The "
                       "desktop menu entry starts the program this way."));
    parser.addOption(directory);
    parser.addOption(userData);
    for (const char *name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments))
        return usageError(parser.errorText());

    CommandLine result;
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
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(directory) && parser.isSet(userData))
        return usageError(QStringLiteral("--directory and --user-data name two working folders; "
                                         "give one of them."));
    if (parser.isSet(directory)) {
        result.directory = parser.value(directory);
        if (result.directory.isEmpty())
            return usageError(QStringLiteral("--directory needs the name of a folder."));
    }
    result.userDataFolder = parser.isSet(userData);
    return result;
}

} // namespace app
