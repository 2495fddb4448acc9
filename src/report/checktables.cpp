// The checks of the standard a report follows, a row per check and band, and the frequency in
// use under every standard.

#include <cmath>

#include "report/bandtables.h"
#include "report/standards.h"

namespace report
{

namespace
{

    // The check as a row names it. The window's standards have one check: time-averaged, or
    // ARPANSA's instantaneous one, or the limit set by hand.
    std::string checkName(
        core::StandardId standard, bool instantaneous, const core::CheckLimit &limit)
    {
        switch (limit.kind) {
        case core::CheckKind::Averaged:
            // Tested before the standard, so an instantaneous check keeps this name under
            // whichever standard the caller passes.
            if (instantaneous)
                return "instantaneous, 1 µs RMS";
            if (standard == core::StandardId::Variable)
                return "limit set by hand";
            return "time-averaged";
        case core::CheckKind::WholeBody:
            return "whole body";
        case core::CheckKind::Local:
            return "local";
        case core::CheckKind::Peak:
            return "peak";
        case core::CheckKind::BriefExposure:
            return "brief exposure";
        }
        return {};
    }

    // Second half of a row's key in checksTable. It depends on the kind alone, so the key stays
    // the same when checkName words an averaged check differently.
    std::string checkKey(core::CheckKind kind)
    {
        switch (kind) {
        case core::CheckKind::Averaged:
            return "averaged";
        case core::CheckKind::WholeBody:
            return "wholeBody";
        case core::CheckKind::Local:
            return "local";
        case core::CheckKind::Peak:
            return "peak";
        case core::CheckKind::BriefExposure:
            return "briefExposure";
        }
        return {};
    }

    // "30 min", "6 min", "none: PEP", "< 6 min" for brief exposure.
    std::string averagingText(const core::CheckLimit &limit, const CellWriter &cells)
    {
        // Comes before the basis test, so a brief exposure keeps its own wording even when its
        // basis is the peak envelope.
        if (limit.kind == core::CheckKind::BriefExposure)
            return "< 6 min, PEP";
        if (limit.basis == core::PowerBasis::PeakEnvelope)
            return "none: PEP";
        const long double m = limit.averagingMinutes;
        // Whole minutes are written without decimals, others with two: 30 gives "30 min", 2.5 is
        // written with the decimals 50.
        return cells.fixedText(m, 10, m == std::floor(m) ? 0 : 2) + " min";
    }

    // The check's binding density and the level it comes from where S is not defined.
    ReportCell bindingCell(const core::ReferenceLevels &levels, const CellWriter &cells)
    {
        ReportCell cell = cells.fixed(levels.bindingDensityWm2, 18, 3);
        // The relation is added only where S is missing and both E and H are given, as it tells
        // which of the two set the density. An H of 0.1 A/m, for example, corresponds to 377 ·
        // 0.01 = 3.77 W/m². Only the text grows; the cell's value stays the plain density.
        if (!levels.densityWm2 && levels.eFieldVm && levels.hFieldAm)
            cell.text
                += levels.binding == core::Quantity::MagneticField ? " (377·H²)" : " (E²/377)";
        return cell;
    }

    // An absent level becomes a dash rather than a zero, which would read as a limit of nothing.
    ReportCell levelCell(
        const std::optional<long double> &level, int decimals, const CellWriter &cells)
    {
        return level ? cells.fixed(*level, 18, decimals) : CellWriter::none();
    }

    // What the field region of a check's distance means for it; empty in the far field.
    std::string regionText(
        const core::StationChecks &checks, const core::CheckResult &check, const CellWriter &cells)
    {
        const std::string inside = "within the reactive near field (closer than "
            + metresText(checks.reactiveNearFieldM, cells) + ")";
        // The first note that is set decides the wording, so the order matters: notes that rule
        // the figure out come before those that call it an estimate. Moving
        // insideReactiveNearField up would hide the stronger statements whenever both are set.
        const core::RegionNotes &n = check.notes;
        if (n.eAndHMustBeAssessed)
            return inside + ": the S-based figure may not be used here; E and H must be assessed";
        if (n.referenceLevelsDoNotApply)
            return inside
                + ": the reference levels do not apply here; the basic restrictions must be "
                  "assessed";
        if (n.estimateOnly)
            return inside + ": E and H from the far-field relation are an estimate only";
        if (n.insideReactiveNearField)
            return inside + ": the far-field figure is only an estimate here";
        // Reached only when none of the four notes is set, so the far-field boundary is named just
        // where the reactive near field has not already been.
        if (check.region == core::FieldRegion::RadiatingNearField)
            return "inside the far-field boundary (" + metresText(checks.farFieldStartM, cells)
                + "): the far-field figure is only an estimate here";
        return {};
    }

