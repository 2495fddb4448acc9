#pragma once

// `zonerad report`: the station report of a station file, written to standard output or a file,
// with no window. Needs a QCoreApplication, and for a PDF a QGuiApplication (any platform,
// offscreen included: nothing is shown).

#include "app/commandline.h"

namespace app
{

// The exit status: 0 when the report was written; UsageErrorExit, with one line on standard
// error and nothing written, for a file that cannot be read or holds no station; 1 when the
// report could not be written.
int runReportCommand(const ReportCommand &command);

} // namespace app
