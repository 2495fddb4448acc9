// Transmission mode and averaging period: the two factors of the overall
// transmission factor. While the instantaneous 1 µs option is on, the limits
// are peak values, so the factor stays at 1.0 whatever path reaches these
// handlers (the category switch, a loaded station file, the percentage
// stepper); the mode and averaging choices take effect again once it is off.

#include "engine/transmissionmodes.h"
#include "ui/controls/edit.h"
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

void clearTransmitPattern(TForm1 &form)
{
    auto &s = form.settings();
    s.TransmitMinutesOn = 0.0L;
    s.TransmitMinutesOff = 0.0L;
    form.controls().at(Control::TransmitPatternEntry).setCaption(QString());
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
        engine::applyTransmissionMode(s, itemIndex(Control::ModeChoices));
    // A change of item applies the averaging choice by itself; it is applied once more below
    // so that an unchanged item also takes the new form factor.
    if (averagingItem >= 0)
        setItemIndex(Control::AveragingChoices, averagingItem);
    applyAveragingChoice();
    s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
    holdInstantaneousFactor(s);
    setVisible(Control::YagiCatalogueList, false);
    Recalculate();
}

void TForm1::applyAveragingChoice()
{
    auto &s = m_settings;
    const int item = itemIndex(Control::AveragingChoices);
    const bool variable = item == engine::VariableAveragingItem;
    engine::applyAveragingOption(s, item);
    // The transmit pattern belongs to the Variable choice; another choice gives the share.
    if (variable) {
        engine::applyTransmitPattern(s);
        // A pattern from a station file is shown as it would be typed.
        auto &entry = m_controls.at(Control::TransmitPatternEntry);
        if (s.TransmitMinutesOn > 0.0L && entry.caption().isEmpty())
            entry.setCaption(QStringLiteral("%1/%2").arg(
                QString::number(static_cast<double>(s.TransmitMinutesOn), 'g', 6),
                QString::number(static_cast<double>(s.TransmitMinutesOff), 'g', 6)));
    } else if (item >= 0)
        clearTransmitPattern(*this);
    holdInstantaneousFactor(s);
    setVisible(Control::AveragePeriodStepper, variable);
    setVisible(Control::TransmitPatternLabel, variable);
    setVisible(Control::TransmitPatternEntry, variable);
    setVisible(Control::YagiCatalogueList, false);
    Recalculate();
}

void TForm1::TxPatternEntered()
{
    auto &s = m_settings;
    const QString typed = m_controls.at(Control::TransmitPatternEntry).caption();
    if (const auto minutes = engine::parseTransmitMinutes(typed.toStdString())) {
        s.TransmitMinutesOn = minutes->on;
        s.TransmitMinutesOff = minutes->off;
    } else {
        // Anything else (an empty box too) leaves the share to the stepper.
        s.TransmitMinutesOn = 0.0L;
        s.TransmitMinutesOff = 0.0L;
        m_controls.at(Control::TransmitPatternEntry).setCaption(QString());
    }
    applyAveragingChoice();
}

void TForm1::SpinButton6UpClick()
{
    // A share set by hand replaces the transmit pattern.
    clearTransmitPattern(*this);
    engine::stepAveragePeriod(m_settings, true);
    holdInstantaneousFactor(m_settings);
    Recalculate();
}

void TForm1::SpinButton6DownClick()
{
    clearTransmitPattern(*this);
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
    c.as<Edit>(Control::TransmitPatternEntry).onKeyRelease = [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            TxPatternEntered();
    };
}

} // namespace ui
