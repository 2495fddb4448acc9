#pragma once

// The fixed texts of the window: the warning and disclaimer memos, the
// standard information and transmitter power definitions boxes, the lines of
// the About box that name the project, and the hint that names the project's
// contact place.

#include <QString>
#include <QStringList>

namespace ui
{

inline constexpr char ContactHint[]
    = "Zonerad project: questions and reports through the project's issue tracker";

// The About box's lines around the build and date lines.
inline constexpr char AboutAuthorLine[] = "Zonerad, written by the Zonerad developers";
inline constexpr char AboutContactLine[] = "Contact: through the project's issue tracker";
inline constexpr char AboutWebLine[] = "Web: the Zonerad project's repository and its help file";
inline constexpr char AboutClosingLine[]
    = "Zonerad is made by the Zonerad developers for radio amateurs. It is free software under the "
      "GNU General Public License, version 3 or later.";

// Seven centred lines shown with the controlled and instantaneous options.
QStringList warningLines();
// Seventeen lines shown by the Disclaimer button.
QStringList disclaimerLines();
// Where the limits come from, shown by the "Standard Information" button:
// lines separated by line breaks, an empty line between paragraphs.
QString standardInformationText();
// The ITU definitions of the three transmitter powers, shown by the
// "Tx Pwr Definitions" button, laid out as standardInformationText().
QString transmitterPowerDefinitionsText();

} // namespace ui
