/*
 * Runs a script against a real main window: run() checks every line first, then carries them out
 * one by one, letting the event loop settle after each. runLine offers a line to a chain of
 * handlers, from commands that need no window, through those on the whole window, to those on a
 * single control. The window exists from the "start" command on, and m_dialogs answers the boxes
 * it raises. JSON results go to m_out. A script error stops the run, while an action on a hidden
 * or disabled control only leaves a note in m_diagnostics.
 */
#include "scenariorunner.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include <QApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRadioButton>
#include <QWidget>

#include "engine/controlid.h"
#include "engine/standardchoice.h"
#include "report/distancetext.h"
#include "reportdump.h"
#include "site/files/sitefile.h"
#include "sitecommands.h"
#include "sitedump.h"
#include "statedump.h"
#include "ui/controls/button.h"
#include "ui/controls/edit.h"
#include "ui/controls/listbox.h"
#include "ui/controls/memo.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/speedbutton.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/tabset.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/controls/trackbar.h"
#include "ui/controls/userinput.h"
#include "ui/mainwindow.h"
#include "userkeys.h"

namespace scenario
{

namespace
{

    // The whole word must be the number: "-75" is accepted, while "3m" stops before its end, "+5"
    // has a sign from_chars does not take, and a value too large for int gives an error code.
    bool toInt(const std::string &word, int &value)
    {
        const char *end = word.data() + word.size();
        const auto result = std::from_chars(word.data(), end, value);
        return result.ec == std::errc() && result.ptr == end;
    }

    // Commands and the number of words that follow them (without a repeat count); `start` takes
    // any number, the program's arguments (the files it opens).
    const std::map<std::string, int> &commandArity()
    {
        static const std::map<std::string, int> arity = {
            { "start", 0 },
            { "click", 1 },
            { "dblclick", 1 },
            { "item", 2 },
            { "up", 1 },
            { "down", 1 },
            { "track", 2 },
            { "tab", 2 },
            { "type", 2 },
            { "key", 2 },
            { "focus", 1 },
            { "answer", 1 },
            { "dialog", 1 },
            { "resize", 2 },
            { "move", 2 },
            { "close", 0 },
            { "dump", 0 },
            { "report", 1 },
            { "standard", 1 },
            { "screenshot", 1 },
            // `site FILE [HEIGHT]`: one word or two.
            { "site", 1 },
        };
        return arity;
    }

    // Commands that may end in a repeat count: "down RadUpDn 200" is 200 lines of "down RadUpDn".
    bool repeatable(const std::string &command)
    {
        return command == "click" || command == "up" || command == "down";
    }

    // The repeat count of a line: the word after the command's own ones, a whole number from 1 on.
    std::optional<int> repeatCount(const ScriptLine &line, int arity)
    {
        // "down RadUpDn" has 1 word after the command, equal to its arity, so it runs once. "down
        // RadUpDn 200" has 2, so the last word is the count. No value means that the count is
        // malformed, such as 0 or "x".
        if (!repeatable(line.words.front()) || static_cast<int>(line.words.size()) - 1 == arity)
            return 1;
        int count = 0;
        if (!toInt(line.words.back(), count) || count < 1)
            return std::nullopt;
        return count;
    }

    bool knownControl(const std::string &name)
    {
        for (std::string_view known : engine::ControlNames) {
            if (known == name)
                return true;
        }
        return false;
    }

    // The list serves the error message alone; which names are accepted is up to
    // engine::standardNamed. A new standard has to be added here by hand to be offered in the
    // message.
    std::string standardNames()
    {
        std::string names;
        for (core::StandardId id : { core::StandardId::Arpansa2002, core::StandardId::ArpansaRpsS1,
                 core::StandardId::Icnirp1998Ceu, core::StandardId::Icnirp2020,
                 core::StandardId::Fcc, core::StandardId::SafetyCode6, core::StandardId::Variable })
            names += (names.empty() ? "" : ", ") + std::string(engine::standardName(id));
        return names;
    }

