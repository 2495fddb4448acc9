#pragma once

// The station's identity as the user last entered it in the report window, kept for the user
// between runs in the user's settings (zonerad/zonerad.conf in the user's configuration folder,
// as QSettings places it), whatever the working folder.

#include "report/identity.h"

namespace ui
{

report::StationIdentity loadReportIdentity();
void saveReportIdentity(const report::StationIdentity &identity);

} // namespace ui
