#pragma once

// The engine of the main window: Recalculate and the routines the handlers run, over the one
// StationSettings of the window, answering through the Window interface.
//
// Every run is gather → calculate → store → present: the inputs are gathered from the settings
// (and from the little of the window's state that the calculation needs, passed in as a
// ViewState), the pure calculation of calculation.h works out every figure, the figures the
// station keeps are stored back into the settings, and the presenters (present/) write every
// read-out, caption, colour, visibility and chart series through the Window, in the order the
// window has always written them. The engine never reads the window and never makes it run a
// handler: what the window has to do after a run (select the HF band a low-gain antenna holds)
// comes back as the run's outcome.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/calculation.h"
#include "engine/numberformat.h"
#include "engine/window.h"
#include "model/stationsettings.h"

namespace engine
{

// What a run needs to know of the window.
struct ViewState {
    bool hfBandListShown = false; // the HF frequency read-out goes with the HF band list
    bool vhfChartShown = false; // the VHF-SHF tower chart's panel
    bool hfChartShown = false; // the HF tower chart's panel
    long double vhfTowerHeightM = 0.0L;
    long double hfTowerHeightM = 0.0L;
};

// What the window does after a run: the tri-band beam and the G5RV are built for one HF band,
// which the window then selects (its own handler applies the band and recalculates when the
// selection changes).
struct RunOutcome {
    std::optional<int> hfBandItem;
};

class Engine
{
public:
    Engine(model::StationSettings &settings, Window &window, NumberSeparators separators = {});

    void setSeparators(NumberSeparators separators) { m_separators = std::move(separators); }
    const NumberSeparators &separators() const { return m_separators; }

    // The whole pipeline; a frequency that is not positive keeps the previous figures and
    // read-outs.
    RunOutcome Recalculate(const ViewState &view);
    // How many times Recalculate has run, so that a benchmark can tell what one user action
    // costs.
    std::uint64_t recalculationCount() const { return m_recalculationCount; }

    // Limits of the selected standard and category at the frequency, with the E and H labels;
    // where no table applies the levels stay as they are.
    void UpdateRadiationLimits();
    // Array gain and beam widths of the stacked Yagis.
    void UpdateYagiArray();
    // Gain of the low-gain antenna in use, with its selectors and read-outs; nothing outside
    // the low-gain family. Returns the HF band the antenna is built for, if any.
    RunOutcome UpdateLowGainAntenna();
    // The tower-height charts from the exclusion distances as they stand.
    void DrawVhfTowerChart(long double towerHeightM);
    void DrawHfTowerChart(long double towerHeightM);

    // Read-outs that the handlers show between runs.
    void showHfBandFrequency(); // beside the HF band list
    void showLowGainGain(); // the low-gain antenna's gain, dBi and dBd

    // Read-out numbers with the window's separators.
    std::string fixed(long double value, int precision, int decimals) const;
    std::string number(long double value, int precision, int decimals) const;

private:
    model::StationSettings &m_settings;
    Window &m_window;
    NumberSeparators m_separators;
    // The Yagi array's gain before the unit is applied: a stack row outside the table keeps the
    // last one. Process state, not a station setting.
    long double m_yagiWorkingGainDb = 0.0L;
    std::uint64_t m_recalculationCount = 0;
};

} // namespace engine
