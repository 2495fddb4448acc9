// The report's document: what dates and names it, the station's inputs in the main window's
// number formats, the band tables (bandtables.cpp), notes on how to read them, the edition of
// the standard followed and the disclaimer.

#include "report/stationreport.h"

#include <algorithm>
#include <cmath>

#include "engine/transmissionmodes.h"
#include "report/bandfigures.h"
#include "report/bandtables.h"
#include "report/cellwriter.h"
#include "report/disclaimer.h"
#include "report/standards.h"

namespace report
{

namespace
{

    using engine::StationInput;

    // Takes the standard the report follows, not the station's own, so the wording matches the
    // limits in the tables. A standard without a case of its own gets the plain pair of names.
    std::string categoriesText(core::StandardId standard)
    {
        switch (standard) {
        case core::StandardId::SafetyCode6:
            return "general public: uncontrolled environments; occupational: controlled "
                   "environments";
        case core::StandardId::Fcc:
            return "general population/uncontrolled exposure; occupational/controlled exposure";
        case core::StandardId::Variable:
            return "one limit, set by hand, for both";
        default:
            return "general public; occupational";
        }
    }

    // The standard followed; when it is not the one the station is set to, that one too.
    std::string standardText(core::StandardId followed, core::StandardId own, bool instantaneous)
    {
        // The followed edition comes first, as the figures rest on it. The station's own edition
        // is added only when the two differ, so a report without a chosen standard names one
        // edition.
        std::string text = standardEdition(followed);
        if (followed != own)
            text += "; chosen for this report, the station is set to " + standardEdition(own);
        if (instantaneous)
            text += ", instantaneous 1 µs RMS levels";
        return text;
    }

    // The distance in the unit it was given in, and in the other in brackets; `alone`: in the
    // unit it was given in only.
    std::string distanceText(
        const ReportDistance &distance, const CellWriter &w, bool alone = false)
    {
        const long double m = distance.metres();
        // Centimetres as a rule; a distance under a centimetre (the command line takes any
        // positive one) with the places it needs, never as 0.00.
        const long double smaller = std::min(m, m * FeetPerMetre);
        // The metre figure is the smaller of the two and so sets the places for both. For 0.004 m,
        // 0.004 is under 0.005, so decimals becomes 3; 0.004 is not under 0.0005, so the loop
        // stops and the text is 0.004 m (0.013 ft). The cap of six ends the loop however small the
        // distance is.
        int decimals = 2;
        while (decimals < 6 && smaller < 0.5L * std::pow(10.0L, -decimals))
            ++decimals;
        const std::string metres = w.fixedText(m, 18, decimals) + " m";
        const std::string feet = w.fixedText(m * FeetPerMetre, 18, decimals) + " ft";
        if (alone)
            return distance.unit == LengthUnit::Feet ? feet : metres;
        // buildStationReport cuts this text at its first " (" to get the distance in the user's
        // unit, so the opening bracket and the blank before it must stay if the layout is changed.
        return distance.unit == LengthUnit::Feet ? feet + " (" + metres + ")"
                                                 : metres + " (" + feet + ")";
    }

