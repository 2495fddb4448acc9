// What every control shares: its own visibility and enabled flags, stacking
// among siblings, its hint, and being found by name.

#include <gtest/gtest.h>

#include "testsupport.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/trackbar.h"

using ui::ControlState;

// Covers the state that controls of different kinds hold in common. The visibility and enabled
// tests set a control's own flag and compare it with Qt's effective state, which also depends on
// the parents. The remaining tests check that restacking shows both in hit testing and in the
// order of the parent's children, that the hint and the tool tip agree, and that a search by name
// reaches nested controls.
TEST(ControlState, VisibilityIsTheControlsOwnFlag)
{
    uitest::ShownWindow window;
    ui::Panel parent(QStringLiteral("Panel1"), &window);
    ui::Panel child(QStringLiteral("Panel12"), &parent);
    ui::Panel hiddenChild(QStringLiteral("Panel63"), &parent);
    // Hidden before the parent is, so that this child has a reason of its own to stay hidden once
    // the parent returns.
    hiddenChild.setOwnVisible(false);

    parent.setOwnVisible(false);
    EXPECT_TRUE(child.ownVisible()) << "a hidden parent does not clear the child's flag";
    EXPECT_FALSE(child.isVisible());
    EXPECT_FALSE(hiddenChild.ownVisible());

    parent.setOwnVisible(true);
    EXPECT_TRUE(child.isVisible());
    EXPECT_FALSE(hiddenChild.ownVisible()) << "showing the parent does not show a hidden child";
    EXPECT_FALSE(hiddenChild.isVisible());
}

TEST(ControlState, EnabledIsTheControlsOwnFlag)
{
    ui::Panel parent(QStringLiteral("Panel36"));
    ui::Panel child(QStringLiteral("Panel48"), &parent);
    parent.setOwnEnabled(false);
    EXPECT_TRUE(child.ownEnabled());
    // Qt counts a child of a disabled parent as disabled, while the child's own flag stays set.
    EXPECT_FALSE(child.isEnabled());
    parent.setOwnEnabled(true);
    child.setOwnEnabled(false);
    EXPECT_FALSE(child.ownEnabled());
}

// Three panels on the same spot, as the window stacks its data panel over the
// buttons it covers: the one in front is the one under the mouse.
TEST(ControlState, BringToFrontAndSendToBackRestack)
{
    QWidget parent;
    parent.resize(200, 200);
    ui::Panel first(QStringLiteral("Panel83"), &parent);
    ui::Panel second(QStringLiteral("Panel64"), &parent);
    ui::Panel third(QStringLiteral("Panel31"), &parent);
    for (ui::Panel *panel : { &first, &second, &third })
        panel->setGeometry(10, 10, 100, 100);
    const QPoint spot(50, 50);
    // Later siblings lie above earlier ones, so the last panel created starts in front.
    ASSERT_EQ(parent.childAt(spot), &third);

    first.bringToFront();
    EXPECT_EQ(parent.childAt(spot), &first);
    // The children list runs from back to front, so the front panel is its last entry.
    EXPECT_EQ(parent.children().last(), &first);

    first.sendToBack();
    EXPECT_EQ(parent.childAt(spot), &third);
    EXPECT_EQ(parent.children().first(), &first);

    // From back to front the order is now first, second, third. Moving third to the back gives
    // third, first, second, which leaves second under the mouse.
    third.sendToBack();
    EXPECT_EQ(parent.childAt(spot), &second);
}

TEST(ControlState, HintIsTheToolTip)
{
    ui::Panel panel(QStringLiteral("Panel45"));
    panel.setHint(QStringLiteral("Select Parabolic Reflector"));
    EXPECT_EQ(panel.toolTip(), QStringLiteral("Select Parabolic Reflector"));
    EXPECT_EQ(panel.hint(), panel.toolTip());
}

TEST(ControlState, FoundByName)
{
    QWidget root;
    // Ownership runs through the parents: root deletes the panel, and the panel deletes the bar
    // and the label.
    auto *panel = new ui::Panel(QStringLiteral("Panel8"), &root);
    auto *bar = new ui::TrackBar(QStringLiteral("HFTowerHeight"), panel);
    auto *label = new ui::Label(QStringLiteral("Label49"), panel);

    EXPECT_EQ(ControlState::find(&root, QStringLiteral("HFTowerHeight")), bar);
    EXPECT_EQ(
        ControlState::find(&root, QStringLiteral("Label49"))->kind(), engine::ControlKind::Label);
    EXPECT_EQ(ControlState::find(&root, QStringLiteral("Nothing")), nullptr);
    const QList<ControlState *> all = ControlState::allIn(&root);
    // The list holds a parent before its children and siblings in creation order. The plain root
    // widget is not part of it.
    EXPECT_EQ(all, (QList<ControlState *> { panel, bar, label }));
    EXPECT_EQ(bar->name(), QStringLiteral("HFTowerHeight"));
}
