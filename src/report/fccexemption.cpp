// Threshold ERP of 47 CFR 1.1307(b)(3)(i)(C), Table 1 (R in m, f in MHz, ERP in W):
//   0.3 – 1.34 MHz       1,920 R²
//   1.34 – 30 MHz        3,450 R² / f²
//   30 – 300 MHz         3.83 R²
//   300 – 1,500 MHz      0.0128 R² f
//   1,500 – 100,000 MHz  19.2 R²
// Each range includes its lower end. ERP = EIRP less the 2.15 dB gain of a half-wave dipole.

#include "report/fccexemption.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/calculation.h"

namespace report
{

FccExemptionThreshold fccExemptionThreshold(long double frequencyMHz, long double distanceM)
{
    FccExemptionThreshold t;
    const long double f = frequencyMHz;
    if (!(f >= 0.3L && f < 100000.0L) || !std::isfinite(distanceM))
        return t;
    const long double r2 = distanceM * distanceM;
    if (f < 1.34L)
        t.thresholdErpW = 1920.0L * r2;
    else if (f < 30.0L)
        t.thresholdErpW = 3450.0L * r2 / (f * f);
    else if (f < 300.0L)
        t.thresholdErpW = 3.83L * r2;
    else if (f < 1500.0L)
        t.thresholdErpW = 0.0128L * r2 * f;
    else
        t.thresholdErpW = 19.2L * r2;
    const long double wavelengthM = 300.0L / f;
    t.minimumDistanceM = wavelengthM / (2.0L * std::numbers::pi_v<long double>);
    t.status = distanceM >= t.minimumDistanceM ? FccExemptionStatus::Threshold
                                               : FccExemptionStatus::BelowMinimumDistance;
    return t;
}

long double fccExemptionPowerW(long double averagePowerAtFeedW, long double antennaGainDbi)
{
    const long double erpW
        = averagePowerAtFeedW * std::pow(10.0L, (antennaGainDbi - engine::DipoleGainDbi) / 10.0L);
    return std::max(averagePowerAtFeedW, erpW);
}

} // namespace report
