#pragma once

// `zonerad site`: the site report of a site file, written to standard output or a file, with no
// window. Needs a QCoreApplication, and for a PDF or PNG a QGuiApplication (any platform,
// offscreen included: nothing is shown).

#include "app/sitecommandline.h"

namespace app
{

// The exit status: 0 when the report was written; UsageErrorExit, with one line on standard
// error and nothing written, for a site file that cannot be read or holds no site (the line
// names the member and the reason), or an output file that is one the site reads; 1 when the
// report could not be written (no partial file is left).
int runSiteCommand(const SiteCommand &command);

} // namespace app
