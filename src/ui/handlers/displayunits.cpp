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
    showUnitButton(m_controls.as<TColorButton>(Control::MetricButton), s.IsMetric);
    if (isVisible(Control::VHFChartDisplay) && s.VhfRangeSelected) {
        m_controls.at(Control::TowerHeight).widget()->setFocus();
        repaintChart(Control::Chart2);
    } else if (isVisible(Control::Panel8) && s.HfRangeSelected) {
        setVisible(Control::Panel8, true);
        m_controls.at(Control::HFTowerHeight).widget()->setFocus();
        repaintChart(Control::Chart3);
    }
    Recalculate();
}

void TForm1::ColorButton4Click()
{
    setOuterSize(825, 610);
}

} // namespace ui
