// Panels used as buttons and as containers.

#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "testsupport.h"
#include "ui/controls/edit.h"
#include "ui/controls/keyboardfocus.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/userinput.h"

namespace
{

class PanelTest : public ::testing::Test
{
protected:
    PanelTest()
        : panel(QStringLiteral("Panel9"), &window)
    {
        panel.setGeometry(10, 10, 200, 100);
        panel.show();
        QObject::connect(&panel, &ui::Panel::clicked, &panel,
            [this] { events.push_back(QStringLiteral("click")); });
        QObject::connect(&panel, &ui::Panel::doubleClicked, &panel,
            [this] { events.push_back(QStringLiteral("double click")); });
        QObject::connect(&panel, &ui::Panel::focusEntered, &panel,
            [this] { events.push_back(QStringLiteral("enter")); });
        QObject::connect(&panel, &ui::Panel::focusLeft, &panel,
            [this] { events.push_back(QStringLiteral("exit")); });
    }

    uitest::ShownWindow window;
    // Before the panel, which may report its exit as it goes.
    std::vector<QString> events;
    ui::Panel panel;
};

} // namespace

// The release that ends a double click is no second click.
TEST_F(PanelTest, DoubleClickIsOneClickThenADoubleClick)
{
    EXPECT_TRUE(panel.userDoubleClick());
    EXPECT_EQ(
        events, (std::vector<QString> { QStringLiteral("click"), QStringLiteral("double click") }));
}

TEST_F(PanelTest, ClickOnALabelBelongsToTheLabel)
{
    ui::Label label(QStringLiteral("Label12"), &panel);
    label.setCaption(QStringLiteral("Transmitter Power"));
    label.move(5, 5);
    label.show();
    EXPECT_TRUE(ui::sendMouseClick(&label, label.rect().center()));
    EXPECT_TRUE(events.empty());
}

TEST_F(PanelTest, FocusEnteringAndLeavingTheChildren)
{
    ui::Edit inside(QStringLiteral("Edit10"), &panel);
    ui::Edit second(QStringLiteral("Edit11"), &panel);
    ui::Edit outside(QStringLiteral("Edit12"), &window);
    for (QWidget *w : { static_cast<QWidget *>(&inside), static_cast<QWidget *>(&second),
             static_cast<QWidget *>(&outside) })
        w->show();
    outside.setFocus();
    ASSERT_TRUE(uitest::waitUntil([&] { return outside.hasFocus(); }));

    inside.setFocus();
    second.setFocus();
    outside.setFocus();
    EXPECT_EQ(events, (std::vector<QString> { QStringLiteral("enter"), QStringLiteral("exit") }));
}

// A panel that takes the focus shows no frame for it until the user presses a
// key in the window; Space clicks it as a mouse click does.
TEST_F(PanelTest, FocusFrameShowsFromTheFirstKeyAndSpaceClicks)
{
    panel.setFocusPolicy(Qt::TabFocus);
    panel.setFocus();
    ASSERT_TRUE(uitest::waitUntil([&] { return panel.hasFocus(); }));
    EXPECT_FALSE(ui::showsFocusFrame(panel));

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&panel, &press);
    EXPECT_TRUE(ui::showsFocusFrame(panel));
    EXPECT_EQ(events, (std::vector<QString> { QStringLiteral("enter"), QStringLiteral("click") }));
}

// What a panel takes follows what listens to it: a read-out that opens on a double click takes
// Space as that double click; a panel nothing listens to takes no clicks at all.
TEST(Panel, ListenersDecideWhatItTakes)
{
    uitest::ShownWindow window;
    ui::Panel readout(QStringLiteral("Panel9"), &window);
    readout.setGeometry(10, 10, 100, 30);
    readout.show();
    EXPECT_FALSE(readout.takesClicks());

    int doubleClicks = 0;
    QObject::connect(&readout, &ui::Panel::doubleClicked, &readout, [&] { ++doubleClicks; });
    EXPECT_TRUE(readout.takesClicks());
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&readout, &space);
    EXPECT_TRUE(space.isAccepted());
    EXPECT_EQ(doubleClicks, 1);
}

// A caption gives way to a control laid over an end of its line, and to none
// that lies on the panel above or below the line, nor to one covering it all.
TEST(Panel, CaptionGivesWayToControlsOverItsLine)
{
    struct Case {
        const char *what;
        QRect over; // in the panel's coordinates
        bool givesWay;
    };
    const Case cases[] = {
        { "over the right end of the line", { 170, 40, 20, 20 }, true },
        { "over the left end of the line", { 4, 40, 20, 20 }, true },
        { "on the top edge, above the line", { 170, 2, 20, 10 }, false },
        { "on the bottom edge, below the line", { 170, 88, 20, 10 }, false },
        { "across the whole caption", { -200, 40, 600, 20 }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        uitest::ShownWindow window;
        ui::Panel panel(QStringLiteral("Panel9"), &window);
        panel.setGeometry(10, 10, 200, 100);
        panel.setCaption(QStringLiteral("A caption wide enough to reach both ends of its panel"));
        panel.show();
        const QRect alone = panel.captionRect();
        QWidget over(&window);
        over.setGeometry(c.over.translated(panel.pos()));
        over.show();
        const QRect shown = panel.captionRect();
        EXPECT_EQ(shown != alone, c.givesWay);
        if (c.givesWay) {
            EXPECT_FALSE(shown.intersects(c.over));
        }
    }
}
