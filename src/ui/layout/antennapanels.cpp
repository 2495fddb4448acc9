// The antenna panels: YagiPanel (stacked Yagis), DishPanel (parabolic reflector)
// and LowGainPanel (low-gain antennas, in the dish panel's place).

#include "engine/controlid.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/layout/layoutbuilder.h"
#include "ui/layout/windowlayout.h"

namespace ui
{

using engine::Control;
using engine::NamedColor;

namespace
{

    // Fixes the font at Arial9 for the small headings. Captions that need another font, such as
    // the panel titles and the E and H marks, call b.label directly.
    Label &smallLabel(
        LayoutBuilder &b, Control name, QWidget *parent, QRect place, const char *caption)
    {
        auto &l = b.label(name, parent, place, caption);
        setFont(l, Arial9);
        return l;
    }

    // Makes a sunken value box. The colour is a parameter because the panels differ: the Yagi
    // boxes are all clSkyBlue, while the dish panel mixes clInfoBk and clBtnFace. The returned
    // reference lets a caller add more, as YagiCountReadout gets a hint.
    Panel &readout(LayoutBuilder &b, Control name, QWidget *parent, QRect place,
        const char *caption, ControlColor color)
    {
        auto &p = b.panel(name, parent, place, caption);
        p.setColor(color);
        p.setBevelOuter(Bevel::Lowered);
        return p;
    }

