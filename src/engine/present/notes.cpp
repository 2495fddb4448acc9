// Category captions and regulatory notes: the averaging-period captions of the selected standard
// and exposure category, the FCC routine-evaluation note and the controlled, instantaneous and
// ACMA Level 2 notes (their decisions: calc/regulatory.cpp).

#include <string>
#include <string_view>

#include "engine/present/presenters.h"

namespace engine {

namespace {

// Label59 is centred and word-wrapped; the leading blanks place the texts.
constexpr std::string_view InstantaneousBanner =
    "+++++++++++++ Instantaneous Exposure +++++++++++++";
constexpr std::string_view FccRequired = "FCC Evaluation is required";
constexpr std::string_view FccNotRequired =
    "                            FCC Evaluation is NOT required";
constexpr std::string_view FccControlledBanner = "+++++++++++++ Controlled Exposure +++++++++++++";
constexpr std::string_view ControlledNote =
    "                           +++++++++++++ Controlled Exposure +++++++++++++";
constexpr std::string_view InstantaneousNote =
    "                          +++++++++++++ Instantaneous Exposure +++++++++++++";
constexpr std::string_view AcmaNotRequired =
    "                     ACMA Level 2 compliance is NOT required.";
constexpr std::string_view AcmaAccessible = "ACMA Level 2 compliance is required. Antennae must be "
                                            "inaccessible to the general public.";
constexpr std::string_view AcmaBelow10m =
    "ACMA Level 2 compliance is required as the Ant height is less than 10 meters.";
constexpr std::string_view AcmaEirp =
    "                     ACMA Level 2 compliance is required as the EIRP exceeds 3200 W";

} // namespace

void showCategoryCaptions(const Readouts &r, const StandardSelection &standard, bool generalPublic,
                          bool instantaneous)
{
    Window &w = r.window();
    const auto averaging = [&](std::string_view group, std::string_view period,
                               std::string_view zone, NamedColor font) {
        w.setCaption(Control::RadioGroup3, group);
        w.setCaption(Control::Panel51, period);
        w.setCaption(Control::Label9, zone);
        w.setFontColor(Control::RadioGroup3, font);
        w.setFontColor(Control::Panel51, font);
    };
    const auto instantaneousCaptions = [&](std::string_view group) {
        w.setCaption(Control::RadioGroup3, group);
        w.setCaption(Control::Panel51, "Instantaneous RMS 1uS period");
        w.setCaption(Control::Label9, "Instantaneous Exclusion Zone");
        for (Control c : {Control::RadioGroup3, Control::Panel14, Control::Panel50,
                          Control::Panel51, Control::Panel59, Control::Label59})
            w.setFontColor(c, NamedColor::clPurple);
        w.setCaption(Control::Label59, InstantaneousBanner);
    };

    // The FCC rows ignore the instantaneous switch: choosing FCC turns it off.
    // CEU and the variable limit keep what the category switches last wrote.
    const bool pub = generalPublic;
    const bool inst = instantaneous;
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

void showFccEvaluationNote(const Readouts &r, const FccEvaluation &fcc, bool generalPublic)
{
    Window &w = r.window();
    w.setVisible(Control::Label59, true);
    if (fcc.required) {
        w.setFontColor(Control::Panel10, NamedColor::clRed);
        w.setFontColor(Control::Label59, NamedColor::clRed);
        w.setCaption(Control::Label59, FccRequired);
        w.setCaption(Control::Label21, "Max " + std::to_string(fcc.thresholdW) + " W PEP");
    } else {
        w.setFontColor(Control::Panel10, NamedColor::clBlack);
        w.setFontColor(Control::Label59, NamedColor::clNavy);
        w.setCaption(Control::Label59, FccNotRequired);
        w.setCaption(Control::Label21, "");
    }
    if (!generalPublic) {
        w.setFontColor(Control::Label59, NamedColor::clRed);
        w.setCaption(Control::Label59, FccControlledBanner);
    }
}

void showExposureNotes(const Readouts &r, const RegulatoryNotes &notes, bool arpansa)
{
    Window &w = r.window();
    const auto banner = [&](std::string_view text, NamedColor font) {
        w.setVisible(Control::Label59, true);
        w.setFontColor(Control::Panel68, NamedColor::clRed);
        w.setFontColor(Control::Label59, font);
        w.setCaption(Control::Label59, text);
        w.setCaption(Control::Label21, "");
    };
    if (notes.banner == ExposureBanner::Controlled) {
        banner(ControlledNote, NamedColor::clRed);
        return;
    }
    if (notes.banner == ExposureBanner::Instantaneous) {
        banner(InstantaneousNote, NamedColor::clPurple);
        return;
    }

    const auto note = [&](std::string_view text, NamedColor font) {
        w.setVisible(Control::Label59, true);
        w.setFontColor(Control::Label59, font);
        w.setCaption(Control::Label59, text);
    };
    const auto powerFontsBlack = [&] {
        w.setFontColor(Control::Panel10, NamedColor::clBlack);
        w.setFontColor(Control::Panel68, NamedColor::clBlack);
    };
    const auto notRequired = [&] {
        note(AcmaNotRequired, NamedColor::clNavy);
        powerFontsBlack();
        w.setCaption(Control::Label21, "");
    };

    // Every rule that holds is applied in turn, so the last one decides the texts.
    const AcmaRules &acma = notes.acma;
    if (arpansa) {
        if (acma.notRequiredLowPower)
            notRequired();
        if (acma.requiredAccessible) {
            note(AcmaAccessible, NamedColor::clRed);
            powerFontsBlack();
            w.setCaption(Control::Label21, "");
        }
        if (acma.requiredBelow10m) {
            note(AcmaBelow10m, NamedColor::clRed);
            w.setCaption(Control::Label21, "");
        }
        if (acma.notRequiredInaccessible)
            notRequired();
        if (acma.notRequiredHigh)
            notRequired();
        if (acma.requiredEirp) {
            note(AcmaEirp, NamedColor::clRed);
            w.setFontColor(Control::Panel68, NamedColor::clRed);
        }
    }
    w.setColor(Control::Panel84,
               notes.acmaEirpExceeded ? NamedColor::clRed : NamedColor::clBtnFace);
}

} // namespace engine
