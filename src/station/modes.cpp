// Transmission mode and averaging period: the two factors of the overall transmission factor.
// While the instantaneous 1 µs option is on, the limits are peak values, so the factor stays at
// 1.0 whatever path reaches these handlers (the category switch, a loaded station file, the
// percentage stepper); the mode and averaging choices take effect again once it is off.

#include <array>
#include <charconv>
#include <string>

#include "engine/transmissionmodes.h"
#include "station/stationcontroller.h"

namespace station
{

using engine::Control;

namespace
{

    void holdInstantaneousFactor(model::StationSettings &s)
    {
        if (s.InstantaneousSelected)
            s.OverallTransmissionFactor = 1.0L;
    }

    void clearTransmitPattern(StationController &form)
    {
        auto &s = form.settings();
        s.TransmitMinutesOn = 0.0L;
        s.TransmitMinutesOff = 0.0L;
        form.setCaption(Control::TransmitPatternEntry, "");
    }

    // Minutes as a user would type them: six significant digits at most, no trailing zeros.
    std::string typedMinutes(long double minutes)
    {
        std::array<char, 32> text {};
        const auto written = std::to_chars(text.data(), text.data() + text.size(),
            static_cast<double>(minutes), std::chars_format::general, 6);
        return std::string(text.data(), written.ptr);
    }

} // namespace

void StationController::applyTransmissionModeChoice()
{
    auto &s = m_settings;
    const int averagingItem = engine::applyTransmissionMode(s, itemIndex(Control::ModeChoices));
    // A change of item applies the averaging choice by itself; it is applied once more below
    // so that an unchanged item also takes the new form factor.
    if (averagingItem >= 0)
        selectItem(Control::AveragingChoices, averagingItem);
    applyAveragingChoice();
    s.OverallTransmissionFactor = s.AveragePeriodPercent * s.ModeFormFactor / 100.0L;
    holdInstantaneousFactor(s);
    setVisible(Control::YagiCatalogueList, false);
    requestRecalculation();
}

void StationController::applyAveragingChoice()
{
    auto &s = m_settings;
    const int item = itemIndex(Control::AveragingChoices);
    const bool variable = item == engine::VariableAveragingItem;
    engine::applyAveragingOption(s, item);
    // The transmit pattern belongs to the Variable choice; another choice gives the share.
    if (variable) {
        engine::applyTransmitPattern(s);
        // A pattern from a station file is shown as it would be typed.
        if (s.TransmitMinutesOn > 0.0L && m_state.at(Control::TransmitPatternEntry).caption.empty())
            setCaption(Control::TransmitPatternEntry,
                typedMinutes(s.TransmitMinutesOn) + "/" + typedMinutes(s.TransmitMinutesOff));
    } else if (item >= 0)
        clearTransmitPattern(*this);
    holdInstantaneousFactor(s);
    setVisible(Control::AveragePeriodStepper, variable);
    setVisible(Control::TransmitPatternLabel, variable);
    setVisible(Control::TransmitPatternEntry, variable);
    setVisible(Control::YagiCatalogueList, false);
    requestRecalculation();
}

void StationController::enterTransmitPattern()
{
    auto &s = m_settings;
    const std::string typed = m_state.at(Control::TransmitPatternEntry).caption;
    if (const auto minutes = engine::parseTransmitMinutes(typed)) {
        s.TransmitMinutesOn = minutes->on;
        s.TransmitMinutesOff = minutes->off;
    } else {
        // Anything else (an empty box too) leaves the share to the stepper.
        s.TransmitMinutesOn = 0.0L;
        s.TransmitMinutesOff = 0.0L;
        setCaption(Control::TransmitPatternEntry, "");
    }
    applyAveragingChoice();
}

void StationController::stepAveragePeriodUp()
{
    // A share set by hand replaces the transmit pattern.
    clearTransmitPattern(*this);
    engine::stepAveragePeriod(m_settings, true);
    holdInstantaneousFactor(m_settings);
    requestRecalculation();
}

void StationController::stepAveragePeriodDown()
{
    clearTransmitPattern(*this);
    engine::stepAveragePeriod(m_settings, false);
    holdInstantaneousFactor(m_settings);
    requestRecalculation();
}

} // namespace station
