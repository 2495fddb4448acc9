// The metric/imperial switch and the reset of the window size.

#include "ui/controls/tcolorbutton.h"
#include "ui/tform1.h"
#include "ui/unitbutton.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

void TForm1::MetricButtonClick()
{
    auto &s = m_settings;
    s.IsMetric = !s.IsMetric;
    showUnitButton(m_controls.as<TColorButton>(Control::UnitButton), s.IsMetric);
    if (isVisible(Control::VhfChartPanel) && s.VhfRangeSelected) {
        focusControl(Control::VhfTowerHeightBar);
        repaintChart(Control::VhfTowerChart);
    } else if (isVisible(Control::HfChartPanel) && s.HfRangeSelected) {
        setVisible(Control::HfChartPanel, true);
        focusControl(Control::HfTowerHeightBar);
        repaintChart(Control::HfTowerChart);
    }
    Recalculate();
}

void TForm1::ColorButton4Click()
{
    setOuterSize(825, 610);
}

} // namespace ui
