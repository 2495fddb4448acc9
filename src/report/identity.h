#pragma once

// Who made the report and of what: the station's callsign and licensee, its site, the antenna
// as installed, who assessed it, and notes. Each is a text the user typed; the report shows only
// those given, at its head, and never makes one up.

#include <string>
#include <vector>

#include "report/reportmodel.h"

namespace report
{

struct StationIdentity {
    std::string callsign;
    std::string licensee;
    std::string site; // an address or a Maidenhead locator
    std::string antenna; // make, model and where it is mounted
    std::string assessor;
    std::string notes;

    bool operator==(const StationIdentity &) const = default;
};

// The texts given, as report fields: "Callsign", "Licensee", "Site",
// "Antenna (make, model, mounting)", "Assessed by", "Notes". A text is kept as typed but for its
// line ends (CR LF and CR become LF), tabs (a blank) and other control characters (left out), so
// that none of them acts on a terminal or a reader; a text of blanks alone is none.
std::vector<ReportField> identityFields(const StationIdentity &identity);

} // namespace report