    // The row is named by its frequency and check where the remark is set out.
    ReportCell remarkCell(const core::CheckResult *results[2], const core::StationChecks *checks[2],
        const CellWriter &cells)
    {
        // Takes the place of the region remarks for the whole row.
        if (results[0]->limit.status == core::CheckStatus::NotEvaluated)
            return CellWriter::text(
                "not evaluated: the formula of the energy density of a brief exposure could not "
                "be confirmed against the published text, so the report gives no figure for it.");
        // Index 0 is the general public and 1 the occupational category, the order in which
        // checksTable fills both arrays. The sentences below rely on it.
        std::string said[2];
        for (int i = 0; i < 2; ++i)
            said[i] = regionText(*checks[i], *results[i], cells);
        if (said[0].empty() && said[1].empty())
            return CellWriter::text("");
        // Identical remarks are merged into one sentence. Remarks that differ, or that only one
        // category has, are written per category below.
        if (said[0] == said[1])
            return CellWriter::text("both categories " + said[0] + ".");
        std::string text;
        if (!said[0].empty())
            text += "general public " + said[0] + ".";
        // The leading space and the capital are needed only when a general public sentence stands
        // before this one.
        if (!said[1].empty())
            text += (said[0].empty() ? "occupational " : " Occupational ") + said[1] + ".";
        return CellWriter::text(text);
    }

    // The columns fix the order in which checksTable pushes cells: four that name the check, six
    // for each category, then the remark, 4 + 2 · 6 + 1 = 17 in all. A column added here needs its
    // cell at the same place in both kinds of row.
    std::vector<ReportColumn> checkColumns(const StationBands &bands)
    {
        std::vector<ReportColumn> columns = {
            { "frequency", "", "Frequency", "MHz" },
            { "check", "", "Check", "" },
            { "band", "", "Band", "" },
            { "averaging", "", "Averaging", "" },
        };
        // General public first, matching the order of the two appendCheck calls.
        for (const bool generalPublic : { true, false }) {
            const std::string prefix = generalPublic ? "generalPublic" : "occupational";
            const std::string group = generalPublic ? GeneralPublic : occupationalGroup(bands);
            columns.push_back({ prefix + "E", group, "E", "V/m" });
            columns.push_back({ prefix + "H", group, "H", "A/m" });
            columns.push_back({ prefix + "S", group, "S", "W/m²" });
            columns.push_back({ prefix + "Binding", group, "S binding", "W/m²" });
            columns.push_back({ prefix + "Distance", group, "Distance", "m" });
            columns.push_back({ prefix + "Binds", group, "Binds", "" });
        }
        ReportColumn remark { "region", "", "Field region", "" };
        // Marks the column as a remark. It has to stay last, because the row without figures
        // clears its last cell.
        remark.remark = true;
        columns.push_back(remark);
        return columns;
    }

    // Adds one category's six cells for check i: E, H, S, binding density, distance and whether it
    // binds. Both paths must add exactly six, or the other category and the remark slide into the
    // wrong columns.
    void appendCheck(std::vector<ReportCell> &row, const core::StationChecks &checks, std::size_t i,
        const CellWriter &cells)
    {
        const core::CheckResult &c = checks.checks[i];
        if (c.limit.status != core::CheckStatus::Evaluated) {
            // Four dashes for the levels and the density; the words go into the distance column,
            // and the binding column stays empty.
            row.insert(row.end(), 4, CellWriter::none());
            row.push_back(CellWriter::text("not evaluated"));
            row.push_back(CellWriter::text(""));
            return;
        }
        const core::ReferenceLevels &l = c.limit.levels;
        row.push_back(levelCell(l.eFieldVm, 2, cells));
        row.push_back(levelCell(l.hFieldAm, 4, cells));
        row.push_back(levelCell(l.densityWm2, 3, cells));
        row.push_back(bindingCell(l, cells));
        row.push_back(cells.fixed(c.distanceM, 18, 2));
        row.push_back(CellWriter::text(i == checks.bindingIndex ? "yes" : ""));
    }

