// PowerPanel (transmitter power digits, frequency entry opener) and PowerReadoutsPanel
// (power, loss, EIRP and height read-outs).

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

    // The items carry the full value and not the bare digit: a scale of 100 gives 0, 100, 200 up
    // to 900. The item at index i stands for i * scale.
    QStringList digitItems(int scale)
    {
        QStringList items;
        for (int i = 0; i < 10; ++i)
            items << QString::number(i * scale);
        return items;
    }

    // One decimal place of the power as a column of ten choices. Columns are 67 wide and the
    // callers step by 68, so the last ends at 274, inside the power panel's 279.
    RadioGroup &digitGroup(
        LayoutBuilder &b, Control name, QWidget *parent, int left, const char *caption, int scale)
    {
        auto &group = b.radioGroup(name, parent, { left, 17, 67, 160 }, caption, digitItems(scale));
        group.setColor(NamedColor::clBtnFace);
        setFont(group, Arial11);
        return group;
    }

} // namespace

// Between them the four columns can name any whole number from 0 to 9999: 1255 is 1000, 200, 50
// and 5. They end at 177, the frequency opener fills 179 to 198 and the read-outs start at 200.
void buildPowerPanel(LayoutBuilder &b, QWidget *powerPanel)
{
    auto &title = b.label(
        Control::TransmitterPowerTitle, powerPanel, { 8, 2, 200, 14 }, "Transmitter Power");
    setFont(title, SansSerif11Bold);

    // The inner panel must exist before its contents, which take it as their parent and count from
    // its corner. It ends at 377, within the power panel's height of 380.
    auto &readouts = b.panel(Control::PowerReadoutsPanel, powerPanel, { 6, 200, 261, 177 });
    buildPowerReadouts(b, &readouts);

    auto &thousands = digitGroup(b, Control::PowerThousands, powerPanel, 3, "Thousand", 1000);
    setHint(thousands, "Select transmitter power out put");
    digitGroup(b, Control::PowerHundreds, powerPanel, 71, "Hundred", 100);
    digitGroup(b, Control::PowerTens, powerPanel, 139, "Tens", 10);
    digitGroup(b, Control::PowerUnits, powerPanel, 207, "Units ", 1);

    // A panel that serves as a button, told apart from the read-outs by its colour and hint.
    auto &entry = b.panel(Control::FrequencyEntryButton, powerPanel, { 6, 179, 261, 19 },
        "Input a specific Frequency");
    setHint(entry, "Click to input user specific frequency.");
    entry.setColor(NamedColor::clSkyBlue);
    setFont(entry, Arial11);
    setFontColor(entry, NamedColor::clBlack);
}

// Labels start at 4 and values at 134. The controls are not built in screen order; the top
// coordinate decides the line: rated power at 3, loss at 23, average power at 47, EIRP at 75.
void buildPowerReadouts(LayoutBuilder &b, QWidget *readoutsPanel)
{
    auto &lossLabel = b.label(
        Control::TransmissionLossLabel, readoutsPanel, { 4, 25, 136, 14 }, "Transmission Loss");
    setFont(lossLabel, Arial11);
    auto &rated = b.label(
        Control::RatedPowerLabel, readoutsPanel, { 4, 5, 130, 14 }, "Rated Tx Output Power");
    setFont(rated, Arial11Bold);
    // Too long for one line at this width, so it wraps within a double height of 28 and ends at
    // 73, above the EIRP label at 77.
    auto &average = b.label(
        Control::AveragePowerLabel, readoutsPanel, { 4, 45, 128, 28 }, "Average Tx Power at Feed");
    setFont(average, Arial11Bold);
    average.setWordWrap(true);

    // Ends at 140, exactly where the next note begins, so a longer text cannot be given more
    // height without moving that note.
    auto &note = b.label(Control::RegulatoryNote, readoutsPanel, { 4, 96, 253, 44 },
        "                  ACMA Level 2 compliance is NOT required");
    setHint(note,
        "Refer ACMA Licensing Conditions Section 9 (page 8) Average EIRP must be below "
        "3200 watts if antennae is below 10 meters.");
    setFont(note, Arial11Bold);
    setFontColor(note, NamedColor::clNavy);
    note.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    note.setWordWrap(true);

    auto &eirpLabel
        = b.label(Control::AverageEirpLabel, readoutsPanel, { 4, 77, 136, 14 }, "Average EIRP");
    setFont(eirpLabel, Arial11Bold);

    auto &maxEirp
        = b.label(Control::FccThresholdNote, readoutsPanel, { 4, 140, 253, 14 }, "Max EIRP ");
    setFont(maxEirp, Arial11Bold);
    setFontColor(maxEirp, NamedColor::clRed);
    maxEirp.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    maxEirp.setWordWrap(true);

    auto &accessible
        = b.label(Control::AccessibilityLabel, readoutsPanel, { 136, 159, 100, 14 }, "Accessibile");
    (void)accessible;

    // Ends at 198; its stepper follows at 200 with the same top and height, as the height read-out
    // does with its stepper lower down.
    auto &loss
        = b.panel(Control::TransmissionLossReadout, readoutsPanel, { 134, 23, 64, 18 }, "Loss");
    setHint(loss, "Feed and other losses");
    setFont(loss, Arial11);
    b.spinButton(Control::TransmissionLossStepper, readoutsPanel, { 200, 23, 16, 18 });

    auto &eirp = b.panel(Control::AverageEirpReadout, readoutsPanel, { 134, 75, 123, 18 }, "Watts");
    setHint(eirp, "Average EIRP = Average Tx power * Linear Antennae Gain");
    setFont(eirp, SansSerif11Bold);

    auto &averagePower
        = b.panel(Control::AveragePowerReadout, readoutsPanel, { 134, 47, 62, 18 }, "Watts");
    setHint(averagePower,
        "Average Tx power at feed (pX) = Tx Power - Transmission Loss * "
        "Transmission Form Factor");
    setFont(averagePower, Arial11);

    auto &ratedPower
        = b.panel(Control::RatedPowerReadout, readoutsPanel, { 134, 3, 62, 18 }, "Watts");
    setHint(ratedPower, "Tx output power");
    setFont(ratedPower, Arial11Bold);

    // The dBW fields repeat the line of the watt fields, from 198 to 258 after watts end at 196.
    // As a check on the two units, 100 W is 20 dBW.
    auto &averageDbw
        = b.panel(Control::AveragePowerDbwReadout, readoutsPanel, { 198, 47, 60, 18 }, "dBW");
    setFont(averageDbw, Arial11);
    auto &ratedDbw
        = b.panel(Control::RatedPowerDbwReadout, readoutsPanel, { 198, 3, 60, 18 }, "dBW");
    setFont(ratedDbw, Arial11);

    // The bottom line holds two settings side by side: height and stepper up to 106, then the
    // accessibility switch from 116 to 131 and its label from 136.
    auto &height
        = b.panel(Control::AntennaHeightReadout, readoutsPanel, { 4, 157, 84, 18 }, "Height");
    setHint(height,
        "Your lowest point of your antennae above the ground. Used only for ACMA "
        "compliance.");
    setFont(height, Arial11);
    b.spinButton(Control::AntennaHeightStepper, readoutsPanel, { 90, 157, 16, 18 });

    // Starts grey, so not in the green that its hint gives as the sign for inaccessible.
    auto &inaccessible = b.panel(Control::AccessibilityToggle, readoutsPanel, { 116, 159, 15, 15 });
    setHint(inaccessible, "Antennae is inaccessible to a member of the general public (green)");
    inaccessible.setColor(NamedColor::clMedGray);
}

} // namespace ui
