// Far-field boundary and the average on-axis power density there.
// A dish is a circular aperture of its own diameter D: boundary 2 D² / λ.
// A Yagi array or a low-gain antenna is taken as a square aperture whose size
// follows from its gain: side a = 2 √(0.125 × 10^(dBd/10) / λ), diagonal
// √(2a²), boundary 2 × diagonal² / λ. Density at the boundary
// P × OTF × G / (4π FFB²) in W/m², lengths in metres.

#include "engine/engine.h"

#include <cmath>

#include "engine/engineconstants.h"

namespace engine {

namespace {

long double farFieldDensity(const model::StationSettings &s)
{
    return s.PowerAtFeedW * s.OverallTransmissionFactor * s.AntennaGainLinear
           / (FourPi * s.FarFieldBoundaryM * s.FarFieldBoundaryM);
}

} // namespace

void Engine::applyCircularAperture()
{
    auto &s = m_settings;
    const long double diameterM = s.ApertureDiameterCm / 100.0L;
    const long double ratio = Pi * diameterM / s.WavelengthM;
    s.AntennaGainLinear = ratio * ratio * s.DishEfficiency;
    m_window.setCaption(Control::Panel34, fixed(s.AntennaGainLinear, 8, 1));
    s.FarFieldBoundaryM = 2.0L * diameterM * diameterM / s.WavelengthM;
    s.FarFieldPowerDensityWm2 = farFieldDensity(s);
}

void Engine::applySquareAperture()
{
    auto &s = m_settings;
    // The factor is divided by the wavelength, not multiplied by it.
    const long double side = 2.0L * std::sqrt(s.ApertureFactor / s.WavelengthM);
    s.EquivalentApertureM = std::sqrt(2.0L * side * side);
    s.FarFieldBoundaryM = 2.0L * s.EquivalentApertureM * s.EquivalentApertureM / s.WavelengthM;
    s.FarFieldPowerDensityWm2 = farFieldDensity(s);
}

void Engine::showFarFieldReadouts()
{
    auto &s = m_settings;
    auto &w = m_window;
    w.setCaption(Control::Panel47,
                 s.IsMetric ? fixed(s.FarFieldBoundaryM, 18, 2) + " Metres"
                            : fixed(s.FarFieldBoundaryM * FeetPerMetre, 18, 2) + " Feet");
    w.setCaption(Control::Panel49, fixed(s.FarFieldPowerDensityWm2, 10, 4) + " W/sq m");
    w.setVisible(Control::Panel47, s.ParabolicSelected);
    w.setVisible(Control::Panel49, s.ParabolicSelected);
    w.setVisible(Control::Label7, s.ParabolicSelected);
}

} // namespace engine
