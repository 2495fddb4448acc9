#pragma once

// The engine's only way to the window: read-out texts, colours, visibility, stacking and the
// chart series it draws. It writes only: whatever the engine needs to know of the window comes
// in with the run (engine.h). The main window implements it by looking each control up; tests
// use a recording fake. Everything is in plain types: no Qt here.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/controlid.h"
#include "engine/namedcolor.h"

namespace engine
{

enum class ChartAxis { Bottom, Left };

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
    NamedColor color = NamedColor::clBlack;
};

// A series as the engine draws it: every point replaces what the series held.
// The series colour and pen width are left as they were when not given.
struct SeriesData {
    std::optional<NamedColor> color;
    std::optional<int> penWidth;
    std::vector<ChartPoint> points;
};

class Window
{
public:
    virtual ~Window() = default;

    virtual void setCaption(Control control, std::string_view text) = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setColor(Control control, NamedColor color) = 0;
    virtual void setFontColor(Control control, NamedColor color) = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;
    virtual void bringToFront(Control control) = 0;
    virtual void sendToBack(Control control) = 0;

    virtual void setAxisMinimum(Control chart, ChartAxis axis, double value) = 0;
    virtual void setAxisMaximum(Control chart, ChartAxis axis, double value) = 0;
    virtual void setSeries(Control series, const SeriesData &data) = 0;
    // Repaint the chart at once rather than at the next paint event.
    virtual void repaintChart(Control chart) = 0;
};

} // namespace engine
