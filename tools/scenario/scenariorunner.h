#pragma once

// Runs a scenario script against the real main window, command by command,
// as a user would act on it, and writes a JSON dump on request.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "scenariodialogs.h"
#include "scriptreader.h"
#include "userkeys.h"

namespace ui
{
class ControlState;
class MainWindow;
} // namespace ui

namespace scenario
{

class ScenarioRunner
{
public:
    ScenarioRunner(std::ostream &out, std::ostream &diagnostics);
    ~ScenarioRunner();

    // Runs every line; returns false with `error` set at the first script error.
    bool run(const Script &script, ScriptError &error);

    // For drivers that look at the window between commands (the random-action test): one line,
    // checked as `run` checks it, run, and the window settled. False with `message` set for a
    // script error, which runs nothing.
    bool runCommand(const ScriptLine &line, std::string &message);
    // The window once started, else null; the dialogs it is given.
    ui::MainWindow *window() const { return m_form.get(); }
    ScenarioDialogs &dialogs() { return m_dialogs; }

private:
    bool runLine(const ScriptLine &line, std::string &message);
    std::optional<bool> runCommandBeforeStart(const ScriptLine &line, std::string &message);
    std::optional<bool> runWindowCommand(const ScriptLine &line, std::string &message);
    bool runControlCommand(const ScriptLine &line, std::string &message);
    // `key NAME KEY`: NAME (or, for -, the control with the focus) gets KEY;
    // `reached` is false when NAME is hidden or disabled.
    bool pressKey(const std::string &name, const UserKey &key, bool &reached, std::string &message);
    ui::ControlState *control(const std::string &name, std::string &message) const;
    void settle();

    std::ostream &m_out;
    std::ostream &m_diagnostics;
    ScenarioDialogs m_dialogs;
    std::unique_ptr<ui::MainWindow> m_form;
};

} // namespace scenario
