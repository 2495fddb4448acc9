// Placing a window by its frame: the frame, title bar included, goes where it is asked, also
// when the window system tells the frame only once the window is shown.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "ui/frameplacement.h"
#include "ui/screenfit.h"

namespace
{

TEST(FramePlacement, AFrameToldOnlyOnceShownIsPlacedWhereAsked)
{
    QWidget window;
    ui::FramePlacement placement(&window);
    // Before the window is shown no frame is known: the inside is given the whole size.
    const QRect asked(30, 40, 400, 300);
    placement.place(asked);
    EXPECT_EQ(placement.frameMargins(), QMargins());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The offscreen platform frames a window as it is shown, as a window manager does.
    ASSERT_NE(placement.frameMargins(), QMargins());
    EXPECT_EQ(window.frameGeometry(), asked);
    EXPECT_TRUE(asked.contains(window.geometry()));

    // Settled, a frame of another size no longer moves the window.
    placement.settled();
    window.move(50, 60);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(50, 60));
    EXPECT_EQ(window.frameGeometry().size(), asked.size());
}

TEST(FramePlacement, AShownWindowIsPlacedByItsFrame)
{
    QWidget window;
    ui::FramePlacement placement(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QRect &asked : { QRect(0, 0, 500, 500), QRect(10, 10, 600, 400) }) {
        placement.place(asked);
        // The platform window tells its new position through the event queue.
        QCoreApplication::processEvents();
        EXPECT_EQ(window.frameGeometry(), asked);
    }
}

TEST(InnerSizeFor, TheFrameIsTakenFromTheOuterSize)
{
    // A title bar of 30 and borders of 4; at twice the pixels, half of each in window pixels.
    EXPECT_EQ(ui::innerSizeFor({ 825, 610 }, { 4, 30, 4, 4 }), QSize(817, 576));
    EXPECT_EQ(ui::innerSizeFor({ 825, 540 }, { 2, 15, 2, 2 }), QSize(821, 523));
    EXPECT_EQ(ui::innerSizeFor({ 5, 5 }, { 4, 30, 4, 4 }), QSize(1, 1));
}

} // namespace
