/*
 * Turns the worked-out bands into report tables, one row per band. bandTables picks the tables;
 * each builder gives its columns and a function that makes one band's cells, and table() puts the
 * frequency in front and fills short rows with dashes. Cells and columns are matched by position
 * alone, so a column added, dropped or moved needs the same change in its cell function. Nothing
 * about the station is recalculated here except the power for the FCC test; the rest is read from
 * the two categories' figures.
 */
#include "report/bandtables.h"

#include <cmath>
#include <functional>

#include "report/fccexemption.h"

namespace report
{

namespace
{

    constexpr char GeneralPublic[] = "General public";
    constexpr char Occupational[] = "Occupational";

    using engine::PowerChain;

    // A table whose rows are the bands, each row's cells made by `cellsOf` after the frequency;
    // a band the antenna is not made for gets dashes.
    ReportTable table(std::string key, std::string title, std::vector<ReportColumn> columns,
        const StationBands &bands, const CellWriter &cells,
        const std::function<std::vector<ReportCell>(const BandFigures &)> &cellsOf)
    {
        // The frequency column is put in here, so the builders neither declare it nor return a
        // cell for it.
        ReportTable t { std::move(key), std::move(title),
            { { "frequency", "", "Frequency", "MHz" } }, {} };
        t.columns.insert(t.columns.end(), columns.begin(), columns.end());
        for (const BandFigures &band : bands.bands) {
            // A band as short as its name ("14.2", "144"), the typed frequency as the window
            // shows it (fixed 8/3).
            const int decimals = band.typed ? 3 : (band.key.find('.') == std::string::npos ? 0 : 1);
            ReportRow row { band.key, { cells.fixed(band.frequencyMHz, 8, decimals) } };
            if (band.antennaFits) {
                for (ReportCell &cell : cellsOf(band))
                    row.cells.push_back(std::move(cell));
            }
            // Makes each row as wide as the header. A band without figures has only its frequency
            // cell by now, and a cell function may return an empty list to get the same dashes.
            // Surplus cells would be cut off without notice.
            row.cells.resize(t.columns.size(), CellWriter::none());
            t.rows.push_back(std::move(row));
        }
        return t;
    }

    ReportCell limitCell(const TierFigures &tier, const CellWriter &cells, int decimals)
    {
        return tier.limit ? cells.fixed(tier.limit->densityWm2, 6, decimals) : CellWriter::none();
    }

    // The station is calculated even when no limit covers the frequency, and then with the limit
    // it already held. The distance from that run does not belong to this frequency, so it is
    // replaced by a dash.
    ReportCell exclusionCell(const TierFigures &tier, const CellWriter &cells, bool feet)
    {
        if (!tier.limit)
            return CellWriter::none();
        return cells.exclusion(feet ? tier.inFeet : tier.inMetres, feet);
    }

    // A density equal to the limit counts as compliant. The unrounded values are compared, so
    // 2.00001 W/m² against a limit of 2 gives "no" although the density is printed with four
    // decimals as 2.0000.
    ReportCell compliantCell(const TierFigures &tier)
    {
        if (!tier.limit || !tier.atDistance)
            return CellWriter::none();
        return CellWriter::text(
            tier.atDistance->densityWm2 <= tier.limit->densityWm2 ? "yes" : "no");
    }

