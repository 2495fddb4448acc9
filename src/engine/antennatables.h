#pragma once

// Fixed antenna tables: the Yagi stacking gains, the vertical element options,
// and the low-gain antennas' variants with the HF band item each selects.

#include <array>
#include <optional>

#include "engine/calculation.h"

namespace engine
{

struct YagiStackRow {
    long double count;
    long double addedGainDb; // 2.85 dB per doubling, 1.43 dB for half as many again
};

// Row 1 … 15 of the stacking table (index 0 is row 1).
inline constexpr std::array<YagiStackRow, 15> YagiStackTable = { {
    { 1.0L, 0.0L },
    { 2.0L, 2.85L },
    { 4.0L, 5.7L },
    { 6.0L, 7.13L },
    { 8.0L, 8.55L },
    { 12.0L, 9.88L },
    { 16.0L, 11.4L },
    { 24.0L, 12.83L },
    { 32.0L, 14.25L },
    { 48.0L, 15.68L },
    { 64.0L, 17.1L },
    { 96.0L, 18.53L },
    { 128.0L, 19.95L },
    { 192.0L, 21.38L },
    { 256.0L, 22.8L },
} };

// Single-element gains set by the vertical options of the Yagi panel (the dipole option sets
// DipoleGainDbi).
inline constexpr std::array<long double, 4> YagiVerticalElementGain
    = { -1.5L, -0.15L, 1.85L, 2.85L };

inline constexpr std::array<LowGainVariant, 4> VerticalVariants = { {
    { "¼ w vertical", 1.0L, -1 },
    { "½ w vertical", 2.0L, -1 },
    { "¾ w vertical", 4.0L, -1 },
    { "1 w vertical", 5.0L, -1 },
} };

inline constexpr std::array<LowGainVariant, 3> TriBandVariants = { {
    { "3el Tri Band 14 MHz", 6.5L, 4 },
    { "3el Tri Band 21 MHz", 7.0L, 6 },
    { "3el Tri Band 28 MHz", 8.0L, 8 },
} };

// The 3.5 and 7.2 MHz captions hold two blanks after "G5RV".
inline constexpr std::array<LowGainVariant, 8> G5rvVariants = { {
    { "G5RV  3.5 MHz", 1.5L, 1 },
    { "G5RV  7.2 MHz", 3.0L, 2 },
    { "G5RV 10.3 MHz", 3.5L, 3 },
    { "G5RV 14.2 MHz", 3.8L, 4 },
    { "G5RV 18.3 MHz", 4.2L, 5 },
    { "G5RV 21.2 MHz", 4.5L, 6 },
    { "G5RV 24.6 MHz", 4.7L, 7 },
    { "G5RV 28.5 MHz", 5.0L, 8 },
} };

template <std::size_t N>
constexpr std::optional<LowGainVariant> variantAt(
    const std::array<LowGainVariant, N> &table, int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < N)
        return table[static_cast<std::size_t>(index)];
    return std::nullopt;
}

} // namespace engine
