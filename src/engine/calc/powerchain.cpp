// The power chain: rated transmitter power (W) to the power at the feed and its time average
// (W and dBW), through the feed loss of the active range (dB), the ground-reflection factor and
// the overall transmission factor; and the average EIRP = average power at the feed × linear
// antenna gain (W). A power below 1 W counts as no power: every power figure is then 0.

#include <cmath>

#include "engine/calculation.h"

namespace engine
{

namespace
{

    constexpr long double NoPowerBelowW = 1.0L;
    // What a power below 1 W is replaced by, so that no logarithm of 0 is taken.
    constexpr long double NoPowerW = 1e-10L;

} // namespace

PowerChain powerChain(const PowerChainInput &in)
{
    PowerChain p;
    // NaN counts as no power too, so that nothing downstream sees it.
    p.transmitterPowerW = in.transmitterPowerW >= NoPowerBelowW ? in.transmitterPowerW : NoPowerW;
    p.noPower = !(p.transmitterPowerW >= NoPowerBelowW);

    p.transmitterPowerDbw = p.noPower ? 0.0L : 10.0L * std::log10(p.transmitterPowerW);
    p.powerAtFeedDbw = in.previousPowerAtFeedDbw;
    if (in.hfRange)
        p.powerAtFeedDbw = p.transmitterPowerDbw - in.feedLossHfDb;
    if (in.vhfRange)
        p.powerAtFeedDbw = p.transmitterPowerDbw - in.feedLossVhfDb;

    // Ground reflection enters the power in watts and everything after it, but not the dBW
    // value at the feed.
    p.powerAtFeedW = std::pow(10.0L, p.powerAtFeedDbw / 10.0L);
    if (in.groundReflection)
        p.powerAtFeedW *= in.groundReflectionFactor;
    p.averagePowerAtFeedW = p.powerAtFeedW * in.overallTransmissionFactor;
    // An average of 0 W (no mode applied yet) reads 0 dBW, as no power does.
    p.averagePowerAtFeedDbw
        = p.averagePowerAtFeedW > 0.0L ? 10.0L * std::log10(p.averagePowerAtFeedW) : 0.0L;
    if (p.noPower) {
        p.powerAtFeedW = 0.0L;
        p.averagePowerAtFeedW = 0.0L;
        p.powerAtFeedDbw = 0.0L;
        p.averagePowerAtFeedDbw = 0.0L;
    }
    return p;
}

long double averageEirpW(long double averagePowerAtFeedW, long double antennaGainDbi)
{
    return averagePowerAtFeedW * std::pow(10.0L, antennaGainDbi / 10.0L);
}

} // namespace engine
