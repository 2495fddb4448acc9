// Mode form factors and averaging periods: the factor arithmetic behind the
// mode and averaging choices. Fractions such as 2/3 and 7/12 are the nearest
// extended-precision values.

#include "engine/transmissionmodes.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "core/exposurechecks.h"

namespace engine
{

int applyTransmissionMode(model::StationSettings &settings, int modeItem)
{
    if (modeItem < 0 || static_cast<std::size_t>(modeItem) >= TransmissionModes.size())
        return -1;
    const TransmissionMode &mode = TransmissionModes[static_cast<std::size_t>(modeItem)];
    settings.ModeFormFactor = mode.formFactor;
    return mode.averagingItem;
}

bool applyAveragingOption(model::StationSettings &settings, int averagingItem)
{
    if (averagingItem < 0 || static_cast<std::size_t>(averagingItem) >= AveragingOptions.size())
        return false;
    const AveragingOption &option = AveragingOptions[static_cast<std::size_t>(averagingItem)];
    settings.OverallTransmissionFactor = settings.ModeFormFactor * option.factor;
    settings.AveragePeriodPercent = option.periodPercent;
    return true;
}

void stepAveragePeriod(model::StationSettings &settings, bool up)
{
    if (up) {
        settings.AveragePeriodPercent += 1.0L;
        if (settings.AveragePeriodPercent >= 100.0L)
            settings.AveragePeriodPercent = 100.0L;
    } else {
        settings.AveragePeriodPercent -= 1.0L;
        // Written as a negated comparison so that a NaN share also lands on 1 when stepping down.
        if (!(settings.AveragePeriodPercent > 1.0L))
            settings.AveragePeriodPercent = 1.0L;
    }
    settings.OverallTransmissionFactor
        = settings.AveragePeriodPercent * settings.ModeFormFactor / 100.0L;
}

namespace
{

    // Reads one side of the pattern, trimming spaces but not tabs; the 16-character limit applies
    // after trimming.
    std::optional<long double> minutesIn(std::string_view text)
    {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        if (text.empty() || text.size() > 16)
            return std::nullopt;
        std::string digits(text);
        for (char &c : digits) {
            if (c == ',')
                c = '.';
            if (!(std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.'))
                return std::nullopt;
        }
        // Digits and points only: no sign, no exponent; from_chars reads them whatever the locale.
        long double minutes = 0.0L;
        const char *end = digits.data() + digits.size();
        const auto read = std::from_chars(digits.data(), end, minutes, std::chars_format::fixed);
        // The end check rejects text read only in part: "1.2.3" passes the character test, but
        // reading stops at the second point.
        if (read.ec != std::errc() || read.ptr != end || !std::isfinite(minutes))
            return std::nullopt;
        return minutes;
    }

} // namespace

std::optional<TransmitMinutes> parseTransmitMinutes(std::string_view text)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const auto on = minutesIn(text.substr(0, slash));
    // A second slash ends up in this half and fails its character test; "5/" fails as empty.
    const auto off = minutesIn(text.substr(slash + 1));
    // Only the time on must be above zero, so "5/0" is accepted as continuous transmission.
    if (!on || !off || !(*on > 0.0L))
        return std::nullopt;
    return TransmitMinutes { *on, *off };
}

void applyTransmitPattern(model::StationSettings &settings)
{
    if (!(settings.TransmitMinutesOn > 0.0L))
        return;
    const core::TransmitShares shares = core::transmitShares(
        core::TransmitPattern::onOff(settings.TransmitMinutesOn, settings.TransmitMinutesOff));
    // The share is a fraction: 0.5 becomes 50 %, and with a form factor of 0.4 the overall factor
    // is 0.2.
    settings.AveragePeriodPercent = shares.sixMinute * 100.0L;
    settings.OverallTransmissionFactor
        = settings.AveragePeriodPercent * settings.ModeFormFactor / 100.0L;
}

} // namespace engine
