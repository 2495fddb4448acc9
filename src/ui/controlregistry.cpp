/*
 * Fills and reads the tables that lead from a control's engine name to its widget. Controls sit in
 * an array indexed by the name's numeric value, charts and series in maps; a name with no entry
 * gives null from the finders, while at() throws.
 */
#include "ui/controlregistry.h"

#include <stdexcept>
#include <string>

#include "ui/charts/chart.h"

namespace ui {

namespace {

std::size_t index(engine::Control name)
{
    return static_cast<std::size_t>(name);
}

} // namespace

void ControlRegistry::add(engine::Control name, ControlState *control)
{
    m_controls[index(name)] = control;
}

void ControlRegistry::addChart(engine::Control name, Chart *chart)
{
    // A chart is entered twice, so that find() and at() reach it as a plain control and chart()
    // returns it without a cast.
    add(name, chart);
    m_charts[name] = chart;
}

void ControlRegistry::addSeries(engine::Control series, Chart *chart)
{
    m_seriesCharts[series] = chart;
}

ControlState *ControlRegistry::find(engine::Control name) const
{
    return m_controls[index(name)];
}

ControlState &ControlRegistry::at(engine::Control name) const
{
    ControlState *control = m_controls[index(name)];
    if (!control)
        throw std::logic_error("no widget for control " + std::string(engine::controlName(name)));
    return *control;
}

Chart *ControlRegistry::chart(engine::Control name) const
{
    const auto it = m_charts.find(name);
    return it == m_charts.end() ? nullptr : it->second;
}

Chart *ControlRegistry::chartOfSeries(engine::Control series) const
{
    const auto it = m_seriesCharts.find(series);
    return it == m_seriesCharts.end() ? nullptr : it->second;
}

} // namespace ui
