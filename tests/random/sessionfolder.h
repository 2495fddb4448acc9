#pragma once

// The working folder of one window session: station files to load, names
// that lead to no station file (a pipe, a folder, a link to nothing), and at
// random a start-up station, placement and help file, some of them odd.

#include <string>
#include <vector>

#include <QString>

namespace randomactions
{

class ActionGenerator;

// Station files every session's folder holds (copies of the fixtures named).
inline const std::vector<std::string> SessionStations = { "station-hf.zrd", "station-conflicts.zrd",
    "station-out-of-range.zrd", "station-not-a-number.zrd", "station-instantaneous.zrd",
    "station-two-records.zrd", "station-partial.zrd", "station-empty.zrd", "station-no-range.zrd" };
// Names in every session's folder that hold no station file.
inline const std::vector<std::string> SessionOddNames
    = { "pipe.zrd", "folder.zrd", "dangling.zrd" };

// Fills `folder` from the fixtures; returns the scenario-check lines that
// make the same folder (#fixture, #mkfifo …), for a replay.
std::vector<std::string> prepareSessionFolder(
    const QString &folder, const QString &fixtures, ActionGenerator &random);

} // namespace randomactions
