/*
 * Turns the figures already worked out for each frequency into the tables of the report, one row
 * per entry of StationBands::bands. bandTables() picks the tables; its builders here each hand a
 * list of columns and a function making one row's cells to table(), which adds the frequency and
 * band cells, fills short rows and drops remark columns that say nothing. Cells are matched to
 * columns by position alone, so a builder's columns and the cells it makes must change together.
 * The near-field remarks share one test, fieldRemark(), used for the exclusion distances and for
 * the report's distance alike.
 */
#include "report/bandtables.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "report/fccexemption.h"

namespace report
{

// λ/2π in metres, with 300 / MHz as the wavelength: at 14.2 MHz, 300 / 14.2 = 21.127 m, and
// divided by 2π that is 3.362 m. A frequency of zero gives no finite distance, which is why
// fieldRemark() tests the result before comparing with it.
long double reactiveNearFieldM(long double frequencyMHz)
{
    return 300.0L / frequencyMHz / (2.0L * std::numbers::pi_v<long double>);
}

// What the frequency column and the band column say of a row.
ReportCell frequencyCell(const BandFigures &band, const CellWriter &cells)
{
    if (band.inUse) {
        // A band button's frequency as short as its name ("14.2", "144"), a typed one as
        // the window shows it (fixed 8/3).
        const long double f = band.frequencyMHz;
        // 144 equals its own floor and gets no decimals; 14.2 does not and gets one. A button
        // frequency with a second decimal would be rounded here.
        const int decimals = band.typed ? 3 : (f == std::floor(f) ? 0 : 1);
        return cells.fixed(f, 8, decimals);
    }
    // Band edges: to the kilohertz on HF, in whole megahertz above.
    const long double f = band.frequencyMHz;
    return cells.fixed(f, 8, f < 30.0L ? 3 : 0);
}

// The row in use returns before its allocation is looked at, so only band rows show their limits
// in megahertz.
ReportCell bandCell(const BandFigures &band, const CellWriter &cells)
{
    if (band.inUse)
        return CellWriter::text(band.typed ? "in use (typed)" : "in use (band button)");
    if (!band.allocation)
        return CellWriter::none();
    const BandAllocation &a = *band.allocation;
    // The upper limit settles the decimals for both ends, so that the two are written alike: 14 to
    // 14.35 gives "14.000–14.350 MHz", while an allocation ending at or above 30 MHz is written in
    // whole megahertz.
    const int decimals = a.highMHz < 30.0L ? 3 : 0;
    std::string text = cells.fixedText(a.lowMHz, 8, decimals) + "–"
        + cells.fixedText(a.highMHz, 8, decimals) + " MHz";
    // A row the antenna does not fit has no figures, so there is no edge they were worked out at
    // to name.
    if (band.antennaFits)
        text += band.upperEdge ? ", upper edge" : ", lower edge";
    return CellWriter::text(text);
}

// Removes each remark column that has no text in any row; a table without rows loses all its
// remark columns. Every row must already have a cell for every column, since cells are reached by
// the column's index without a check.
void dropSilentRemarks(ReportTable &t)
{
    // Runs from the last column to the first, so that an erased column does not shift those still
    // to be visited. The test comes before the decrement, which ends the loop after column 0
    // without the unsigned index wrapping.
    for (std::size_t c = t.columns.size(); c-- > 0;) {
        if (!t.columns[c].remark)
            continue;
        bool said = false;
        for (const ReportRow &row : t.rows)
            said = said || !row.cells[c].text.empty();
        if (said)
            continue;
        // The heading and the cell of every row go together; erasing only one would put the later
        // figures under the wrong headings.
        t.columns.erase(t.columns.begin() + static_cast<std::ptrdiff_t>(c));
        for (ReportRow &row : t.rows)
            row.cells.erase(row.cells.begin() + static_cast<std::ptrdiff_t>(c));
    }
}

// The heading over the occupational columns, shared by the tables here so that they name the
// category alike.
std::string occupationalGroup(const StationBands &bands)
{
    return bands.input.standard.ceu && !bands.input.standard.variable
        ? "Occupational (EU recommendation: general public only)"
        : Occupational;
}

// Fewer decimals as the distance grows: 0.5 gives "0.500 m", 3.362 gives "3.36 m" and 12.34 gives
// "12.3 m". The choice is made before rounding, so 9.996 is written "10.00 m".
std::string metresText(long double metres, const CellWriter &cells)
{
    const int decimals = metres >= 10.0L ? 1 : metres >= 1.0L ? 2 : 3;
    return cells.fixedText(metres, 18, decimals) + " m";
}

namespace
{