    // The answer depends on what the window shows at the time of the call. For Arpansa2002, a
    // toggle captioned "2002" gives a click on Panel77, and one with another caption gives a click
    // on the toggle itself.
    std::vector<std::string> clicksFor(core::StandardId standard, const ui::MainWindow &form)
    {
        using core::StandardId;
        using engine::Control;
        const auto edition = [&form](Control toggle, const char *year,
                                 const char *indicator) -> std::vector<std::string> {
            // The toggle's caption is the edition it now stands at. Clicking it in that state
            // would move away from the wanted edition, so the indicator is clicked instead.
            if (form.controls().at(toggle).caption() == QLatin1String(year))
                return { indicator };
            return { std::string(engine::controlName(toggle)) };
        };
        switch (standard) {
        case StandardId::Arpansa2002:
            return edition(Control::ArpansaEditionToggle, "2002", "Panel77");
        case StandardId::ArpansaRpsS1:
            return edition(Control::ArpansaEditionToggle, "2021", "Panel77");
        case StandardId::Icnirp1998Ceu:
            return edition(Control::CeuEditionToggle, "1998", "Panel75");
        case StandardId::Icnirp2020:
            return edition(Control::CeuEditionToggle, "2020", "Panel75");
        case StandardId::Fcc:
            return { "Panel78" };
        case StandardId::SafetyCode6:
            return { std::string(engine::controlName(Control::SafetyCode6Indicator)) };
        case StandardId::Variable:
            return { "Panel79" };
        }
        return {};
    }

    // A click as the user makes it on the control: each kind of control in its own way.
    bool userClick(ui::ControlState *c)
    {
        if (auto *p = dynamic_cast<ui::Panel *>(c))
            return p->userClick();
        if (auto *b = dynamic_cast<ui::Button *>(c)) // the picture buttons too
            return b->userClick();
        if (auto *s = dynamic_cast<ui::SpeedButton *>(c))
            return s->userClick();
        if (auto *t = dynamic_cast<ui::TColorButton *>(c))
            return t->userClick();
        if (auto *m = dynamic_cast<ui::Memo *>(c))
            return m->userClick();
        QWidget *widget = c->widget();
        return ui::sendMouseClick(widget, widget->rect().center());
    }

