// Category captions and regulatory notes: the averaging-period captions of the selected standard
// and exposure category, the FCC routine-evaluation note and the controlled, instantaneous and
// ACMA Level 2 notes (their decisions: calc/regulatory.cpp).

#include <string>
#include <string_view>

#include "engine/present/presenters.h"

namespace engine
{

namespace
{

    // RegulatoryNote is centred and word-wrapped; the leading blanks place the texts.
    constexpr std::string_view InstantaneousBanner
        = "+++++++++++++ Instantaneous Exposure +++++++++++++";
    constexpr std::string_view FccRequired = "FCC Evaluation is required";
    constexpr std::string_view FccNotRequired
        = "                            FCC Evaluation is NOT required";
    // Same wording as ControlledNote but without its leading blanks, so the two are distinct
    // strings and a caption set from one never compares equal to the other. InstantaneousBanner
    // and InstantaneousNote differ in the same way.
    constexpr std::string_view FccControlledBanner
        = "+++++++++++++ Controlled Exposure +++++++++++++";
    constexpr std::string_view ControlledNote
        = "                           +++++++++++++ Controlled Exposure +++++++++++++";
    constexpr std::string_view InstantaneousNote
        = "                          +++++++++++++ Instantaneous Exposure +++++++++++++";
    constexpr std::string_view AcmaNotRequired
        = "                     ACMA Level 2 compliance is NOT required.";
    constexpr std::string_view AcmaAccessible
        = "ACMA Level 2 compliance is required. Antennae must be "
          "inaccessible to the general public.";
    constexpr std::string_view AcmaBelow10m
        = "ACMA Level 2 compliance is required as the Ant height is less than 10 meters.";
    constexpr std::string_view AcmaEirp
        = "                     ACMA Level 2 compliance is required as the EIRP exceeds 3200 W";

} // namespace

// The conditions below are tested independently, not as an else chain. For one standard at most
// one row matches; if both flags were set, the ARPANSA row would be written last and win. With
// neither set, the function writes nothing.
void showCategoryCaptions(
    const Readouts &r, const StandardSelection &standard, bool generalPublic, bool instantaneous)
{
    Window &w = r.window();
    // Recolours just two of the six controls that instantaneousCaptions turns purple. The other
    // four keep their colour until other code sets it, as the two note functions below do for
    // RegulatoryNote.
    const auto averaging = [&](std::string_view group, std::string_view period,
                               std::string_view zone, NamedColor font) {
        w.setCaption(Control::AveragingChoices, group);
        w.setCaption(Control::AveragingPeriodCaption, period);
        w.setCaption(Control::ExclusionZoneLabel, zone);
        w.setFontColor(Control::AveragingChoices, font);
        w.setFontColor(Control::AveragingPeriodCaption, font);
    };
    const auto instantaneousCaptions = [&](std::string_view group) {
        w.setCaption(Control::AveragingChoices, group);
        w.setCaption(Control::AveragingPeriodCaption, "Instantaneous RMS 1uS period");
        w.setCaption(Control::ExclusionZoneLabel, "Instantaneous Exclusion Zone");
        for (Control c : { Control::AveragingChoices, Control::OverallFactorReadout,
                 Control::AveragePeriodReadout, Control::AveragingPeriodCaption,
                 Control::OverallFactorCaption, Control::RegulatoryNote })
            w.setFontColor(c, NamedColor::clPurple);
        // Provisional text: showExposureNotes, when run afterwards with the Instantaneous banner,
        // replaces it with the padded InstantaneousNote.
        w.setCaption(Control::RegulatoryNote, InstantaneousBanner);
    };

    // The FCC rows ignore the instantaneous switch: choosing FCC turns it off.
    // CEU and the variable limit keep what the category switches last wrote.
    const bool pub = generalPublic;
    const bool inst = instantaneous;
    // FCC is the standard whose averaging period depends on the category, 30 minutes for the
    // public and six for controlled exposure. Both ARPANSA averaging rows say six minutes and
    // differ in the group text, zone caption and colour.
    if (standard.fcc && pub)
        averaging(" 30 Minute Period Average         General Public ", "30 Minute Average",
            "On Axis Exclusion Zone", NamedColor::clBlack);
    if (standard.fcc && !pub)
        averaging(" Six Minute Period Average               Controlled ", "Six Minute Average",
            "Controlled Exclusion Zone", NamedColor::clRed);
    if (standard.arpansa && pub && !inst)
        averaging(" Six Minute Period Average         General Public ", "Six Minute Average",
            "On Axis Exclusion Zone", NamedColor::clBlack);
    if (standard.arpansa && !pub && !inst)
        averaging(" Six Minute Period Average               Controlled ", "Six Minute Average",
            "Controlled Exclusion Zone", NamedColor::clRed);
    if (standard.arpansa && pub && inst)
        instantaneousCaptions(" General Public                Instantaneous RMS ");
    if (standard.arpansa && !pub && inst)
        instantaneousCaptions(" Controlled environment        Instantaneous RMS ");
}

// Takes a finished decision and does not check which standard is selected. The note is made
// visible and overwritten on every call, so the caller must make the call only when FCC applies.
void showFccEvaluationNote(const Readouts &r, const FccEvaluation &fcc, bool generalPublic)
{
    Window &w = r.window();
    w.setVisible(Control::RegulatoryNote, true);
    if (fcc.required) {
        w.setFontColor(Control::AveragePowerReadout, NamedColor::clRed);
        w.setFontColor(Control::RegulatoryNote, NamedColor::clRed);
        w.setCaption(Control::RegulatoryNote, FccRequired);
        // The threshold is read only in this branch; a thresholdW of 225 gives "Max 225 W PEP".
        w.setCaption(Control::FccThresholdNote, "Max " + std::to_string(fcc.thresholdW) + " W PEP");
    } else {
        w.setFontColor(Control::AveragePowerReadout, NamedColor::clBlack);
        w.setFontColor(Control::RegulatoryNote, NamedColor::clNavy);
        w.setCaption(Control::RegulatoryNote, FccNotRequired);
        // Clears a limit left by an earlier call whose evaluation was required.
        w.setCaption(Control::FccThresholdNote, "");
    }
    // Must follow the branch above, because it replaces that branch's note text and colour. The
    // other outputs stand: a required controlled case shows the controlled banner while the
    // average power stays red and the "Max ... W PEP" text remains.
    if (!generalPublic) {
        w.setFontColor(Control::RegulatoryNote, NamedColor::clRed);
        w.setCaption(Control::RegulatoryNote, FccControlledBanner);
    }
}

// A banner takes precedence over the ACMA rules. Both banner paths return early, so they leave
// AveragePowerReadout's font and StandardInformationButton's colour as they were.
void showExposureNotes(const Readouts &r, const RegulatoryNotes &notes, bool arpansa)
{
    Window &w = r.window();
    const auto banner = [&](std::string_view text, NamedColor font) {
        w.setVisible(Control::RegulatoryNote, true);
        w.setFontColor(Control::AverageEirpReadout, NamedColor::clRed);
        w.setFontColor(Control::RegulatoryNote, font);
        w.setCaption(Control::RegulatoryNote, text);
        w.setCaption(Control::FccThresholdNote, "");
    };
    if (notes.banner == ExposureBanner::Controlled) {
        banner(ControlledNote, NamedColor::clRed);
        return;
    }
    if (notes.banner == ExposureBanner::Instantaneous) {
        banner(InstantaneousNote, NamedColor::clPurple);
        return;
    }

    // Touches RegulatoryNote alone. A rule that also needs the power fonts or FccThresholdNote
    // changed must do so itself.
    const auto note = [&](std::string_view text, NamedColor font) {
        w.setVisible(Control::RegulatoryNote, true);
        w.setFontColor(Control::RegulatoryNote, font);
        w.setCaption(Control::RegulatoryNote, text);
    };
    const auto powerFontsBlack = [&] {
        w.setFontColor(Control::AveragePowerReadout, NamedColor::clBlack);
        w.setFontColor(Control::AverageEirpReadout, NamedColor::clBlack);
    };
    const auto notRequired = [&] {
        note(AcmaNotRequired, NamedColor::clNavy);
        powerFontsBlack();
        w.setCaption(Control::FccThresholdNote, "");
    };

    // Every rule that holds is applied in turn, so the last one decides the texts.
    const AcmaRules &acma = notes.acma;
    // If no flag holds, or another standard is selected, the note keeps its previous text, colour
    // and visibility.
    if (arpansa) {
        if (acma.notRequiredLowPower)
            notRequired();
        if (acma.requiredAccessible) {
            note(AcmaAccessible, NamedColor::clRed);
            powerFontsBlack();
            w.setCaption(Control::FccThresholdNote, "");
        }
        // Leaves both power read-out fonts as they are, unlike the two rules before it.
        if (acma.requiredBelow10m) {
            note(AcmaBelow10m, NamedColor::clRed);
            w.setCaption(Control::FccThresholdNote, "");
        }
        // Placed after requiredBelow10m so that "NOT required" wins when both flags are set.
        if (acma.notRequiredInaccessible)
            notRequired();
        if (acma.notRequiredHigh)
            notRequired();
        // Has to stay last to override any "NOT required" text. With notRequiredInaccessible also
        // set, the note goes navy and then red, AverageEirpReadout ends red, and
        // AveragePowerReadout stays black from notRequired.
        if (acma.requiredEirp) {
            note(AcmaEirp, NamedColor::clRed);
            w.setFontColor(Control::AverageEirpReadout, NamedColor::clRed);
        }
    }
    // Sits outside the ARPANSA block so that a red button returns to clBtnFace after a change of
    // standard, provided acmaEirpExceeded is false. It follows that flag, not acma.requiredEirp.
    w.setColor(Control::StandardInformationButton,
        notes.acmaEirpExceeded ? NamedColor::clRed : NamedColor::clBtnFace);
}

} // namespace engine