    // Name of the check that binds in one category, or a dash. The status and count are tested
    // first because bindingIndex is used as an index right after.
    std::string bindingText(core::StandardId standard, bool instantaneous, const TierFigures &tier)
    {
        if (tier.checks.status != core::StationStatus::Ok || tier.checks.count == 0)
            return NoFigure;
        const core::CheckLimit &limit = tier.checks.checks[tier.checks.bindingIndex].limit;
        return checkName(standard, instantaneous, limit);
    }

    // Uses the same test as bindingText, so a category without a binding check has a dash for its
    // name and an empty period here, and the summary then leaves out the comma.
    std::string bindingPeriod(const TierFigures &tier, const CellWriter &cells)
    {
        if (tier.checks.status != core::StationStatus::Ok || tier.checks.count == 0)
            return {};
        const core::CheckLimit &limit = tier.checks.checks[tier.checks.bindingIndex].limit;
        // The basis is tested before averagingText is called, which shortens "none: PEP" to "PEP"
        // for use after a check's name.
        return limit.basis == core::PowerBasis::PeakEnvelope ? "PEP" : averagingText(limit, cells);
    }

    // The general public's binding check, and the occupational one where it differs:
    // "whole body, 30 min"; "time-averaged, 30 min (occupational 6 min)";
    // "peak, PEP (occupational: whole body, 30 min)".
    std::string bindingSummary(core::StandardId standard, bool instantaneous,
        const BandFigures &band, const CellWriter &cells)
    {
        const std::string gp = bindingText(standard, instantaneous, band.generalPublic);
        const std::string occ = bindingText(standard, instantaneous, band.occupational);
        const std::string gpPeriod = bindingPeriod(band.generalPublic, cells);
        const std::string occPeriod = bindingPeriod(band.occupational, cells);
        const auto named = [](const std::string &check, const std::string &period) {
            return period.empty() ? check : check + ", " + period;
        };
        if (gp == occ && gpPeriod == occPeriod)
            return named(gp, gpPeriod);
        // Same check with another period: only the period is repeated. If the check itself
        // differs, the name is repeated as well, so a category without figures ends as
        // "(occupational: —)".
        if (gp == occ)
            return named(gp, gpPeriod) + " (occupational " + occPeriod + ")";
        return named(gp, gpPeriod) + " (occupational: " + named(occ, occPeriod) + ")";
    }