    // The common ending of several remarks. It has no full stop because exclusionRemark() adds one
    // after the whole sentence.
    constexpr char EstimateOnly[]
        = "the far-field figures are only an estimate here; E and H must be assessed "
          "separately, by measurement or a near-field model";

    // A table whose rows are the frequency in use and the bands, each row's cells made by
    // `cellsOf` after the frequency and the band; a band the antenna is not made for gets
    // dashes.
    ReportTable table(std::string key, std::string title, std::vector<ReportColumn> columns,
        const StationBands &bands, const CellWriter &cells,
        const std::function<std::vector<ReportCell>(const BandFigures &)> &cellsOf)
    {
        ReportTable t { std::move(key), std::move(title),
            { { "frequency", "", "Frequency", "MHz" }, { "band", "", "Band", "" } }, {} };
        // The caller's columns follow the two fixed ones, the same order in which the cells are
        // put together below.
        t.columns.insert(t.columns.end(), columns.begin(), columns.end());
        for (const BandFigures &band : bands.bands) {
            ReportRow row { band.key, { frequencyCell(band, cells), bandCell(band, cells) } };
            if (band.antennaFits) {
                for (ReportCell &cell : cellsOf(band))
                    row.cells.push_back(std::move(cell));
            }
            // Fills a short row with dashes, whether the antenna does not fit or cellsOf() gave
            // fewer cells or none. It must come before dropSilentRemarks(), which needs full rows.
            row.cells.resize(t.columns.size(), CellWriter::none());
            t.rows.push_back(std::move(row));
        }
        dropSilentRemarks(t);
        return t;
    }

    // Where a figure `metres` from the antenna is not a far-field figure and the report has no
    // model for it: empty where it is. `planeWaveFields`: the figure is a density whose E and H
    // follow from it as from a plane wave (the figures at the distance named).
    std::string fieldRemark(const StationBands &bands, const BandFigures &band,
        const TierFigures &tier, long double metres, bool planeWaveFields, const CellWriter &cells)
    {
        // The reactive near field is tested first and for every antenna, so it takes precedence
        // over the remarks about the far-field boundary. At 14.2 MHz a distance of 3 m is below
        // 3.362 m and gets this remark; a distance of exactly λ/2π does not.
        const long double reactive = reactiveNearFieldM(band.frequencyMHz);
        if (std::isfinite(reactive) && metres < reactive)
            return "in the reactive near field, closer than λ/2π = " + metresText(reactive, cells)
                + ": " + EstimateOnly;
        const engine::StationFigures &f = tier.result.figures;
        const long double ffb = f.farFieldBoundaryM;
        // Written as a negated "less than" so that a distance that is not a number also ends here
        // without a remark, as does one exactly on the boundary.
        if (!std::isfinite(ffb) || !(metres < ffb))
            return {};
        if (bands.yagi)
            return "inside the Yagi array's far-field boundary, closer than "
                + metresText(ffb, cells)
                + ", where the report has no near-field model for it: " + EstimateOnly;
        // Beyond λ/2π, antennas other than the Yagi array and the dish get no remark, even inside
        // their far-field boundary.
        if (!bands.dish)
            return {};
        if (planeWaveFields)
            return "inside the dish's far-field boundary, closer than " + metresText(ffb, cells)
                + ": the density follows the near-field model of a circular aperture, but E "
                  "and H are plane-wave estimates; they must be assessed separately, by "
                  "measurement or a near-field model";
        // A dish's exclusion distance from the far-field formula, not from its near-field scan.
        const engine::ExclusionReading &r = tier.reading;
        // A single distance equal to the outer end of the first zone is taken as the scan's own
        // and gets no remark. The comparison is exact, so it holds only while both fields carry
        // the very same value, without rounding or conversion of one of them.
        if (r.kind == engine::ExclusionReading::Kind::Distance && !r.twoStretchesShown
            && r.distanceM != r.zone1OuterM)
            return "inside the dish's far-field boundary, closer than " + metresText(ffb, cells)
                + ", where this distance comes from the far-field formula, not from the "
                  "near-field model: it is only an estimate here";
        return {};
    }