    // Sets only what the three panels share: font, grey text, left alignment and no bevel. Each
    // builder sets the caption text afterwards; the Yagi and dish builders also set a background
    // colour, and the low-gain one turns on word wrap instead.
    Panel &apertureCaption(LayoutBuilder &b, Control name, QWidget *parent, QRect place)
    {
        auto &p = b.panel(name, parent, place, "");
        setFont(p, Arial9);
        setFontColor(p, NamedColor::clGray);
        p.setBevelOuter(Bevel::None);
        p.setCaptionAlignment(Qt::AlignLeft);
        return p;
    }

} // namespace

// Rectangles are x, y, width and height. The gain and beam-width boxes form two rows at y 19 and
// 38, each 18 high, which leaves one unit between them; the E and H marks belong to these rows.
// Neighbours are spaced by such sums, so resizing one box means checking the next. The identifiers
// given here are also the keys of the tables that name the controls for assistive technology.
void buildYagiPanel(LayoutBuilder &b, QWidget *yagiPanel)
{
    auto &title = b.label(Control::YagiTitle, yagiPanel, { 6, 2, 100, 15 }, "Yagi-Uda");
    setFont(title, Arial11Bold);
    smallLabel(b, Control::SingleYagiGainLabel, yagiPanel, { 6, 18, 140, 12 },
        "Single Yagi-Uda Gain in dBd");
    smallLabel(b, Control::YagiCountLabel, yagiPanel, { 152, 18, 80, 12 }, "Number of Yagis");
    auto &e = b.label(Control::YagiEPlaneLabel, yagiPanel, { 308, 22, 10, 12 }, "E");
    setFont(e, SmallFonts9);
    auto &h = b.label(Control::YagiHPlaneLabel, yagiPanel, { 308, 41, 10, 12 }, "H ");
    setFont(h, SmallFonts9);
    smallLabel(b, Control::YagiArrayGainLabel, yagiPanel, { 236, 4, 70, 12 }, "Array Gain");
    smallLabel(b, Control::YagiBeamWidthLabel, yagiPanel, { 320, 4, 70, 12 }, "Beam Width");
    smallLabel(b, Control::YagiLinearGainLabel, yagiPanel, { 392, 4, 80, 12 }, "Linear Gain");
    auto &dipole = b.label(Control::YagiDipoleLabel, yagiPanel, { 392, 39, 44, 14 }, "Dipole");
    setFont(dipole, Arial11Bold);
    auto &vertical
        = b.label(Control::YagiVerticalLabel, yagiPanel, { 392, 54, 50, 14 }, "Vertical");
    setFont(vertical, Arial11Bold);

    auto &aperture
        = apertureCaption(b, Control::YagiApertureCaption, yagiPanel, { 6, 55, 140, 13 });
    aperture.setCaption(text("Rectangular Aperature"));
    aperture.setColor(NamedColor::clSkyBlue);

    readout(b, Control::SingleYagiGainReadout, yagiPanel, { 6, 31, 72, 19 }, "Single Yagi dbi",
        NamedColor::clSkyBlue);
    // Starts two units after its read-out, which ends at 6 + 72 = 78. The count stepper keeps the
    // same gap: 152 + 52 = 204, so it starts at 206.
    auto &gainSpin = b.spinButton(Control::SingleYagiGainStepper, yagiPanel, { 80, 31, 16, 19 });
    setHint(gainSpin, "vary yagi gain");
    auto &countSpin = b.spinButton(Control::YagiCountStepper, yagiPanel, { 206, 31, 16, 19 });
    setHint(countSpin, "change # of yagis");
    auto &count = readout(b, Control::YagiCountReadout, yagiPanel, { 152, 31, 52, 19 }, "# Yagis",
        NamedColor::clSkyBlue);
    setHint(count, "Number of stacked yagis");
    readout(b, Control::YagiEBeamWidthReadout, yagiPanel, { 320, 19, 66, 18 }, "E BW",
        NamedColor::clSkyBlue);
    readout(b, Control::YagiArrayGainDbiReadout, yagiPanel, { 236, 19, 68, 18 }, "Yagi dBi",
        NamedColor::clSkyBlue);
    readout(b, Control::YagiArrayGainDbdReadout, yagiPanel, { 236, 38, 68, 18 }, "Yagi dBd",
        NamedColor::clSkyBlue);
    readout(b, Control::YagiHBeamWidthReadout, yagiPanel, { 320, 38, 66, 18 }, "H BW",
        NamedColor::clSkyBlue);
    auto &linear = readout(b, Control::YagiLinearGainReadout, yagiPanel, { 392, 19, 82, 18 },
        "Gain", NamedColor::clSkyBlue);
    setHint(linear, "Stacked yagis");

    // This box and the two antenna options show their state by colour alone. ColourStates looks
    // for clBlue in them, so they have to start in another colour, or they would be announced as
    // open or chosen from the beginning.
    auto &catalogue = b.panel(Control::YagiCatalogueOption, yagiPanel, { 152, 53, 13, 13 });
    setHint(catalogue, "Commercial Yagi Types");
    catalogue.setColor(NamedColor::clSkyBlue);
    // clMoneyGreen is read as dBd, as only clGreen stands for dBi in ColourStates. The box fits
    // between the gain stepper, which ends at x 96, and the count column at x 152.
    auto &unit = b.panel(Control::YagiGainUnitToggle, yagiPanel, { 100, 33, 13, 13 });
    setHint(unit, "Select dBi or dBd");
    unit.setColor(NamedColor::clMoneyGreen);
    auto &dipoleOption = b.panel(Control::YagiDipoleOption, yagiPanel, { 446, 40, 12, 12 });
    setHint(dipoleOption, "Select a dipole");
    dipoleOption.setColor(NamedColor::clSkyBlue);
    auto &verticalOption = b.panel(Control::YagiVerticalOption, yagiPanel, { 446, 55, 12, 12 });
    setHint(verticalOption, "Select a vertical");
    verticalOption.setColor(NamedColor::clSkyBlue);

    // Spans x 160 to 345 and y 5 to 62, across the count box, the array gain column and part of
    // the beam-width boxes, so it starts hidden to leave them visible. Its place at the end
    // matters too: Qt stacks a later child above its earlier siblings, so the group comes up in
    // front of them when shown.
    auto &verticals = b.radioGroup(Control::YagiVerticalChoices, yagiPanel, { 160, 5, 185, 57 },
        "Vertical selection", { text("¼ wave"), text("½ wave"), text("¾ wave"), text("1  wave") },
        2);
    verticals.setColor(NamedColor::clMoneyGreen);
    hide(verticals);
}

// The statements do not follow the visual order; the rectangles alone decide the places. The two
// gain boxes share one heading, with dBi at y 18 and dBd at y 37, one unit below 18 + 18 = 36.
void buildDishPanel(LayoutBuilder &b, QWidget *dishPanel)
{
    auto &title = b.label(Control::DishTitle, dishPanel, { 6, 2, 150, 16 }, "Parabolic Reflector");
    setFont(title, Arial13Bold);
    smallLabel(b, Control::DishGainLabel, dishPanel, { 300, 4, 80, 12 }, "dB Dish Gain");
    smallLabel(b, Control::DishDiameterLabel, dishPanel, { 160, 20, 60, 12 }, "Diameter");
    smallLabel(b, Control::DishBeamWidthLabel, dishPanel, { 390, 4, 70, 12 }, "Beam Width");
    smallLabel(b, Control::DishEfficiencyLabel, dishPanel, { 232, 20, 64, 12 }, "Efficiency %");
    smallLabel(b, Control::DishSizeLabel, dishPanel, { 160, 4, 60, 12 }, "Size");
    smallLabel(b, Control::DishLinearGainLabel, dishPanel, { 6, 20, 80, 12 }, "Linear Gain");

    readout(b, Control::DishGainDbdReadout, dishPanel, { 300, 37, 84, 18 }, "dBD",
        NamedColor::clInfoBk);
    readout(b, Control::DishDiameterReadout, dishPanel, { 160, 33, 52, 19 }, "Diam",
        NamedColor::clInfoBk);
    readout(b, Control::DishBeamWidthReadout, dishPanel, { 390, 18, 64, 18 }, "BW",
        NamedColor::clBtnFace);
    readout(b, Control::DishGainDbiReadout, dishPanel, { 300, 18, 84, 18 }, "dBi",
        NamedColor::clInfoBk);
    readout(b, Control::DishEfficiencyReadout, dishPanel, { 232, 33, 40, 19 }, "%",
        NamedColor::clBtnFace);
    // Each stepper starts two units after its read-out: 232 + 40 = 272 gives 274, and 160 + 52 =
    // 212 gives 214. The diameter stepper ends at 230, just short of the efficiency box at 232.
    b.spinButton(Control::DishEfficiencyStepper, dishPanel, { 274, 33, 16, 19 });
    b.spinButton(Control::DishDiameterStepper, dishPanel, { 214, 33, 16, 19 });
    readout(b, Control::DishLinearGainReadout, dishPanel, { 6, 33, 84, 19 }, "Gain",
        NamedColor::clBtnFace);

    // Takes the clInfoBk of the gain and diameter boxes, as the Yagi caption takes the clSkyBlue
    // of its read-outs.
    auto &aperture
        = apertureCaption(b, Control::DishApertureCaption, dishPanel, { 6, 55, 140, 13 });
    aperture.setCaption(text("Circular Aperature"));
    aperture.setColor(NamedColor::clInfoBk);
}

// Places five selectors in two rows, at y 20 and 44, each 20 high. All but the dipole have a
// stepper two units to their right: the vertical selector ends at 86 + 86 = 172 and its stepper
// starts at 174.
void buildLowGainPanel(LayoutBuilder &b, QWidget *lowGainPanel)
{
    auto &title
        = b.label(Control::LowGainTitle, lowGainPanel, { 6, 2, 150, 15 }, "Low Gain Antennae");
    setFont(title, SansSerif11Bold);
    smallLabel(b, Control::LowGainGainLabel, lowGainPanel, { 396, 4, 80, 12 }, "Array Gain");

    // The written return type matters: without it the lambda would return a Panel by value instead
    // of a reference to the one just built. No colour is set here, and ColourStates reports a
    // selector as in use only while it is clWhite.
    const auto selector = [&b, lowGainPanel](Control name, QRect place, const char *caption,
                              const char *hint) -> Panel & {
        auto &p = b.panel(name, lowGainPanel, place, caption);
        setHint(p, hint);
        setFont(p, Arial11);
        return p;
    };
    selector(Control::DipoleSelector, { 6, 20, 76, 20 }, "½ w Dipole",
        "Click to select half wave dipole");
    selector(Control::VerticalSelector, { 86, 20, 86, 20 }, "¼ w vertical",
        "Click to select a vertical");
    selector(Control::TriBandSelector, { 194, 20, 128, 20 }, "3el Tri Band 14 MHz",
        "Click to select beam");

    // These two do not go through readout, so no colour or lowered bevel is set for them here.
    auto &dbd = b.panel(Control::LowGainGainDbdReadout, lowGainPanel, { 396, 42, 78, 19 }, "dBd");
    setFont(dbd, Arial11);
    auto &dbi = b.panel(Control::LowGainGainDbiReadout, lowGainPanel, { 396, 19, 78, 19 }, "dBi");
    setFont(dbi, Arial11);

    auto &aperture
        = apertureCaption(b, Control::LowGainApertureCaption, lowGainPanel, { 6, 43, 76, 24 });
    aperture.setCaption(text("Rectangular Aperature"));
    // The box is 76 wide, against 140 in the other two panels, and ends at x 82, before the G5RV
    // selector at 86. Wrapping lets the caption use the height of 24 instead.
    aperture.setWordWrap(true);

    auto &verticalSpin = b.spinButton(Control::VerticalStepper, lowGainPanel, { 174, 20, 16, 20 });
    setHint(verticalSpin, "Select vertical wave length");
    auto &beamSpin = b.spinButton(Control::TriBandStepper, lowGainPanel, { 324, 20, 16, 20 });
    setHint(beamSpin, "Select frequency of Triband beam");

    // Starts at x 216, clear of the G5RV stepper that ends at 192 + 16 = 208 in the same row.
    selector(Control::VariableGainSelector, { 216, 44, 76, 20 }, "Variable",
        "Vary the gain of any antennae");
    auto &varySpin = b.spinButton(Control::VariableGainStepper, lowGainPanel, { 294, 44, 16, 20 });
    setHint(varySpin, "vary gain up/down");
    selector(Control::G5rvSelector, { 86, 44, 104, 20 }, "G5RV 3.5 MHz", "Click to select G5RV");
    auto &g5rvSpin = b.spinButton(Control::G5rvStepper, lowGainPanel, { 192, 44, 16, 20 });
    setHint(g5rvSpin, "Select frequency of G5RV");
}

} // namespace ui
