// zonerad-scenario: drives the real main window from a script, with no
// display, and dumps its state as JSON. Usage: zonerad-scenario SCRIPT|-
// Exit status 0 when the script ran to its end, 2 for a script error.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

#include "isolatedsettings.h"
#include "scenariorunner.h"
#include "scriptreader.h"
#include "ui/controls/classicstyle.h"
#include "ui/translations.h"

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: zonerad-scenario SCRIPT (a file, or - for standard input)\n";
        return 2;
    }
    std::string text;
    if (std::string(argv[1]) == "-") {
        std::ostringstream buffer;
        buffer << std::cin.rdbuf();
        text = buffer.str();
    } else {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "zonerad-scenario: cannot read " << argv[1] << '\n';
            return 2;
        }
        std::ostringstream buffer;
        buffer << file.rdbuf();
        text = buffer.str();
    }

    // Offscreen, with one screen of a common desktop's size (Qt's own
    // offscreen screen is 800 × 600, smaller than the window's design size):
    // the window is kept within its screen.
    QTemporaryFile screens(QDir::temp().filePath(QStringLiteral("zonerad-screens-XXXXXX.json")));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        if (screens.open()) {
            screens.write(R"({"screens": [{"name": "Screen1", "x": 0, "y": 0, "width": 1920,
                          "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            screens.flush();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication application(argc, argv);
    ui::installClassicStyle(application);
    QApplication::setApplicationDisplayName(QStringLiteral("Varsk Zonerad"));
    // The user's language as the program shows it (a script sets it with #locale).
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
    // A script starts from no identity and leaves the user's own as it was.
    const uitest::IsolatedSettings settings;

    const scenario::Script script = scenario::readScript(text);
    scenario::ScenarioRunner runner(std::cout, std::cerr);
    scenario::ScriptError error;
    if (!runner.run(script, error)) {
        std::cerr << "zonerad-scenario: line " << error.line << ": " << error.message << '\n';
        return 2;
    }
    return 0;
}