    // Remarks on the exclusion distances of both categories in one cell. Each category is tested
    // at its own reach, so one may need a remark while the other does not. Empty text, rather than
    // a dash, is what lets dropSilentRemarks() remove the column.
    ReportCell exclusionRemark(
        const StationBands &bands, const BandFigures &band, const CellWriter &cells)
    {
        std::string said[2];
        const TierFigures *tiers[2] = { &band.generalPublic, &band.occupational };
        for (int i = 0; i < 2; ++i) {
            // A dish with nothing to keep clear has that from its near-field scan: no far-field
            // figure.
            const bool dishClear = bands.dish
                && tiers[i]->reading.kind == engine::ExclusionReading::Kind::NoRestriction
                && !tiers[i]->reading.twoStretchesShown;
            // A category without a limit has no exclusion distance to remark on. For antennas
            // other than the dish, no restriction counts as a reach of 0 m, which lies below λ/2π
            // and so gets the reactive near-field remark.
            if (tiers[i]->limit && !dishClear)
                said[i] = fieldRemark(
                    bands, band, *tiers[i], exclusionReachM(tiers[i]->reading), false, cells);
        }
        if (said[0].empty() && said[1].empty())
            return CellWriter::text("");
        // Both are filled if they are equal, since two empty ones have returned above. The remarks
        // quote the boundary and not the distance, so reaches of 1 m and 2 m at 14.2 MHz give the
        // same text and are said once.
        if (said[0] == said[1])
            return CellWriter::text("Exclusion distances of both categories: " + said[0] + ".");
        std::vector<std::string> sentences;
        if (!said[0].empty())
            sentences.push_back("General public exclusion distance: " + said[0] + ".");
        if (!said[1].empty())
            sentences.push_back("Occupational exclusion distance: " + said[1] + ".");
        std::string text = sentences.front();
        if (sentences.size() > 1)
            text.append(" ").append(sentences.back());
        return CellWriter::text(text);
    }

    ReportCell limitCell(const TierFigures &tier, const CellWriter &cells, int decimals)
    {
        return tier.limit ? cells.fixed(tier.limit->densityWm2, 6, decimals) : CellWriter::none();
    }

    ReportCell exclusionCell(const TierFigures &tier, const CellWriter &cells, bool feet)
    {
        if (!tier.limit)
            return CellWriter::none();
        return cells.exclusion(tier.reading, feet);
    }

    // Compares with comparedDensityWm2 and not with the limit shown, because under today's
    // editions the binding check can set another density. A density exactly equal to it counts as
    // compliant. Without a limit or a figure at the distance there is no verdict, only a dash.
    ReportCell compliantCell(const TierFigures &tier)
    {
        if (!tier.limit || !tier.atDistance)
            return CellWriter::none();
        return CellWriter::text(
            tier.atDistance->densityWm2 <= tier.comparedDensityWm2 ? "yes" : "no");
    }

