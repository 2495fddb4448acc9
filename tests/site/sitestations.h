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

} // namespace sitetest
