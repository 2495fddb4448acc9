#pragma once

// The calculation engine: Recalculate and every computation it runs, over the
// one StationSettings of the window, answering through the Window interface.
//
// Recalculate takes no arguments: it reads the inputs held in the settings,
// writes every derived field back into them in a fixed order of steps, and
// rewrites every read-out, caption, colour, visibility and chart series that
// depends on them. Results pass between the steps only through the settings.
// The public steps below are the routines the window's handlers also call.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/numberformat.h"
#include "engine/window.h"
#include "model/stationsettings.h"

namespace engine {

class Engine {
public:
    Engine(model::StationSettings &settings, Window &window, NumberSeparators separators = {});

    void setSeparators(NumberSeparators separators) { m_separators = std::move(separators); }
    const NumberSeparators &separators() const { return m_separators; }

    // The whole pipeline; a frequency that is not positive keeps the previous
    // derived values and read-outs.
    void Recalculate();
    // How many times Recalculate has run, so that a benchmark can tell what one
    // user action costs.
    std::uint64_t recalculationCount() const { return m_recalculationCount; }

    // Limits of the selected standard and category at the frequency, with the
    // E and H labels (radiationlimits.cpp).
    void UpdateRadiationLimits();
    // Array gain and beam widths of the stacked Yagis (yagiarray.cpp).
    void UpdateYagiArray();
    // Gain of the low-gain antenna in use; the tri-band beam and the G5RV also
    // select their HF band (lowgainantenna.cpp).
    void UpdateLowGainAntenna();
    // Tower-height charts (towercharts.cpp).
    void DrawVhfTowerChart();
    void DrawHfTowerChart();
    // The circular-aperture page (aperturescan.cpp).
    void ScanApertureNearField();

    // Steps of Recalculate, public so that each can be tested on its own.
    void applyDishFormulas();          // dish gain, beam width (parabolicdish.cpp)
    void showDishReadouts();           // Panel3 … Panel7, Panel116, Panel118, Panel115
    void showCategoryCaptions();       // averaging captions by standard and category (notes.cpp)
    void showFccEvaluationNote();      // FCC evaluation note (notes.cpp)
    void showExposureNotes();          // controlled, instantaneous and ACMA notes (notes.cpp)
    void runPowerChain();              // power guard excluded (powerchain.cpp)
    void showModeReadouts();           // Panel30, Panel14, Panel50
    void showAverageEirp();            // Panel68, Panel113
    void applySquareAperture();        // Yagi and low-gain far field (farfield.cpp)
    void applyCircularAperture();      // parabolic far field (farfield.cpp)
    void computeExclusionDistances();  // d and d½ (exclusionzone.cpp)
    void scanParabolicNearField();     // zones 1 and 2, trimmed d (exclusionzone.cpp)
    void showExclusionReadouts();      // Panel64, Panel31, Panel63 (exclusionzone.cpp)
    void showFarFieldReadouts();       // Panel47, Panel49, Label7 (farfield.cpp)
    void showYagiReadouts();           // Panel38 … Panel43 (yagiarray.cpp)
    void showYagiLinearGain();         // Panel18 (yagiarray.cpp)
    void showRadiationLimit();         // Panel9 (displayunits.cpp)
    void showAntennaHeight();          // Panel25 (displayunits.cpp)
    void showFrequency();              // Panel29 (displayunits.cpp)

    // Near-field correction of a circular aperture at normalised distance x.
    static long double nearFieldCorrection(long double x);

    // Read-out numbers with the window's separators.
    std::string fixed(long double value, int precision, int decimals) const;
    std::string number(long double value, int precision, int decimals) const;

private:
    model::StationSettings &m_settings;
    Window &m_window;
    NumberSeparators m_separators;
    // The Yagi array's gain before the unit is applied; an out-of-table stack
    // row keeps the last one.
    long double m_yagiWorkingGain = 0.0L;
    std::uint64_t m_recalculationCount = 0;
};

} // namespace engine
