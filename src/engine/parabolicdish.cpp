// The parabolic reflector: gain (dBi, dBd, linear) and half-power beam width
// from the diameter (cm), the aperture efficiency and the wavelength (m).
//   G = (π D / λ)² × efficiency,   beam width = 70 λ / D degrees,
// the usual aperture-antenna approximations.

#include "engine/engine.h"

#include <cmath>

#include "engine/engineconstants.h"

namespace engine {

void Engine::applyDishFormulas()
{
    auto &s = m_settings;
    s.WavelengthM = 300.0L / s.FrequencyMHz;
    s.ApertureDiameterCm = s.DishDiameterCm;
    const long double ratio = Pi * (s.ApertureDiameterCm / 100.0L) / s.WavelengthM;
    s.AntennaGainDbi = 10.0L * std::log10(ratio * ratio * s.DishEfficiency);
    s.DishGainDbd = s.AntennaGainDbi - DipoleGainDbi;
    s.DishBeamWidthDeg = 70.0L * s.WavelengthM / (s.DishDiameterCm / 100.0L);
}

void Engine::showDishReadouts()
{
    auto &s = m_settings;
    auto &w = m_window;
    const std::string dbd = fixed(s.DishGainDbd, 10, 2) + " dBd";
    const std::string dbi = fixed(s.AntennaGainDbi, 10, 2) + " dBi";
    w.setCaption(Control::Panel3, dbd);
    w.setCaption(Control::Panel6, dbi);
    w.setCaption(Control::Panel116, dbd);
    w.setCaption(Control::Panel118, dbi);
    // Imperial shows feet as cm / 12 × 0.3937 (inches to feet).
    const std::string diameter = s.IsMetric
                                     ? fixed(s.DishDiameterCm / 100.0L, 3, 2) + " m"
                                     : fixed(s.DishDiameterCm / 12.0L * 0.3937L, 4, 2) + " ft";
    w.setCaption(Control::Panel4, diameter);
    w.setCaption(Control::Panel115, diameter);
    w.setCaption(Control::Panel5, fixed(s.DishBeamWidthDeg, 10, 2) + "°");
    w.setCaption(Control::Panel7, fixed(s.DishEfficiency * 100.0L, 5, 0));
}

} // namespace engine
