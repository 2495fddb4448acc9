// The window's top strip, its overlays and the main area MainPanel.

#include "ui/layout/windowlayout.h"

#include "engine/yagicatalogue.h"
#include "ui/controls/bitbtn.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/listbox.h"
#include "ui/controls/memo.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/speedbutton.h"
#include "ui/controls/tabset.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/layout/layoutbuilder.h"
#include "ui/layout/texts.h"

namespace ui
{

using engine::Control;
using engine::NamedColor;

namespace
{

    // Follows the order of engine::YagiCatalogue, so a list row and a catalogue row share their
    // index. The length goes with the pointer because the text is a view that need not be
    // null-terminated.
    QStringList catalogueItems()
    {
        QStringList items;
        for (const engine::YagiCatalogueRow &row : engine::YagiCatalogue)
            items << QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()));
        return items;
    }

    // NOLINTNEXTLINE(readability-function-size): the main area's panels in their order on screen.
    void buildMainArea(LayoutBuilder &b, QWidget *mainPanel)
    {
        // Coordinates in this function count from the main panel's corner. For a panel with
        // contents the pattern is to create it, style it, hide it if it is an overlay, and then
        // hand it as parent to its own build function. Several controls share a place on purpose,
        // with all but one of them hidden at first; Qt stacks later siblings above earlier ones,
        // so moving a block can change what covers what.
        auto &disclaimer = b.speedButton(
            Control::DisclaimerButton, mainPanel, { 6, 503, 145, 45 }, " Disclaimer");
        setFont(disclaimer, Arial11);
        setFontColor(disclaimer, NamedColor::clGray);

        // Starts at 115, just below the band groups and the mode panel, and covers nearly
        // everything under them, down to 553 of the main panel's 564.
        auto &page = b.panel(Control::AperturePage, mainPanel, { 2, 115, 800, 438 }, "Panel107");
        page.setColor(NamedColor::clMoneyGreen);
        setFont(page, SansSerif11);
        hide(page);
        buildAperturePage(b, &page);

        auto &catalogue = b.listBox(
            Control::YagiCatalogueList, mainPanel, { 143, 2, 129, 465 }, catalogueItems());
        catalogue.setColor(NamedColor::clGradientInactiveCaption);
        setFont(catalogue, Arial11);
        hide(catalogue);

        // Large bold yellow text on black over the middle of the window. The lines are read once,
        // when the window is built.
        auto &memo2
            = b.memo(Control::DisclaimerMemo, mainPanel, { 153, 87, 557, 346 }, disclaimerLines());
        memo2.setColor(NamedColor::clBlack);
        setFont(memo2, { "MS Sans Serif", 16, true });
        setFontColor(memo2, NamedColor::clYellow);
        memo2.setBevelOuter(Bevel::Raised);
        hide(memo2);

        // The HF and VHF charts fill the same place but for one pixel, 267 against 268, so there
        // is room to show one at a time. Both start hidden.
        auto &hfChart = b.panel(Control::HfChartPanel, mainPanel, { 283, 267, 510, 175 });
        hfChart.setColor(NamedColor::clInfoBk);
        hide(hfChart);
        buildHfChartPanel(b, &hfChart);

        auto &vhfChart = b.panel(Control::VhfChartPanel, mainPanel, { 283, 268, 510, 175 });
        vhfChart.setColor(NamedColor::clInfoBk);
        hide(vhfChart);
        buildVhfChartPanel(b, &vhfChart);

        // Hover and back colour are the same, so the button does not change under the pointer. Set
        // both when recolouring it.
        auto &metric
            = b.colorButton(Control::UnitButton, mainPanel, { 154, 502, 75, 45 }, " Metric");
        setHint(metric, "Change from Metric/Imperial");
        setFont(metric, Arial11);
        metric.setBackColor(NamedColor::clMoneyGreen);
        metric.setHoverColor(NamedColor::clMoneyGreen);

        // The place is shared with the HF group further down, which starts hidden, so the window
        // opens with these bands. Code that acts on the chosen index depends on the order of the
        // items; the leading spaces only line up the figures.
        auto &vhfBands = b.radioGroup(Control::VhfShfBands, mainPanel, { 1, 2, 279, 110 },
            "VHF - SHF",
            { text("    50 MHz"), text("  144 MHz"), text("  220 MHz"), text("  432 MHz"),
                text("  900 MHz"), text("1296 MHz"), text("2304 MHz"), text("3456 MHz"),
                text("5760 MHz"), text("    10 GHz"), text("     24 Ghz"), text("     48 Ghz") },
            3);
        setHint(vhfBands, "Select Band of operation");
        vhfBands.setColor(NamedColor::clInfoBk);
        setFont(vhfBands, Arial11);

        auto &close = b.bitBtn(Control::CloseButton, mainPanel, { 706, 499, 75, 25 }, "&Close");
        setFont(close, Arial11);

        auto &calculate
            = b.button(Control::CalculateButton, mainPanel, { 13, 437, 75, 25 }, "Calculate");
        hide(calculate);

        // The contents need 274 by 377 pixels, so 279 by 380 leaves little to spare.
        auto &power = b.panel(Control::PowerPanel, mainPanel, { 1, 112, 279, 380 });
        buildPowerPanel(b, &power);

        auto &yagi = b.panel(Control::YagiPanel, mainPanel, { 316, 191, 480, 71 });
        yagi.setColor(NamedColor::clSkyBlue);
        buildYagiPanel(b, &yagi);

        auto &version = b.panel(Control::VersionPanel, mainPanel, { 703, 528, 80, 19 }, "Version");
        setHint(version, ContactHint);
        setFont(version, Arial9);
        setFontColor(version, NamedColor::clGray);

        // The selectors stand in the gap from 288 to 313, left of the antenna panels, each about
        // level with the middle of its own panel: this one spans 147 to 172 beside the dish
        // panel's 116 to 187.
        auto &selectDish = b.panel(Control::DishSelector, mainPanel, { 288, 147, 25, 25 }, "-->");
        setHint(selectDish, "Select Parabolic Reflector");
        selectDish.setBevelInner(Bevel::Raised);

        auto &selectYagi = b.panel(Control::YagiSelector, mainPanel, { 288, 213, 25, 25 }, "-->");
        setHint(selectYagi, "Select Yagi");
        selectYagi.setColor(NamedColor::clSkyBlue);
        selectYagi.setBevelInner(Bevel::Raised);

        auto &dish = b.panel(Control::DishPanel, mainPanel, { 317, 116, 476, 71 });
        dish.setColor(NamedColor::clInfoBk);
        buildDishPanel(b, &dish);

        // Must stay at least 400 wide for the zone column and 100 high for the far-field line,
        // since Qt clips children at their parent's edge.
        auto &limits = b.panel(Control::LimitsPanel, mainPanel, { 292, 448, 407, 101 });
        limits.setBevelOuter(Bevel::None);
        buildLimitsPanel(b, &limits);

        // Takes the place of the dish panel, and its selector that of the dish selector. Both of
        // the pair are hidden here, so switching means changing panel and selector together.
        auto &lowGain = b.panel(Control::LowGainPanel, mainPanel, { 317, 116, 480, 70 });
        hide(lowGain);
        buildLowGainPanel(b, &lowGain);

        auto &selectLowGain
            = b.panel(Control::LowGainSelector, mainPanel, { 288, 148, 25, 25 }, "-->");
        setHint(selectLowGain, "Select Low Gain Antennae");
        selectLowGain.setBevelInner(Bevel::Raised);
        hide(selectLowGain);

        // Print, Data and Close form a column at 706 with tops 447, 473 and 499, a step of 26 for
        // buttons of height 25.
        auto &data = b.bitBtn(Control::DataButton, mainPanel, { 706, 473, 75, 25 }, "&Data");
        setFont(data, Arial11);

        auto &defaultData
            = b.bitBtn(Control::DefaultFileButton, mainPanel, { 232, 503, 57, 45 }, "Default File");
        setHint(defaultData, "Reload default data file");
        setFont(defaultData, Arial9);
        defaultData.setWordWrap(true);
        defaultData.setGlyphOnTop(true);

        auto &print = b.bitBtn(Control::PrintButton, mainPanel, { 706, 447, 75, 25 }, "Print");
        setFont(print, Arial11);

        // Opens over that column and the version field: it covers 702 to 801 and 448 to 547. It is
        // built after them and so lies in front.
        auto &dataPanel = b.panel(Control::DataPanel, mainPanel, { 702, 448, 99, 99 });
        hide(dataPanel);
        buildDataPanel(b, &dataPanel);

        auto &mode = b.panel(Control::ModePanel, mainPanel, { 289, 1, 500, 113 });
        buildModePanel(b, &mode);

        // Lies across the title line of the band group. The matching colour and the missing bevel
        // make it look like part of the group.
        auto &frequency = b.panel(Control::FrequencyReadout, mainPanel, { 88, 2, 105, 18 }, "MHz");
        setHint(frequency, "Click to input user specific frequency.");
        frequency.setColor(NamedColor::clInfoBk);
        setFont(frequency, Arial12Bold);
        setFontColor(frequency, NamedColor::clBlack);
        frequency.setBevelOuter(Bevel::None);

        auto &hfBands = b.radioGroup(Control::HfBands, mainPanel, { 1, 3, 279, 110 }, "HF",
            { text("1.8 MHz"), text("  3.5 MHz"), text("  7.2 MHz"), text("10.3 MHz"),
                text("14.2 MHz"), text("18.3 MHz"), text("21.2 MHz"), text("24.6 MHz"),
                text("28.5 MHz") },
            3);
        setHint(hfBands, "Select Band of operation");
        hfBands.setColor(NamedColor::clInfoBk);
        setFont(hfBands, Arial11);
        hide(hfBands);

        // The HF group is built after the read-out above and can cover it, so HF has this one of
        // its own, built after the group.
        auto &hfFrequency
            = b.panel(Control::HfFrequencyReadout, mainPanel, { 93, 5, 113, 17 }, "Panel35");
        setFont(hfFrequency, SansSerif11Bold);
        hfFrequency.setBevelOuter(Bevel::None);
    }

} // namespace

