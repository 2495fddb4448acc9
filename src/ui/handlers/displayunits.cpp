// The metric/imperial switch and the reset of the window size.

#include "ui/controls/tcolorbutton.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

void TForm1::MetricButtonClick()
{
    auto &s = m_settings;
    auto &button = m_controls.as<TColorButton>(Control::MetricButton);
    if (!s.IsMetric) {
        s.IsMetric = true;
        button.setCaption(QStringLiteral("Metric"));
        button.setBackColor(NamedColor::clMoneyGreen);
        button.setHoverColor(NamedColor::clMoneyGreen);
    } else {
        s.IsMetric = false;
        button.setCaption(QStringLiteral("Imperial"));
        button.setBackColor(NamedColor::clSkyBlue);
        button.setHoverColor(NamedColor::clSkyBlue);
    }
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
