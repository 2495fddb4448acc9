// Read-outs in the display units: the antenna height in metres or feet (×3.28),
// the radiation limit in the chosen power-density unit (W/m², mW/cm² = W/m² ÷
// 10, uW/cm² = W/m² × 100) and the frequency in MHz.

#include "engine/engine.h"

#include "engine/engineconstants.h"

namespace engine {

void Engine::showAntennaHeight()
{
    auto &s = m_settings;
    m_window.setCaption(Control::Panel25,
                        s.IsMetric ? fixed(s.AntennaHeightM, 6, 1) + " m"
                                   : fixed(s.AntennaHeightM * FeetPerMetre, 4, 1) + " ft");
}

void Engine::showRadiationLimit()
{
    auto &s = m_settings;
    auto &w = m_window;
    // The unit index is held as a real and compared as one; any other value
    // leaves the read-out as it was.
    if (s.SDesignatorIndex == 0.0L) {
        const int decimals = s.LimitDisplayDecimals == 2 ? 2 : 3;
        w.setCaption(Control::Panel9, fixed(s.RadiationLimitWm2, 6, decimals) + " W/m²");
    } else if (s.SDesignatorIndex == 1.0L) {
        w.setCaption(Control::Panel9, fixed(s.RadiationLimitWm2 / 10.0L, 6, 3) + " mW/cm²");
    } else if (s.SDesignatorIndex == 2.0L) {
        w.setCaption(Control::Panel9, fixed(s.RadiationLimitWm2 * 100.0L, 6, 0) + " uW/cm²");
    }
}

void Engine::showFrequency()
{
    m_window.setCaption(Control::Panel29, fixed(m_settings.FrequencyMHz, 8, 3) + " MHz");
}

} // namespace engine