// Builds the whole window from the form down. Controls made here are children of the form, while
// the main panel starts at 3, 21, so its contents are shifted by that much: the mode panel at 289,
// 1 appears at 292, 22 on the form.
void buildWindowLayout(LayoutBuilder &b, QWidget *form)
{
    auto &currentFile = b.label(Control::CurrentFileLabel, form, { 289, 2, 136, 14 }, "");
    currentFile.setColor(NamedColor::clBtnFace);
    setFont(currentFile, Arial11);
    setFontColor(currentFile, NamedColor::clBlue);

    auto &warning
        = b.memo(Control::ExposureWarningMemo, form, { 286, 24, 385, 113 }, warningLines());
    warning.setColor(ControlColor::fromBgr(15000063));
    setFont(warning, Arial11);
    setFontColor(warning, NamedColor::clBlack);
    warning.setCentred(true);
    warning.setBevelOuter(Bevel::Raised);
    hide(warning);

    auto &main = b.panel(Control::MainPanel, form, { 3, 21, 810, 564 });
    main.setBevelOuter(Bevel::None);
    buildMainArea(b, &main);

    // Lights up lime under the pointer, in contrast to the unit button, whose two colours are
    // equal.
    auto &resetSize = b.colorButton(Control::ResetSizeButton, form, { 799, 3, 15, 15 }, "");
    setHint(resetSize, "Reset Screen size to default setting");
    setFont(resetSize, Arial11);
    resetSize.setHoverColor(NamedColor::clLime);

    auto &shellTabs = b.tabSet(Control::ShellTabs, form, { 686, 1, 113, 21 },
        { text("Help"), text("About"), text("Exit") });
    setFont(shellTabs, Tahoma11);

    // As with the band groups, code that acts on a tab's index depends on this order.
    auto &rangeTabs = b.tabSet(Control::RangeTabs, form, { 0, 0, 273, 21 },
        { text("VHF and SHF Range"), text("HF Range"), text("Circular Aperture") });
    setFont(rangeTabs, Tahoma11);

    auto &multiplier
        = b.panel(Control::MultiplierToggle, form, { 519, 2, 75, 18 }, "Multiplier x10");
    setHint(multiplier, "x10 multiplier");
    multiplier.setBevelInner(Bevel::Raised);

    auto &hints = b.panel(Control::HintsButton, form, { 596, 1, 90, 18 }, "On screen Hints");
    setHint(hints, "Set show hint time to display");
    hints.setBevelInner(Bevel::Raised);

    auto &entry = b.panel(Control::FrequencyEntryPanel, form, { 64, 45, 150, 76 });
    // Has to come before buildFrequencyEntry, which copies this colour into the label that covers
    // the entry's second line. Set later, the label would keep the old background and show as a
    // patch.
    entry.setColor(ControlColor::fromBgr(14544110));
    hide(entry);
    buildFrequencyEntry(b, &entry);

    auto &spare = b.panel(Control::SparePanel, form, { 360, 0, 60, 20 }, "Panel27");
    spare.setColor(NamedColor::clYellow);
    hide(spare);

    auto &definitions
        = b.panel(Control::PowerDefinitionsButton, form, { 426, 2, 90, 18 }, "Tx Pwr Definitions");
    definitions.setBevelInner(Bevel::Raised);

    // A child of the form although its opener sits in the limits panel: at 109 high it would be
    // clipped inside that panel, which is 101 high.
    auto &unitChooser = b.panel(Control::DensityUnitPanel, form, { 400, 464, 97, 109 });
    unitChooser.setColor(ControlColor::fromBgr(14277631));
    hide(unitChooser);
    buildUnitChooser(b, &unitChooser);
}

} // namespace ui
