// Transmission mode and averaging period: the two factors of the overall
// transmission factor. While the instantaneous 1 µs option is on, the limits
// are peak values, so the factor stays at 1.0 whatever path reaches these
// handlers (the category switch, a loaded station file, the percentage
// stepper); the mode and averaging choices take effect again once it is off.

#include "engine/transmissionmodes.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;

namespace {

void holdInstantaneousFactor(model::StationSettings &s)
{
    if (s.InstantaneousSelected)
        s.OverallTransmissionFactor = 1.0L;
}

} // namespace

void TForm1::RadioGroup2Click()
{
    auto &s = m_settings;
    const int averagingItem =
        engine::applyTransmissionMode(s, m_controls.at(Control::RadioGroup2).itemIndex());
    // A change of item runs RadioGroup3Click by itself; it runs once more below
    // so that an unchanged item also takes the new form factor.
    if (averagingItem >= 0)
        m_controls.at(Control::RadioGroup3).setItemIndex(averagingItem);
    RadioGroup3Click();
    s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
    holdInstantaneousFactor(s);
    setVisible(Control::ListBox1, false);
    Recalculate();
}

void TForm1::RadioGroup3Click()
{
    auto &s = m_settings;
    const int item = m_controls.at(Control::RadioGroup3).itemIndex();
    engine::applyAveragingOption(s, item);
    holdInstantaneousFactor(s);
    setVisible(Control::SpinButton6, item == engine::VariableAveragingItem);
    setVisible(Control::ListBox1, false);
    Recalculate();
}

void TForm1::SpinButton6UpClick()
{
    engine::stepAveragePeriod(m_settings, true);
    holdInstantaneousFactor(m_settings);
    Recalculate();
}

void TForm1::SpinButton6DownClick()
{
    engine::stepAveragePeriod(m_settings, false);
    holdInstantaneousFactor(m_settings);
    Recalculate();
}

void TForm1::wireModeHandlers()
{
    auto &c = m_controls;
    c.as<RadioGroup>(Control::RadioGroup2).onClick = [this] { RadioGroup2Click(); };
    c.as<RadioGroup>(Control::RadioGroup3).onClick = [this] { RadioGroup3Click(); };
    auto &percent = c.as<SpinButton>(Control::SpinButton6);
    percent.onUpClick = [this] { SpinButton6UpClick(); };
    percent.onDownClick = [this] { SpinButton6DownClick(); };
}

} // namespace ui
