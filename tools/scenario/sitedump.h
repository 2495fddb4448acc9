#pragma once

// The runner's `site FILE [HEIGHT]`: the site report as one JSON object. `points` keyed by
// name, each with its `x`, `y` and `height`, its `generalPublic` and `occupational` quotients
// and its `dominant` antenna
// (general public); `boundaryMaximum` for each category, with `quotient`, `x`, `y` and
// `dominant`; `grid` with its `size` [columns, rows], `extent` [x0, y0, x1, y1] in metres and its
// `maximum` for each category; the `standard` and the evaluation `height`.

#include <QJsonObject>

#include "site/sitereport.h"

namespace scenario
{

QJsonObject siteJson(const site::SiteReport &report);

} // namespace scenario
