#pragma once

// The amateur allocation of each band button: the widest of the three ITU regions, from the
// table of frequency allocations of the ITU Radio Regulations (Article 5). The buttons set a
// frequency inside the band, or beside it (10.3, 18.3 and 24.6 MHz lie outside their bands);
// the report evaluates each band over its allocation instead.

#include <array>
#include <optional>

namespace report
{

struct BandAllocation {
    long double buttonMHz; // as the band button sets it
    long double lowMHz;
    long double highMHz;
};

inline constexpr std::array<BandAllocation, 21> BandAllocations = { {
    { 1.8L, 1.800L, 2.000L }, { 3.5L, 3.500L, 4.000L }, { 7.2L, 7.000L, 7.300L },
    { 10.3L, 10.100L, 10.150L }, { 14.2L, 14.000L, 14.350L }, { 18.3L, 18.068L, 18.168L },
    { 21.2L, 21.000L, 21.450L }, { 24.6L, 24.890L, 24.990L }, { 28.5L, 28.000L, 29.700L },
    { 50.0L, 50.0L, 54.0L }, { 144.0L, 144.0L, 148.0L }, { 220.0L, 222.0L, 225.0L }, // Region 2
    { 432.0L, 420.0L, 450.0L }, { 900.0L, 902.0L, 928.0L }, // Region 2
    { 1296.0L, 1240.0L, 1300.0L }, { 2304.0L, 2300.0L, 2450.0L }, { 3456.0L, 3300.0L, 3500.0L },
    { 5760.0L, 5650.0L, 5925.0L }, { 10368.0L, 10000.0L, 10500.0L },
    { 24000.0L, 24000.0L, 24250.0L }, { 47000.0L, 47000.0L, 47200.0L }, // the 48 GHz button
} };

// The allocation of the band whose button sets this frequency; none for any other frequency.
inline std::optional<BandAllocation> bandAllocation(long double buttonMHz)
{
    for (const BandAllocation &band : BandAllocations) {
        if (band.buttonMHz == buttonMHz)
            return band;
    }
    return std::nullopt;
}

} // namespace report
