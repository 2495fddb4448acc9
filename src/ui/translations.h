#pragma once

// The window in the user's language (QLocale's ui languages, from LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG): Qt's own translations (the buttons of message boxes, the file and print
// dialogs) from Qt's translations folder, and the window's own, zonerad_LANGUAGE.qm, from the
// first of `folders` that has one. English needs neither; a language without a translation
// stays English.
//
// A further language is one file: translations/zonerad_LANGUAGE.ts, a copy of zonerad_de.ts with
// its language attribute and its translations replaced (in Qt Linguist or by hand); the build
// turns every .ts there into its .qm and installs it. Its contexts: "Window" (the windows),
// "Site" (the site window, its drawing and dialog, ui::siteText), "Report" (the station and site
// reports, the PDF footer) and "CommandLine" (--help and the command line's messages). The help
// document in that language, docs/help/ZONERAD_LANGUAGE.html, may follow; until it does, the
// English help is shown.
//
// The window's texts are looked up whole by their English source text (ui::shownText), so a
// text is translated by adding its exact English text, spaces and '&' included, as a message of
// context "Window". A text with numbers or quoted file names in it is also looked up with them
// as %1, %2, … ("%1 to %2 Metres"), a caption ending in a name (blanks and all) with the name as
// %1 ("Current file is %1"), and a message line by line. A report's text is looked up whole or
// with its numbers as %1, %2, …, then in its parts: its sentences, then what lies between its
// semicolons, colons and commas ("whole body, %1 min; local, %2 min" reads as "whole body",
// "%1 min", "local", "%2 min").

#include <QStringList>

#include "report/textlookup.h"

namespace ui
{

// Installs the translators into the application, which keeps them.
void installTranslations(const QStringList &folders);

// The report in the user's language (context "Report", then the window's texts); none while no
// translation of the program's own is installed, so that the report stays English as built.
report::TextLookup reportTextLookup();

// Where the program looks for its translations: beside it (the build tree), then in the
// installed share/zonerad/translations.
QStringList programTranslationFolders();

} // namespace ui
