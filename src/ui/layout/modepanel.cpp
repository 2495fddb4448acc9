// ModePanel: transmission mode, averaging period, the overall factor read-outs,
// the category and instantaneous switches and the hint-time chooser HintsPanel.

#include "engine/controlid.h"
#include "engine/transmissionmodes.h"
#include "ui/controls/bitbtn.h"
#include "ui/controls/button.h"
#include "ui/controls/edit.h"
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

    // The items of a group, from the table that gives each its factors.
    template <typename Table> QStringList itemCaptions(const Table &table)
    {
        // Keeps the order of the table, so the button at index n belongs to row n. Reordering a
        // table therefore reorders its buttons, and a stored index would then mean another row.
        QStringList items;
        for (const auto &row : table)
            items << text(row.caption);
        return items;
    }

    // A panel without an outer bevel and with its text at the left, so that it looks like plain
    // text above a read-out. The hint may be left out but must not be null, since its first
    // character is read.
    Panel &caption(LayoutBuilder &b, Control name, QWidget *parent, QRect place, const char *text,
        const char *hint = "")
    {
        auto &p = b.panel(name, parent, place, text);
        setFont(p, Arial9);
        p.setBevelOuter(Bevel::None);
        p.setCaptionAlignment(Qt::AlignLeft);
        if (*hint != '\0')
            setHint(p, hint);
        return p;
    }

    // The bevel is left as the builder makes it, which sets a read-out apart from its caption. The
    // text passed in is a placeholder that also shows what the field holds.
    Panel &value(LayoutBuilder &b, Control name, QWidget *parent, QRect place, const char *text,
        const char *hint)
    {
        auto &p = b.panel(name, parent, place, text);
        setFont(p, Arial11);
        setHint(p, hint);
        return p;
    }

    // Fills the panel that buildModePanel has just made, so the coordinates count from that
    // panel's corner. The choices are hidden in their own right, apart from the panel around them,
    // which is hidden as well.
    void buildHintChooser(LayoutBuilder &b, QWidget *hintsPanel)
    {
        auto &choices
            = b.radioGroup(Control::HintChoices, hintsPanel, { 8, 12, 105, 89 }, "On Screen Hints",
                { text("8 seconds"), text("4 seconds"), text("2 seconds"), text("Disable Hints") });
        choices.setColor(NamedColor::clSkyBlue);
        setFont(choices, Arial11);
        hide(choices);
        b.panel(Control::HintsCloseButton, hintsPanel, { 8, 102, 105, 16 }, "Close");
    }

} // namespace

// Lays out three columns: the modes from 1 to 206, the averaging choices from 208 to 384 and the
// factor read-outs from 386. In the last one a caption stands 15 pixels above its value, and the
// pairs repeat every 37 pixels: 3 and 18, 40 and 55, 77 and 92.
void buildModePanel(LayoutBuilder &b, QWidget *modePanel)
{
    auto &averaging = b.radioGroup(Control::AveragingChoices, modePanel, { 208, 1, 176, 111 },
        " Six Minute Period Average        General  Public  ",
        itemCaptions(engine::AveragingOptions));
    setHint(averaging,
        "Modification factor for defined transmission sequences over a 6 minute "
        "period");
    averaging.setColor(NamedColor::clBtnFace);
    setFont(averaging, Arial11);

    value(b, Control::OverallFactorReadout, modePanel, { 386, 92, 62, 18 }, "Duty % ",
        "Overall Transmission Factor");
    value(b, Control::AveragePeriodReadout, modePanel, { 386, 55, 62, 18 }, "6 Min %",
        "Average over Time Period");
    caption(b, Control::AveragingPeriodCaption, modePanel, { 386, 40, 112, 14 },
        "Six Minute Average", "Set to 20% for FCC Controlled Exposure");
    caption(
        b, Control::OverallFactorCaption, modePanel, { 386, 77, 112, 14 }, "Overall Transmission");
    // Starts two pixels after the averaging read-out, which ends at 448, with the same top and
    // height. It is hidden until something shows it, as are the pattern label and entry below.
    auto &percentStep = b.spinButton(Control::AveragePeriodStepper, modePanel, { 450, 55, 16, 18 });
    hide(percentStep);
    // With the Variable choice: the transmit pattern, minutes on / minutes off, beside the item.
    auto &patternLabel
        = b.label(Control::TransmitPatternLabel, modePanel, { 274, 96, 48, 12 }, "min on/off");
    setFont(patternLabel, Arial9);
    setFontColor(patternLabel, NamedColor::clNavy);
    setHint(patternLabel, "Transmit pattern: minutes on / minutes off");
    hide(patternLabel);
    // Label and entry lie over the lower right of the averaging group: 274 to 322 and 323 to 381,
    // inside the group's right edge at 384. They are children of the mode panel and not of the
    // group, so hiding the group would not hide them.
    auto &pattern = b.edit(Control::TransmitPatternEntry, modePanel, { 323, 93, 58, 17 });
    setFont(pattern, Arial9);
    setHint(pattern,
        "Minutes on / minutes off, repeating (2/2; FT8 0.25/0.25), then Enter: the "
        "worst-case share of any 6 and any 30 minutes");
    hide(pattern);

    // This switch and the instantaneous one at 484 reach into the right end of the overall
    // caption, which spans 386 to 498. Qt stacks later children above earlier ones, so both are
    // built after that caption.
    auto &category = b.panel(Control::CategoryToggle, modePanel, { 468, 74, 13, 13 });
    setHint(category, "Select General Public [default] or Controlled Exposure Limits.");
    category.setColor(NamedColor::clMoneyGreen);

    auto &mode = b.radioGroup(Control::ModeChoices, modePanel, { 1, 1, 205, 111 },
        " Transmission Mode Form Factor ", itemCaptions(engine::TransmissionModes), 2);
    setHint(mode,
        "Mode factors as defined by ACA  \" Duty Factor of Modes Commonly Used by "
        "Amateurs\" May 2005 Ver 2.");
    mode.setColor(NamedColor::clBtnFace);
    setFont(mode, Arial11);

    // The top of -8 is deliberate arithmetic: with a height of 121 the panel ends at 113, the
    // height of the mode panel, and Qt clips the 8 pixels above the edge. The choices at 12
    // therefore appear at 4, and the close button runs from 94 to 110.
    auto &hintChooser = b.panel(Control::HintsPanel, modePanel, { 272, -8, 121, 121 });
    hintChooser.setColor(NamedColor::clSkyBlue);
    hide(hintChooser);
    buildHintChooser(b, &hintChooser);

    auto &instantaneous = b.panel(Control::InstantaneousToggle, modePanel, { 484, 74, 13, 13 });
    setHint(instantaneous, "Select Instantaneous 1us RMS Electric field.");
    instantaneous.setColor(NamedColor::clSkyBlue);

    caption(b, Control::FormFactorCaption, modePanel, { 386, 3, 112, 14 }, "Form Factor");
    value(b, Control::FormFactorReadout, modePanel, { 386, 18, 62, 18 }, "Form %", "Form Factor");
}

