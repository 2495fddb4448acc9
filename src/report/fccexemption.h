#pragma once

// The FCC's exemption from routine RF exposure evaluation by distance, in force since
// 3 May 2021: a fixed transmitter is exempt at separation distance R from the antenna when its
// available maximum time-averaged power or its ERP, whichever is greater, is at most the
// threshold ERP for its frequency (47 CFR 1.1307(b)(3)(i)(C)). The formula holds for R from
// λ/2π outwards; closer in other tests apply.

namespace report
{

enum class FccExemptionStatus {
    Threshold, // the formula applies: thresholdErpW is the threshold
    BelowMinimumDistance, // R < λ/2π: outside the formula's range
    FrequencyOutsideTable, // below 0.3 MHz or from 100 GHz up (or not a positive number)
};

struct FccExemptionThreshold {
    FccExemptionStatus status = FccExemptionStatus::FrequencyOutsideTable;
    long double thresholdErpW = 0.0L;
    long double minimumDistanceM = 0.0L; // λ/2π
};

// Frequency in MHz, distance in metres, ERP in watts.
FccExemptionThreshold fccExemptionThreshold(long double frequencyMHz, long double distanceM);

// The figure compared with the threshold: the time-averaged power at the feed or the ERP,
// whichever is greater. The power is taken without any ground-reflection factor: the thresholds
// already allow for reflection (a field twice the free-space one, four times the density).
long double fccExemptionPowerW(long double averagePowerAtFeedW, long double antennaGainDbi);

} // namespace report
