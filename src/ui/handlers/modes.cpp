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
    applyTransmissionModeChoice();
}

void TForm1::RadioGroup3Click()
{
    applyAveragingChoice();
}

void TForm1::applyTransmissionModeChoice()
{
    auto &s = m_settings;
    const int averagingItem =
        engine::applyTransmissionMode(s, m_controls.at(Control::ModeChoices).itemIndex());
    // A change of item applies the averaging choice by itself; it is applied once more below
    // so that an unchanged item also takes the new form factor.
    if (averagingItem >= 0)
        m_controls.at(Control::AveragingChoices).setItemIndex(averagingItem);
    applyAveragingChoice();
    s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
    holdInstantaneousFactor(s);
    setVisible(Control::YagiCatalogueList, false);
    Recalculate();
}

void TForm1::applyAveragingChoice()
{
    auto &s = m_settings;
    const int item = m_controls.at(Control::AveragingChoices).itemIndex();
    engine::applyAveragingOption(s, item);
    holdInstantaneousFactor(s);
    setVisible(Control::AveragePeriodStepper, item == engine::VariableAveragingItem);
    setVisible(Control::YagiCatalogueList, false);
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
    c.as<RadioGroup>(Control::ModeChoices).onClick = [this] { RadioGroup2Click(); };
    c.as<RadioGroup>(Control::AveragingChoices).onClick = [this] { RadioGroup3Click(); };
    auto &percent = c.as<SpinButton>(Control::AveragePeriodStepper);
    percent.onUpClick = [this] { SpinButton6UpClick(); };
    percent.onDownClick = [this] { SpinButton6DownClick(); };
}

} // namespace ui
