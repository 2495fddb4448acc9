// The typed frequency: every key release puts a valid text in force at once (without
// recalculating), and Enter completes the entry.

#include <charconv>
#include <optional>
#include <string>

#include "model/stationload.h"
#include "station/stationcontroller.h"

namespace station
{

using engine::Control;

namespace
{

    // A typed frequency from 1 kHz to 300 GHz, the span a station may have;
    // outside it the read-outs would be meaningless (a thousand zeros make
    // "INF Watts"). Twelve characters hold any frequency in it to the hertz.
    constexpr long double LowestTypedMHz = model::LowestFrequencyMHz;
    constexpr long double HighestTypedMHz = model::HighestFrequencyMHz;

    // The frequency a typed text gives: digits with at most one decimal
    // separator, a point or a comma whatever the locale (a user who writes
    // "145,5" means 145.5 MHz), at least one digit, within the bounds above.
    // Anything else (an empty field, "0", ".", "1.2.3", "1,2.3") is no frequency,
    // so that Recalculate never sees 0 or garbage.
    std::optional<long double> typedFrequencyMHz(const std::string &text)
    {
        if (text.size() > static_cast<std::size_t>(StationController::MostTypedFrequencyCharacters))
            return std::nullopt;
        std::string typed = text;
        int separators = 0;
        int digits = 0;
        for (char &ch : typed) {
            if (ch == '.' || ch == ',') {
                ++separators;
                ch = '.';
            } else if (ch >= '0' && ch <= '9') {
                ++digits;
            } else {
                return std::nullopt;
            }
        }
        if (separators > 1 || digits == 0)
            return std::nullopt;
        long double frequency = 0.0L;
        const char *end = typed.data() + typed.size();
        const auto [stop, error] = std::from_chars(typed.data(), end, frequency);
        if (error != std::errc() || stop != end
            || !(frequency >= LowestTypedMHz && frequency <= HighestTypedMHz))
            return std::nullopt;
        return frequency;
    }

} // namespace

bool StationController::typeFrequency(const std::string &text, bool enter)
{
    auto &s = m_settings;
    const std::optional<long double> typed = typedFrequencyMHz(text);
    // The last valid frequency stays in force, and Enter leaves the entry open.
    if (!typed)
        return false;
    s.FrequencyMHz = *typed;
    if (!enter)
        return true;

    setVisible(Control::FrequencyEntryPanel, false);
    m_engine.UpdateRadiationLimits();
    selectItem(Control::HfBands, -1);
    m_engine.showHfBandFrequency();
    if (s.FrequencyMHz > 30.0L)
        selectItem(Control::VhfShfBands, -1);
    else
        selectItem(Control::HfBands, -1);
    s.UserFrequencyEntered = true;
    requestRecalculation();
    return true;
}

void StationController::toggleUnits()
{
    auto &s = m_settings;
    s.IsMetric = !s.IsMetric;
    if (isVisible(Control::VhfChartPanel) && s.VhfRangeSelected) {
        focus(Control::VhfTowerHeightBar);
        repaintChart(Control::VhfTowerChart);
    } else if (isVisible(Control::HfChartPanel) && s.HfRangeSelected) {
        setVisible(Control::HfChartPanel, true);
        focus(Control::HfTowerHeightBar);
        repaintChart(Control::HfTowerChart);
    }
    requestRecalculation();
}

} // namespace station
