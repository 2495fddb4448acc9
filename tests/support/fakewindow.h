/*
 * Declares the recording window and the plain records it fills. The engine writes through the
 * overridden engine::Window methods, and a test reads back through the short accessors or the
 * public log. Everything lives in the object itself, so each new FakeWindow starts with an empty
 * log and zero counts.
 */
#pragma once

// An in-memory window for engine tests: it keeps what the engine wrote, per control, starting
// from the design-time visibility of the layout, and logs every call in order.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/window.h"

namespace enginetest
{

using engine::ChartAxis;
using engine::Control;
using engine::NamedColor;

struct FakeControl {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    // Empty until the engine sets a colour, so a test can tell "never set" from any real colour.
    std::optional<NamedColor> color;
    std::optional<NamedColor> fontColor;
    int captionWrites = 0;
};

// An axis has an entry in these maps only once its limit has been set, so a missing key means that
// no limit was written.
struct FakeChart {
    std::map<ChartAxis, double> minimum;
    std::map<ChartAxis, double> maximum;
    int repaints = 0;
};

class FakeWindow : public engine::Window
{
public:
    FakeWindow();

    void setCaption(Control control, std::string_view text) override;
    void setVisible(Control control, bool visible) override;
    void setColor(Control control, NamedColor color) override;
    void setFontColor(Control control, NamedColor color) override;
    void setEnabled(Control control, bool enabled) override;
    void bringToFront(Control control) override;
    void sendToBack(Control control) override;
    void setAxisMinimum(Control chart, ChartAxis axis, double value) override;
    void setAxisMaximum(Control chart, ChartAxis axis, double value) override;
    void setSeries(Control series, const engine::SeriesData &data) override;
    void repaintChart(Control chart) override;

    // Gives direct access to the record: a change made through it is neither logged nor counted.
    FakeControl &at(Control control);
    const FakeControl &at(Control control) const;
    bool isVisible(Control control) const { return at(control).visible; }
    const std::string &caption(Control control) const { return at(control).caption; }
    std::optional<NamedColor> color(Control control) const { return at(control).color; }
    std::optional<NamedColor> fontColor(Control control) const { return at(control).fontColor; }
    // Not const, because asking for a chart that has no entry yet creates one with no limits and 0
    // repaints.
    FakeChart &chart(Control chart) { return m_charts[chart]; }
    // Also inserts on first use: a series never written reads as default SeriesData, and
    // seriesWrites still gives 0 for it.
    const engine::SeriesData &series(Control series) { return m_series[series]; }
    int seriesWrites(Control series) const;

    // Names of every call, in order ("caption ExclusionZoneReadout", "front ModePanel", …).
    std::vector<std::string> log;

private:
    // One slot per control, indexed by the enum value.
    std::array<FakeControl, engine::ControlCount> m_controls;
    std::map<Control, FakeChart> m_charts;
    std::map<Control, engine::SeriesData> m_series;
    // Kept apart from m_series so that reading a series does not count as a write.
    std::map<Control, int> m_seriesWrites;
};

} // namespace enginetest
