// LimitsPanel: the radiation limit, the standard selectors, the far-field
// boundary and the exclusion-zone read-outs.

#include "engine/controlid.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/spinbutton.h"
#include "ui/layout/layoutbuilder.h"
#include "ui/layout/windowlayout.h"

namespace ui
{

using engine::Control;
using engine::NamedColor;

namespace
{

    // One caption in the row of standards. The box is 46 wide and the callers step left by 46 (2,
    // 48, 94, 140, 186), so neighbours touch without overlapping, and the last ends at 232, clear
    // of the zone column at 240. Change the width and the five left values together.
    Label &standardLabel(LayoutBuilder &b, Control name, QWidget *parent, int left,
        const char *caption, const char *hint)
    {
        auto &l = b.label(name, parent, { left, 60, 46, 12 }, caption);
        setFont(l, Arial9);
        setFontColor(l, NamedColor::clNavy);
        l.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The pointer is read here, so it must not be null. An empty string means no hint, which
        // is how the Variable caption is built.
        if (*hint != '\0')
            setHint(l, hint);
        return l;
    }

    // Gives the single zone read-out and the pair for an inner and an outer zone one look, so that
    // they can stand in for each other. Only the place and the placeholder caption differ. The
    // caller decides which of them starts hidden.
    Panel &zoneReadout(
        LayoutBuilder &b, Control name, QWidget *parent, QRect place, const char *caption)
    {
        auto &p = b.panel(name, parent, place, caption);
        setHint(p, "Radiation above limit between these values");
        setFont(p, Arial13Bold);
        setFontColor(p, NamedColor::clRed);
        p.setBevelInner(Bevel::Raised);
        p.setWordWrap(true);
        return p;
    }

    // A 15 by 15 square without a caption. The reference is returned so that a caller can go on
    // styling it: the two small buttons of the panel are made here too and then coloured, while
    // the standards' indicators are left as built.
    Panel &indicator(LayoutBuilder &b, Control name, QWidget *parent, QPoint at, const char *hint)
    {
        auto &p = b.panel(name, parent, { at.x(), at.y(), 15, 15 });
        setHint(p, hint);
        return p;
    }

    // A standard's edition beside its indicator: the year of the edition it is worked out under.
    Panel &edition(LayoutBuilder &b, Control name, QWidget *parent, int left, const char *hint)
    {
        // Sits in the indicators' row, at top 44. With left 33 it begins one pixel after the CEU
        // indicator (17 + 15 = 32) and ends at 61, just before the next indicator at 63; 79 does
        // the same between 78 and 109.
        auto &p = b.panel(name, parent, { left, 44, 28, 15 });
        setHint(p, hint);
        setFont(p, Arial9);
        setFontColor(p, NamedColor::clNavy);
        return p;
    }

