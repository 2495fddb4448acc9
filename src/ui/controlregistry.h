#pragma once

// Every named control of the window, by its layout name: the widgets, the
// charts and which chart draws each series.

#include <array>
#include <map>

#include "engine/controlid.h"
#include "ui/controls/controlstate.h"

namespace ui {

class Chart;
class ControlState;

class ControlRegistry {
public:
    void add(engine::Control name, ControlState *control);
    void addChart(engine::Control name, Chart *chart);
    void addSeries(engine::Control series, Chart *chart);

    // Null for the names that are no widget (dialogs, the resizer, series).
    ControlState *find(engine::Control name) const;
    ControlState &at(engine::Control name) const;
    // The widget of a named control, cast to its class.
    template <typename T>
    T &as(engine::Control name) const
    {
        return dynamic_cast<T &>(at(name));
    }
    Chart *chart(engine::Control name) const;
    Chart *chartOfSeries(engine::Control series) const;

private:
    std::array<ControlState *, engine::ControlCount> m_controls{};
    std::map<engine::Control, Chart *> m_charts;
    std::map<engine::Control, Chart *> m_seriesCharts;
};

} // namespace ui
