#pragma once

// The report's tables, one row for the frequency in use and one per band: limits and exclusion
// distances of both categories, the far field and near-field zones of a dish, the exposure at
// the report's distance, and under FCC the exemption test. A figure the far-field model gives
// where it does not hold (closer than λ/2π, or inside a Yagi's or dish's far-field boundary
// without a near-field model for it) is marked in the row's remark.

#include <vector>

#include "report/bandfigures.h"
#include "report/cellwriter.h"
#include "report/reportmodel.h"

namespace report
{

struct BandTableOptions {
    long double distanceM = 3.0L;
    std::string distanceText; // "3.00 m (9.84 ft)"
    std::string distanceTitle; // in the unit the user gave it: "3.00 m"
    int limitDecimals = 2; // of the limit in W/m², as the window shows it
};

std::vector<ReportTable> bandTables(
    const StationBands &bands, const BandTableOptions &options, const CellWriter &cells);

// The reactive near field's edge λ/2π, in metres.
long double reactiveNearFieldM(long double frequencyMHz);

// Every check of the standard at each row's frequency, a row per check: its levels (E and H in
// their own right, S where the standard defines it, and the S-equivalent that binds), its
// averaging and power, its distance in both categories and which binds, and where the distance
// lies in the near field (checktables.cpp).
ReportTable checksTable(const StationBands &bands, const CellWriter &cells);

// The checks at the frequency in use with their averaging: "whole body, 30 min; local, 6 min",
// by category where they differ.
std::string averagingPeriods(const StationBands &bands, const CellWriter &cells);

// The frequency in use under every standard with a table of its own: the binding distance in
// both categories and the check that binds, the standard the report follows marked.
struct StandardFigures {
    core::StandardId standard;
    BandFigures inUse;
};
ReportTable byStandardTable(const StationBands &bands,
    const std::vector<StandardFigures> &standards, const CellWriter &cells);

// What the tables share: the category groups, the frequency and band cells of a row, the
// remark columns left out where no row says anything, a length in a sentence.
inline constexpr char GeneralPublic[] = "General public";
inline constexpr char Occupational[] = "Occupational";
std::string occupationalGroup(const StationBands &bands);
ReportCell frequencyCell(const BandFigures &band, const CellWriter &cells);
ReportCell bandCell(const BandFigures &band, const CellWriter &cells);
void dropSilentRemarks(ReportTable &t);
std::string metresText(long double metres, const CellWriter &cells);

} // namespace report