    // The commands "item", "tab" and "track": the value is the line's third word.
    bool chooseValue(
        ui::ControlState &c, const ScriptLine &line, bool &reached, std::string &message)
    {
        const std::string &command = line.words[0];
        const auto word = [&line](std::size_t i) -> const std::string & { return line.words[i]; };
        int value = 0;
        if (!toInt(word(2), value)) {
            message = "'" + command + "' takes a whole number";
            return false;
        }
        // A track position is not checked against the bar's range here: the bar itself holds it
        // within its limits.
        if (command == "track") {
            auto *bar = dynamic_cast<ui::TrackBar *>(&c);
            if (!bar) {
                message = word(1) + " is no track bar";
                return false;
            }
            reached = bar->userMoveTo(value);
        } else {
            // Items count from 0, so a group of 4 takes 0 to 3. The check comes before the casts
            // below, so each of them gets a valid index.
            const int count = static_cast<int>(c.items().size());
            if (value < 0 || value >= count) {
                message = "item " + word(2) + " is out of range for " + word(1);
                return false;
            }
            // The command is tested along with the type, so "tab" on a radio group or "item" on a
            // tab set falls through to the error instead of acting.
            if (auto *group = dynamic_cast<ui::RadioGroup *>(&c); group && command == "item")
                reached = group->userSelectItem(value);
            else if (auto *list = dynamic_cast<ui::ListBox *>(&c); list && command == "item")
                reached = list->userSelectItem(value);
            else if (auto *tabs = dynamic_cast<ui::TabSet *>(&c); tabs && command == "tab")
                reached = tabs->userClickTab(value);
            else {
                message = word(1) + " takes no '" + command + "'";
                return false;
            }
        }
        return true;
    }

} // namespace

ScenarioRunner::ScenarioRunner(std::ostream &out, std::ostream &diagnostics)
    : m_out(out)
    , m_diagnostics(diagnostics)
{
}

// The window is deleted here, where ui::MainWindow is a complete type, as the deletion needs.
ScenarioRunner::~ScenarioRunner() = default;

// Events posted by the last action are delivered before the next line runs; otherwise a dump could
// show the window from before its own updates.
void ScenarioRunner::settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A name that passed the check in run() can still fail here, because this looks for the control in
// the live window and not in the list of names. The caller must have made sure that the window
// exists.
ui::ControlState *ScenarioRunner::control(const std::string &name, std::string &message) const
{
    ui::ControlState *c = ui::ControlState::find(m_form.get(), QString::fromStdString(name));
    if (!c)
        message = "control " + name + " cannot be acted on";
    return c;
}

// Also entered again from within itself, through runCommand, for the clicks that a "standard" line
// stands for. On failure error holds the first bad line; what earlier lines did to the window or
// wrote to the output stays.
bool ScenarioRunner::run(const Script &script, ScriptError &error)
{
    // Every line is checked before anything runs, so that a malformed script
    // does nothing at all.
    for (const ScriptLine &line : script.lines) {
        const std::string &command = line.words.front();
        if (isSiteWindowCommand(line)) {
            if (const std::string problem = siteWindowCommandError(line); !problem.empty()) {
                error = { line.number, problem };
                return false;
            }
            continue;
        }
        const auto arity = commandArity().find(command);
        if (arity == commandArity().end()) {
            error = { line.number, "unknown command '" + command + "'" };
            return false;
        }
        const int words = static_cast<int>(line.words.size()) - 1;
        // "start" takes any number of files, so its words are not counted.
        if (command == "start")
            continue;
        // One word more than the arity is allowed in just two cases: as a repeat count ("click",
        // "up", "down") and as the height of "site". "click Panel77 3" has 2 words against an
        // arity of 1 and passes; "focus Panel77 3" is refused.
        const bool counted = repeatable(command) && words == arity->second + 1;
        const bool siteHeight = command == "site" && words == 2;
        if (words != arity->second && !counted && !siteHeight) {
            error = { line.number,
                "'" + command + "' takes " + std::to_string(arity->second) + " word(s)"
                    + (repeatable(command) ? " and a repeat count" : "") };
            return false;
        }
        if (counted && !repeatCount(line, arity->second)) {
            error = { line.number,
                "the repeat count '" + line.words.back() + "' is no whole number from 1 on" };
            return false;
        }
        // For the commands listed here the second word is something other than a control, or there
        // is none. A new command of that sort must join the list, or its word is looked up as a
        // control name and refused.
        const bool namesControl = command != "start" && command != "answer" && command != "dialog"
            && command != "resize" && command != "move" && command != "close" && command != "dump"
            && command != "report" && command != "standard" && command != "screenshot"
            && command != "site";
        // Checked here because runWindowCommand later uses the result of userKey without testing
        // it. The checks of the standard and of the distances below serve their commands in the
        // same way.
        if (command == "key" && !userKey(line.words[2])) {
            error = { line.number, "unknown key '" + line.words[2] + "'" };
            return false;
        }
        // "-" stands for whatever holds the focus, so there is no name to look up.
        const bool focusedControl = command == "key" && line.words[1] == "-";
        if (namesControl && !focusedControl && !knownControl(line.words[1])) {
            error = { line.number, "unknown control '" + line.words[1] + "'" };
            return false;
        }
        if (command == "standard" && !engine::standardNamed(line.words[1])) {
            error = { line.number,
                "unknown standard '" + line.words[1] + "' (" + standardNames() + ")" };
            return false;
        }
        if (command == "report" && !report::parseDistance(line.words[1])) {
            error = { line.number, "'report' takes a positive distance in m or ft ('3m', '10ft')" };
            return false;
        }
        if (siteHeight && !report::parseDistance(line.words[2])) {
            error = { line.number, "'site' takes a site file and a positive height in m or ft" };
            return false;
        }
    }
    // An error met in reading the script comes after the checks of the lines that were read, so a
    // bad line among them is reported first. Either way nothing has run yet.
    if (script.error) {
        error = *script.error;
        return false;
    }
    for (const ScriptLine &line : script.lines) {
        // A repeated command runs as that many lines of it would.
        const int times = *repeatCount(line, commandArity().at(line.words.front()));
        for (int i = 0; i < times; ++i) {
            std::string message;
            if (!runLine(line, message)) {
                error = { line.number, message };
                return false;
            }
            // Settling after each repetition, and not once per line, is what makes a count of 200
            // behave as 200 separate lines.
            settle();
        }
    }
    return true;
}

// Going through run() gives the made-up line the same checks and the same settling as a written
// one. Only the message is passed back, as the outer run() adds the line number itself.
bool ScenarioRunner::runCommand(const ScriptLine &line, std::string &message)
{
    ScriptError error;
    if (run(Script { { line }, std::nullopt }, error))
        return true;
    message = error.message;
    return false;
}

bool ScenarioRunner::runLine(const ScriptLine &line, std::string &message)
{
    // The order matters: site window commands come first, then those allowed without a window, and
    // only then the test for one. In the optional results, no value means "not my command, try the
    // next", while false means that the command was recognised and failed.
    if (isSiteWindowCommand(line))
        return runSiteWindowCommand(m_form.get(), m_dialogs, line, m_out, message);
    if (const std::optional<bool> ran = runCommandBeforeStart(line, message))
        return *ran;
    if (!m_form) {
        message = "'" + line.words[0] + "' before 'start'";
        return false;
    }
    if (const std::optional<bool> ran = runWindowCommand(line, message))
        return *ran;
    return runControlCommand(line, message);
}

// The commands that need no window, and the one that starts it; none for any other.
std::optional<bool> ScenarioRunner::runCommandBeforeStart(
    const ScriptLine &line, std::string &message)
{
    const std::string &command = line.words[0];
    const auto word = [&line](std::size_t i) -> const std::string & { return line.words[i]; };
    // Answers and dialog replies can be queued before "start", so they are ready for a box that
    // comes up while the window opens its files.
    if (command == "answer") {
        static const std::map<std::string, ui::MessageAnswer> answers
            = { { "ok", ui::MessageAnswer::Ok }, { "yes", ui::MessageAnswer::Yes },
                  { "no", ui::MessageAnswer::No }, { "cancel", ui::MessageAnswer::Cancel } };
        const auto it = answers.find(word(1));
        if (it == answers.end()) {
            message = "unknown answer '" + word(1) + "'";
            return false;
        }
        m_dialogs.queueAnswer(it->second);
        return true;
    }
    if (command == "dialog") {
        m_dialogs.queueDialogReply(word(1) == "cancel"
                ? std::nullopt
                : std::optional<QString>(QString::fromStdString(word(1))));
        return true;
    }
    if (command == "site") {
        // No window needed: the site file is read as `zonerad site` reads it.
        const site::SiteFileRead read = site::readSiteFile(QString::fromStdString(word(1)));
        if (!read.site) {
            message = read.error.toStdString();
            return false;
        }
        site::SiteReportRequest request;
        request.siteFile = word(1);
        // The height was parsed once already in the check before the run, so the result is used
        // without a test. Without a third word the request keeps its own default.
        if (line.words.size() > 2)
            request.heightM = report::parseDistance(word(2))->metres();
        const QJsonObject dumped { { QStringLiteral("site"),
            siteJson(site::buildSiteReport(*read.site, request)) } };
        // Compact JSON has no line breaks, so each result is one line of output. The flush lets a
        // program reading through a pipe have it at once.
        m_out << QJsonDocument(dumped).toJson(QJsonDocument::Compact).toStdString() << '\n';
        m_out.flush();
        return true;
    }
    if (command == "start") {
        // "close" does not reset m_form, so a second "start" is refused after it too: a script has
        // one window.
        if (m_form) {
            message = "the window is started already";
            return false;
        }
        m_form = std::make_unique<ui::MainWindow>();
        // Set before the files are opened, so that a box raised by them is answered from the queue
        // and not shown.
        m_form->setDialogs(&m_dialogs);
        QStringList files;
        // Made absolute against the working folder, so the window gets full paths whatever form
        // the script used.
        for (std::size_t i = 1; i < line.words.size(); ++i)
            files << QFileInfo(QString::fromStdString(word(i))).absoluteFilePath();
        m_form->openAtStart(files);
        // The runner is not the program: only a program file in the working folder gives the
        // window a version and a build date.
        m_form->setOwnProgramFile({});
        m_form->show();
        m_form->activateWindow();
        settle();
        // Offscreen windows are not always activated by the platform.
        m_form->windowActivated();
        return true;
    }
    return std::nullopt;
}

// The commands on the window as a whole; none for a command on one of its controls.
std::optional<bool> ScenarioRunner::runWindowCommand(const ScriptLine &line, std::string &message)
{
    const std::string &command = line.words[0];
    const auto word = [&line](std::size_t i) -> const std::string & { return line.words[i]; };
    if (command == "dump") {
        const QJsonDocument document(dumpState(*m_form, m_dialogs));
        m_out << document.toJson(QJsonDocument::Compact).toStdString() << '\n';
        m_out.flush();
        return true;
    }
    if (command == "report") {
        const report::ReportDistance distance = *report::parseDistance(word(1));
        const QJsonObject dumped { { QStringLiteral("report"),
            reportJson(report::buildStationReport(
                m_form->reportStation(), m_form->reportRequest(distance))) } };
        m_out << QJsonDocument(dumped).toJson(QJsonDocument::Compact).toStdString() << '\n';
        m_out.flush();
        return true;
    }
    if (command == "close") {
        m_form->close();
        return true;
    }
    if (command == "screenshot") {
        // The window as it is drawn, to a PNG file.
        if (!m_form->grab().save(QString::fromStdString(word(1)), "PNG")) {
            message = "cannot write " + word(1);
            return false;
        }
        return true;
    }
    if (command == "standard") {
        // The clicks a user makes: the edition toggle where it shows the other edition (it
        // chooses its standard too), otherwise the standard's indicator.
        for (const std::string &name : clicksFor(*engine::standardNamed(word(1)), *m_form)) {
            if (!runCommand({ line.number, { "click", name } }, message))
                return false;
        }
        return true;
    }
    if (command == "resize" || command == "move") {
        int a = 0;
        int b = 0;
        if (!toInt(word(1), a) || !toInt(word(2), b)) {
            message = "'" + command + "' takes two whole numbers";
            return false;
        }
        if (command == "resize")
            m_form->setOuterSize(a, b);
        else
            m_form->move(a, b);
        return true;
    }

    // Handled here and not with the single controls because its second word may be "-", which
    // names none.
    if (command == "key") {
        bool reached = true;
        if (!pressKey(word(1), *userKey(word(2)), reached, message))
            return false;
        if (!reached)
            m_diagnostics << "line " << line.number << ": " << word(1)
                          << " cannot be reached (hidden or disabled); nothing happened\n";
        return true;
    }
    return std::nullopt;
}

// The commands on one control, named by the line's second word.
bool ScenarioRunner::runControlCommand(const ScriptLine &line, std::string &message)
{
    const std::string &command = line.words[0];
    const auto word = [&line](std::size_t i) -> const std::string & { return line.words[i]; };
    // A control that is not found is a script error and ends the run, unlike one that is found but
    // cannot be reached.
    ui::ControlState *c = control(word(1), message);
    if (!c)
        return false;
    QWidget *widget = c->widget();
    bool reached = true;

    if (command == "click") {
        reached = userClick(c);
    } else if (command == "dblclick") {
        if (auto *p = dynamic_cast<ui::Panel *>(c))
            reached = p->userDoubleClick();
        else
            reached = ui::sendMouseDoubleClick(widget, widget->rect().center());
    } else if (command == "item" || command == "tab" || command == "track") {
        if (!chooseValue(*c, line, reached, message))
            return false;
    } else if (command == "up" || command == "down") {
        auto *spin = dynamic_cast<ui::SpinButton *>(c);
        if (!spin) {
            message = word(1) + " is no spin button";
            return false;
        }
        // One click per call; the repeat count is worked off by the loop in run().
        reached = command == "up" ? spin->userClickUp() : spin->userClickDown();
    } else if (command == "type") {
        auto *edit = dynamic_cast<ui::Edit *>(c);
        // An edit has its own way of taking typed text. Another control gets the whole word as the
        // text of a single key event with key code 0.
        reached = edit ? edit->userType(QString::fromStdString(word(2)))
                       : ui::sendKey(widget, 0, QString::fromStdString(word(2)));
    } else if (command == "focus") {
        // Tested first because Qt keeps a focus request made to a hidden widget and grants it once
        // the widget is shown, which would move the focus in the middle of a later line.
        reached = ui::isReachable(widget);
        if (reached)
            widget->setFocus(Qt::OtherFocusReason);
    }
    // Only noted, not an error, so the script goes on and can check that nothing changed.
    if (!reached)
        m_diagnostics << "line " << line.number << ": " << word(1)
                      << " cannot be reached (hidden or disabled); nothing happened\n";
    return true;
}

// The key goes to one widget: the named control or its focused child, or with "-" the current
// focus. A false return means that the control was not found; an unreachable one returns true with
// reached false, and no key is sent.
bool ScenarioRunner::pressKey(
    const std::string &name, const UserKey &key, bool &reached, std::string &message)
{
    QWidget *target = QApplication::focusWidget();
    if (name != "-") {
        ui::ControlState *c = control(name, message);
        if (!c)
            return false;
        QWidget *widget = c->widget();
        reached = ui::isReachable(widget);
        if (!reached)
            return true;
        // The control takes the focus first unless it holds it: a group at
        // its selected item (or its first), as Tab would bring it there.
        if (!target || (target != widget && !widget->isAncestorOf(target))) {
            target = widget;
            if (auto *group = dynamic_cast<ui::RadioGroup *>(c))
                target = group->itemButton(std::max(0, group->itemIndex()));
            target->setFocus(Qt::OtherFocusReason);
        }
    }
    // With no focus at all, or a focus in another window, the key goes to the main window itself,
    // where its shortcuts can still take it.
    if (!target || target->window() != m_form.get())
        target = m_form.get();
    pressUserKey(target, key);
    // An Alt key may be a button's mnemonic, which Qt carries out as an animated click that is
    // released by a timer. Waiting here lets the click finish before the next line looks at its
    // result.
    if (key.modifiers.testFlag(Qt::AltModifier))
        waitForAnimatedClicks(m_form.get());
    return true;
}

} // namespace scenario