    // The families are tried in turn, parabolic and then Yagi, and what is left is taken as
    // low-gain. A new family needs its own branch before that last part, or it would be described
    // as a low-gain antenna.
    std::string antennaText(const StationInput &in, const CellWriter &w)
    {
        // The diameter is held in centimetres and the efficiency as a fraction: 120 cm and 0.55
        // come out as 1.20 m (3.94 ft) and 55 %.
        if (in.family.parabolic) {
            return "Parabolic reflector, diameter " + w.fixedText(in.dishDiameterCm / 100.0L, 3, 2)
                + " m (" + w.fixedText(in.dishDiameterCm / 100.0L * FeetPerMetre, 4, 2)
                + " ft), efficiency " + w.fixedText(in.dishEfficiency * 100.0L, 5, 0) + " %";
        }
        // The single antenna's gain is shown as it was entered, with the unit gainInDbd says,
        // while the array's gain comes worked out from yagiArray and is shown in both units.
        if (in.family.yagi) {
            const engine::YagiArray array = engine::yagiArray(in.yagi);
            return "Yagi-Uda array of " + w.fixedText(array.count, 4, 0) + " × "
                + w.fixedText(in.yagi.singleGain, 4, 2) + (in.yagi.gainInDbd ? " dBd" : " dBi")
                + ", array gain " + w.fixedText(array.gainDbi, 8, 2) + " dBi ("
                + w.fixedText(array.gainDbd, 8, 2) + " dBd)";
        }
        const engine::LowGainAntenna antenna = engine::lowGainAntenna(in.lowGain);
        // The type decides before the variant does: a variant's caption is used only when the type
        // is neither the dipole nor the gain set by hand. The general name stays when there is no
        // variant, which is why the pointer is tested before its caption is read.
        std::string name = "Low-gain antenna";
        if (in.lowGain.type == engine::LowGainType::Dipole)
            name = "Half-wave dipole";
        else if (in.lowGain.type == engine::LowGainType::Variable)
            name = "Low-gain antenna of a gain set by hand";
        else if (antenna.variant)
            name = std::string(antenna.variant->caption);
        return name + ", " + w.fixedText(antenna.gainDbi, 4, 2) + " dBi";
    }

    // Looks up the caption of a choice the station holds as an index. An index outside the table,
    // such as -1, gives NoFigure instead of reading past its ends. It is a template so that the
    // mode table and the averaging table can both use it.
    template <typename Table> std::string captionOf(const Table &table, int item)
    {
        if (item < 0 || static_cast<std::size_t>(item) >= table.size())
            return NoFigure;
        return table[static_cast<std::size_t>(item)].caption;
    }

    // Draws on two sources: bands.input, which the figures were worked out from, and the caller's
    // settings, which hold the mode, the averaging option and the station's own standard. Each
    // field starts with a key that translateReport leaves alone; only the label and the value go
    // through the lookup.
    std::vector<ReportField> inputFields(const model::StationSettings &s, const StationBands &bands,
        const ReportRequest &request, const CellWriter &w)
    {
        const StationInput &in = bands.input;
        // These values are given by position, so their order must match the members of the struct
        // powerChain takes. Several are plain numbers, and two swapped ones would compile without
        // a word.
        const engine::PowerChain power = engine::powerChain({ in.transmitterPowerW, in.vhfRange,
            in.hfRange, in.feedLossVhfDb, in.feedLossHfDb, s.PowerAtFeedDbw, in.groundReflection,
            in.groundReflectionFactor, in.overallTransmissionFactor });
        // Small powers keep one decimal: 5 W is written 5.0 W and 100 W is written 100 W. The
        // average power further down uses the same count, chosen by the rated power, so that the
        // two read alike.
        const int powerDecimals = power.transmitterPowerW < 10.0L ? 1 : 0;
        // VHF-SHF wins if both range flags are set. The flag picks the feed loss shown as well as
        // the range's name, so the two agree.
        const bool hf = in.hfRange && !in.vhfRange;
        // Ground reflection raises the density, not the power: the report keeps it apart.
        const long double averagePowerW
            = averagePowerWithoutReflectionW(power, in.overallTransmissionFactor);
        // The order here is the order of the fields in the report. The form factor and the overall
        // transmission factor are fractions and are multiplied by 100, so 0.2 shows as 20 %;
        // AveragePeriodPercent is a percentage already and is written as it is.
        std::vector<ReportField> fields = {
            { "range", "Range", hf ? "HF" : "VHF-SHF" },
            { "frequency", "Frequency in use",
                w.fixedText(in.frequencyMHz, 8, 3) + " MHz"
                    + (s.UserFrequencyEntered ? " (typed)" : "") },
            { "antenna", "Antenna", antennaText(in, w) },
            { "ratedPower", "Rated power",
                w.fixedText(power.transmitterPowerW, 4, powerDecimals) + " W" },
            { "feedLoss", "Feed and other losses",
                w.fixedText(hf ? in.feedLossHfDb : in.feedLossVhfDb, 3, 1) + " dB" },
            { "mode", "Transmission mode",
                captionOf(engine::TransmissionModes, s.ModeIndex) + ", form factor "
                    + w.fixedText(s.ModeFormFactor * 100.0L, 10, 0) + " %" },
            { "averaging", "Averaging",
                in.instantaneous ? std::string("none: instantaneous 1 µs RMS")
                                 : captionOf(engine::AveragingOptions, s.AveragingOptionIndex)
                        + ", " + w.fixedText(s.AveragePeriodPercent, 10, 1)
                        + " % of a six-minute period" },
            { "transmissionFactor", "Overall transmission factor",
                w.fixedText(in.overallTransmissionFactor * 100.0L, 10, 1) + " %" },
            { "averagePower", "Average power at the feed",
                w.fixedText(averagePowerW, 4, powerDecimals) + " W" },
            { "groundReflection", "Ground reflection factor",
                in.groundReflection ? "× " + w.fixedText(in.groundReflectionFactor, 4, 2)
                        + ", applied to the power densities (and so to the exclusion distances), "
                          "not to the power or the EIRP"
                                    : "not included" },
            { "standard", "Standard",
                standardText(bands.standard, stationStandard(s), in.instantaneous) },
            { "categories", "Categories", categoriesText(bands.standard) },
            { "checks", "Checks and averaging", averagingPeriods(bands, w) },
        };
        // Height and access are listed only when the input has the ARPANSA flag set; under the
        // other standards the field is absent rather than empty.
        if (in.standard.arpansa) {
            fields.push_back({ "antennaHeight", "Antenna height",
                w.fixedText(in.antennaHeightM, 6, 1) + " m ("
                    + w.fixedText(in.antennaHeightM * FeetPerMetre, 4, 1) + " ft), "
                    + (in.antennaInaccessible ? "inaccessible" : "accessible") });
        }
        fields.push_back({ "distance", "Distance named", distanceText(request.distance, w) });
        return fields;
    }

