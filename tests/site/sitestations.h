#pragma once

// Sites for the site tests and benchmark, built on the engine tests' stations.

#include <string>

#include "engine/defaultstation.h"
#include "site/site.h"
#include "stations.h"

namespace sitetest
{

// 14.2 MHz, 400 W into a half-wave dipole.
inline model::StationSettings dipoleStation()
{
    model::StationSettings s = enginetest::lowGainStation();
    s.DipoleSelected = true;
    s.VerticalSelected = s.TriBandSelected = s.G5rvSelected = false;
    return s;
}

// 14.2 MHz, 400 W into a ¼-wave vertical.
inline model::StationSettings verticalStation()
{
    model::StationSettings s = dipoleStation();
    s.DipoleSelected = false;
    s.VerticalSelected = true;
    s.VerticalTypeIndex = 0;
    return s;
}

// 144 MHz, a stack of four Yagis of 16.05 dBd, on the 144 MHz band item (so that it loads so).
inline model::StationSettings yagiStation()
{
    model::StationSettings s = enginetest::yagiStation();
    s.VhfBandIndex = 1;
    return s;
}

// The first screen's station: 432 MHz, 1500 W into a 9.5 m dish.
inline model::StationSettings dishStation()
{
    return enginetest::startupStation();
}

// A 1.2 m dish at 2304 MHz: its far-field boundary, 22 m, lies inside a garden.
inline model::StationSettings smallDishStation()
{
    model::StationSettings s = dishStation();
    s.DishDiameterCm = 120.0L;
    s.FrequencyMHz = 2304.0L;
    s.VhfBandIndex = 6;
    return s;
}

inline site::SiteAntenna antennaAt(const model::StationSettings &station, long double x,
    long double y, long double height, long double azimuth = 0.0L, std::string transmitter = {})
{
    site::SiteAntenna a;
    a.name = "antenna";
    a.station = station;
    a.xM = x;
    a.yM = y;
    a.heightM = height;
    a.azimuthDeg = azimuth;
    a.transmitter = std::move(transmitter);
    return a;
}

inline site::Site siteOf(std::vector<site::SiteAntenna> antennas, bool patterns = true)
{
    site::Site s;
    s.name = "test";
    s.standard = core::StandardId::Icnirp2020;
    s.patterns = patterns;
    s.antennas = std::move(antennas);
    s.boundary = { { -10, -10 }, { 10, -10 }, { 10, 10 }, { -10, 10 } };
    return s;
}

// A station of four antennas on two transmitters in a garden of 28 m by 22 m: an HF dipole and
// a vertical on one rig, a 2 m Yagi stack and a 13 cm dish.
inline site::Site fourAntennaSite()
{
    site::Site s = siteOf({ antennaAt(dipoleStation(), 0, 0, 10, 90, "HF rig"),
        antennaAt(verticalStation(), 12, 8, 6, 0, "HF rig"),
        antennaAt(yagiStation(), 3, -2, 12, 45, "VHF rig"),
        antennaAt(smallDishStation(), -4, 6, 5, 200) });
    s.boundary = { { -8, -10 }, { 20, -10 }, { 20, 12 }, { -8, 12 } };
    s.points = { { "Neighbour's window", 14, 6, 4.5L, {} } };
    return s;
}

} // namespace sitetest
