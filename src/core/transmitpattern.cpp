// The worst-case share of transmitting time in an averaging window.
//
// For a pattern of `on` minutes transmitting and `off` minutes listening, repeated, the window
// that holds the most transmission starts as a transmission starts: with period p = on + off,
// k = ⌊W/p⌋ whole periods and r = W − k·p left over, it holds k·on + min(on, r) minutes. This is
// the share OET Bulletin 65 Supplement B's time-averaging examples take (2 on / 2 off: 4 of
// 6 minutes; 7 on / 7 off: 6 of 6 and 16 of 30; 15 s every 2 minutes: 1/8; 5 on / 5 off: 5 of 6
// and 15 of 30).
//
// In: pattern (minutes or a fraction), window (minutes). Out: share 0…1.

#include "core/exposurechecks.h"

#include <cmath>

namespace core
{

namespace
{

    bool finiteNonNegative(long double x)
    {
        return std::isfinite(x) && x >= 0.0L;
    }

    bool valid(const TransmitPattern &p)
    {
        switch (p.kind) {
        case TransmitPattern::Kind::Continuous:
            return true;
        case TransmitPattern::Kind::OnOff:
            return finiteNonNegative(p.onMinutes) && finiteNonNegative(p.offMinutes);
        case TransmitPattern::Kind::Fraction:
            return finiteNonNegative(p.fraction) && p.fraction <= 1.0L;
        }
        return false;
    }

    long double onOffShare(long double on, long double off, long double window)
    {
        if (on <= 0.0L)
            return 0.0L;
        if (off <= 0.0L)
            return 1.0L;
        const long double period = on + off;
        const long double whole = floorl(window / period);
        const long double rest = window - whole * period;
        const long double onTime = whole * on + (rest < on ? rest : on);
        const long double share = onTime / window;
        return share > 1.0L ? 1.0L : share;
    }

} // namespace

WindowShare worstCaseShare(const TransmitPattern &pattern, long double windowMinutes)
{
    if (!valid(pattern))
        return { PatternStatus::InvalidTakenAsContinuous, 1.0L };
    if (!(windowMinutes > 0.0L) || pattern.kind == TransmitPattern::Kind::Continuous)
        return { PatternStatus::Ok, 1.0L };
    if (pattern.kind == TransmitPattern::Kind::Fraction)
        return { PatternStatus::Ok, pattern.fraction };
    return { PatternStatus::Ok, onOffShare(pattern.onMinutes, pattern.offMinutes, windowMinutes) };
}

TransmitShares transmitShares(const TransmitPattern &pattern)
{
    TransmitShares t;
    const WindowShare six = worstCaseShare(pattern, 6.0L);
    t.status = six.status;
    t.sixMinute = six.share;
    t.thirtyMinute = worstCaseShare(pattern, 30.0L).share;
    if (six.status == PatternStatus::Ok && pattern.kind == TransmitPattern::Kind::OnOff
        && pattern.offMinutes > 0.0L && pattern.onMinutes > 0.0L)
        t.longestTransmissionMinutes = pattern.onMinutes;
    return t;
}

} // namespace core