    // The mark set here is what allows dropSilentRemarks() to remove the column; a column without
    // it stays even when its cells are empty.
    ReportColumn remarkColumn(std::string key, std::string title)
    {
        ReportColumn column { std::move(key), "", std::move(title), "" };
        column.remark = true;
        return column;
    }

    ReportTable exclusionTable(
        const StationBands &bands, const BandTableOptions &options, const CellWriter &cells)
    {
        std::vector<ReportColumn> columns = {
            { "gain", "", "Gain", "dBi" },
            { "averageEirp", "", "Average EIRP", "W" },
        };
        // Three columns for each category, general public first; the loop over the tiers below
        // must keep the same order.
        for (const bool generalPublic : { true, false }) {
            const std::string prefix = generalPublic ? "generalPublic" : "occupational";
            const std::string group = generalPublic ? GeneralPublic : occupationalGroup(bands);
            columns.push_back({ prefix + "Limit", group, "Limit", "W/m²" });
            columns.push_back({ prefix + "ExclusionM", group, "Exclusion", "m" });
            columns.push_back({ prefix + "ExclusionFt", group, "Exclusion", "ft" });
        }
        columns.push_back(remarkColumn("exclusionRemark", "Near field"));
        return table("exclusion", "Limits and exclusion distances on the main axis",
            std::move(columns), bands, cells, [&](const BandFigures &band) {
                const engine::StationFigures &f = band.generalPublic.result.figures;
                // The EIRP shown leaves out the ground-reflection factor, so it is the station's
                // own output and not the raised figure that a reflecting ground would give.
                const long double eirpW = engine::averageEirpW(
                    averagePowerWithoutReflectionW(f.power, bands.input.overallTransmissionFactor),
                    f.antennaGainDbi);
                std::vector<ReportCell> row
                    = { cells.fixed(f.antennaGainDbi, 10, 2), cells.number(eirpW, 16, 1) };
                for (const TierFigures *tier : { &band.generalPublic, &band.occupational }) {
                    row.push_back(limitCell(*tier, cells, options.limitDecimals));
                    row.push_back(exclusionCell(*tier, cells, false));
                    row.push_back(exclusionCell(*tier, cells, true));
                }
                row.push_back(exclusionRemark(bands, band, cells));
                return row;
            });
    }

    // Both categories share the boundary and the density there, read from the general public
    // result; only the zones are made per category, since they depend on its limit.
    ReportTable nearFieldTable(const StationBands &bands, const CellWriter &cells)
    {
        const std::string occupational = occupationalGroup(bands);
        return table("nearField", "Far-field boundary and near-field zones above the limit",
            { { "farFieldBoundaryM", "", "Far-field boundary", "m" },
                { "farFieldBoundaryFt", "", "Far-field boundary", "ft" },
                { "farFieldDensity", "", "Density there", "W/m²" },
                { "generalPublicZones", GeneralPublic, "Zones", "m" },
                { "generalPublicZonesFt", GeneralPublic, "Zones", "ft" },
                { "occupationalZones", occupational, "Zones", "m" },
                { "occupationalZonesFt", occupational, "Zones", "ft" } },
            bands, cells, [&](const BandFigures &band) {
                const engine::StationFigures &f = band.generalPublic.result.figures;
                std::vector<ReportCell> row { cells.length(f.farFieldBoundaryM, false),
                    cells.length(f.farFieldBoundaryM, true),
                    cells.fixed(f.farFieldDensityWm2, 18, 4) };
                for (const TierFigures *tier : { &band.generalPublic, &band.occupational }) {
                    // Metres before feet, as the columns above have them.
                    for (const bool feet : { false, true }) {
                        row.push_back(tier->limit ? cells.nearFieldZones(tier->result.figures, feet)
                                                  : CellWriter::none());
                    }
                }
                return row;
            });
    }

