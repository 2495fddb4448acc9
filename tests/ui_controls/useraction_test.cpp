// The runner's user actions go through real mouse and keyboard events: they
// run the same handlers as a user's, and reach nothing a user could not.

#include <functional>

#include <gtest/gtest.h>

#include <QRadioButton>

#include "testsupport.h"
#include "ui/controls/bitbtn.h"
#include "ui/controls/button.h"
#include "ui/controls/listbox.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/speedbutton.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/tabset.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/controls/trackbar.h"

namespace
{

// Each test gets a fresh fixture, so it starts with an empty window and runs at 0. The controls
// are children of the window, which deletes them, so a test keeps plain pointers. A user action's
// returned bool tells whether the event was sent, and a counter raised by a connected handler
// tells whether the control reacted; the tests check the two apart.
class UserAction : public ::testing::Test
{
protected:
    // Qt keeps a child hidden when it is added to a parent already on show, and a hidden control
    // refuses user actions, so show() must come before the pointer is handed out.
    template <typename T> T *add(const char *name, QRect geometry)
    {
        auto *control = new T(QString::fromLatin1(name), &window);
        control->setGeometry(geometry);
        control->show();
        return control;
    }

    uitest::ShownWindow window;
    int runs = 0;
};

} // namespace

// Every clickable kind, and that hiding or disabling it leaves the click
// unsent and its handler unrun.
TEST_F(UserAction, ClicksRunTheClickHandler)
{
    // The kinds are made and clicked through their own types, so each row carries both steps. The
    // cast in click is valid only for the widget that the same row's make returned.
    struct Case {
        const char *name;
        std::function<QWidget *()> make;
        std::function<bool(QWidget *)> click;
    };
    auto count = [this] { ++runs; };
    const Case cases[] = {
        { "panel",
            [&] {
                auto *c = add<ui::Panel>("Multiplier", { 10, 10, 75, 18 });
                QObject::connect(c, &ui::Panel::clicked, c, count);
                return c;
            },
            [](QWidget *w) { return static_cast<ui::Panel *>(w)->userClick(); } },
        { "button",
            [&] {
                auto *c = add<ui::Button>("Button2", { 10, 40, 75, 25 });
                QObject::connect(c, &ui::Button::clicked, c, count);
                return c;
            },
            [](QWidget *w) { return static_cast<ui::Button *>(w)->userClick(); } },
        { "picture button",
            [&] {
                auto *c = add<ui::BitBtn>("BitBtn1", { 10, 70, 75, 25 });
                c->setCaption(QStringLiteral("&Close"));
                QObject::connect(c, &ui::BitBtn::clicked, c, count);
                return c;
            },
            [](QWidget *w) { return static_cast<ui::BitBtn *>(w)->userClick(); } },
        { "speed button",
            [&] {
                auto *c = add<ui::SpeedButton>("SpeedButton1", { 10, 100, 145, 45 });
                QObject::connect(c, &ui::SpeedButton::clicked, c, count);
                return c;
            },
            [](QWidget *w) { return static_cast<ui::SpeedButton *>(w)->userClick(); } },
        { "colour button",
            [&] {
                auto *c = add<ui::TColorButton>("MetricButton", { 10, 150, 75, 45 });
                QObject::connect(c, &ui::TColorButton::clicked, c, count);
                return c;
            },
            [](QWidget *w) { return static_cast<ui::TColorButton *>(w)->userClick(); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is shared by all the cases, so it goes back to 0 before each one. The
        // earlier controls stay in the window, but hidden, and at places that do not overlap: the
        // panel ends at y 27, for example, and the button starts at 40.
        runs = 0;
        QWidget *widget = c.make();
        EXPECT_TRUE(c.click(widget));
        EXPECT_EQ(runs, 1);

        // Disabled while still visible, then enabled again before it is hidden, so that each
        // refusal has one cause.
        widget->setEnabled(false);
        EXPECT_FALSE(c.click(widget));
        widget->setEnabled(true);
        widget->hide();
        EXPECT_FALSE(c.click(widget));
        // Still the one run of the first click: a refused click must not reach the handler either.
        EXPECT_EQ(runs, 1);
    }
}

// Selecting 2, 2 again and then 0 gives 1, 1 and 2 runs. The repeated click still returns true,
// because it was delivered; it just selects nothing new.
TEST_F(UserAction, RadioClickOnTheSelectedItemRunsNothing)
{
    auto *group = add<ui::RadioGroup>("RadioGroup4", { 10, 10, 200, 110 });
    group->setItems({ QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("2000"),
        QStringLiteral("3000") });
    group->setColumns(2);
    QObject::connect(group, &ui::RadioGroup::itemSelected, group, [this] { ++runs; });

    EXPECT_TRUE(group->userSelectItem(2));
    EXPECT_EQ(group->itemIndex(), 2);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(group->userSelectItem(2));
    EXPECT_EQ(group->itemIndex(), 2);
    // The second click must not clear the button it lands on.
    EXPECT_TRUE(group->itemButton(2)->isChecked());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(group->userSelectItem(0));
    EXPECT_EQ(runs, 2);
}

// A list box reports every click on an item, the selected one too; a tab
// strip only a change of tab.
TEST_F(UserAction, ListAndTabClicks)
{
    auto *list = add<ui::ListBox>("ListBox1", { 10, 10, 129, 120 });
    QStringList lines;
    // 47 lines in a list 120 pixels high would have to be under 3 pixels each to fit, so item 40
    // starts out of view.
    for (int i = 0; i < 47; ++i)
        lines.append(QStringLiteral("Model %1").arg(i));
    list->setItems(lines);
    QObject::connect(list, &ui::ListBox::itemChosen, list, [this] { ++runs; });
    EXPECT_TRUE(list->userSelectItem(40)) << "an item scrolled out of view is scrolled to";
    EXPECT_EQ(list->itemIndex(), 40);
    EXPECT_TRUE(list->userSelectItem(40));
    // Both clicks on item 40 count, though the second changes no index.
    EXPECT_EQ(runs, 2);

    runs = 0;
    auto *tabs = add<ui::TabSet>("TabSet2", { 300, 10, 273, 21 });
    tabs->setTabs({ QStringLiteral("VHF and SHF Range"), QStringLiteral("HF Range"),
        QStringLiteral("Circular Aperture") });
    QObject::connect(tabs, &ui::TabSet::tabSelected, tabs, [this] { ++runs; });
    // A tab that ran past the strip's edge could not be clicked in full view, so the test first
    // makes sure that its own widths are right. QRect::right() is the last pixel inside, hence
    // less than the width.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(tabs->tabRect(i).right() < tabs->width()) << "tab " << i << " fits";
    EXPECT_TRUE(tabs->userClickTab(2));
    EXPECT_EQ(tabs->tabIndex(), 2);
    EXPECT_TRUE(tabs->userClickTab(2));
    EXPECT_EQ(runs, 1);
    // Three tabs have the indexes 0 to 2, so 3 is refused.
    EXPECT_FALSE(tabs->userClickTab(3));
}

TEST_F(UserAction, SpinButtonAndTrackBar)
{
    auto *spin = add<ui::SpinButton>("SpinButton3", { 10, 10, 15, 30 });
    int up = 0;
    int down = 0;
    QObject::connect(spin, &ui::SpinButton::upClicked, spin, [&] { ++up; });
    QObject::connect(spin, &ui::SpinButton::downClicked, spin, [&] { ++down; });
    EXPECT_TRUE(spin->userClickUp());
    EXPECT_TRUE(spin->userClickUp());
    EXPECT_TRUE(spin->userClickDown());
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, 1);

    auto *bar = add<ui::TrackBar>("HFTowerHeight", { 40, 10, 35, 100 });
    bar->setRange(-150, 0);
    // Set before the handler is connected, so that this move is not counted.
    bar->setPosition(-75);
    QObject::connect(bar, &ui::TrackBar::valueChanged, bar, [this] { ++runs; });
    EXPECT_TRUE(bar->userMoveTo(-30));
    EXPECT_EQ(bar->position(), -30);
    // 40 lies above the range and ends at its maximum, 0. That is still a change from -30, so it
    // makes the second run.
    EXPECT_TRUE(bar->userMoveTo(40));
    EXPECT_EQ(bar->position(), 0);
    EXPECT_EQ(runs, 2);
}
