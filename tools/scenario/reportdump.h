#pragma once

// The runner's `report` dump: the station report's figures as JSON, so that a script checks the
// report as it checks the window. Tables by their key; each row with its band key and a cell per
// column key, holding the text as shown and the figure behind it (null where there is none).

#include <QJsonObject>

#include "report/reportmodel.h"

namespace scenario
{

QJsonObject reportJson(const report::StationReport &report);

} // namespace scenario
