#pragma once

// What every control of the main window shows, as a value: caption, colours, visibility,
// enabled flag and stacking of each control, and the charts' series and axis requests. The
// station controller writes it (it is the engine's Window); the main window compares it with
// the state it last put on screen and applies only what changed, once per user action.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/controlid.h"
#include "engine/namedcolor.h"
#include "engine/window.h"

namespace station
{

struct ControlView {
    std::string caption;
    // Empty for a colour without a name (the layout gives a few as numbers).
    std::optional<engine::NamedColor> color;
    std::optional<engine::NamedColor> fontColor;
    bool visible = true;
    bool enabled = true;
    // The item selected in a radio group, list or tab strip (−1: none).
    int item = -1;
    // The control's last move in the stacking among its siblings, numbered in the order of all
    // moves (0: never moved), and whether it went to the front or to the back.
    std::uint64_t stackMove = 0;
    bool stackedToFront = false;

    bool operator==(const ControlView &) const = default;
};

// An axis end asked for, kept in order: a chart takes or refuses each against the end it
// holds, so the requests are replayed as they came.
struct AxisRequest {
    engine::Control chart;
    engine::ChartAxis axis;
    bool minimum;
    double value;

    bool operator==(const AxisRequest &) const = default;
};

struct SeriesView {
    std::optional<engine::NamedColor> color;
    std::optional<int> penWidth;
    std::vector<engine::ChartPoint> points;
};

bool operator==(const SeriesView &a, const SeriesView &b);

class WindowState
{
public:
    // Not marked as written: for taking a state as it is.
    ControlView &at(engine::Control control) { return m_controls[index(control)]; }
    const ControlView &at(engine::Control control) const { return m_controls[index(control)]; }

    void setCaption(engine::Control control, std::string_view text);
    void setVisible(engine::Control control, bool visible);
    void setColor(engine::Control control, engine::NamedColor color);
    void setFontColor(engine::Control control, engine::NamedColor color);
    void setEnabled(engine::Control control, bool enabled);
    void setItem(engine::Control control, int item);
    void bringToFront(engine::Control control);
    void sendToBack(engine::Control control);
    void requestAxis(const AxisRequest &request) { m_axisRequests.push_back(request); }
    // A series given without colour or pen width keeps the ones it had.
    void setSeries(engine::Control series, const engine::SeriesData &data);
    void requestRepaint(engine::Control chart);

    const std::map<engine::Control, SeriesView> &series() const { return m_series; }
    const std::vector<AxisRequest> &axisRequests() const { return m_axisRequests; }
    const std::vector<engine::Control> &repaints() const { return m_repaints; }
    // The controls and series written since the state was last taken as shown, each once.
    const std::vector<engine::Control> &writtenControls() const { return m_writtenControls; }
    const std::vector<engine::Control> &writtenSeries() const { return m_writtenSeries; }
    // This state is on screen: `shown` takes what was written into it, and the requests, which
    // are passed on once, are done with.
    void markShownIn(WindowState &shown);

private:
    static std::size_t index(engine::Control control) { return static_cast<std::size_t>(control); }
    ControlView &written(engine::Control control);

    std::vector<engine::Control> m_writtenControls;
    std::vector<engine::Control> m_writtenSeries;
    std::array<bool, engine::ControlCount> m_written {};

    std::array<ControlView, engine::ControlCount> m_controls {};
    std::map<engine::Control, SeriesView> m_series;
    std::vector<AxisRequest> m_axisRequests;
    std::vector<engine::Control> m_repaints;
    std::uint64_t m_stackMoves = 0;
};

// What differs between the state on screen and the state to show.
struct ControlChange {
    engine::Control control;
    bool caption = false;
    bool color = false;
    bool fontColor = false;
    bool visible = false;
    bool enabled = false;
    bool item = false;

    bool operator==(const ControlChange &) const = default;
};

struct WindowChanges {
    // In the order the controls were first written.
    std::vector<ControlChange> controls;
    // The controls that moved in the stacking, in the order they moved.
    std::vector<engine::Control> stacking;
    std::vector<engine::Control> series;
    std::vector<AxisRequest> axisRequests;
    std::vector<engine::Control> repaints;

    bool empty() const
    {
        return controls.empty() && stacking.empty() && series.empty() && axisRequests.empty()
            && repaints.empty();
    }
};

WindowChanges changesBetween(const WindowState &shown, const WindowState &wanted);

} // namespace station