// Three buttons of height 30 in steps of 32. The last ends at 96 and the width reaches 97, which
// just fits the 99 by 99 panel made in buildMainArea.
void buildDataPanel(LayoutBuilder &b, QWidget *dataPanel)
{
    auto &save = b.bitBtn(Control::SaveDataButton, dataPanel, { 2, 2, 95, 30 }, "Save Data");
    setFont(save, Arial11);
    setFontColor(save, NamedColor::clRed);
    auto &get = b.bitBtn(Control::GetDataButton, dataPanel, { 2, 34, 95, 30 }, " Get Data      ");
    setFont(get, Arial11);
    setFontColor(get, NamedColor::clBlue);
    auto &cancel = b.bitBtn(Control::CancelButton, dataPanel, { 2, 66, 95, 30 }, "&Cancel");
    setFont(cancel, Arial11);
    setFontColor(cancel, NamedColor::clTeal);
}

// The panel's background must be set before this call, because the colour is read from it once,
// further down, and is not followed afterwards.
void buildFrequencyEntry(LayoutBuilder &b, QWidget *entryPanel)
{
    auto &prompt = b.label(
        Control::FrequencyEntryLabel, entryPanel, { 2, 3, 146, 14 }, "Enter Frequency in MHz");
    setFont(prompt, Arial11);
    setFontColor(prompt, NamedColor::clBlue);
    prompt.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The problem label below takes exactly this box, so a change of place or size has to be made
    // in both.
    auto &complete = b.label(
        Control::FrequencyEntryHint, entryPanel, { 2, 44, 146, 12 }, "Complete entry with a CR");
    setFont(complete, Arial9);
    setFontColor(complete, NamedColor::clBlue);
    complete.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto &note = b.label(Control::FccMinimumFrequencyNote, entryPanel, { 2, 58, 146, 14 },
        "Note.. FCC min freq is 300 kHz");
    setFont(note, SmallFonts9);
    setFontColor(note, NamedColor::clRed);
    note.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    b.edit(Control::FrequencyEntry, entryPanel, { 25, 20, 100, 21 });

    // Shown over "Complete entry with a CR" while the typed text is no
    // frequency, since the entry cannot be completed then; it is no control of
    // the layout, so it is built here rather than registered.
    auto *problem = new Label(QString::fromLatin1(FrequencyProblemLabelName), entryPanel);
    // Automatic sizing goes off first so that the label, which starts without text, keeps the full
    // box. The label belongs to entryPanel as its Qt parent, which deletes it.
    problem->setAutoSize(false);
    problem->setGeometry(2, 44, 146, 12);
    // The entry's handler writes what is wanted, in the locale's numbers.
    setFont(*problem, Arial9);
    // Opaque in the entry's own colour, so that it covers the text beneath.
    if (const ControlState *entry = ControlState::of(entryPanel))
        problem->setColor(entry->color());
    // A panel without a ControlState leaves the label its own background; the rest of the set-up
    // does not depend on it.
    setFontColor(*problem, NamedColor::clRed);
    problem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    problem->hide();
}

void buildUnitChooser(LayoutBuilder &b, QWidget *unitPanel)
{
    auto &units = b.radioGroup(Control::DensityUnitChoices, unitPanel, { 3, 3, 91, 76 },
        " S Designator", { text(" W / m²"), text("mW / cm²"), text("uW / cm²") });
    // The same number as the background of the surrounding panel in buildWindowLayout. Change
    // both, or the group stands out as a block.
    units.setColor(ControlColor::fromBgr(14277631));
    setFont(units, Arial11);
    b.button(Control::DensityUnitCloseButton, unitPanel, { 12, 82, 73, 23 }, "Close");
}

} // namespace ui
