#pragma once

// The Yagi catalogue: ready-made antennas with their gain in dBd and the
// VHF-SHF band item each is built for, under group headings. Gains are taken
// as the makers give them, even where a larger model gains less.

#include <array>
#include <string_view>

namespace engine
{

struct YagiCatalogueRow {
    std::string_view text;
    long double gainDbd; // 0 for a heading
    int bandItem; // item of the VHF-SHF band list; -1 for a heading
};

// A heading row sets the single gain to this value.
inline constexpr long double CatalogueHeadingGainDbd = 1.0L;

inline constexpr std::array<YagiCatalogueRow, 47> YagiCatalogue = { {
    { "***     KLM      ***", 0.0L, -1 },
    { "  6M7", 10.5L, 0 },
    { "  6M7JHV", 10.9L, 0 },
    { "  6M2WLC", 11.9L, 0 },
    { "  6M9KHW", 12.71L, 0 },
    { "  6M11JKV", 14.0L, 0 },
    { "  2M5WL", 14.8L, 1 },
    { "  2M18XXX", 15.07L, 1 },
    { "  2M8WLHD", 17.05L, 1 },
    { "  2MXP20", 13.19L, 1 },
    { "  2MXP28", 15.22L, 1 },
    { "  2MXP32", 15.88L, 1 },
    { "  432-9WL", 17.3L, 3 },
    { "  432-13WL", 18.8L, 3 },
    { "  23CM22EZ", 16.0L, 5 },
    { "  23CM35", 18.4L, 5 },
    { "***      Helvor     ***", 0.0L, -1 },
    { "  DPM144-5LVA", 9.1L, 1 },
    { "  DSFO144-12", 12.6L, 1 },
    { "  DSO 432-15RS", 13.5L, 3 },
    { "  DSO432-25", 16.5L, 3 },
    { "***  Ostrek (opt)  ***", 0.0L, -1 },
    { "  144  1.8 Landa", 11.38L, 1 },
    { "  144  3.0 Landa", 13.5L, 1 },
    { "  144  3.2 Landa", 13.36L, 1 },
    { "  144  3.6 Landa", 13.73L, 1 },
    { "  144  4.0 Landa", 14.07L, 1 },
    { "  144  4.4 Landa", 14.36L, 1 },
    { "  144  4.8 Landa", 14.65L, 1 },
    { "  144  5.0 Landa", 15.05L, 1 },
    { "  432  6.0 Landa", 15.7L, 3 },
    { "  432  8.5 Landa", 17.05L, 3 },
    { "  432 11.0 Landa", 18.8L, 3 },
    { "  432 13.0 Landa", 18.85L, 3 },
    { "***       Pallun    ***", 0.0L, -1 },
    { "  144  11 el", 11.71L, 1 },
    { "  144  17 el", 12.87L, 1 },
    { "  432  19 el", 14.25L, 3 },
    { "  432  21 el", 16.05L, 3 },
    { "***     Grimsa     ***", 0.0L, -1 },
    { "  144   8GRMX2", 12.16L, 1 },
    { "  144  12GRM2", 12.69L, 1 },
    { "  144  16GRM2", 14.39L, 1 },
    { "  144  32GRM2", 14.36L, 1 },
    { "  432  16GRM70", 14.39L, 3 },
    { "  432  25GRMX70", 16.46L, 3 },
    { "  432  39GRMX70", 18.13L, 3 },
} };

} // namespace engine
