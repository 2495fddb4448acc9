// Hints show after the mouse rests for the show delay; a hide pause of 0
// turns them off altogether.

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "testsupport.h"
#include "ui/controls/hintsettings.h"
#include "ui/controls/panel.h"

namespace
{

// Drives the hint of one panel with hand-made mouse and help events and watches the application's
// single tool tip. The fixture sets a short show delay and a long hide pause; tests then rest the
// mouse and wait for the hint, or set the pause to 0 and check that none comes. The last test
// reads the look back from QToolTip itself.
class HintTest : public ::testing::Test
{
protected:
    HintTest()
        : panel(QStringLiteral("Panel45"), &window)
    {
        panel.setGeometry(288, 147, 25, 25);
        panel.setHint(QStringLiteral("Select Parabolic Reflector"));
        panel.show();
        hints.setShowDelayMs(50);
        hints.setHidePauseMs(8000);
    }

    // The tool tip is shared by the whole application, so one left showing would fail the next
    // test's check that nothing is visible yet.
    ~HintTest() override { QToolTip::hideText(); }

    void restMouse()
    {
        const QPoint local(10, 10);
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(panel.mapToGlobal(local)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Delivered at once, without running the event loop, so a caller can still look before the
        // delay has passed.
        QCoreApplication::sendEvent(&panel, &move);
    }

    bool hintShown()
    {
        return QToolTip::isVisible()
            && QToolTip::text() == QStringLiteral("Select Parabolic Reflector");
    }

    uitest::ShownWindow window;
    ui::Panel panel;
    ui::HintSettings hints;
};

} // namespace

TEST_F(HintTest, ShowsAfterTheMouseRests)
{
    restMouse();
    EXPECT_FALSE(QToolTip::isVisible()) << "not before the delay";
    EXPECT_TRUE(uitest::waitUntil([this] { return hintShown(); }));
}

TEST_F(HintTest, ZeroHidePauseShowsNoHint)
{
    hints.setHidePauseMs(0);
    // Qt's own tool-tip event, which would show the hint at once, is swallowed.
    const QPoint local(10, 10);
    QHelpEvent help(QEvent::ToolTip, local, panel.mapToGlobal(local));
    QCoreApplication::sendEvent(&panel, &help);
    EXPECT_FALSE(QToolTip::isVisible());

    restMouse();
    // The wait is meant to run out: 300 ms is six times the 50 ms show delay, long enough for a
    // hint to appear if one were coming.
    EXPECT_FALSE(uitest::waitUntil([] { return QToolTip::isVisible(); }, 300));

    // A pause above 0 brings hints back on the same object, with no other setting renewed.
    hints.setHidePauseMs(2000);
    restMouse();
    EXPECT_TRUE(uitest::waitUntil([this] { return hintShown(); }));
}

TEST_F(HintTest, StandardLook)
{
    hints.applyStandardLook();
    // Palette and font are static settings of QToolTip, so the look applies to every tool tip in
    // the application.
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase),
        ui::toQColor(engine::NamedColor::clYellow));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText),
        ui::toQColor(engine::NamedColor::clBlack));
    EXPECT_TRUE(QToolTip::font().bold());
    EXPECT_EQ(QToolTip::font().pointSize(), 10);
    EXPECT_EQ(QToolTip::font().family(), QStringLiteral("Arial"));
}
