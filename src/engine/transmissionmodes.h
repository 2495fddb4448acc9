#pragma once

// Transmission mode form factors and averaging periods. The overall
// transmission factor scales the power at the feed to its time average:
// mode form factor × share of the averaging period spent transmitting.

#include <array>
#include <optional>
#include <string_view>

#include "model/stationsettings.h"

namespace engine
{

struct TransmissionMode {
    long double formFactor;
    int averagingItem; // the averaging choice a mode selects
    const char *caption; // as the mode group lists it (UTF-8)
};

// Duty factors of modes commonly used by amateurs (ACA paper, May 2005, v2).
inline constexpr std::array<TransmissionMode, 10> TransmissionModes = { {
    { 0.2L, 0, "SSB (non proc)" },
    { 0.5L, 0, "SSB (processed)" },
    { 1.0L, 0, "Voice FM .. DVB-T" },
    { 1.0L, 0, "FSK, RTTY or AM" },
    { 1.0L, 0, "AFSK SSB" },
    { 0.4L, 0, "CW" },
    { 1.0L, 0, "Carrier" },
    { 0.6L, 0, "Analog TV" },
    { 1.0L, 2, "FSK 441" },
    { 0.767L, 2, "JT65" },
} };

struct AveragingOption {
    long double periodPercent;
    long double factor; // share of the period spent transmitting
    const char *caption; // as the averaging group lists it (UTF-8)
};

inline constexpr int VariableAveragingItem = 5;

inline constexpr std::array<AveragingOption, 6> AveragingOptions = { {
    { 100.0L, 1.0L, "Conversational" },
    { 50.0L, 0.5L, "EME 30 secs" },
    { 50.0L, 0.5L, "EME 1 minute" },
    { 200.0L / 3.0L, 2.0L / 3.0L, "EME 2 minutes" },
    { 175.0L / 3.0L, 7.0L / 12.0L, "EME 2½ minutes" },
    // Starts at 100 %, then stepped by hand.
    { 100.0L, 1.0L, "Variable" },
} };

// Sets ModeFormFactor for a mode item and returns the averaging item the mode
// selects; an item outside the table changes nothing and returns -1.
int applyTransmissionMode(model::StationSettings &settings, int modeItem);

// Sets OverallTransmissionFactor and AveragePeriodPercent for an averaging
// item; returns false (changing nothing) for an item outside the table.
bool applyAveragingOption(model::StationSettings &settings, int averagingItem);

// One step of the hand-set averaging share: 1 percentage point, kept within
// 1 … 100 %, and the overall factor follows.
void stepAveragePeriod(model::StationSettings &settings, bool up);

// The transmit pattern of the Variable averaging choice: minutes on and minutes off, repeating.
struct TransmitMinutes {
    long double on = 0.0L;
    long double off = 0.0L;
};

// "2/2", "0.25 / 0.25", "7/7" (a comma may stand for the decimal point): minutes on, then
// minutes off. Nothing for any other text, for no time on, or for a figure that is negative or
// not finite.
std::optional<TransmitMinutes> parseTransmitMinutes(std::string_view text);

// Under the Variable averaging choice with a transmit pattern (TransmitMinutesOn above zero):
// the averaging share is the pattern's worst-case share of any six minutes, and the overall
// factor follows. Nothing changes without a pattern.
void applyTransmitPattern(model::StationSettings &settings);

} // namespace engine
