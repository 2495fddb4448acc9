#pragma once

// The station and its view, without a window: the settings of the station, the engine that
// works them out, and what every control of the main window shows (WindowState), which the
// engine writes through this controller as its Window. The main window turns its widgets'
// events into this controller's commands and puts the state it is left with on screen.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/window.h"
#include "model/stationsettings.h"
#include "station/windowstate.h"

namespace station {

class StationController : public engine::Window {
public:
    explicit StationController(engine::NumberSeparators separators = {});
    StationController(const StationController &) = delete;
    StationController &operator=(const StationController &) = delete;

    model::StationSettings &settings() { return m_settings; }
    const model::StationSettings &settings() const { return m_settings; }
    engine::Engine &engine() { return m_engine; }
    const engine::Engine &engine() const { return m_engine; }
    WindowState &state() { return m_state; }
    const WindowState &state() const { return m_state; }

    bool isVisible(engine::Control control) const { return m_state.at(control).visible; }

    // The tower heights the track bars stand at, in metres.
    void setVhfTowerHeightM(long double heightM) { m_vhfTowerHeightM = heightM; }
    void setHfTowerHeightM(long double heightM) { m_hfTowerHeightM = heightM; }
    long double vhfTowerHeightM() const { return m_vhfTowerHeightM; }
    long double hfTowerHeightM() const { return m_hfTowerHeightM; }
    // What a run needs to know of the view.
    engine::ViewState view() const;

    // The engine's runs over the view as it stands.
    engine::RunOutcome recalculate();
    void drawVhfTowerChart() { m_engine.DrawVhfTowerChart(m_vhfTowerHeightM); }
    void drawHfTowerChart() { m_engine.DrawHfTowerChart(m_hfTowerHeightM); }

    // Within a user action the recalculations asked for wait for its end, so that however many
    // of its steps ask, the station is worked out once. A tower chart asked for while one is due
    // waits too and is drawn over its figures; one asked for before is drawn over the figures
    // the action started from, as it always was.
    void recalculateLater() { m_recalculationDue = true; }
    bool recalculationDue() const { return m_recalculationDue; }
    void drawVhfTowerChartLater() { m_vhfChartDue = true; }
    void drawHfTowerChartLater() { m_hfChartDue = true; }
    bool runsDue() const { return m_recalculationDue || m_vhfChartDue || m_hfChartDue; }
    // Runs what is due; the recalculation's outcome when it ran.
    std::optional<engine::RunOutcome> runDue();

    // The low-gain antennas keep the half beam width of the dish worked out last: when the HF
    // range takes the dish's place, the dish's at the band now chosen.
    void keepDishHalfBeamWidth();

    // engine::Window: every write lands in the state.
    void setCaption(engine::Control control, std::string_view text) override;
    void setVisible(engine::Control control, bool visible) override;
    void setColor(engine::Control control, engine::NamedColor color) override;
    void setFontColor(engine::Control control, engine::NamedColor color) override;
    void setEnabled(engine::Control control, bool enabled) override;
    void bringToFront(engine::Control control) override;
    void sendToBack(engine::Control control) override;
    void setAxisMinimum(engine::Control chart, engine::ChartAxis axis, double value) override;
    void setAxisMaximum(engine::Control chart, engine::ChartAxis axis, double value) override;
    void setSeries(engine::Control series, const engine::SeriesData &data) override;
    void repaintChart(engine::Control chart) override;

    // Called after every write, so that the window can put the state on screen when no user
    // action of its own is under way (a write from outside one).
    void setStateWritten(std::function<void()> written) { m_written = std::move(written); }

private:
    void written()
    {
        if (m_written)
            m_written();
    }

    model::StationSettings m_settings;
    WindowState m_state;
    engine::Engine m_engine;
    long double m_vhfTowerHeightM = 0.0L;
    long double m_hfTowerHeightM = 0.0L;
    std::function<void()> m_written;
    bool m_recalculationDue = false;
    bool m_vhfChartDue = false;
    bool m_hfChartDue = false;
};

} // namespace station
