#pragma once

// The runner's dump: the window, every named control, every field of the
// station settings, the charts, and the messages, dialogs and printed pages
// since the previous dump, as one JSON object.

#include <QJsonObject>

namespace ui
{
class MainWindow;
}

namespace scenario
{

class ScenarioDialogs;

QJsonObject dumpState(const ui::MainWindow &form, ScenarioDialogs &dialogs);

} // namespace scenario