    // Explains which rows the band tables have, by the coverage stationBands found. The two cases
    // with further rows begin with the same sentence about the first row; the case with the
    // frequency in use alone leaves the switch for the text at the end.
    std::string coverageNote(const StationBands &bands)
    {
        const std::string rows = "The first row is the frequency in use, with the main "
                                 "window's figures. ";
        switch (bands.coverage) {
        case BandCoverage::EveryBand:
            return rows
                + (bands.dish ? "A dish's gain follows from its size at each frequency"
                              : "The dipole and the verticals are made for each band")
                + ", so a row follows for every band of the range, worked out at the edge of "
                  "the band's amateur allocation (the widest of the three ITU regions) where "
                  "the exclusion distance is largest; the Band column says which edge, the "
                  "Frequency column which frequency.";
        case BandCoverage::OwnBands:
            return rows
                + "The antenna is made for given bands: a row follows for each of them, worked "
                  "out at the edge of the band's amateur allocation (the widest of the three "
                  "ITU regions) where the exclusion distance is largest; dashes mark the bands "
                  "it is not made for.";
        case BandCoverage::InUseOnly:
            break;
        }
        return "The antenna's gain is given for the frequency in use only, so the report has "
               "no rows for the other bands.";
    }

    // Collects the notes in the order they are printed: first those for every report, then those
    // that depend on the standard, the antenna or the settings. Each note reaches the lookup as
    // one whole text, so a change to its wording here also changes the text a translation is found
    // by.
    std::vector<std::string> notes(const StationBands &bands, const model::StationSettings &station)
    {
        const StationInput &in = bands.input;
        std::vector<std::string> out = {
            coverageNote(bands),
            "Distances are on the antenna's main axis. Feet are exact (1 ft = 0.3048 m); the "
            "main window shows feet as metres × 3.28. The exclusion distance is where the "
            "average power density falls to the limit; \"No restriction\" "
            "means there is nothing to keep clear.",
            "The far-field figures hold from λ/2π (the reactive near field of an antenna small "
            "against the wavelength) and, for a Yagi array or a dish, from its far-field "
            "boundary outwards; the remarks beneath the tables (the Near field columns of the "
            "CSV) mark each figure closer than that.",
            "Occupational (controlled) limits apply to RF workers in controlled situations; they "
            "are normally not applicable to the amateur service.",
        };
        // Left out when the limit is set by hand, since the columns then show that limit and not
        // ICNIRP's levels.
        if (in.standard.ceu && !in.standard.variable)
            out.push_back("EU recommendation 1999/519/EC covers the general public only: the "
                          "occupational columns show the limits the main window applies, "
                          "ICNIRP's occupational reference levels of 1998.");
        if (in.groundReflection)
            out.push_back("The power at the feed and the EIRP are as transmitted; the ground "
                          "reflection factor raises the power densities, the exclusion "
                          "distances and the fields at the distance named.");
        if (bands.dish)
            out.push_back("Inside its far-field boundary a dish's density follows the near-field "
                          "model of a circular aperture; its zones are the stretches of the axis "
                          "where that density is above the limit, nearest first.");
        if (in.standard.variable)
            out.push_back("The limit is the one set by hand; it applies to both categories.");
        if (!isWindowStandard(bands.standard)) {
            out.push_back("Under " + standardShortName(bands.standard)
                + " each check compares its own power with its own levels: the averaged ones "
                  "the share of their averaging period, the peak check the peak envelope "
                  "power as it is (no form factor, no averaging). The exclusion distance is "
                  "the largest over the checks; the Limit columns show the S-equivalent of the "
                  "check that binds, and the checks table every check with its distance.");
            // Read from the caller's station, not from the input worked out for the report,
            // because the note is about a setting the user made that this standard does not apply.
            if (station.InstantaneousSelected)
                out.push_back("The station's instantaneous (1 µs RMS) setting belongs to ARPANSA "
                              "RPS 3 (2002); under "
                    + standardShortName(bands.standard)
                    + " the report applies the averaged and peak checks.");
        }
        if (isIcnirp2020Based(bands.standard))
            out.push_back("At 30 MHz and below the standard gives E and H only: both must be "
                          "met, the S binding column is the lower of E²/377 and 377·H². The "
                          "peak check for nerve stimulation applies from 100 kHz to 10 MHz.");
        out.push_back("The table Under each standard gives the exclusion distances at the "
                      "frequency in use under every standard the program knows, the station "
                      "otherwise as it is.");
        if (in.instantaneous)
            out.push_back("The limits are ARPANSA's instantaneous 1 µs RMS reference levels, "
                          "compared with the power as transmitted (no averaging).");
        // buildStationReport tests the same flag when it adds the FCC exemption rule to the list
        // of standards, so the note and that entry appear together. Keep the two conditions alike.
        if (in.standard.fcc) {
            out.push_back("Since 3 May 2021 an amateur station is exempt from routine RF "
                          "exposure evaluation when, at the distance named, its ERP (or its "
                          "time-averaged power at the feed, whichever is greater) is at most "
                          "the threshold of 47 CFR 1.1307(b)(3)(i)(C). The ERP here leaves out "
                          "ground reflection, which the thresholds already allow for.");
            out.push_back("The main window's FCC note (\"FCC Evaluation is required\") follows "
                          "the former amateur-service power table, which that rule replaced; "
                          "the report leaves it out.");
        }
        // One row without a limit in either category is enough, and the break keeps the note from
        // being repeated for further rows. Bands the antenna is not made for are passed over, so
        // their blanks do not bring up this note.
        for (const BandFigures &band : bands.bands) {
            if (band.antennaFits && (!band.generalPublic.limit || !band.occupational.limit)) {
                out.push_back("The standard sets no limit at the typed frequency: its limits, "
                              "exclusion distances and compliance are left out.");
                break;
            }
        }
        return out;
    }

