#pragma once

// `zonerad site FILE.zsite [--height 2m] [--standard NAME] [--format text|csv|html|pdf|png]
// [-o FILE]`
// writes the site report of a site file and ends, without a window and without a display.

#include <optional>

#include <QString>
#include <QStringList>

#include "core/exposurechecks.h"

namespace app
{

struct CommandLine;

// Pdf: the plan picture, then the report; Png: the plan picture.
enum class SiteReportFormat { Text, Csv, Html, Pdf, Png };

// The site sub-command, as read.
struct SiteCommand {
    QString siteFile;
    std::optional<long double> heightM; // none: the site's evaluation height
    std::optional<core::StandardId> standard; // none: the site's standard
    SiteReportFormat format = SiteReportFormat::Text;
    QString outputFile; // empty: standard output
};

// `arguments` from the program's name, the sub-command's name second.
CommandLine readSiteCommand(const QStringList &arguments);

} // namespace app
