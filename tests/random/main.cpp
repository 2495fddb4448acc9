// random-actions: drives the real window offscreen with seeded random user
// actions through the scenario runner, and checks after every action that it
// returned in time and that the window holds together (see invariants.h).
//
//   random-actions FIXTURE_DIR [--seeds FIRST[-LAST]] [--actions N]
//                  [--watchdog SECONDS] [--trace]
//
// Each seed runs N actions, in window sessions of up to 300 actions, each in
// a fresh working folder (see sessionfolder.h); a session ends early when the
// window is closed or an invariant breaks. A broken invariant is reported
// with the seed, the action and a script that replays the session with
// scenario-check; an action that does not return within the watchdog's time
// ends the program with the same report. --trace writes every command to
// standard error before it runs (for a crash, which leaves no report).
// Exit status 0 when every action passed, 1 otherwise, 2 for a usage error.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "actiongenerator.h"
#include "invariants.h"
#include "isolatedsettings.h"
#include "scenariorunner.h"
#include "sessionfolder.h"
#include "ui/controls/classicstyle.h"
#include "ui/mainwindow.h"

namespace
{

using Clock = std::chrono::steady_clock;
using randomactions::ActionGenerator;

constexpr int ActionsPerSession = 300;

struct Options {
    QString fixtures;
    std::uint64_t firstSeed = 1;
    std::uint64_t lastSeed = 1;
    long actions = 1000;
    int watchdogSeconds = 20;
    bool trace = false;
};

bool parse(int argc, char **argv, Options &options)
{
    if (argc < 2)
        return false;
    options.fixtures = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        const bool hasValue = i + 1 < argc;
        if (word == "--seeds" && hasValue) {
            const std::string range = argv[++i];
            const std::size_t dash = range.find('-');
            options.firstSeed = std::stoull(range.substr(0, dash));
            options.lastSeed = dash == std::string::npos ? options.firstSeed
                                                         : std::stoull(range.substr(dash + 1));
        } else if (word == "--actions" && hasValue) {
            options.actions = std::stol(argv[++i]);
        } else if (word == "--watchdog" && hasValue) {
            options.watchdogSeconds = std::stoi(argv[++i]);
        } else if (word == "--trace") {
            options.trace = true;
        } else {
            return false;
        }
    }
    return options.firstSeed <= options.lastSeed && options.actions > 0
        && options.watchdogSeconds > 0;
}

// A word as a script line writes it: quoted when it holds a blank, a quote or
// nothing.
std::string scriptWord(const std::string &word)
{
    if (!word.empty() && word.find_first_of(" \"\\\t") == std::string::npos)
        return word;
    std::string quoted = "\"";
    for (char ch : word) {
        if (ch == '"' || ch == '\\')
            quoted += '\\';
        quoted += ch;
    }
    return quoted + "\"";
}

std::string scriptLine(const std::vector<std::string> &words)
{
    std::string line;
    for (const std::string &word : words) {
        if (!line.empty())
            line += ' ';
        line += scriptWord(word);
    }
    return line;
}

// What the watchdog prints when an action hangs: kept up to date by the main
// thread, read by the watchdog's.
class Progress
{
public:
    void begin(std::string report)
    {
        const std::lock_guard lock(m_mutex);
        m_report = std::move(report);
        m_started = Clock::now();
        m_running = true;
    }
    void end()
    {
        const std::lock_guard lock(m_mutex);
        m_running = false;
    }
    // The report of an action running longer than `limit`, else empty.
    std::string overdue(std::chrono::seconds limit)
    {
        const std::lock_guard lock(m_mutex);
        return m_running && Clock::now() - m_started > limit ? m_report : std::string();
    }

private:
    std::mutex m_mutex;
    std::string m_report;
    Clock::time_point m_started;
    bool m_running = false;
};

void watch(Progress &progress, std::chrono::seconds limit, const std::atomic<bool> &done)
{
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::string report = progress.overdue(limit);
        if (!report.empty()) {
            std::cerr << "random-actions: an action did not return within " << limit.count()
                      << " s\n"
                      << report << std::flush;
            std::_Exit(1);
        }
    }
}

struct Totals {
    long actions = 0;
    long refused = 0; // commands the runner refused as script errors (items out of range)
    long failures = 0;
    long sessions = 0;
};

// One window session; returns the actions it ran.
long runSession(const Options &options, std::uint64_t seed, long budget, ActionGenerator &random,
    Progress &progress, Totals &totals)
{
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    std::vector<std::string> script
        = randomactions::prepareSessionFolder(folder.path(), options.fixtures, random);
    std::ostringstream discard;
    scenario::ScenarioRunner runner(discard, discard);
    ++totals.sessions;

    long ran = 0;
    std::vector<std::string> words = { "start" };
    while (ran < budget) {
        const std::string line = scriptLine(words);
        script.push_back(line);
        std::string replay;
        for (const std::string &l : script)
            replay += l + "\n";
        const std::string where = "seed " + std::to_string(seed) + ", action "
            + std::to_string(totals.actions + 1) + ": " + line
            + "\nreplay (with scenario-check and the scenario fixtures):\n" + replay;
        if (options.trace)
            std::cerr << "seed " << seed << " action " << totals.actions + 1 << ": " << line
                      << '\n';

        progress.begin(where);
        std::string message;
        const bool ran_ok = runner.runCommand(scenario::ScriptLine { 0, words }, message);
        progress.end();
        ++ran;
        ++totals.actions;
        if (!ran_ok)
            ++totals.refused;

        const ui::MainWindow *form = runner.window();
        const std::vector<std::string> broken
            = form ? randomactions::brokenInvariants(*form) : std::vector<std::string> {};
        if (!broken.empty()) {
            ++totals.failures;
            std::cerr << "random-actions: broken after " << where;
            for (const std::string &b : broken)
                std::cerr << "  - " << b << '\n';
            break;
        }
        if (!form || form->isFinished())
            break;
        words = random.next(*form);
    }
    QDir::setCurrent(QDir::tempPath());
    return ran;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: random-actions FIXTURE_DIR [--seeds FIRST[-LAST]] [--actions N] "
                     "[--watchdog SECONDS] [--trace]\n";
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::installClassicStyle(application);
    const uitest::IsolatedSettings settings;
    options.fixtures = QDir(options.fixtures).absolutePath();

    Progress progress;
    std::atomic<bool> done { false };
    std::thread watchdog(
        watch, std::ref(progress), std::chrono::seconds(options.watchdogSeconds), std::cref(done));
    const Clock::time_point start = Clock::now();
    Totals totals;
    for (std::uint64_t seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
        ActionGenerator random(seed);
        long left = options.actions;
        while (left > 0)
            left -= runSession(
                options, seed, std::min<long>(left, ActionsPerSession), random, progress, totals);
    }
    done = true;
    watchdog.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << "random-actions: " << totals.actions << " actions (" << totals.refused
              << " refused by the runner) in " << totals.sessions << " sessions over seeds "
              << options.firstSeed << "-" << options.lastSeed << ", " << seconds << " s, "
              << totals.failures << " failures\n";
    return totals.failures == 0 ? 0 : 1;
}
