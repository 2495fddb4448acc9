// The program entry: the command line, then the application title, the main window and the
// event loop.
//
// The command line is read by a plain QCoreApplication, before any window system is touched,
// so that --help, --version and a wrong option answer on a machine without a display. Only
// then is the QApplication made, which connects to the display. The report sub-command ends
// before it: a text, CSV or HTML report with the QCoreApplication, a PDF (which lays text out
// in fonts) with a QGuiApplication on the offscreen platform, so that no display is needed. So
// does the site sub-command, whose PDF and PNG draw the plan.

#include <cstdio>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "app/commandline.h"
#include "app/reportcommand.h"
#include "app/sitecommand.h"
#include "app/workingfolder.h"
#include "ui/controls/classicstyle.h"
#include "ui/dialogfolder.h"
#include "ui/fontconfigurationwarmup.h"
#include "ui/mainwindow.h"
#include "ui/translations.h"

namespace
{

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    app::CommandLine commandLine;
    std::optional<QString> userDataWarning;
    {
        QCoreApplication reader(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("zonerad"));
        QCoreApplication::setApplicationVersion(QStringLiteral(ZONERAD_VERSION));
        // The command line's messages and a report in the user's language.
        ui::installTranslations(ui::programTranslationFolders());
        commandLine = app::readCommandLine(QCoreApplication::arguments());
        // Named from the folder the program was started in, before another is entered.
        for (QString &file : commandLine.files)
            file = QFileInfo(file).absoluteFilePath();
        if (!commandLine.exitCode && !commandLine.directory.isEmpty()) {
            if (const std::optional<QString> error = app::enterDirectory(commandLine.directory)) {
                commandLine.exitCode = app::UsageErrorExit;
                commandLine.message = *error;
            }
        }
        if (commandLine.exitCode) {
            print(*commandLine.exitCode == 0 ? stdout : stderr, commandLine.message);
            return *commandLine.exitCode;
        }
        if (commandLine.site && commandLine.site->format != app::SiteReportFormat::Pdf
            && commandLine.site->format != app::SiteReportFormat::Png)
            return app::runSiteCommand(*commandLine.site);
        if (commandLine.report && commandLine.report->format != report::ReportFormat::Pdf)
            return app::runReportCommand(*commandLine.report);
        if (commandLine.userDataFolder) {
            userDataWarning = app::enterUserDataFolder();
            if (userDataWarning)
                print(stderr, QStringLiteral("zonerad: ") + *userDataWarning + QLatin1Char('\n'));
        }
    }

    if (commandLine.report || commandLine.site) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication fonts(argc, argv);
        QGuiApplication::setApplicationName(QStringLiteral("zonerad"));
        QGuiApplication::setApplicationVersion(QStringLiteral(ZONERAD_VERSION));
        ui::installTranslations(ui::programTranslationFolders());
        return commandLine.site ? app::runSiteCommand(*commandLine.site)
                                : app::runReportCommand(*commandLine.report);
    }

    ui::FontConfigurationWarmUp fontConfiguration;
    QApplication application(argc, argv);
    ui::installClassicStyle(application);
    // The application title. Not set as the display name too: Qt appends a display name to
    // every window title, and the caption is "Varsk Zonerad Ver " and the version, exactly.
    QApplication::setApplicationName(QStringLiteral("Varsk Zonerad"));
    QApplication::setApplicationVersion(QStringLiteral(ZONERAD_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(ZONERAD_APP_ID));
    ui::installTranslations(ui::programTranslationFolders());
    fontConfiguration.finish();
    // The user learns where the stations are kept before the window looks for them there.
    if (userDataWarning)
        QMessageBox::warning(nullptr, QStringLiteral("Varsk Zonerad"), *userDataWarning);
    ui::MainWindow form;
    // The per-user data folder is the program's own: it gets a default station, and the file
    // dialogs open where the user keeps files instead.
    if (commandLine.userDataFolder && !userDataWarning) {
        ui::followLastDialogFolder();
        form.saveDefaultStationAtStart();
    }
    form.openAtStart(commandLine.files);
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