    ReportTable exclusionTable(
        const StationBands &bands, const BandTableOptions &options, const CellWriter &cells)
    {
        std::vector<ReportColumn> columns = {
            { "gain", "", "Gain", "dBi" },
            { "averageEirp", "", "Average EIRP", "W" },
        };
        for (const char *group : { GeneralPublic, Occupational }) {
            // This compares addresses, not letters. It works because the loop runs over the two
            // arrays themselves; a copy of the same text would not match and would get the
            // occupational keys.
            const std::string prefix = group == GeneralPublic ? "generalPublic" : "occupational";
            columns.push_back({ prefix + "Limit", group, "Limit", "W/m²" });
            columns.push_back({ prefix + "ExclusionM", group, "Exclusion", "m" });
            columns.push_back({ prefix + "ExclusionFt", group, "Exclusion", "ft" });
        }
        return table("exclusion", "Limits and exclusion distances on the main axis",
            std::move(columns), bands, cells, [&](const BandFigures &band) {
                // Gain and average EIRP stand once per row and are read from the general public
                // result. The occupational result supplies only its own limit and distances.
                const engine::StationFigures &f = band.generalPublic.result.figures;
                std::vector<ReportCell> row
                    = { cells.fixed(f.antennaGainDbi, 10, 2), cells.number(f.averageEirpW, 16, 1) };
                // Same order as the loop that made the columns: general public first, then limit,
                // metres and feet within each category. Changing one loop alone would put figures
                // under the wrong heading.
                for (const TierFigures *tier : { &band.generalPublic, &band.occupational }) {
                    row.push_back(limitCell(*tier, cells, options.limitDecimals));
                    row.push_back(exclusionCell(*tier, cells, false));
                    row.push_back(exclusionCell(*tier, cells, true));
                }
                return row;
            });
    }

    ReportTable nearFieldTable(const StationBands &bands, const CellWriter &cells)
    {
        return table("nearField", "Far-field boundary and near-field zones above the limit",
            { { "farFieldBoundaryM", "", "Far-field boundary", "m" },
                { "farFieldBoundaryFt", "", "Far-field boundary", "ft" },
                { "farFieldDensity", "", "Density there", "W/m²" },
                { "generalPublicZones", GeneralPublic, "Zones", "m" },
                { "occupationalZones", Occupational, "Zones", "m" } },
            bands, cells, [&](const BandFigures &band) {
                const engine::StationFigures &f = band.generalPublic.result.figures;
                // The zones depend on the limit, so each category has its own. A dash here means
                // there is no limit to compare with, while the word "none" from nearFieldZones
                // means there is a limit and no zone to list.
                const auto zones = [&](const TierFigures &tier) {
                    return tier.limit ? cells.nearFieldZones(tier.result.figures)
                                      : CellWriter::none();
                };
                return std::vector<ReportCell> { cells.length(f.farFieldBoundaryM, false),
                    cells.length(f.farFieldBoundaryM, true),
                    cells.fixed(f.farFieldDensityWm2, 10, 4), zones(band.generalPublic),
                    zones(band.occupational) };
            });
    }

    ReportTable distanceTable(
        const StationBands &bands, const BandTableOptions &options, const CellWriter &cells)
    {
        return table("distance", "At " + options.distanceText + " on the main axis",
            { { "density", "", "Power density", "W/m²" }, { "eField", "", "E field", "V/m" },
                { "hField", "", "H field", "A/m" },
                { "generalPublicCompliant", GeneralPublic, "Compliant", "" },
                { "occupationalCompliant", Occupational, "Compliant", "" } },
            bands, cells, [&](const BandFigures &band) {
                const auto &at = band.generalPublic.atDistance;
                // Without an exposure at this distance the whole row after the frequency becomes
                // dashes, filled in by table().
                if (!at)
                    return std::vector<ReportCell> {};
                return std::vector<ReportCell> { cells.fixed(at->densityWm2, 10, 4),
                    cells.fixed(at->eFieldVm, 4, 2), cells.fixed(at->hFieldAm, 4, 4),
                    compliantCell(band.generalPublic), compliantCell(band.occupational) };
            });
    }

    // The average power at the feed without the ground-reflection factor.
    long double powerWithoutReflectionW(const PowerChain &power, long double transmissionFactor)
    {
        // Zero watts has no finite value in dBW, so it is flagged apart and must be caught before
        // the conversion.
        if (power.noPower)
            return 0.0L;
        // From dBW to watts, then the share that is transmitted: 20 dBW with a factor of 0.5 gives
        // 100 W × 0.5 = 50 W.
        return std::pow(10.0L, power.powerAtFeedDbw / 10.0L) * transmissionFactor;
    }

