// Selecting an item, a tab or a track bar position from code runs the
// control's own handler exactly when a user click would change it: once per
// change, never for the same value again or for "none".

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QRadioButton>

#include "testsupport.h"
#include "ui/controls/listbox.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/tabset.h"
#include "ui/controls/trackbar.h"

namespace
{

// Four items, so 3 is the last valid index and 4 the first past the end; the steps of the first
// test count on that.
const QStringList Items = { QStringLiteral("1.8 MHz"), QStringLiteral("  3.5 MHz"),
    QStringLiteral("  7.2 MHz"), QStringLiteral("10.3 MHz") };

// One selecting control with a recording handler: each entry is the index the
// control reported while its handler ran.
struct Selector {
    std::unique_ptr<QWidget> widget;
    // The same object as `widget`, seen through the interface the three kinds of control share. It
    // owns nothing and is valid only as long as `widget` holds the control.
    ui::ControlState *control = nullptr;
    std::vector<int> seen;
};

using MakeSelector = std::function<void(Selector &)>;

// The handler keeps a reference to `s`, so the Selector must stay where it is once filled: a copy
// or move would leave the handler recording into the old one. The control has no parent, which
// leaves `s.widget` its only owner.
void makeRadioGroup(Selector &s)
{
    auto *group = new ui::RadioGroup(QStringLiteral("RadioGroup8"));
    group->setItems(Items);
    // Connected after the items are set, so `seen` holds nothing from the filling itself.
    QObject::connect(group, &ui::RadioGroup::itemSelected, group,
        [&s, group] { s.seen.push_back(group->itemIndex()); });
    s.widget.reset(group);
    s.control = group;
}

void makeListBox(Selector &s)
{
    auto *list = new ui::ListBox(QStringLiteral("ListBox1"));
    list->setItems(Items);
    QObject::connect(
        list, &ui::ListBox::itemChosen, list, [&s, list] { s.seen.push_back(list->itemIndex()); });
    s.widget.reset(list);
    s.control = list;
}

void makeTabSet(Selector &s)
{
    auto *tabs = new ui::TabSet(QStringLiteral("TabSet2"));
    tabs->setTabs(Items);
    // The handler records tabIndex() while the test reads itemIndex() through ControlState, so the
    // two must agree for the steps to pass.
    QObject::connect(
        tabs, &ui::TabSet::tabSelected, tabs, [&s, tabs] { s.seen.push_back(tabs->tabIndex()); });
    s.widget.reset(tabs);
    s.control = tabs;
}

} // namespace

TEST(Selection, FromCodeRunsTheHandlerOncePerChange)
{
    struct Step {
        int set;
        int expectedIndex;
        // The whole history up to and including this step, not just what the step adds, so a
        // surplus run fails here. The steps depend on their order: the second 3 runs the handler
        // again only because 4 cleared the selection just before it.
        std::vector<int> expectedSeen;
    };
    // Starting with nothing selected.
    const std::vector<Step> steps = {
        { 2, 2, { 2 } },
        { 2, 2, { 2 } }, // the same item again
        { 0, 0, { 2, 0 } },
        { -1, -1, { 2, 0 } }, // none
        { -1, -1, { 2, 0 } },
        { 3, 3, { 2, 0, 3 } },
        { 4, -1, { 2, 0, 3 } }, // past the last item: none
        { 3, 3, { 2, 0, 3, 3 } },
    };
    const struct {
        const char *name;
        MakeSelector make;
    } kinds[] = {
        { "radio group", makeRadioGroup },
        { "list box", makeListBox },
        { "tab set", makeTabSet },
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        Selector s;
        kind.make(s);
        // The first step counts as a change only from another state, so a control that starts with
        // an item selected ends the test here.
        ASSERT_EQ(s.control->itemIndex(), -1);
        for (const Step &step : steps) {
            SCOPED_TRACE(step.set);
            s.control->setItemIndex(step.set);
            EXPECT_EQ(s.control->itemIndex(), step.expectedIndex);
            EXPECT_EQ(s.seen, step.expectedSeen);
        }
    }
}

TEST(Selection, RadioGroupShowsOnlyTheSelectedItemChecked)
{
    ui::RadioGroup group(QStringLiteral("RadioGroup4"));
    group.setItems({ QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("2000") });
    group.setItemIndex(1);
    EXPECT_TRUE(group.itemButton(1)->isChecked());
    // Clearing is a case of its own: Qt's radio buttons are auto-exclusive by default, and the
    // checked one of such a set ignores setChecked(false).
    group.setItemIndex(-1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(group.itemButton(i)->isChecked()) << i;
}

// A handler that selects in another group runs that group's handler inside
// its own, as the band handlers rely on.
TEST(Selection, HandlersCascade)
{
    ui::RadioGroup outer(QStringLiteral("RadioGroup1"));
    ui::RadioGroup inner(QStringLiteral("RadioGroup8"));
    outer.setItems(Items);
    inner.setItems(Items);
    std::vector<QString> runs;
    QObject::connect(&outer, &ui::RadioGroup::itemSelected, &outer, [&] {
        runs.push_back(QStringLiteral("outer in"));
        // The outer index is already 1 when its handler runs. The inner group starts at none, so 1
        // is a change there too, and its handler finishes before setItemIndex returns.
        inner.setItemIndex(outer.itemIndex());
        runs.push_back(QStringLiteral("outer out"));
    });
    QObject::connect(&inner, &ui::RadioGroup::itemSelected, &inner,
        [&] { runs.push_back(QStringLiteral("inner")); });
    outer.setItemIndex(1);
    EXPECT_EQ(runs,
        (std::vector<QString> {
            QStringLiteral("outer in"), QStringLiteral("inner"), QStringLiteral("outer out") }));
}

TEST(Selection, TrackBarClampsToItsRangeAndRunsOnChange)
{
    ui::TrackBar bar(QStringLiteral("TowerHeight"));
    bar.setRange(-150, 0);
    // Set after the range, which would otherwise clamp it, and before connecting, so that `seen`
    // starts empty.
    bar.setPosition(-75);
    std::vector<int> seen;
    QObject::connect(
        &bar, &ui::TrackBar::valueChanged, &bar, [&] { seen.push_back(bar.position()); });

    struct Step {
        const char *name;
        int set;
        int expectedPosition;
        // Whether the position changes once the value is clamped: 50 becomes 0 and runs the
        // handler, then 10 also becomes 0 and does not.
        bool runs;
    };
    const Step steps[] = {
        { "same position", -75, -75, false },
        { "inside the range", -20, -20, true },
        { "above the top", 50, 0, true },
        { "above the top again", 10, 0, false },
        { "below the bottom", -500, -150, true },
        { "the least value", -150, -150, false },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t before = seen.size();
        bar.setPosition(step.set);
        EXPECT_EQ(bar.position(), step.expectedPosition);
        // An assertion that stops the test, since back() below needs at least one entry.
        ASSERT_EQ(seen.size(), before + (step.runs ? 1 : 0));
        if (step.runs) {
            EXPECT_EQ(seen.back(), step.expectedPosition);
        }
    }
}
