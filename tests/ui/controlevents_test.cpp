// A control's event reaches its handler as one user action: the station is worked out once,
// and when the action ends the widgets show the window state, the item the user chose included.

#include <functional>

#include <gtest/gtest.h>

#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "windowfixture.h"

namespace
{

using engine::Control;

struct UserEvent {
    const char *name;
    std::function<void(ui::MainWindow &)> act;
};

TEST(ControlEvents, EachIsOneActionAndTheWidgetsShowTheStateAfterIt)
{
    const UserEvent events[] = {
        { "a panel's click", [](ui::MainWindow &f) { uitest::click(f, Control::YagiSelector); } },
        { "a stepper's up click",
            [](ui::MainWindow &f) {
                f.controls().as<ui::SpinButton>(Control::TransmissionLossStepper).userClickUp();
            } },
        { "an item chosen in a group",
            [](ui::MainWindow &f) {
                f.controls().as<ui::RadioGroup>(Control::PowerHundreds).userSelectItem(7);
            } },
        { "a tab chosen", [](ui::MainWindow &f) { uitest::tab(f, Control::RangeTabs, 1); } },
    };
    for (const UserEvent &event : events) {
        SCOPED_TRACE(event.name);
        uitest::StartedWindow window;
        ui::MainWindow &f = window.form;
        const auto runs = f.engine().recalculationCount();
        event.act(f);
        uitest::settle();
        EXPECT_EQ(f.engine().recalculationCount() - runs, 1u);

        const station::WindowState &state = f.station().state();
        for (Control name :
            { Control::PowerHundreds, Control::RangeTabs, Control::AverageEirpReadout,
                Control::TransmissionLossReadout, Control::YagiPanel, Control::DishPanel }) {
            const ui::ControlState &c = f.controls().at(name);
            SCOPED_TRACE(engine::controlName(name).data());
            EXPECT_EQ(state.at(name).item, c.itemIndex());
            EXPECT_EQ(QString::fromStdString(state.at(name).caption), c.caption());
            EXPECT_EQ(state.at(name).visible, c.ownVisible());
        }
    }
}

// The group's item the user chose is the state's at once, and the group's handler runs for
// it once: the widget taking the state afterwards runs nothing again.
TEST(ControlEvents, AnItemChosenRunsItsGroupOnce)
{
    uitest::StartedWindow window;
    ui::MainWindow &f = window.form;
    auto &hundreds = f.controls().as<ui::RadioGroup>(Control::PowerHundreds);
    int selections = 0;
    QObject::connect(&hundreds, &ui::RadioGroup::itemSelected, &hundreds, [&] { ++selections; });
    const auto runs = f.engine().recalculationCount();
    ASSERT_TRUE(hundreds.userSelectItem(3));
    uitest::settle();
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(f.itemIndex(Control::PowerHundreds), 3);
    EXPECT_EQ(f.engine().recalculationCount() - runs, 1u);
}

} // namespace
