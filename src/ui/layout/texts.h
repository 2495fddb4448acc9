#pragma once

// The fixed texts of the window: the warning and disclaimer memos and the
// hint that names the project's contact place.

#include <QStringList>

namespace ui {

inline constexpr char ContactHint[] = "Zonerad project: questions and reports through the project's "
                                      "issue tracker";

// Seven centred lines shown with the controlled and instantaneous options.
QStringList warningLines();
// Seventeen lines shown by the Disclaimer button.
QStringList disclaimerLines();

} // namespace ui
