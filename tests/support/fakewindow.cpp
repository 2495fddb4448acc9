/*
 * Stands in for a real window by turning each engine call into stored values and, for most calls,
 * a line of text in the log. Control properties go to a fixed array reached through at(), while
 * charts and series go to maps that gain an entry on first use. Tests then read the stored state
 * for the end result and the log for the order of calls.
 */
#include "fakewindow.h"

#include <string>

namespace enginetest
{

namespace
{

    // A control missing from this list starts visible, the default in FakeControl.
    constexpr Control DesignHidden[] = {
        Control::ExposureWarningMemo,
        Control::FrequencyEntryPanel,
        Control::SparePanel,
        Control::DensityUnitPanel,
        Control::AperturePage,
        Control::YagiCatalogueList,
        Control::DisclaimerMemo,
        Control::HfChartPanel,
        Control::CalculateButton,
        Control::VhfChartPanel,
        Control::LowGainPanel,
        Control::LowGainSelector,
        Control::DataPanel,
        Control::HfBands,
        Control::AveragePeriodStepper,
        Control::HintsPanel,
        Control::HintChoices,
        Control::YagiVerticalChoices,
        Control::InnerZoneReadout,
        Control::OuterZoneReadout,
        Control::VhfElevationReadout,
    };

    // Makes a std::string so that a verb such as "caption " can be joined to it with +.
    std::string name(Control c)
    {
        return std::string(engine::controlName(c));
    }

} // namespace

FakeWindow::FakeWindow()
{
    // Sets the field directly instead of calling setVisible, so the log is still empty when a test
    // starts.
    for (Control c : DesignHidden)
        at(c).visible = false;
}

FakeControl &FakeWindow::at(Control control)
{
    // The enum value is the array index and is not range-checked, so it must be below
    // engine::ControlCount.
    return m_controls[static_cast<std::size_t>(control)];
}

const FakeControl &FakeWindow::at(Control control) const
{
    return m_controls[static_cast<std::size_t>(control)];
}

void FakeWindow::setCaption(Control control, std::string_view text)
{
    at(control).caption = std::string(text);
    // Counts writes, not changes: setting the same text twice adds 2.
    ++at(control).captionWrites;
    log.push_back("caption " + name(control));
}

void FakeWindow::setVisible(Control control, bool visible)
{
    at(control).visible = visible;
    log.push_back((visible ? "show " : "hide ") + name(control));
}

void FakeWindow::setColor(Control control, NamedColor color)
{
    at(control).color = color;
    log.push_back("color " + name(control));
}

void FakeWindow::setFontColor(Control control, NamedColor color)
{
    at(control).fontColor = color;
    log.push_back("fontColor " + name(control));
}

void FakeWindow::setEnabled(Control control, bool enabled)
{
    at(control).enabled = enabled;
    log.push_back((enabled ? "enable " : "disable ") + name(control));
}

void FakeWindow::bringToFront(Control control)
{
    // Stacking order is kept only as this log entry; no field records it.
    log.push_back("front " + name(control));
}

void FakeWindow::sendToBack(Control control)
{
    log.push_back("back " + name(control));
}

void FakeWindow::setAxisMinimum(Control chart, ChartAxis axis, double value)
{
    // Axis limits are stored without a log entry, so a test checks them through chart().
    m_charts[chart].minimum[axis] = value;
}

void FakeWindow::setAxisMaximum(Control chart, ChartAxis axis, double value)
{
    m_charts[chart].maximum[axis] = value;
}

void FakeWindow::setSeries(Control series, const engine::SeriesData &data)
{
    engine::SeriesData &kept = m_series[series];
    // Colour and pen width are merged, but points are replaced. After a write with a colour and
    // five points, a write with no colour and two points leaves the old colour and two points.
    if (data.color)
        kept.color = data.color;
    if (data.penWidth)
        kept.penWidth = data.penWidth;
    kept.points = data.points;
    ++m_seriesWrites[series];
    log.push_back("series " + name(series));
}

void FakeWindow::repaintChart(Control chart)
{
    ++m_charts[chart].repaints;
    log.push_back("repaint " + name(chart));
}

int FakeWindow::seriesWrites(Control series) const
{
    // Uses find because operator[] would insert an entry and cannot be called on a const map; a
    // series never written gives 0.
    const auto it = m_seriesWrites.find(series);
    return it == m_seriesWrites.end() ? 0 : it->second;
}

} // namespace enginetest
