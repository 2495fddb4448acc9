// Where the window may go: any integers in, a geometry wholly on the screen
// out, with no overflow on the way.

#include <climits>

#include <gtest/gtest.h>

#include "ui/screenfit.h"

namespace
{

TEST(FitOnScreen, AnyPlacementEndsWhollyOnTheScreen)
{
    // A screen with a 24-pixel panel at its top.
    const QRect screen(0, 24, 1920, 1056);
    struct Case {
        const char *name;
        qint64 left, top, width, height;
        QRect fitted;
    };
    const Case cases[] = {
        { "on the screen already", 10, 40, 500, 500, { 10, 40, 500, 500 } },
        { "under the panel", 10, 10, 500, 500, { 10, 24, 500, 500 } },
        { "sticking out at the right and bottom", 1800, 1000, 825, 610, { 1095, 470, 825, 610 } },
        { "larger than the screen", 10, 10, 10000, 10000, { 0, 24, 1920, 1056 } },
        { "the largest integers", INT_MAX, INT_MAX, INT_MAX, INT_MAX, { 0, 24, 1920, 1056 } },
        { "the smallest integers", INT_MIN, INT_MIN, INT_MIN, INT_MIN, { 0, 24, 100, 100 } },
        { "no size", 300, 300, 0, 0, { 300, 300, 100, 100 } },
        { "left of the screen", -5000, 300, 800, 600, { 0, 300, 800, 600 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::fitOnScreen(c.left, c.top, c.width, c.height, screen), c.fitted);
    }
}

TEST(FitOnScreen, AScreenSmallerThanTheLeastWindowIsFilled)
{
    EXPECT_EQ(ui::fitOnScreen(5, 5, 10, 10, QRect(100, 100, 64, 48)), QRect(100, 100, 64, 48));
}

// A second screen to the left of the first has negative coordinates.
TEST(FitOnScreen, AScreenLeftOfTheMainOneKeepsItsNegativeCoordinates)
{
    EXPECT_EQ(ui::fitOnScreen(-1900, 10, 825, 610, QRect(-1280, 0, 1280, 1024)),
        QRect(-1280, 10, 825, 610));
}

} // namespace
