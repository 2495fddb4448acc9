// The transmitter power, the feed loss, the antenna height, the accessibility switch and the x10
// multiplier. The power is held as four digit groups; the rated power is their sum, and the
// power spin button spreads its new value back over the groups.

#include <cmath>
#include <string>

#include "engine/controlgroups.h"
#include "engine/familycolours.h"
#include "station/stationcontroller.h"

namespace station
{

using engine::Control;
using engine::NamedColor;

namespace
{

    // The four digit groups cannot express more.
    constexpr long double MaxTransmitterPowerW = 9999.0L;
    constexpr long double MinSpunPowerW = 1.0L;
    constexpr long double LossStepDb = 0.1L;

} // namespace

void StationController::applyPowerDigit(Control group)
{
    auto &s = m_settings;
    const struct {
        Control group;
        std::int32_t &digitW;
        int scale;
    } digits[] = { { Control::PowerThousands, s.PowerThousandsW, 1000 },
        { Control::PowerHundreds, s.PowerHundredsW, 100 }, { Control::PowerTens, s.PowerTensW, 10 },
        { Control::PowerUnits, s.PowerUnitsW, 1 } };
    for (const auto &digit : digits) {
        if (digit.group == group)
            applyPowerDigit(group, digit.digitW, digit.scale);
    }
}

void StationController::applyPowerDigit(Control group, std::int32_t &digitW, int scale)
{
    auto &s = m_settings;
    const int item = itemIndex(group);
    // No item selected counts as the digit 0.
    digitW = item > 0 ? item * scale : 0;
    s.TransmitterPowerW = static_cast<long double>(
        s.PowerThousandsW + s.PowerHundredsW + s.PowerTensW + s.PowerUnitsW);
    if (s.VhfRangeSelected) {
        requestVhfTowerChart();
        vhfTowerHeightChanged(m_vhfTowerHeightM);
    }
    if (s.HfRangeSelected) {
        requestHfTowerChart();
        hfTowerHeightChanged(m_hfTowerHeightM);
    }
    if (group == Control::PowerUnits)
        setVisible(Control::YagiCatalogueList, false);
    requestRecalculation();
}

void StationController::stepPowerUp()
{
    auto &s = m_settings;
    // The multiplier steps by 100 W, not 10 W.
    s.TransmitterPowerW += s.UseMultiplierX10 ? 100.0L : 1.0L;
    // A five-digit power would lose its last digit when spread over the groups
    // (10000 W would become 1000 W): stop where the groups end.
    if (s.TransmitterPowerW > MaxTransmitterPowerW)
        s.TransmitterPowerW = MaxTransmitterPowerW;
    spreadPowerToDigits();
}

void StationController::stepPowerDown()
{
    auto &s = m_settings;
    s.TransmitterPowerW -= s.UseMultiplierX10 ? 100.0L : 1.0L;
    if (s.TransmitterPowerW < MinSpunPowerW)
        s.TransmitterPowerW = MinSpunPowerW;
    spreadPowerToDigits();
}

void StationController::spreadPowerToDigits()
{
    const long long watts = std::llround(m_settings.TransmitterPowerW);
    std::string digits = std::to_string(watts).substr(0, 4);
    digits.insert(0, 4 - digits.size(), '0');
    // Each group whose item changes runs its own handler, which sums the four
    // groups again; the groups are set from the thousands down.
    for (std::size_t i = 0; i < engine::PowerDigitGroups.size(); ++i)
        selectItem(engine::PowerDigitGroups[i], digits[i] - '0');
    requestRecalculation();
}

void StationController::stepFeedLossUp()
{
    auto &s = m_settings;
    if (s.HfRangeSelected)
        s.TransmissionLossHfDb += LossStepDb;
    if (s.VhfRangeSelected)
        s.TransmissionLossVhfDb += LossStepDb;
    requestRecalculation();
}

void StationController::stepFeedLossDown()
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
    requestRecalculation();
}

void StationController::stepAntennaHeightUp()
{
    auto &s = m_settings;
    s.AntennaHeightM += s.UseMultiplierX10 ? 1.0L : 0.1L;
    requestRecalculation();
}

void StationController::stepAntennaHeightDown()
{
    auto &s = m_settings;
    s.AntennaHeightM -= s.UseMultiplierX10 ? 1.0L : 0.1L;
    if (s.AntennaHeightM < 0.0L)
        s.AntennaHeightM = 0.0L;
    requestRecalculation();
}

void StationController::toggleAccessibility()
{
    flipAccessibility();
    requestRecalculation();
}

void StationController::flipAccessibility()
{
    m_settings.AntennaInaccessible = !m_settings.AntennaInaccessible;
    showAntennaAccessibility();
}

// Green when the public cannot reach the antenna, red when it can.
void StationController::showAntennaAccessibility()
{
    const bool inaccessible = m_settings.AntennaInaccessible;
    const NamedColor color = inaccessible ? NamedColor::clGreen : NamedColor::clRed;
    setColor(Control::AccessibilityToggle, color);
    setFontColor(Control::AccessibilityLabel, color);
    setCaption(Control::AccessibilityLabel, inaccessible ? "Inaccessible" : "Accessible");
}

void StationController::toggleMultiplier()
{
    auto &s = m_settings;
    s.UseMultiplierX10 = !s.UseMultiplierX10;
    if (s.UseMultiplierX10) {
        // The indicators, and the read-outs whose steps the multiplier coarsens.
        for (Control c : engine::MultiplierIndicators)
            setColor(c, NamedColor::clYellow);
        for (Control c : { Control::SingleYagiGainReadout, Control::DishDiameterReadout,
                 Control::LowGainGainDbdReadout, Control::LowGainGainDbiReadout })
            setColor(c, NamedColor::clYellow);
        return;
    }
    for (Control c : engine::MultiplierIndicators)
        setColor(c, NamedColor::clBtnFace);
    // Back to the colour of the family each read-out belongs to, chosen or not. The low-gain
    // read-outs are taken as chosen in the parabolic family too, whose choice leaves them as
    // they were.
    setColor(Control::DishDiameterReadout, engine::familyColor(s.ParabolicSelected));
    setColor(Control::SingleYagiGainReadout, engine::familyColor(s.YagiSelected));
    const NamedColor lowGain = engine::familyColor(!s.YagiSelected);
    setColor(Control::LowGainGainDbdReadout, lowGain);
    setColor(Control::LowGainGainDbiReadout, lowGain);
}

} // namespace station
