#pragma once

// A site of thousands of antennas and points for the site window's tests and benchmark: a site
// file's first antenna copied onto a square grid (60 to a row, 1 m apart, each a transmitter of
// its own) and points beside them (50 to a row, southwards), the file's own points left out.

#include <string>

#include <QString>

#include "site/files/sitefile.h"

namespace uitest
{

// The site of that file grown to that many antennas and points, saved as `path`; false when the
// file cannot be read or the site saved.
inline bool saveLargeSite(
    const QString &from, const QString &path, std::size_t antennas, std::size_t points)
{
    const site::SiteFileRead read = site::readSiteFile(from);
    if (!read.site || read.site->antennas.empty())
        return false;
    site::Site s = *read.site;
    const site::SiteAntenna first = s.antennas[0];
    s.antennas.clear();
    s.points.clear();
    for (std::size_t i = 0; i < antennas; ++i) {
        site::SiteAntenna a = first;
        a.name = std::string("a").append(std::to_string(i));
        a.xM = static_cast<long double>(i % 60);
        a.yM = static_cast<long double>(i / 60);
        a.transmitter.clear();
        s.antennas.push_back(a);
    }
    for (std::size_t i = 0; i < points; ++i)
        s.points.push_back({ std::string("p").append(std::to_string(i)),
            static_cast<long double>(i % 50), -static_cast<long double>(i / 50), 2.0L, {} });
    return site::saveSiteFile(path, s).status == files::StationFileStatus::Ok;
}

} // namespace uitest
