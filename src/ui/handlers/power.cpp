// The four power digit groups: each sets its digit in watts; the rated power
// is their sum.

#include "ui/controls/radiogroup.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;

void TForm1::powerDigitClicked(Control group, std::int32_t &digitW, int scale)
{
    auto &s = m_settings;
    const int item = m_controls.at(group).itemIndex();
    // No item selected counts as the digit 0.
    digitW = item > 0 ? item * scale : 0;
    s.TransmitterPowerW =
        static_cast<long double>(s.PowerThousandsW + s.PowerHundredsW + s.PowerTensW + s.PowerUnitsW);
    if (s.VhfRangeSelected) {
        m_engine.DrawVhfTowerChart();
        UpdateVhfTowerHeight();
    }
    if (s.HfRangeSelected) {
        m_engine.DrawHfTowerChart();
        UpdateHfTowerHeight();
    }
    if (group == Control::RadioGroup7)
        setVisible(Control::ListBox1, false);
    m_engine.Recalculate();
}

void TForm1::RadioGroup4Click()
{
    powerDigitClicked(Control::RadioGroup4, m_settings.PowerThousandsW, 1000);
}

void TForm1::RadioGroup5Click()
{
    powerDigitClicked(Control::RadioGroup5, m_settings.PowerHundredsW, 100);
}

void TForm1::RadioGroup6Click()
{
    powerDigitClicked(Control::RadioGroup6, m_settings.PowerTensW, 10);
}

void TForm1::RadioGroup7Click()
{
    powerDigitClicked(Control::RadioGroup7, m_settings.PowerUnitsW, 1);
}

void TForm1::wirePowerHandlers()
{
    auto &c = m_controls;
    c.as<RadioGroup>(Control::RadioGroup4).onClick = [this] { RadioGroup4Click(); };
    c.as<RadioGroup>(Control::RadioGroup5).onClick = [this] { RadioGroup5Click(); };
    c.as<RadioGroup>(Control::RadioGroup6).onClick = [this] { RadioGroup6Click(); };
    c.as<RadioGroup>(Control::RadioGroup7).onClick = [this] { RadioGroup7Click(); };
}

} // namespace ui
