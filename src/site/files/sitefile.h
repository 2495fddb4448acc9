#pragma once

// Site files (*.zsite): JSON in UTF-8, one object.
//
//   { "format": "zonerad-site", "version": 1, "name": "Home station", "standard": "icnirp-2020",
//     "evaluationHeight": 2.0, "patterns": true,
//     "antennas": [ { "name": "20 m dipole", "station": "<base64 of a 336-byte record>",
//                     "x": 0, "y": 0, "height": 10, "azimuth": 90, "tilt": 0,
//                     "transmitter": "HF rig" },
//                   { "name": "2 m Yagi", "stationFile": "yagi.zrd", …, "frontToBack": 20 } ],
//     "points": [ { "name": "Neighbour's window", "x": 14, "y": 6, "height": 4.5 } ],
//     "boundary": [[-8, -10], [20, -10], [20, 12], [-8, 12]],
//     "background": { "file": "plan.png", "points": [[120, 80], [620, 80]], "distance": 25,
//                     "origin": [-8, 12] } }
//
// Each antenna holds its station embedded (the station file's bytes in base64) or names a
// station file, relative to the site file's folder. Members this program does not know are kept
// and written back on save. A site whose version is newer than SiteFormatVersion is refused.
// Optional members and their defaults: name (""), standard ("icnirp-2020"), evaluationHeight
// (2), patterns (true), points (none); an antenna's name ("Antenna N"), azimuth (0), tilt (0),
// frontToBack (20), transmitter (its own); background (none), its origin ([0, 0]). The
// background's points are pixels of the picture (x right, y down), "distance" metres apart on
// the ground; the first lies at "origin" on the plan, north up.
//
// Every refusal names the member ("antennas[1].height") and the reason.

#include <optional>

#include <QByteArray>
#include <QString>

#include "files/stationfile.h"
#include "site/site.h"

namespace site
{

inline constexpr char SiteFormatName[] = "zonerad-site";
// A site of a few hundred antennas and points is a few hundred kilobytes.
inline constexpr qint64 MaxSiteFileBytes = qint64 { 16 } * 1024 * 1024;

struct SiteFileRead {
    std::optional<Site> site;
    QString error; // "antennas[1].height: -3 is negative …"; empty when read
};

// What becomes of an antenna whose station file is missing or holds no station: the whole site
// is refused (a report must not leave an antenna out unasked), or the antenna is kept, marked
// with the reason (SiteAntenna::stationProblem), its values as they stand.
enum class MissingStations { Refuse, Keep };

// The content of a site file; station files it names are read from `siteFolder`.
SiteFileRead readSite(const QByteArray &content, const QString &siteFolder,
    MissingStations missing = MissingStations::Refuse);
// The site file itself, a regular file of at most MaxSiteFileBytes.
SiteFileRead readSiteFile(
    const QString &filePath, MissingStations missing = MissingStations::Refuse);

// The site as a site file holds it; stations embedded unless they name a station file.
QByteArray siteFileContent(const Site &site);
// Creates the file or replaces it as one step (files::saveStationFile).
files::StationFileSave saveSiteFile(const QString &filePath, const Site &site);

} // namespace site
