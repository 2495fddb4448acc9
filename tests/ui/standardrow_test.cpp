// The row of standards after a station was read: the edition toggles and the Safety Code 6
// indicator follow the standard the settings hold, and an indicator clicked afterwards brings
// the edition its toggle shows.

#include <gtest/gtest.h>

#include "engine/controlid.h"
#include "engine/standardchoice.h"
#include "model/standardedition.h"
#include "windowfixture.h"

namespace
{

using engine::Control;
using model::StandardEdition;

ui::ControlColor colourOf(const ui::MainWindow &form, Control control)
{
    return form.controls().at(control).color();
}

TEST(StandardRow, ALoadedStandardPaintsTheRowAndItsEdition)
{
    uitest::StartedWindow window;
    ui::MainWindow &f = window.form;
    auto &s = f.settings();

    // Safety Code 6 as a loaded record leaves it: no flag.
    s.StandardArpansa = false;
    s.StandardEdition = static_cast<std::int32_t>(StandardEdition::SafetyCode6);
    f.paintStandardChoice();
    EXPECT_EQ(
        colourOf(f, Control::SafetyCode6Indicator), ui::ControlColor(engine::NamedColor::clGreen));
    EXPECT_EQ(
        colourOf(f, Control::ArpansaIndicator), ui::ControlColor(engine::NamedColor::clBtnFace));

    // RPS S-1: the ARPANSA toggle shows 2021, and so the indicator chooses it again.
    s.StandardArpansa = true;
    s.StandardEdition = static_cast<std::int32_t>(StandardEdition::ArpansaRpsS1);
    f.paintStandardChoice();
    EXPECT_EQ(f.controls().at(Control::ArpansaEditionToggle).caption(), QStringLiteral("2021"));
    EXPECT_EQ(colourOf(f, Control::SafetyCode6Indicator),
        ui::ControlColor(engine::NamedColor::clBtnFace));
    uitest::click(f, Control::FccIndicator);
    uitest::click(f, Control::ArpansaIndicator);
    EXPECT_EQ(engine::standardInForce(s), core::StandardId::ArpansaRpsS1);

    // A station under RPS 3 puts the toggle back to 2002; CEU keeps its own edition.
    uitest::click(f, Control::CeuEditionToggle);
    EXPECT_EQ(engine::standardInForce(s), core::StandardId::Icnirp2020);
    s.StandardCeu = false;
    s.StandardArpansa = true;
    s.StandardEdition = static_cast<std::int32_t>(StandardEdition::AsFlags);
    f.paintStandardChoice();
    EXPECT_EQ(f.controls().at(Control::ArpansaEditionToggle).caption(), QStringLiteral("2002"));
    EXPECT_EQ(f.controls().at(Control::CeuEditionToggle).caption(), QStringLiteral("2020"));
}

} // namespace