    ReportTable distanceTable(
        const StationBands &bands, const BandTableOptions &options, const CellWriter &cells)
    {
        const std::string at = " at " + options.distanceTitle;
        return table("distance", "At " + options.distanceText + " on the main axis",
            { { "density", "", "Power density" + at, "W/m²" },
                { "eField", "", "E field" + at, "V/m" }, { "hField", "", "H field" + at, "A/m" },
                { "generalPublicCompliant", GeneralPublic, "Compliant" + at, "" },
                { "occupationalCompliant", occupationalGroup(bands), "Compliant" + at, "" },
                remarkColumn("distanceRemark", "Near field" + at) },
            bands, cells, [&](const BandFigures &band) {
                const auto &exposure = band.generalPublic.atDistance;
                // No cells at all: table() then fills the row with dashes after its frequency and
                // band.
                if (!exposure)
                    return std::vector<ReportCell> {};
                // E and H to the decimals shown, every digit a digit of the figure.
                return std::vector<ReportCell> { cells.fixed(exposure->densityWm2, 18, 4),
                    cells.fixed(exposure->eFieldVm, 18, 2), cells.fixed(exposure->hFieldAm, 18, 4),
                    compliantCell(band.generalPublic), compliantCell(band.occupational),
                    CellWriter::text(fieldRemark(
                        bands, band, band.generalPublic, options.distanceM, true, cells)) };
            });
    }

    ReportTable fccExemptionTable(
        const StationBands &bands, const BandTableOptions &options, const CellWriter &cells)
    {
        const std::string at = " at " + options.distanceTitle;
        return table("fccExemption",
            "FCC exemption from evaluation at " + options.distanceText
                + ", 47 CFR 1.1307(b)(3)(i)(C)",
            { { "minimumDistance", "", "λ/2π", "m" },
                { "thresholdErp", "", "Threshold ERP" + at, "W" },
                { "stationErp", "", "Station ERP or power", "W" },
                { "exempt", "", "Exempt" + at, "" } },
            bands, cells, [&](const BandFigures &band) {
                const engine::StationFigures &f = band.generalPublic.result.figures;
                const FccExemptionThreshold threshold
                    = fccExemptionThreshold(band.frequencyMHz, options.distanceM);
                const long double stationW = fccExemptionPowerW(
                    averagePowerWithoutReflectionW(f.power, bands.input.overallTransmissionFactor),
                    f.antennaGainDbi);
                // Filled as if a threshold applied; the cases below then replace the cells that
                // have no meaning and add the fourth, the verdict. The station's own power stays
                // in every case.
                std::vector<ReportCell> row = { cells.fixed(threshold.minimumDistanceM, 10, 3),
                    cells.number(threshold.thresholdErpW, 16, 2), cells.number(stationW, 16, 2) };
                switch (threshold.status) {
                case FccExemptionStatus::Threshold:
                    // A station exactly at the threshold is exempt.
                    row.push_back(
                        CellWriter::text(stationW <= threshold.thresholdErpW ? "yes" : "no"));
                    break;
                case FccExemptionStatus::BelowMinimumDistance:
                    // λ/2π stays in the row here, since it is what the distance falls short of.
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
                return row;
            });
    }

} // namespace

// Gives three to five tables in a fixed order: the near-field table only for a dish, the FCC
// exemption only when that standard's indicator is set in the station's input, and the others
// always.
std::vector<ReportTable> bandTables(
    const StationBands &bands, const BandTableOptions &options, const CellWriter &cells)
{
    std::vector<ReportTable> tables;
    tables.push_back(exclusionTable(bands, options, cells));
    if (bands.dish)
        tables.push_back(nearFieldTable(bands, cells));
    tables.push_back(distanceTable(bands, options, cells));
    if (bands.input.standard.fcc)
        tables.push_back(fccExemptionTable(bands, options, cells));
    tables.push_back(checksTable(bands, cells));
    return tables;
}

} // namespace report
