// Band lists: a band button sets the frequency and, in the active range, the
// band index and the limits of the new frequency.

#include <array>

#include "ui/controls/radiogroup.h"
#include "ui/controls/listbox.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;

namespace {

// The band frequencies in MHz, as the engine compares them (the 48 GHz button
// sets 47 GHz).
constexpr std::array<long double, 12> VhfBandsMHz = {50.0L,   144.0L,  220.0L,  432.0L,
                                                     900.0L,  1296.0L, 2304.0L, 3456.0L,
                                                     5760.0L, 10368.0L, 24000.0L, 47000.0L};
constexpr std::array<long double, 9> HfBandsMHz = {1.8L,  3.5L,  7.2L,  10.3L, 14.2L,
                                                   18.3L, 21.2L, 24.6L, 28.5L};

template <std::size_t N>
bool bandFrequency(const std::array<long double, N> &bands, int item, long double &frequency)
{
    if (item < 0 || static_cast<std::size_t>(item) >= N)
        return false;
    frequency = bands[static_cast<std::size_t>(item)];
    return true;
}

} // namespace

void TForm1::ApplyVhfShfBand()
{
    auto &s = m_settings;
    const int item = m_controls.at(Control::RadioGroup1).itemIndex();
    bandFrequency(VhfBandsMHz, item, s.FrequencyMHz);
    if (s.VhfRangeSelected) {
        s.VhfBandIndex = item;
        m_engine.UpdateRadiationLimits();
    }
    setVisible(Control::ListBox1, false);
    s.UserFrequencyEntered = false;
    m_engine.Recalculate();
}

void TForm1::ApplyHfBand()
{
    auto &s = m_settings;
    const int item = m_controls.at(Control::RadioGroup8).itemIndex();
    bandFrequency(HfBandsMHz, item, s.FrequencyMHz);
    if (s.HfRangeSelected) {
        s.HfBandIndex = item;
        m_engine.UpdateRadiationLimits();
    }
    showHfFrequency();
    s.UserFrequencyEntered = false;
    m_engine.Recalculate();
}

void TForm1::showHfFrequency()
{
    const long double f = m_settings.FrequencyMHz;
    const std::string text = f > 1.0L ? m_engine.fixed(f, 6, 3) + " MHz"
                                      : m_engine.fixed(f * 1000.0L, 10, 1) + " kHz";
    setCaption(Control::Panel35, text);
}

void TForm1::wireBandHandlers()
{
    auto &vhfBands = m_controls.as<RadioGroup>(Control::RadioGroup1);
    vhfBands.onClick = [this] { ApplyVhfShfBand(); };
    vhfBands.onEnter = [this] { ApplyVhfShfBand(); };
    auto &hfBands = m_controls.as<RadioGroup>(Control::RadioGroup8);
    hfBands.onClick = [this] { ApplyHfBand(); };
    hfBands.onEnter = [this] { ApplyHfBand(); };
}

} // namespace ui
