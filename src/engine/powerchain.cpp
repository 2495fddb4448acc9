// The power chain: rated transmitter power (W) to power at the feed and its
// time average (W and dBW), through the feed loss of the active range (dB),
// the ground-reflection factor and the overall transmission factor; and the
// average EIRP = average power at the feed × linear antenna gain (W).
// A power below 1 W counts as no power: every power output is then 0.

#include "engine/engine.h"

#include <cmath>

namespace engine {

namespace {

constexpr long double NoPowerBelowW = 1.0L;

} // namespace

void Engine::showModeReadouts()
{
    auto &s = m_settings;
    auto &w = m_window;
    w.setCaption(Control::Panel30, fixed(s.ModeFormFactor * 100.0L, 10, 0) + " %");
    w.setCaption(Control::Panel14, fixed(s.OverallTransmissionFactor * 100.0L, 10, 1) + " %");
    w.setCaption(Control::Panel50, fixed(s.AveragePeriodPercent, 10, 1) + " %");
}

void Engine::runPowerChain()
{
    auto &s = m_settings;
    auto &w = m_window;
    // NaN counts as no power too, so that nothing downstream sees it.
    const bool noPower = !(s.TransmitterPowerW >= NoPowerBelowW);
    // Below 10 W the power read-outs keep one decimal; the rated power decides.
    const int powerDecimals = s.TransmitterPowerW < 10.0L ? 1 : 0;

    s.TransmitterPowerDbw = 10.0L * std::log10(s.TransmitterPowerW);
    const std::string ratedPower = fixed(s.TransmitterPowerW, 4, powerDecimals) + " Watts";
    w.setCaption(Control::Panel16, ratedPower);
    w.setCaption(Control::Panel108, ratedPower);
    if (noPower)
        s.TransmitterPowerDbw = 0.0L;
    const std::string ratedDbw = fixed(s.TransmitterPowerDbw, 4, 2) + " dBW";
    w.setCaption(Control::Panel17, ratedDbw);
    w.setCaption(Control::Panel109, ratedDbw);

    // With neither range active the power at the feed keeps its last value.
    if (s.HfRangeSelected)
        s.PowerAtFeedDbw = s.TransmitterPowerDbw - s.TransmissionLossHfDb;
    if (s.VhfRangeSelected)
        s.PowerAtFeedDbw = s.TransmitterPowerDbw - s.TransmissionLossVhfDb;

    // Ground reflection enters the power in watts and everything after it, but
    // not the dBW value at the feed.
    s.PowerAtFeedW = std::pow(10.0L, s.PowerAtFeedDbw / 10.0L);
    if (s.UseGroundReflection)
        s.PowerAtFeedW *= s.GroundReflectionFactor;
    s.AveragePowerAtFeedW = s.PowerAtFeedW * s.OverallTransmissionFactor;
    // An average of 0 W (no mode applied yet) reads 0 dBW, as no power does.
    s.AveragePowerAtFeedDbw =
        s.AveragePowerAtFeedW > 0.0L ? 10.0L * std::log10(s.AveragePowerAtFeedW) : 0.0L;
    if (noPower) {
        s.PowerAtFeedW = 0.0L;
        s.AveragePowerAtFeedW = 0.0L;
    }
    const std::string averagePower = fixed(s.AveragePowerAtFeedW, 4, powerDecimals) + " Watts";
    w.setCaption(Control::Panel10, averagePower);
    w.setCaption(Control::Panel111, averagePower);
    if (noPower) {
        s.PowerAtFeedDbw = 0.0L;
        s.AveragePowerAtFeedDbw = 0.0L;
    }
    const std::string averageDbw = fixed(s.AveragePowerAtFeedDbw, 4, 2) + " dBW";
    w.setCaption(Control::Panel11, averageDbw);

    if (s.HfRangeSelected)
        w.setCaption(Control::Panel23, fixed(s.TransmissionLossHfDb, 3, 1) + " dB");
    if (s.VhfRangeSelected)
        w.setCaption(Control::Panel23, fixed(s.TransmissionLossVhfDb, 3, 1) + " dB");

    // The aperture page always shows the VHF-SHF loss.
    w.setCaption(Control::Panel112, averageDbw);
    w.setCaption(Control::Panel110, fixed(s.TransmissionLossVhfDb, 3, 1) + " dB");
}

void Engine::showAverageEirp()
{
    auto &s = m_settings;
    const long double eirpW = s.AveragePowerAtFeedW * std::pow(10.0L, s.AntennaGainDbi / 10.0L);
    const std::string text = number(eirpW, 16, 1) + " Watts";
    m_window.setCaption(Control::Panel68, text);
    m_window.setCaption(Control::Panel113, text);
}

} // namespace engine