    ReportCell formerTableCell(const engine::StationResult &result)
    {
        if (!result.notes.fcc || !result.notes.fcc->bandFrequency)
            return CellWriter::text("no threshold (not a band)");
        const engine::FccEvaluation &e = *result.notes.fcc;
        return CellWriter::text(std::string(e.required ? "evaluation required" : "no evaluation")
            + " (" + std::to_string(e.thresholdW) + " W)");
    }

    // The row starts with three cells, and the status then decides the "Exempt" cell and which of
    // the first cells turn into dashes. Indexes into the row leave out the frequency, so row[0] is
    // λ/2π and row[1] the threshold. Each status has to add exactly one cell, or the former
    // table's text would slide into the "Exempt" column.
    ReportTable fccExemptionTable(
        const StationBands &bands, const BandTableOptions &options, const CellWriter &cells)
    {
        return table("fccExemption",
            "FCC exemption from evaluation at " + options.distanceText
                + ", 47 CFR 1.1307(b)(3)(i)(C)",
            { { "minimumDistance", "", "λ/2π", "m" }, { "thresholdErp", "", "Threshold ERP", "W" },
                { "stationErp", "", "Station ERP or power", "W" }, { "exempt", "", "Exempt", "" },
                { "formerTable", "", "Former amateur power table", "" } },
            bands, cells, [&](const BandFigures &band) {
                const engine::StationResult &result = band.generalPublic.result;
                const engine::StationFigures &f = result.figures;
                const FccExemptionThreshold threshold
                    = fccExemptionThreshold(band.frequencyMHz, options.distanceM);
                const long double stationW = fccExemptionPowerW(
                    powerWithoutReflectionW(f.power, bands.input.overallTransmissionFactor),
                    f.antennaGainDbi);
                std::vector<ReportCell> row = { cells.fixed(threshold.minimumDistanceM, 10, 3),
                    cells.number(threshold.thresholdErpW, 16, 2), cells.number(stationW, 16, 2) };
                switch (threshold.status) {
                case FccExemptionStatus::Threshold:
                    // A station exactly at the threshold is exempt.
                    row.push_back(
                        CellWriter::text(stationW <= threshold.thresholdErpW ? "yes" : "no"));
                    break;
                case FccExemptionStatus::BelowMinimumDistance:
                    // λ/2π stays in the row to show why there is no threshold. At 14.2 MHz the
                    // wavelength is about 21.1 m and λ/2π about 3.36 m, so a distance of 3 m is
                    // too close.
                    row[1] = CellWriter::none();
                    row.push_back(
                        CellWriter::text("closer than λ/2π: outside the formula's range"));
                    break;
                case FccExemptionStatus::FrequencyOutsideTable:
                    row[0] = CellWriter::none();
                    row[1] = CellWriter::none();
                    row.push_back(CellWriter::text("no threshold at this frequency"));
                    break;
                }
                row.push_back(formerTableCell(result));
                return row;
            });
    }

} // namespace

std::vector<ReportTable> bandTables(
    const StationBands &bands, const BandTableOptions &options, const CellWriter &cells)
{
    std::vector<ReportTable> tables;
    tables.push_back(exclusionTable(bands, options, cells));
    // The near-field table is made only when the dish is the station's antenna, and the FCC table
    // only under an FCC standard, so callers cannot count on a fixed number of tables or on a
    // table's position.
    if (bands.dish)
        tables.push_back(nearFieldTable(bands, cells));
    tables.push_back(distanceTable(bands, options, cells));
    if (bands.input.standard.fcc)
        tables.push_back(fccExemptionTable(bands, options, cells));
    return tables;
}

} // namespace report
