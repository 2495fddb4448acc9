// Panel15 (transmitter power digits, frequency entry opener) and Panel19
// (power, loss, EIRP and height read-outs).

#include "engine/controlid.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/layout/layoutbuilder.h"
#include "ui/layout/windowlayout.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

QStringList digitItems(int scale)
{
    QStringList items;
    for (int i = 0; i < 10; ++i)
        items << QString::number(i * scale);
    return items;
}

RadioGroup &digitGroup(LayoutBuilder &b, Control name, QWidget *parent, int left,
                       const char *caption, int scale)
{
    auto &group = b.radioGroup(name, parent, {left, 17, 67, 160}, caption, digitItems(scale));
    group.setColor(NamedColor::clBtnFace);
    setFont(group, Arial11);
    return group;
}

} // namespace

void buildPowerPanel(LayoutBuilder &b, QWidget *p15)
{
    auto &title = b.label(Control::Label12, p15, {8, 2, 200, 14}, "Transmitter Power");
    setFont(title, SansSerif11Bold);

    auto &readouts = b.panel(Control::Panel19, p15, {6, 200, 261, 177});
    buildPowerReadouts(b, &readouts);

    auto &thousands = digitGroup(b, Control::RadioGroup4, p15, 3, "Thousand", 1000);
    setHint(thousands, "Select transmitter power out put");
    digitGroup(b, Control::RadioGroup5, p15, 71, "Hundred", 100);
    digitGroup(b, Control::RadioGroup6, p15, 139, "Tens", 10);
    digitGroup(b, Control::RadioGroup7, p15, 207, "Units ", 1);

    auto &entry = b.panel(Control::Panel148, p15, {6, 179, 261, 19}, "Input a specific Frequency");
    setHint(entry, "Click to input user specific frequency.");
    entry.setColor(NamedColor::clSkyBlue);
    setFont(entry, Arial11);
    setFontColor(entry, NamedColor::clBlack);
}

void buildPowerReadouts(LayoutBuilder &b, QWidget *p19)
{
    auto &lossLabel = b.label(Control::Label16, p19, {4, 25, 136, 14}, "Transmission Loss");
    setFont(lossLabel, Arial11);
    auto &rated = b.label(Control::Label13, p19, {4, 5, 130, 14}, "Rated Tx Output Power");
    setFont(rated, Arial11Bold);
    auto &average = b.label(Control::Label15, p19, {4, 45, 128, 28}, "Average Tx Power at Feed");
    setFont(average, Arial11Bold);
    average.setWordWrap(true);

    auto &note = b.label(Control::Label59, p19, {4, 96, 253, 44},
                         "                  ACMA Level 2 compliance is NOT required");
    setHint(note, "Refer ACMA Licensing Conditions Section 9 (page 8) Average EIRP must be below "
                  "3200 watts if antennae is below 10 meters.");
    setFont(note, Arial11Bold);
    setFontColor(note, NamedColor::clNavy);
    note.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    note.setWordWrap(true);

    auto &eirpLabel = b.label(Control::Label62, p19, {4, 77, 136, 14}, "Average EIRP");
    setFont(eirpLabel, Arial11Bold);

    auto &maxEirp = b.label(Control::Label21, p19, {4, 140, 253, 14}, "Max EIRP ");
    setFont(maxEirp, Arial11Bold);
    setFontColor(maxEirp, NamedColor::clRed);
    maxEirp.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    maxEirp.setWordWrap(true);

    auto &accessible = b.label(Control::Label22, p19, {136, 159, 100, 14}, "Accessibile");
    (void)accessible;

    auto &loss = b.panel(Control::Panel23, p19, {134, 23, 64, 18}, "Loss");
    setHint(loss, "Feed and other losses");
    setFont(loss, Arial11);
    b.spinButton(Control::SpinButton3, p19, {200, 23, 16, 18});

    auto &eirp = b.panel(Control::Panel68, p19, {134, 75, 123, 18}, "Watts");
    setHint(eirp, "Average EIRP = Average Tx power * Linear Antennae Gain");
    setFont(eirp, SansSerif11Bold);

    auto &averagePower = b.panel(Control::Panel10, p19, {134, 47, 62, 18}, "Watts");
    setHint(averagePower, "Average Tx power at feed (pX) = Tx Power - Transmission Loss * "
                          "Transmission Form Factor");
    setFont(averagePower, Arial11);

    auto &ratedPower = b.panel(Control::Panel16, p19, {134, 3, 62, 18}, "Watts");
    setHint(ratedPower, "Tx output power");
    setFont(ratedPower, Arial11Bold);

    auto &averageDbw = b.panel(Control::Panel11, p19, {198, 47, 60, 18}, "dBW");
    setFont(averageDbw, Arial11);
    auto &ratedDbw = b.panel(Control::Panel17, p19, {198, 3, 60, 18}, "dBW");
    setFont(ratedDbw, Arial11);

    auto &height = b.panel(Control::Panel25, p19, {4, 157, 84, 18}, "Height");
    setHint(height, "Your lowest point of your antennae above the ground. Used only for ACMA "
                    "compliance.");
    setFont(height, Arial11);
    b.spinButton(Control::SpinButton5, p19, {90, 157, 16, 18});

    auto &inaccessible = b.panel(Control::Panel28, p19, {116, 159, 15, 15});
    setHint(inaccessible, "Antennae is inaccessible to a member of the general public (green)");
    inaccessible.setColor(NamedColor::clMedGray);
}

} // namespace ui
