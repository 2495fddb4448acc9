/*
 * Turns raw bytes into a site, checks that saving it is stable, then builds its report and renders
 * it in three formats, aborting when a check fails so that the fuzzer sees a crash.
 */
#include "sitefilefuzz.h"

#include <cstdlib>
#include <iostream>

#include "site/files/sitefile.h"
#include "site/sitereport.h"

namespace fuzz
{

void runSiteFile(std::span<const std::uint8_t> fileBytes)
{
    // The explicit size keeps zero bytes inside the input from cutting it short.
    const QByteArray content(
        reinterpret_cast<const char *>(fileBytes.data()), static_cast<qsizetype>(fileBytes.size()));
    const site::SiteFileRead read
        = site::readSite(content, QStringLiteral("/nonexistent/zonerad-site-fuzz"));
    // Refusing an input is a normal result, but only with an error text.
    if (!read.site) {
        if (read.error.isEmpty()) {
            std::cerr << "a site refused without a reason\n";
            std::abort();
        }
        return;
    }
    // Saved and read again, the site is the one saved.
    const QByteArray saved = site::siteFileContent(*read.site);
    const site::SiteFileRead again
        = site::readSite(saved, QStringLiteral("/nonexistent/zonerad-site-fuzz"));
    // Compared with the first save, not the input, whose bytes may differ from the saved form.
    if (!again.site || site::siteFileContent(*again.site) != saved) {
        std::cerr << "a saved site does not read back as saved: " << again.error.toStdString()
                  << '\n';
        std::abort();
    }
    site::SiteReportRequest request;
    request.gridCells = 16;
    request.threads = 1;
    const site::SiteReport report = site::buildSiteReport(*read.site, request);
    (void)site::siteReportText(report);
    (void)site::siteReportCsv(report);
    (void)site::siteReportHtml(report);
}

} // namespace fuzz
