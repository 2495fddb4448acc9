// Recalculate: the one pipeline that turns the station inputs into every
// derived value and read-out, in a fixed order of steps. The arithmetic of
// each step lives in the file named beside it in engine.h.

#include "engine/engine.h"

#include <cmath>

#include "engine/engineconstants.h"

namespace engine {

Engine::Engine(model::StationSettings &settings, Window &window, NumberSeparators separators)
    : m_settings(settings)
    , m_window(window)
    , m_separators(std::move(separators))
{
}

std::string Engine::fixed(long double value, int precision, int decimals) const
{
    return formatFixed(value, precision, decimals, m_separators);
}

std::string Engine::number(long double value, int precision, int decimals) const
{
    return formatNumber(value, precision, decimals, m_separators);
}

void Engine::Recalculate()
{
    ++m_recalculationCount;
    auto &s = m_settings;
    auto &w = m_window;

    // Every result divides by the frequency: a frequency that is not positive
    // (a typed 0, or garbage from a file) keeps the last results on screen.
    if (!(s.FrequencyMHz > 0.0L))
        return;

    // Preamble: visibility that belongs to no single computation.
    w.setVisible(Control::Panel35, w.isVisible(Control::RadioGroup8));
    w.setVisible(Control::RadUpDn, s.StandardVariable);
    if (!s.InstantaneousSelected) {
        w.bringToFront(Control::Panel60);
        w.bringToFront(Control::Panel30);
    }
    if ((s.StandardCeu && s.IsGeneralPublic) || (s.IsGeneralPublic && s.StandardVariable))
        w.setCaption(Control::Label59, "");
    for (Control c : {Control::Panel25, Control::SpinButton5, Control::Panel28, Control::Label22})
        w.setVisible(c, s.StandardArpansa);

    // Wavelength, power guard and dish.
    s.WavelengthM = 300.0L / s.FrequencyMHz;
    if (!(s.TransmitterPowerW >= 1.0L))
        s.TransmitterPowerW = 1e-10L;
    applyDishFormulas();
    showAntennaHeight();

    showCategoryCaptions();
    if (s.StandardCeu)
        w.setVisible(Control::Label59, false);

    // Read-outs that do not depend on the antenna family.
    showDishReadouts();
    showYagiLinearGain();
    showRadiationLimit();
    showModeReadouts();
    runPowerChain();

    // Antenna family: parabolic, low-gain, Yagi, each when its flag is set.
    UpdateYagiArray();
    if (s.ParabolicSelected) {
        if (!s.StandardVariable)
            UpdateRadiationLimits();
        applyCircularAperture();
        showRadiationLimit();
        scanParabolicNearField();
    }
    if (s.LowGainSelected) {
        UpdateLowGainAntenna();
        if (!s.StandardVariable)
            UpdateRadiationLimits();
        s.AntennaGainDbi = s.LowGainGainDbi;
        s.LowGainGainDbd = s.LowGainGainDbi - DipoleGainDbi;
        s.AntennaGainLinear = std::pow(10.0L, s.LowGainGainDbi / 10.0L);
        s.ApertureFactor = 0.125L * std::pow(10.0L, s.LowGainGainDbd / 10.0L);
        applySquareAperture();
        computeExclusionDistances();
        w.setVisible(Control::Panel64, true);
        w.setVisible(Control::Panel63, false);
        w.setVisible(Control::Panel31, false);
    }
    if (s.YagiSelected) {
        if (!s.StandardVariable)
            UpdateRadiationLimits();
        s.AntennaGainDbi = s.YagiArrayGainDbi;
        s.AntennaGainLinear = std::pow(10.0L, s.YagiArrayGainDbi / 10.0L);
        // The array's own dBd figure, not its dBi figure less 2.15.
        s.ApertureFactor = 0.125L * std::pow(10.0L, s.YagiArrayGainDbd / 10.0L);
        applySquareAperture();
        computeExclusionDistances();
        w.setCaption(Control::Panel64, s.ExclusionDistanceM < 0.1L
                                           ? std::string(" No restriction")
                                           : fixed(s.ExclusionDistanceM, 18, 2) + " Metres");
        showRadiationLimit();
        showYagiLinearGain();
        w.setVisible(Control::Panel64, true);
        w.setVisible(Control::Panel63, false);
        w.setVisible(Control::Panel31, false);
    }

    // Distances and power density.
    showExclusionReadouts();
    showFarFieldReadouts();
    showAverageEirp();

    // Regulatory notes.
    if (s.StandardFcc)
        showFccEvaluationNote();
    showExposureNotes();
    if (s.StandardArpansa || s.StandardFcc)
        w.setVisible(Control::Label59, true);

    // Yagi read-outs and the beam half-width the tower charts use; the
    // low-gain family keeps the last dish or Yagi value.
    showYagiReadouts();
    if (s.ParabolicSelected)
        s.HalfBeamWidthDeg = s.DishBeamWidthDeg / 2.0L;
    else if (s.YagiSelected)
        s.HalfBeamWidthDeg = s.YagiEBeamwidthDeg / 2.0L;

    // Charts.
    const bool vhfChartShown = s.VhfRangeSelected && w.isVisible(Control::VHFChartDisplay);
    const bool hfChartShown = s.HfRangeSelected && w.isVisible(Control::Panel8);
    if (s.TransmitterPowerW < 10.0L && vhfChartShown)
        DrawVhfTowerChart();
    if (s.ExclusionDistanceM > 0.0L && vhfChartShown) {
        w.repaintChart(Control::Chart2);
        DrawVhfTowerChart();
    }
    if (s.TransmitterPowerW < 10.0L && hfChartShown)
        DrawHfTowerChart();
    if (s.ExclusionDistanceM > 0.0L && hfChartShown) {
        w.repaintChart(Control::Chart3);
        DrawHfTowerChart();
    }
    if (s.ApertureChartShown)
        ScanApertureNearField();

    // Closing: the frequency, and the note labels, which a typed frequency hides.
    showFrequency();
    w.setVisible(Control::Label21, !s.UserFrequencyEntered);
    w.setVisible(Control::Label59, !s.UserFrequencyEntered);
}

} // namespace engine
