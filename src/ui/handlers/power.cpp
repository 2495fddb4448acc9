// The transmitter power, the feed loss, the antenna height, the accessibility
// switch and the x10 multiplier. The power is held as four digit groups; the
// rated power is their sum, and the power spin button spreads its new value
// back over the groups.

#include <cmath>
#include <string>

#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

// The four digit groups cannot express more.
constexpr long double MaxTransmitterPowerW = 9999.0L;
constexpr long double MinSpunPowerW = 1.0L;
constexpr long double LossStepDb = 0.1L;

} // namespace

void TForm1::powerDigitClicked(Control group, std::int32_t &digitW, int scale)
{
    auto &s = m_settings;
    const int item = m_controls.at(group).itemIndex();
    // No item selected counts as the digit 0.
    digitW = item > 0 ? item * scale : 0;
    s.TransmitterPowerW = static_cast<long double>(s.PowerThousandsW + s.PowerHundredsW
                                                   + s.PowerTensW + s.PowerUnitsW);
    if (s.VhfRangeSelected) {
        DrawVhfTowerChart();
        UpdateVhfTowerHeight();
    }
    if (s.HfRangeSelected) {
        DrawHfTowerChart();
        UpdateHfTowerHeight();
    }
    if (group == Control::RadioGroup7)
        setVisible(Control::ListBox1, false);
    Recalculate();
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

void TForm1::TransmitterPowerUpClick()
{
    auto &s = m_settings;
    // The multiplier steps by 100 W, not 10 W.
    s.TransmitterPowerW += s.UseMultiplierX10 ? 100.0L : 1.0L;
    // A five-digit power would lose its last digit when spread over the groups
    // (10000 W would become 1000 W): stop where the groups end.
    if (s.TransmitterPowerW > MaxTransmitterPowerW)
        s.TransmitterPowerW = MaxTransmitterPowerW;
    SpreadPowerToDigits();
}

void TForm1::TransmitterPowerDownClick()
{
    auto &s = m_settings;
    s.TransmitterPowerW -= s.UseMultiplierX10 ? 100.0L : 1.0L;
    if (s.TransmitterPowerW < MinSpunPowerW)
        s.TransmitterPowerW = MinSpunPowerW;
    SpreadPowerToDigits();
}

void TForm1::SpreadPowerToDigits()
{
    const long long watts = std::llround(m_settings.TransmitterPowerW);
    std::string digits = std::to_string(watts).substr(0, 4);
    digits.insert(0, 4 - digits.size(), '0');
    // Each group whose item changes runs its own handler, which sums the four
    // groups again; the groups are set from the thousands down.
    const Control groups[] = {Control::RadioGroup4, Control::RadioGroup5, Control::RadioGroup6,
                              Control::RadioGroup7};
    for (std::size_t i = 0; i < 4; ++i)
        setItemIndex(groups[i], digits[i] - '0');
    Recalculate();
}

void TForm1::SpinButton3UpClick()
{
    auto &s = m_settings;
    if (s.HfRangeSelected)
        s.TransmissionLossHfDb += LossStepDb;
    if (s.VhfRangeSelected)
        s.TransmissionLossVhfDb += LossStepDb;
    Recalculate();
}

void TForm1::SpinButton3DownClick()
{
    auto &s = m_settings;
    if (s.HfRangeSelected) {
        s.TransmissionLossHfDb -= LossStepDb;
        if (s.TransmissionLossHfDb < 0.0L)
            s.TransmissionLossHfDb = 0.0L;
    }
    if (s.VhfRangeSelected) {
        s.TransmissionLossVhfDb -= LossStepDb;
        if (s.TransmissionLossVhfDb < 0.0L)
            s.TransmissionLossVhfDb = 0.0L;
    }
    Recalculate();
}

void TForm1::SpinButton5UpClick()
{
    auto &s = m_settings;
    s.AntennaHeightM += s.UseMultiplierX10 ? 1.0L : 0.1L;
    Recalculate();
}

void TForm1::SpinButton5DownClick()
{
    auto &s = m_settings;
    s.AntennaHeightM -= s.UseMultiplierX10 ? 1.0L : 0.1L;
    if (s.AntennaHeightM < 0.0L)
        s.AntennaHeightM = 0.0L;
    Recalculate();
}

void TForm1::Panel28Click()
{
    ToggleAntennaAccessibility();
    Recalculate();
}

void TForm1::ToggleAntennaAccessibility()
{
    m_settings.AntennaInaccessible = !m_settings.AntennaInaccessible;
    showAntennaAccessibility();
}

// Green when the public cannot reach the antenna, red when it can.
void TForm1::showAntennaAccessibility()
{
    const bool inaccessible = m_settings.AntennaInaccessible;
    const NamedColor color = inaccessible ? NamedColor::clGreen : NamedColor::clRed;
    setColor(Control::Panel28, color);
    setFontColor(Control::Label22, color);
    setCaption(Control::Label22, inaccessible ? "Inaccessible" : "Accessible");
}

void TForm1::MultiplierClick()
{
    auto &s = m_settings;
    s.UseMultiplierX10 = !s.UseMultiplierX10;
    if (s.UseMultiplierX10) {
        for (Control c : {Control::Panel25, Control::Multiplier, Control::Panel38, Control::Panel4,
                          Control::Panel73, Control::Panel81, Control::Panel108, Control::Panel115})
            setColor(c, NamedColor::clYellow);
        return;
    }
    for (Control c : {Control::Multiplier, Control::Panel108, Control::Panel115, Control::Panel25})
        setColor(c, NamedColor::clBtnFace);
    // Back to the colour of the family each read-out belongs to; the low-gain
    // read-outs stay sky blue in the parabolic family too.
    setColor(Control::Panel4, s.ParabolicSelected ? NamedColor::clSkyBlue : NamedColor::clBtnFace);
    setColor(Control::Panel38, s.YagiSelected ? NamedColor::clSkyBlue : NamedColor::clBtnFace);
    const NamedColor lowGain = s.YagiSelected ? NamedColor::clBtnFace : NamedColor::clSkyBlue;
    setColor(Control::Panel73, lowGain);
    setColor(Control::Panel81, lowGain);
}

void TForm1::wirePowerHandlers()
{
    auto &c = m_controls;
    c.as<RadioGroup>(Control::RadioGroup4).onClick = [this] { RadioGroup4Click(); };
    c.as<RadioGroup>(Control::RadioGroup5).onClick = [this] { RadioGroup5Click(); };
    c.as<RadioGroup>(Control::RadioGroup6).onClick = [this] { RadioGroup6Click(); };
    c.as<RadioGroup>(Control::RadioGroup7).onClick = [this] { RadioGroup7Click(); };

    auto &power = c.as<SpinButton>(Control::TransmitterPower);
    power.onUpClick = [this] { TransmitterPowerUpClick(); };
    power.onDownClick = [this] { TransmitterPowerDownClick(); };
    // The loss stepper of the circular-aperture page is the same input.
    for (Control loss : {Control::SpinButton3, Control::SpinButton4}) {
        auto &spin = c.as<SpinButton>(loss);
        spin.onUpClick = [this] { SpinButton3UpClick(); };
        spin.onDownClick = [this] { SpinButton3DownClick(); };
    }
    auto &height = c.as<SpinButton>(Control::SpinButton5);
    height.onUpClick = [this] { SpinButton5UpClick(); };
    height.onDownClick = [this] { SpinButton5DownClick(); };

    c.as<Panel>(Control::Panel28).onClick = [this] { Panel28Click(); };
    c.as<Panel>(Control::Multiplier).onClick = [this] { MultiplierClick(); };
}

} // namespace ui