    // Joins the fixed lines of the disclaimer into paragraphs that a renderer can wrap to its own
    // width. An empty line ends a paragraph: the lines "a", "b", "", "c" give "a b" and "c".
    // Several empty lines in a row, or one at the start, add no empty paragraph.
    std::vector<std::string> disclaimerParagraphs()
    {
        std::vector<std::string> paragraphs;
        std::string paragraph;
        for (std::string_view line : DisclaimerLines) {
            if (line.empty()) {
                if (!paragraph.empty())
                    paragraphs.push_back(std::move(paragraph));
                // A string that has been moved from holds an unspecified value, so it is emptied
                // before the next paragraph is gathered in it.
                paragraph.clear();
                continue;
            }
            if (!paragraph.empty())
                paragraph += ' ';
            paragraph += line;
        }
        // The last paragraph need not have an empty line after it, so what is still held is added
        // here.
        if (!paragraph.empty())
            paragraphs.push_back(std::move(paragraph));
        return paragraphs;
    }

} // namespace

long double ReportDistance::metres() const
{
    // 10 ft gives 3.048 m. The calculation works in metres throughout; the unit the user chose
    // matters only for the texts.
    return unit == LengthUnit::Feet ? value / FeetPerMetre : value;
}

// Works out the bands once and then fills the report from them, so that the inputs, tables and
// notes rest on the same figures. Everything is put together in English first and translated in
// one pass at the end.
StationReport buildStationReport(
    const model::StationSettings &station, const ReportRequest &request)
{
    const CellWriter cells(request.separators);
    const long double distanceM = request.distance.metres();
    const core::StandardId standard = request.standard.value_or(stationStandard(station));
    // Under another of the window's standards the station is worked out as if its indicator
    // were chosen; the station the caller holds is not changed.
    const model::StationSettings followed = underStandard(station, standard);
    const StationBands bands = stationBands(followed, standard, distanceM);

    StationReport report;
    report.title = "Station report";
    report.identity = identityFields(request.identity);
    // translateReport changes only the labels of these fields, because the values are names and
    // dates. The word for a station never saved is the exception and so goes through the lookup
    // here, while a real file name stays as it is.
    report.record = {
        { "program", "Program",
            request.programVersion.empty() ? std::string("Varsk Zonerad")
                                           : "Varsk Zonerad " + request.programVersion },
        { "madeAt", "Made", request.madeAt },
        { "stationFile", "Station file",
            request.stationFile.empty() ? translated(request.lookUp, "unsaved")
                                        : request.stationFile },
    };
    // Given the caller's station and not the followed copy, so that the Standard field can name
    // the standard the station is set to beside the one chosen for the report.
    report.inputs = inputFields(station, bands, request, cells);
    const std::string named = distanceText(request.distance, cells);
    // Keeps the part before the bracket: "3.00 m (9.84 ft)" becomes "3.00 m".
    report.distance = named.substr(0, named.find(" ("));
    // The distance goes in as a number for the calculation, as text in both units, and as text in
    // the user's unit alone. The last value is the decimals for the limits: 2 stays 2, and any
    // other setting counts as 3.
    report.tables = bandTables(bands,
        { distanceM, distanceText(request.distance, cells),
            distanceText(request.distance, cells, true),
            station.LimitDisplayDecimals == 2 ? 2 : 3 },
        cells);
    // The comparison is made at the frequency in use, so it needs that row to be the first one.
    // The test for an empty list must come first, as front() on an empty vector is undefined.
    if (!bands.bands.empty() && bands.bands.front().inUse) {
        std::vector<StandardFigures> under;
        under.reserve(StandardNames.size());
        // One entry for each standard in StandardNames, the followed one included, in that table's
        // order.
        for (const StandardName &s : StandardNames)
            under.push_back({ s.id, inUseUnder(bands, followed, s.id, distanceM) });
        report.tables.push_back(byStandardTable(bands, under, cells));
    }
    // The notes about the station file come after the report's own and before the translation, so
    // they go through the lookup too.
    report.notes = notes(bands, station);
    report.notes.insert(
        report.notes.end(), request.stationFileNotes.begin(), request.stationFileNotes.end());
    report.standards = { standardEdition(bands.standard) };
    if (bands.input.standard.fcc)
        report.standards.push_back("FCC 47 CFR 1.1307(b)(3)(i)(C), exemption by distance, in "
                                   "force since 3 May 2021");
    report.disclaimer = disclaimerParagraphs();
    // Must stay the last step: a text added after it would remain in English. It also stores the
    // lookup in the report, where the renderers find it for the headings they add.
    translateReport(report, request.lookUp);
    return report;
}

} // namespace report
