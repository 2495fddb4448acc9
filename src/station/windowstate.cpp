/*
 * Records writes to a window's state and works out what differs from the state on screen. Each
 * setter goes through a list of written controls or series, and changesBetween looks only at those
 * lists, so its cost follows the number of writes, not the size of the window. It has to run
 * before markShownIn, which copies the written entries into the shown state and empties the lists.
 */
#include "station/windowstate.h"

#include <algorithm>

namespace station
{

using engine::Control;

bool operator==(const SeriesView &a, const SeriesView &b)
{
    const auto samePoint = [](const engine::ChartPoint &p, const engine::ChartPoint &q) {
        return p.x == q.x && p.y == q.y && p.color == q.color;
    };
    return a.color == b.color && a.penWidth == b.penWidth
        && std::equal(
            a.points.begin(), a.points.end(), b.points.begin(), b.points.end(), samePoint);
}

// Puts the control on the list at its first write only; the flag spares a search of the list. A
// change made through at() alone is not listed, so changesBetween does not see it.
ControlView &WindowState::written(Control control)
{
    bool &marked = m_written[index(control)];
    if (!marked) {
        marked = true;
        m_writtenControls.push_back(control);
    }
    return at(control);
}

void WindowState::setCaption(Control control, std::string_view text)
{
    std::string &caption = written(control).caption;
    if (caption != text)
        caption.assign(text);
}

void WindowState::setVisible(Control control, bool visible)
{
    written(control).visible = visible;
}

void WindowState::setColor(Control control, engine::NamedColor color)
{
    written(control).color = color;
}

void WindowState::setFontColor(Control control, engine::NamedColor color)
{
    written(control).fontColor = color;
}

void WindowState::setEnabled(Control control, bool enabled)
{
    written(control).enabled = enabled;
}

void WindowState::setItem(Control control, int item)
{
    written(control).item = item;
}

void WindowState::bringToFront(Control control)
{
    ControlView &view = written(control);
    // The counter is not reset by markShownIn, so a later move has a higher number than any
    // already shown and counts as a difference, even when it repeats the same direction.
    view.stackMove = ++m_stackMoves;
    view.stackedToFront = true;
}

void WindowState::sendToBack(Control control)
{
    ControlView &view = written(control);
    view.stackMove = ++m_stackMoves;
    view.stackedToFront = false;
}

void WindowState::setSeries(Control series, const engine::SeriesData &data)
{
    if (std::find(m_writtenSeries.begin(), m_writtenSeries.end(), series) == m_writtenSeries.end())
        m_writtenSeries.push_back(series);
    SeriesView &view = m_series[series];
    if (data.color)
        view.color = data.color;
    if (data.penWidth)
        view.penWidth = data.penWidth;
    view.points = data.points;
}

void WindowState::requestRepaint(Control chart)
{
    if (std::find(m_repaints.begin(), m_repaints.end(), chart) == m_repaints.end())
        m_repaints.push_back(chart);
}

void WindowState::markShownIn(WindowState &shown)
{
    for (Control control : m_writtenControls) {
        shown.at(control) = at(control);
        m_written[index(control)] = false;
    }
    // at() finds an entry for each listed series, since setSeries creates it in the map when it
    // lists the name.
    for (Control series : m_writtenSeries)
        shown.m_series[series] = m_series.at(series);
    m_writtenControls.clear();
    m_writtenSeries.clear();
    m_axisRequests.clear();
    m_repaints.clear();
}

WindowChanges changesBetween(const WindowState &shown, const WindowState &wanted)
{
    WindowChanges changes;
    std::vector<std::pair<std::uint64_t, Control>> moves;
    for (Control control : wanted.writtenControls()) {
        const ControlView &was = shown.at(control);
        const ControlView &now = wanted.at(control);
        if (was == now)
            continue;
        ControlChange change { control };
        change.caption = was.caption != now.caption;
        // A colour that is now empty is not reported, as there is no named colour to apply.
        change.color = now.color && was.color != now.color;
        change.fontColor = now.fontColor && was.fontColor != now.fontColor;
        change.visible = was.visible != now.visible;
        change.enabled = was.enabled != now.enabled;
        change.item = was.item != now.item;
        if (change.caption || change.color || change.fontColor || change.visible || change.enabled
            || change.item)
            changes.controls.push_back(change);
        // Only a control's last move counts: A to front (1), B to front (2), A to front (3) leaves
        // B with 2 and A with 3, so the result is B, then A. The direction stays in the wanted
        // state's stackedToFront.
        if (was.stackMove != now.stackMove)
            moves.emplace_back(now.stackMove, control);
    }
    std::sort(moves.begin(), moves.end());
    for (const auto &move : moves)
        changes.stacking.push_back(move.second);
    for (Control series : wanted.writtenSeries()) {
        const SeriesView &view = wanted.series().at(series);
        const auto was = shown.series().find(series);
        // A series not yet shown is reported even when it has no points.
        if (was == shown.series().end() || !(was->second == view))
            changes.series.push_back(series);
    }
    changes.axisRequests = wanted.axisRequests();
    changes.repaints = wanted.repaints();
    return changes;
}

} // namespace station
