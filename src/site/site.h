#pragma once

// A site: the antennas of a station where they stand, the places where people are and the
// boundary of the ground the operator controls, under one exposure standard. Plain data; the
// site file (files/sitefile.h) reads and writes it, the site calculation (siteexposure.h) works
// out the exposure over it.
//
// Plan coordinates in metres: x to the east, y to the north. Heights in metres above ground.
// Azimuth in degrees clockwise from north (for a dipole the broadside direction: the wire runs
// across it); tilt in degrees, up positive.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/exposurechecks.h"
#include "model/stationextension.h"
#include "model/stationsettings.h"

namespace site
{

inline constexpr int SiteFormatVersion = 1;
inline constexpr long double DefaultFrontToBackDb = 20.0L;
inline constexpr long double DefaultEvaluationHeightM = 2.0L;

struct SiteAntenna {
    std::string name;
    // The station as a load leaves it (report/stationfromfile.h): frequency, power, mode,
    // averaging, losses, antenna family, gain and ground reflection all come from it.
    model::StationSettings station;
    model::SpareContent spareContent = model::SpareContent::Blank;
    // Where the station comes from: the record's bytes, kept to be embedded again on save, and
    // the station file named instead (relative to the site file), empty when embedded.
    std::vector<std::uint8_t> stationRecord;
    std::string stationFile;
    // Why the station file named could not be used when the site was read (missing, unreadable,
    // or holding no station); empty when it was. Such an antenna stays in the site as it
    // stands, is saved back unchanged and is left out of the sums.
    std::string stationProblem;

    long double xM = 0.0L;
    long double yM = 0.0L;
    long double heightM = 0.0L;
    long double azimuthDeg = 0.0L;
    long double tiltDeg = 0.0L;
    // The floor of a Yagi's or tri-band beam's pattern below its main beam.
    long double frontToBackDb = DefaultFrontToBackDb;
    // Antennas of one transmitter never radiate at once; empty: a transmitter of its own.
    std::string transmitter;
    // Members of the antenna's object this program does not know, as a JSON object's text
    // (empty for none), written back on save.
    std::string unknownMembers;
};

struct SitePoint {
    std::string name;
    long double xM = 0.0L;
    long double yM = 0.0L;
    long double heightM = 0.0L;
    std::string unknownMembers;
};

struct PlanPosition {
    long double xM = 0.0L;
    long double yM = 0.0L;
};

// A picture (a site plan or an aerial photo, PNG or JPEG) under the plan, north up: its pixel
// `points[0]` lies at the plan position `origin`, and the two points, `distanceM` apart on the
// ground, give its scale.
struct SiteBackground {
    std::string file; // relative to the site file's folder
    std::array<PlanPosition, 2> points; // pixels of the picture, x right and y down
    long double distanceM = 1.0L;
    PlanPosition origin;
    std::string unknownMembers;

    // Metres on the ground a pixel of the picture.
    long double metresPerPixel() const
    {
        const long double dx = points[1].xM - points[0].xM;
        const long double dy = points[1].yM - points[0].yM;
        return distanceM / std::sqrt(dx * dx + dy * dy);
    }
    // The plan position of the picture's top-left corner.
    PlanPosition topLeft() const
    {
        const long double scale = metresPerPixel();
        return { origin.xM - points[0].xM * scale, origin.yM + points[0].yM * scale };
    }
};

struct Site {
    std::string name;
    core::StandardId standard = core::StandardId::Icnirp2020;
    long double evaluationHeightM = DefaultEvaluationHeightM;
    // False: every antenna's main beam is taken toward every point.
    bool patterns = true;
    std::vector<SiteAntenna> antennas;
    std::vector<SitePoint> points;
    // The boundary of the operator's ground, a closed polygon of three or more corners.
    std::vector<PlanPosition> boundary;
    std::optional<SiteBackground> background;
    std::string unknownMembers;
};

} // namespace site
