// Transmission mode and averaging period: the two factors of the overall
// transmission factor.

#include "engine/transmissionmodes.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;

void TForm1::RadioGroup2Click()
{
    auto &s = m_settings;
    const int averagingItem =
        engine::applyTransmissionMode(s, m_controls.at(Control::RadioGroup2).itemIndex());
    if (averagingItem >= 0)
        m_controls.at(Control::RadioGroup3).setItemIndex(averagingItem);
    RadioGroup3Click();
    s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
    setVisible(Control::ListBox1, false);
    m_engine.Recalculate();
}

void TForm1::RadioGroup3Click()
{
    auto &s = m_settings;
    const int item = m_controls.at(Control::RadioGroup3).itemIndex();
    engine::applyAveragingOption(s, item);
    setVisible(Control::SpinButton6, item == engine::VariableAveragingItem);
    setVisible(Control::ListBox1, false);
    m_engine.Recalculate();
}

void TForm1::wireModeHandlers()
{
    m_controls.as<RadioGroup>(Control::RadioGroup2).onClick = [this] { RadioGroup2Click(); };
    m_controls.as<RadioGroup>(Control::RadioGroup3).onClick = [this] { RadioGroup3Click(); };
}

} // namespace ui
