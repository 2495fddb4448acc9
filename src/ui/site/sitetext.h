#pragma once

// The site window's texts in the user's language, looked up by their exact English text:
// first in context "Site" (its menus, labels, tables, messages, the plan's legend and the side
// view), then in the main window's context "Window" (the reasons the file readers and the
// system give). A message of several lines is looked up line by line; a line not found whole
// as what comes before and after its first ": ", then as the main window's texts are, with its
// numbers and quoted names as %1, %2, … A text with a value in it is looked up before the
// value goes in ("%1 was not opened: %2"). Without a translation the English text stays as it
// is.

#include <QString>

namespace ui
{

QString siteText(const QString &english);
// The same of a UTF-8 literal.
QString siteText(const char *english);

} // namespace ui