    // A line that starts empty and hidden, so whoever fills it must also show it. Its hint is set
    // without a test for an empty string, unlike in standardLabel.
    Label &note(LayoutBuilder &b, Control name, QWidget *parent, QRect place, NamedColor color,
        const char *hint)
    {
        auto &l = b.label(name, parent, place, "");
        setFont(l, Arial9);
        setFontColor(l, color);
        l.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setHint(l, hint);
        hide(l);
        return l;
    }

} // namespace

// NOLINTNEXTLINE(readability-function-size): the panel's controls in their order on screen.
void buildLimitsPanel(LayoutBuilder &b, QWidget *limitsPanel)
{
    // Shares the column of the zone read-outs, left 240 and width 160, and ends at 20, one pixel
    // above the near-field note.
    auto &zoneTitle = b.label(
        Control::ExclusionZoneLabel, limitsPanel, { 240, 4, 160, 16 }, "On Axis Exclusion Zone");
    setFont(zoneTitle, Arial11Bold);
    setFontColor(zoneTitle, NamedColor::clRed);
    zoneTitle.setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto &limitsTitle = b.label(
        Control::RadiationLimitsLabel, limitsPanel, { 4, 2, 120, 15 }, "Radiation Limits");
    setHint(limitsTitle, "General Public (un controlled)");
    setFont(limitsTitle, Arial11Bold);

    auto &farField = b.label(
        Control::FarFieldBoundaryLabel, limitsPanel, { 4, 86, 80, 12 }, "Far field Boundry");
    setFont(farField, Arial9);
    setFontColor(farField, NamedColor::clNavy);

    // The captions follow the left values of the columns, not the order of the calls. A new
    // standard needs a caption here, an indicator 15 pixels further right and, if it has editions,
    // a year panel at 31 pixels from the column's left.
    standardLabel(b, Control::CeuLabel, limitsPanel, 2, "CEU", "As per ICNIRP Guidelines ");
    standardLabel(b, Control::ArpansaLabel, limitsPanel, 48, "ARPNSA",
        "Australian and ICNIRP (ECU) Standards");
    standardLabel(b, Control::FccLabel, limitsPanel, 94, "FCC",
        "FCC Supplement B OET Bulletin 65 ... General Public and 50% Period Average");
    standardLabel(b, Control::VariableLimitLabel, limitsPanel, 140, "Variable", "");
    standardLabel(b, Control::SafetyCode6Label, limitsPanel, 186, "SC6",
        "Health Canada Safety Code 6 (2015)");
    // Ground reflection beside the buttons below the row, so that Safety Code 6 takes its
    // place in the row of standards.
    auto &groundLabel
        = b.label(Control::GroundReflectionLabel, limitsPanel, { 136, 73, 58, 12 }, "Ground Refl.");
    setFont(groundLabel, Arial9);
    setFontColor(groundLabel, NamedColor::clNavy);

    auto &eField = b.label(Control::LimitEFieldReadout, limitsPanel, { 140, 2, 96, 15 }, "E V/m");
    setHint(eField, "E Field Strength V/m rms");
    setFont(eField, Arial11);
    setFontColor(eField, NamedColor::clRed);
    auto &hField = b.label(Control::LimitHFieldReadout, limitsPanel, { 140, 20, 96, 15 }, "H A/m");
    setHint(hField, "H Field Strength A/m rms");
    setFont(hField, Arial11);
    setFontColor(hField, NamedColor::clRed);

    auto &unitLabel
        = b.label(Control::DensityUnitLabel, limitsPanel, { 4, 73, 64, 12 }, "S Designator");
    setFont(unitLabel, SmallFonts9);

    // The read-out ends at 116 and its stepper starts at 118 with the same top and height, so the
    // two read as one control. Move them together.
    auto &limit = b.panel(
        Control::RadiationLimitReadout, limitsPanel, { 4, 18, 112, 22 }, "Radiation Limit");
    setHint(limit, "General Public Radiation Limit at chosen Frequency (General Public)");
    setFont(limit, Arial12Bold);
    setFontColor(limit, NamedColor::clRed);
    limit.setBevelInner(Bevel::Raised);
    auto &stepper = b.spinButton(Control::LimitStepper, limitsPanel, { 118, 18, 16, 22 });
    setHint(stepper, "Change Radiation Limit");

    // Caption, distance and density form one line: the caption ends at 84, the distance runs from
    // 86 to 162 and the density from 164 to 238, which leaves the column at 240 free.
    auto &boundary
        = b.panel(Control::FarFieldBoundaryReadout, limitsPanel, { 86, 84, 76, 16 }, "FFB");
    setHint(boundary, "Distance to the far-field (Fraunhofer) region");
    setFont(boundary, Arial11);
    setFontColor(boundary, NamedColor::clNavy);
    auto &density
        = b.panel(Control::FarFieldDensityReadout, limitsPanel, { 164, 84, 74, 16 }, "FFB W");
    setHint(density, "Far Field Radiation in W/sq M");
    setFont(density, Arial11);
    setFontColor(density, NamedColor::clNavy);

    // The inner half of the pair covers 22 to 57 and the outer half 62 to 97. The single read-out
    // covers 35 to 70 and so overlaps both, which is why the pair starts hidden.
    auto &zone2
        = zoneReadout(b, Control::InnerZoneReadout, limitsPanel, { 240, 22, 160, 35 }, "Panel 63");
    hide(zone2);
    // An indicator is centred under its column: 17 is the column's left 2 plus 15, leaving 15 or
    // 16 pixels on either side of the square within the 46.
    indicator(b, Control::CeuIndicator, limitsPanel, { 17, 44 },
        "Council of European Union adoption of the ICNIRP Guidelines");
    indicator(b, Control::ArpansaIndicator, limitsPanel, { 63, 44 },
        "Australian Radiation Protection & Nuclear Safety Agency");
    indicator(b, Control::FccIndicator, limitsPanel, { 109, 44 },
        "Federal Communications Commission (USA)");
    indicator(
        b, Control::VariableLimitIndicator, limitsPanel, { 155, 44 }, "Vary Radiation Limit ");
    indicator(b, Control::SafetyCode6Indicator, limitsPanel, { 201, 44 },
        "Health Canada Safety Code 6 (2015)");
    auto &ground = b.panel(Control::GroundReflectionToggle, limitsPanel, { 120, 71, 13, 13 });
    setHint(ground, "Include ground reflection");
    edition(b, Control::CeuEditionToggle, limitsPanel, 33,
        "ICNIRP edition: 1998 (as in EU 1999/519/EC, superseded) or 2020; click to change");
    edition(b, Control::ArpansaEditionToggle, limitsPanel, 79,
        "ARPANSA edition: RPS 3 (2002, superseded) or RPS S-1 (2021); click to change");
    // Below the exclusion zone: the standard and edition in force, under the standards worked
    // out by checks the check that binds, and above it what the near field means for the result.
    note(b, Control::StandardInForceLabel, limitsPanel, { 240, 72, 160, 12 }, NamedColor::clNavy,
        "The standard and edition in force");
    note(b, Control::BindingCheckLabel, limitsPanel, { 240, 85, 160, 12 }, NamedColor::clNavy,
        "The check that needs the largest distance: it decides the exclusion zone");
    // Runs from 21 to 34, directly above the single read-out at 35. It overlaps the inner read-out
    // of the pair, as the two lines below overlap the outer one, so the notes have room only
    // beside the single read-out.
    note(b, Control::NearFieldNote, limitsPanel, { 240, 21, 160, 13 }, NamedColor::clRed,
        "The exclusion distance lies inside the reactive near field");
    auto &information = indicator(
        b, Control::StandardInformationButton, limitsPanel, { 96, 71 }, "Standard Information");
    information.setColor(NamedColor::clMoneyGreen);
    // The one zone read-out that is not hidden here, so it is the form the panel opens with.
    zoneReadout(b, Control::ExclusionZoneReadout, limitsPanel, { 240, 35, 160, 35 }, "Panel 64");
    auto &zone1
        = zoneReadout(b, Control::OuterZoneReadout, limitsPanel, { 240, 62, 160, 35 }, "Panel 31");
    hide(zone1);
    auto &unitChooser
        = indicator(b, Control::DensityUnitButton, limitsPanel, { 70, 71 }, "Change S designator");
    unitChooser.setColor(NamedColor::clMoneyGreen);
}

} // namespace ui
