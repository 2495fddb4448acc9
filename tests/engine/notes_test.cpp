// Category captions, the FCC evaluation note and the exposure / ACMA notes as the window shows
// them (their decisions are tested with the calculation). Expected texts are built from their
// blank counts so that a lost or extra leading blank shows up.

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/present/presenters.h"
#include "fakewindow.h"

namespace
{

using engine::Control;
using engine::NamedColor;
using engine::Standard;
using engine::StandardSelection;

// Puts n blanks in front of the text. The count must not be negative, as the cast to an unsigned
// size would turn it into a huge length.
std::string blanks(int n, const char *text)
{
    return std::string(static_cast<std::size_t>(n), ' ') + text;
}

// Metric, W/m², with the default separators.
struct Presenting {
    enginetest::FakeWindow w;
    engine::NumberSeparators separators;
    // Built from w and separators, so it has to stay declared after them: members are initialised
    // in the order of their declaration.
    engine::Readouts r { w, separators, {} };
};

TEST(CategoryCaptions, FollowStandardCategoryAndInstantaneousSwitch)
{
    // Written into the three captions before each run. A case that expects this text again proves
    // that the presenter left the caption alone, which an empty start value could not tell from a
    // caption that was cleared.
    constexpr const char *Kept = "kept";
    struct Case {
        const char *name;
        Standard standard;
        bool generalPublic;
        bool instantaneous;
        const char *group;
        const char *period;
        const char *zone;
        // No value means that the font colour must not have been set at all, which is different
        // from being set to black.
        std::optional<NamedColor> font;
        bool instantaneousRow;
    };
    // FCC averages over 30 minutes for the general public and six minutes for controlled exposure,
    // while ARPANSA uses six minutes for both. The instantaneous switch changes the captions only
    // under ARPANSA, where it also takes precedence over the category colour: purple replaces both
    // black and red. CEU and the variable limit touch none of the three captions, whatever the
    // switch says.
    const Case cases[] = {
        { "FCC general public", Standard::Fcc, true, false,
            " 30 Minute Period Average         General Public ", "30 Minute Average",
            "On Axis Exclusion Zone", NamedColor::clBlack, false },
        { "FCC ignores the instantaneous switch", Standard::Fcc, true, true,
            " 30 Minute Period Average         General Public ", "30 Minute Average",
            "On Axis Exclusion Zone", NamedColor::clBlack, false },
        { "FCC controlled", Standard::Fcc, false, false,
            " Six Minute Period Average               Controlled ", "Six Minute Average",
            "Controlled Exclusion Zone", NamedColor::clRed, false },
        { "ARPANSA general public", Standard::Arpansa, true, false,
            " Six Minute Period Average         General Public ", "Six Minute Average",
            "On Axis Exclusion Zone", NamedColor::clBlack, false },
        { "ARPANSA controlled", Standard::Arpansa, false, false,
            " Six Minute Period Average               Controlled ", "Six Minute Average",
            "Controlled Exclusion Zone", NamedColor::clRed, false },
        { "ARPANSA general public, instantaneous", Standard::Arpansa, true, true,
            " General Public                Instantaneous RMS ", "Instantaneous RMS 1uS period",
            "Instantaneous Exclusion Zone", NamedColor::clPurple, true },
        { "ARPANSA controlled, instantaneous", Standard::Arpansa, false, true,
            " Controlled environment        Instantaneous RMS ", "Instantaneous RMS 1uS period",
            "Instantaneous Exclusion Zone", NamedColor::clPurple, true },
        { "CEU keeps the category captions", Standard::Ceu, false, true, Kept, Kept, Kept,
            std::nullopt, false },
        { "variable limit keeps the category captions", Standard::Variable, true, false, Kept, Kept,
            Kept, std::nullopt, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Presenting p;
        auto &w = p.w;
        for (Control ctl : { Control::AveragingChoices, Control::AveragingPeriodCaption,
                 Control::ExclusionZoneLabel })
            w.at(ctl).caption = Kept;

        engine::showCategoryCaptions(
            p.r, StandardSelection::of(c.standard), c.generalPublic, c.instantaneous);

        EXPECT_EQ(w.caption(Control::AveragingChoices), c.group);
        EXPECT_EQ(w.caption(Control::AveragingPeriodCaption), c.period);
        EXPECT_EQ(w.caption(Control::ExclusionZoneLabel), c.zone);
        EXPECT_EQ(w.fontColor(Control::AveragingChoices), c.font);
        EXPECT_EQ(w.fontColor(Control::AveragingPeriodCaption), c.font);
        // The zone label changes its text with the category but never its colour, unlike the other
        // two captions.
        EXPECT_FALSE(w.fontColor(Control::ExclusionZoneLabel));
        // The instantaneous case also colours four controls outside the category captions. In all
        // other cases they must have no colour set, so a purple applied too widely fails here.
        const auto purple = c.instantaneousRow ? std::optional(NamedColor::clPurple) : std::nullopt;
        for (Control ctl : { Control::OverallFactorReadout, Control::AveragePeriodReadout,
                 Control::OverallFactorCaption, Control::RegulatoryNote })
            EXPECT_EQ(w.fontColor(ctl), purple) << engine::controlName(ctl);
        // This banner has no leading blanks, whereas the one that showExposureNotes writes to the
        // same control has 26. The two presenters have separate expected texts and must not share
        // one constant.
        EXPECT_EQ(w.caption(Control::RegulatoryNote),
            c.instantaneousRow ? "+++++++++++++ Instantaneous Exposure +++++++++++++" : "");
    }
}

TEST(FccEvaluationNote, ThresholdByExactBandFrequency)
{
    const std::string notRequired = blanks(28, "FCC Evaluation is NOT required");
    // Without leading blanks, unlike the controlled banner in ExposureNotes, which starts with 27.
    const std::string controlled = "+++++++++++++ Controlled Exposure +++++++++++++";
    struct Case {
        const char *name;
        long double frequencyMHz;
        long double averagePowerW;
        bool generalPublic;
        // The expected fields carry control names of their own: label59 is RegulatoryNote, label21
        // is FccThresholdNote and panel10 is AveragePowerReadout, as the checks at the end of the
        // loop show.
        std::string label59;
        NamedColor label59Font;
        const char *label21;
        NamedColor panel10Font;
    };
    // The threshold itself already counts as reached: 225.0 W at 14.2 MHz requires an evaluation
    // and 224.9 W does not. The frequency has to match a band's entry exactly, so 14.1 MHz finds
    // no threshold and even 5000 W leaves the note at "NOT required". For controlled exposure the
    // banner replaces the evaluation text, but the Max line and the colour of the power read-out
    // still follow the threshold, as 300 W and 10 W show.
    const Case cases[] = {
        { "14.2 MHz at exactly the 225 W threshold", 14.2L, 225.0L, true,
            "FCC Evaluation is required", NamedColor::clRed, "Max 225 W PEP", NamedColor::clRed },
        { "14.2 MHz just below the threshold", 14.2L, 224.9L, true, notRequired, NamedColor::clNavy,
            "", NamedColor::clBlack },
        { "typed 14.1 MHz has no threshold", 14.1L, 5000.0L, true, notRequired, NamedColor::clNavy,
            "", NamedColor::clBlack },
        { "1.8 MHz band", 1.8L, 500.0L, true, "FCC Evaluation is required", NamedColor::clRed,
            "Max 500 W PEP", NamedColor::clRed },
        { "432 MHz band", 432.0L, 70.0L, true, "FCC Evaluation is required", NamedColor::clRed,
            "Max 70 W PEP", NamedColor::clRed },
        { "10 GHz band", 10368.0L, 249.0L, true, notRequired, NamedColor::clNavy, "",
            NamedColor::clBlack },
        { "47 GHz band", 47000.0L, 250.0L, true, "FCC Evaluation is required", NamedColor::clRed,
            "Max 250 W PEP", NamedColor::clRed },
        { "controlled, required: banner keeps the Max line", 14.2L, 300.0L, false, controlled,
            NamedColor::clRed, "Max 225 W PEP", NamedColor::clRed },
        { "controlled, not required", 28.5L, 10.0L, false, controlled, NamedColor::clRed, "",
            NamedColor::clBlack },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Presenting p;
        auto &w = p.w;
        // Hidden beforehand, so that the visibility check proves that the presenter shows the note
        // in every case, including "NOT required".
        w.at(Control::RegulatoryNote).visible = false;

        engine::showFccEvaluationNote(
            p.r, engine::fccEvaluation(c.frequencyMHz, c.averagePowerW), c.generalPublic);

        EXPECT_TRUE(w.isVisible(Control::RegulatoryNote));
        EXPECT_EQ(w.caption(Control::RegulatoryNote), c.label59);
        EXPECT_EQ(w.fontColor(Control::RegulatoryNote), c.label59Font);
        EXPECT_EQ(w.caption(Control::FccThresholdNote), c.label21);
        EXPECT_EQ(w.fontColor(Control::AveragePowerReadout), c.panel10Font);
    }
}

TEST(ExposureNotes, ControlledInstantaneousAndAcmaRules)
{
    const std::string acmaNotRequired = blanks(21, "ACMA Level 2 compliance is NOT required.");
    const std::string acmaAccessible = "ACMA Level 2 compliance is required. Antennae must be "
                                       "inaccessible to the general public.";
    const std::string acmaBelow10m
        = "ACMA Level 2 compliance is required as the Ant height is less than 10 meters.";
    const std::string acmaEirp
        = blanks(21, "ACMA Level 2 compliance is required as the EIRP exceeds 3200 W");
    const std::string controlledNote
        = blanks(27, "+++++++++++++ Controlled Exposure +++++++++++++");
    const std::string instantaneousNote
        = blanks(26, "+++++++++++++ Instantaneous Exposure +++++++++++++");
    // Marks what a run did not touch.
    constexpr const char *DesignLabel21 = "Max EIRP ";
    constexpr NamedColor PreviousPanel84 = NamedColor::clYellow;

    using Font = std::optional<NamedColor>;
    // Stands for a font colour that was never set, so that the table can require a rule to leave a
    // control's colour alone.
    constexpr Font Untouched = std::nullopt;
    struct Case {
        const char *name;
        Standard standard;
        bool generalPublic;
        bool instantaneous;
        long double averagePowerW;
        // Gains are given so that the EIRP comes out as a round figure. For example, 10 ×
        // log10(70) dBi multiplies the power by 70, so 50 W become 3500 W.
        long double gainDbi; // EIRP = power × 10^(gain / 10)
        long double heightM;
        bool inaccessible;
        // label59 is RegulatoryNote, label21 is FccThresholdNote, panel10 and panel68 are the
        // average power and EIRP read-outs, and panel84 is the background colour of the standard's
        // information button.
        std::string label59;
        Font label59Font;
        Font panel10Font;
        Font panel68Font;
        std::string label21;
        NamedColor panel84;
    };
    // The letters name the ACMA rules, which apply only to ARPANSA with general public and no
    // instantaneous limit. Where several match, the later one decides the note: at 100 W and 5 m
    // both B and C apply and C's text stays, and G replaces the note of A, B or D. G also turns
    // the EIRP read-out and the button red. When G is the only match, the Max line and the colour
    // of the power read-out keep their earlier state, because only the other rules reset them.
    const Case cases[] = {
        { "A: 50 W, 5 m, inaccessible", Standard::Arpansa, true, false, 50.0L, 0.0L, 5.0L, true,
            acmaNotRequired, NamedColor::clNavy, NamedColor::clBlack, NamedColor::clBlack, "",
            NamedColor::clBtnFace },
        { "B and C at exactly 100 W: C decides", Standard::Arpansa, true, false, 100.0L, 3.0L, 5.0L,
            false, acmaBelow10m, NamedColor::clRed, NamedColor::clBlack, NamedColor::clBlack, "",
            NamedColor::clBtnFace },
        { "B: 60 W, 9.9 m, accessible", Standard::Arpansa, true, false, 60.0L, 6.0L, 9.9L, false,
            acmaAccessible, NamedColor::clRed, NamedColor::clBlack, NamedColor::clBlack, "",
            NamedColor::clBtnFace },
        { "F: 400 W at 10 m, accessible, EIRP below 3200 W", Standard::Arpansa, true, false, 400.0L,
            6.0L, 10.0L, false, acmaNotRequired, NamedColor::clNavy, NamedColor::clBlack,
            NamedColor::clBlack, "", NamedColor::clBtnFace },
        { "D and G: 400 W, 12 m, inaccessible, EIRP 5000 W", Standard::Arpansa, true, false, 400.0L,
            10.0L * std::log10(12.5L), 12.0L, true, acmaEirp, NamedColor::clRed,
            NamedColor::clBlack, NamedColor::clRed, "", NamedColor::clRed },
        { "A then G: 50 W into a dish, EIRP 3500 W", Standard::Arpansa, true, false, 50.0L,
            10.0L * std::log10(70.0L), 12.0L, false, acmaEirp, NamedColor::clRed,
            NamedColor::clBlack, NamedColor::clRed, "", NamedColor::clRed },
        { "B then G: 50 W, 5 m, accessible, EIRP 3500 W", Standard::Arpansa, true, false, 50.0L,
            10.0L * std::log10(70.0L), 5.0L, false, acmaEirp, NamedColor::clRed,
            NamedColor::clBlack, NamedColor::clRed, "", NamedColor::clRed },
        { "G alone leaves Label21 and Panel10", Standard::Arpansa, true, false, 400.0L, 10.0L, 5.0L,
            false, acmaEirp, NamedColor::clRed, Untouched, NamedColor::clRed, DesignLabel21,
            NamedColor::clRed },
        { "G at exactly 3200 W EIRP", Standard::Arpansa, true, false, 320.0L, 10.0L, 12.0L, false,
            acmaEirp, NamedColor::clRed, Untouched, NamedColor::clRed, DesignLabel21,
            NamedColor::clRed },
        { "ARPANSA controlled", Standard::Arpansa, false, false, 5000.0L, 20.0L, 5.0L, false,
            controlledNote, NamedColor::clRed, Untouched, NamedColor::clRed, "", PreviousPanel84 },
        { "CEU controlled: no ACMA rule, Panel84 kept", Standard::Ceu, false, false, 50.0L, 0.0L,
            5.0L, true, controlledNote, NamedColor::clRed, Untouched, NamedColor::clRed, "",
            PreviousPanel84 },
        { "ARPANSA instantaneous", Standard::Arpansa, true, true, 50.0L, 0.0L, 5.0L, true,
            instantaneousNote, NamedColor::clPurple, Untouched, NamedColor::clRed, "",
            PreviousPanel84 },
        { "variable limit, controlled and instantaneous", Standard::Variable, false, true, 50.0L,
            0.0L, 5.0L, true, instantaneousNote, NamedColor::clPurple, Untouched, NamedColor::clRed,
            "", PreviousPanel84 },
        { "CEU general public: no note", Standard::Ceu, true, false, 5000.0L, 20.0L, 5.0L, false,
            "", Untouched, Untouched, Untouched, DesignLabel21, NamedColor::clBtnFace },
        { "FCC: no ACMA rule applies", Standard::Fcc, true, false, 5000.0L, 20.0L, 5.0L, false, "",
            Untouched, Untouched, Untouched, DesignLabel21, NamedColor::clBtnFace },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Presenting p;
        auto &w = p.w;
        // These start values have to be set before the presenter runs. The note starts hidden so
        // that a case without text can require it to stay hidden.
        w.at(Control::FccThresholdNote).caption = DesignLabel21;
        w.at(Control::StandardInformationButton).color = PreviousPanel84;
        w.at(Control::RegulatoryNote).visible = false;
        const StandardSelection standard = StandardSelection::of(c.standard);

        // Decision and display are chained as in use: regulatoryNotes picks the notes and
        // showExposureNotes writes them. The arguments are positional, and neighbours of the same
        // type, such as power, gain and height, can be swapped without a compiler error. The 14.2
        // is the same for all cases, so no result in this table depends on it.
        engine::showExposureNotes(p.r,
            engine::regulatoryNotes({ standard, c.generalPublic, c.instantaneous, 14.2L,
                c.averagePowerW, c.gainDbi, c.heightM, c.inaccessible }),
            standard.arpansa);

        EXPECT_EQ(w.caption(Control::RegulatoryNote), c.label59);
        // Text and visibility go together: the note is shown exactly when it has something to say.
        EXPECT_EQ(w.isVisible(Control::RegulatoryNote), !c.label59.empty());
        EXPECT_EQ(w.fontColor(Control::RegulatoryNote), c.label59Font);
        EXPECT_EQ(w.fontColor(Control::AveragePowerReadout), c.panel10Font);
        EXPECT_EQ(w.fontColor(Control::AverageEirpReadout), c.panel68Font);
        EXPECT_EQ(w.caption(Control::FccThresholdNote), c.label21);
        EXPECT_EQ(w.color(Control::StandardInformationButton), c.panel84);
    }
}

} // namespace