    // Lists the checks of one category in their stored order, those not evaluated included.
    // Without checks the text is empty, which averagingPeriods turns into a dash.
    std::string checksOf(
        const StationBands &bands, const TierFigures &tier, const CellWriter &cells)
    {
        std::string text;
        for (std::size_t i = 0; i < tier.checks.count; ++i) {
            const core::CheckLimit &limit = tier.checks.checks[i].limit;
            if (!text.empty())
                text += "; ";
            text += checkName(bands.standard, bands.input.instantaneous, limit) + ", "
                + averagingText(limit, cells);
            if (limit.status != core::CheckStatus::Evaluated)
                text += " (not evaluated)";
        }
        return text;
    }

} // namespace

std::string averagingPeriods(const StationBands &bands, const CellWriter &cells)
{
    if (bands.bands.empty())
        return NoFigure;
    // The first entry is the frequency in use; the bands follow it.
    const BandFigures &band = bands.bands.front();
    const std::string gp = checksOf(bands, band.generalPublic, cells);
    const std::string occ = checksOf(bands, band.occupational, cells);
    if (gp.empty() && occ.empty())
        return NoFigure;
    // One list serves both categories when they read the same, so the category names appear only
    // where something differs.
    return gp == occ ? gp : "general public: " + gp + "; occupational: " + occ;
}

ReportTable checksTable(const StationBands &bands, const CellWriter &cells)
{
    ReportTable t { "checks",
        "Checks of " + standardShortName(bands.standard)
            + ": levels, averaging and distance on the main axis",
        checkColumns(bands), {}, false, 2 };
    for (const BandFigures &band : bands.bands) {
        const core::StationChecks &gp = band.generalPublic.checks;
        const core::StationChecks &occ = band.occupational.checks;
        // Both categories share a row per check and are read with the same index, so their counts
        // must agree: the loop below runs to gp.count and also indexes occ.checks with it.
        const bool figures = band.antennaFits && gp.status == core::StationStatus::Ok
            && occ.status == core::StationStatus::Ok && gp.count == occ.count && gp.count > 0;
        if (!figures) {
            ReportRow row { band.key,
                { frequencyCell(band, cells), CellWriter::none(), bandCell(band, cells) } };
            // Three cells are given; the rest are filled up with dashes to the table's width. The
            // remark is then emptied, since a dash there would count as something said.
            row.cells.resize(t.columns.size(), CellWriter::none());
            row.cells.back() = CellWriter::text("");
            t.rows.push_back(std::move(row));
            continue;
        }
        for (std::size_t i = 0; i < gp.count; ++i) {
            const core::CheckLimit &limit = gp.checks[i].limit;
            const std::string name = checkName(bands.standard, bands.input.instantaneous, limit);
            // A band gives several rows here, so its key alone would not be unique; the kind of
            // check is appended, as in "/wholeBody".
            ReportRow row { band.key + "/" + checkKey(limit.kind),
                { frequencyCell(band, cells), CellWriter::text(name), bandCell(band, cells),
                    CellWriter::text(averagingText(limit, cells)) } };
            appendCheck(row.cells, gp, i, cells);
            appendCheck(row.cells, occ, i, cells);
            const core::CheckResult *results[2] = { &gp.checks[i], &occ.checks[i] };
            const core::StationChecks *checks[2] = { &gp, &occ };
            row.cells.push_back(remarkCell(results, checks, cells));
            t.rows.push_back(std::move(row));
        }
    }
    // Has to wait until the rows are complete, because a remark in any row keeps the column.
    dropSilentRemarks(t);
    return t;
}

ReportTable byStandardTable(const StationBands &bands,
    const std::vector<StandardFigures> &standards, const CellWriter &cells)
{
    ReportTable t { "byStandard", "Under each standard",
        { { "frequency", "", "Frequency", "MHz" }, { "standard", "", "Standard", "" },
            { "generalPublicDistance", GeneralPublic, "Exclusion", "m" },
            { "occupationalDistance", Occupational, "Exclusion", "m" },
            { "followed", "", "This report", "" }, { "binding", "", "Binding check", "" } },
        {}, false, 2 };
    for (const StandardFigures &s : standards) {
        const BandFigures &band = s.inUse;
        ReportRow row { std::string(standardName(s.standard)),
            { frequencyCell(band, cells), CellWriter::text(standardShortName(s.standard)) } };
        // The input's flag applies to ARPANSA alone. Passed on unfiltered, it would make checkName
        // call the averaged check of every other standard instantaneous.
        const bool instantaneous
            = s.standard == core::StandardId::Arpansa2002 && bands.input.instantaneous;
        for (const TierFigures *tier : { &band.generalPublic, &band.occupational }) {
            // A category without a limit gets a dash, and the cell is still pushed so that later
            // cells keep their columns.
            if (!tier->limit) {
                row.cells.push_back(CellWriter::none());
                continue;
            }
            ReportCell cell = cells.exclusion(tier->reading, false);
            // Replaces the value set by exclusion() with the reach of the reading, while the text
            // keeps its wording, such as "No restriction".
            cell.value = exclusionReachM(tier->reading);
            row.cells.push_back(std::move(cell));
        }
        row.cells.push_back(CellWriter::text(s.standard == bands.standard ? "yes" : ""));
        row.cells.push_back(
            CellWriter::text(bindingSummary(s.standard, instantaneous, band, cells)));
        t.rows.push_back(std::move(row));
    }
    return t;
}

} // namespace report
