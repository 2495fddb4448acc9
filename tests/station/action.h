#pragma once

// A command of the controller as one user action: its runs are made when it ends.

#include <functional>

#include "station/stationcontroller.h"

namespace stationtest
{

inline void act(
    station::StationController &c, const std::function<void(station::StationController &)> &command)
{
    c.beginAction();
    command(c);
    c.endAction();
}

} // namespace stationtest
