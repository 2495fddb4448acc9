// The circular-aperture page is built when it is first shown, not with the window: then
// scaled as the rest of the window is, and showing what the window wrote to it before.

#include <gtest/gtest.h>

#include "ui/charts/chart.h"
#include "windowfixture.h"

namespace
{

using engine::Control;

QWidget *widgetOf(const ui::MainWindow &form, Control control)
{
    return form.controls().at(control).widget();
}

// Made with the window and made later, at a size other than the design's: controls of the
// same design font and width come out alike.
TEST(AperturePage, IsBuiltWhenFirstShownAndScaledAsTheRest)
{
    uitest::StartedWindow window;
    const ui::MainWindow &f = window.form;
    window.resizeClient(500, 500);
    EXPECT_FALSE(f.controls().isBuilt(Control::ApertureChart));
    EXPECT_FALSE(f.controls().isBuilt(Control::PagePowerDbwReadout));

    uitest::tab(window.form, Control::RangeTabs, 2);
    ASSERT_TRUE(f.controls().isBuilt(Control::ApertureChart));
    EXPECT_TRUE(widgetOf(f, Control::ApertureChart)->isVisible());
    struct Pair {
        Control early;
        Control late;
    };
    // Captions in Arial 9, read-outs in Arial 11, both 96 wide at the same left edge.
    for (const Pair &p : { Pair { Control::PagePowerLabel, Control::PageAverageEirpLabel },
             Pair { Control::PagePowerReadout, Control::PagePowerDbwReadout } }) {
        SCOPED_TRACE(engine::controlName(p.late).data());
        EXPECT_EQ(widgetOf(f, p.late)->font(), widgetOf(f, p.early)->font());
        EXPECT_DOUBLE_EQ(f.controls().at(p.late).scale(), f.controls().at(p.early).scale());
    }
    const QRect early = widgetOf(f, Control::PagePowerReadout)->geometry();
    const QRect late = widgetOf(f, Control::PagePowerDbwReadout)->geometry();
    EXPECT_EQ(late.left(), early.left());
    EXPECT_EQ(late.width(), early.width());
    EXPECT_GT(late.top(), early.bottom());
}

// Asked for before it was shown (as the state dump asks), the page is built with the
// captions the last recalculation wrote, not its design placeholders.
TEST(AperturePage, BuiltOnAskingShowsWhatWasWritten)
{
    uitest::StartedWindow window;
    ui::MainWindow &f = window.form;
    ASSERT_FALSE(f.controls().isBuilt(Control::PageAverageEirpReadout));
    const QString eirp = f.controls().at(Control::PageAverageEirpReadout).caption();
    EXPECT_NE(eirp, QStringLiteral("Effective Isotropically Radiated Power in Watts"));
    f.station().recalculate();
    EXPECT_EQ(f.controls().at(Control::PageAverageEirpReadout).caption(), eirp);
    EXPECT_FALSE(widgetOf(f, Control::ApertureChart)->isVisible()) << "built, still hidden";
}

// Built late, the page's controls are in the window state as they show: what the station wrote
// to them before, and the layout's own for the rest (a caption never written included).
TEST(AperturePage, StateHoldsWhatThePageShowsOnceBuilt)
{
    uitest::StartedWindow window;
    ui::MainWindow &f = window.form;
    ASSERT_FALSE(f.controls().isBuilt(Control::ApertureBoundaryLabel));
    uitest::tab(f, Control::RangeTabs, 2);
    ASSERT_TRUE(f.controls().isBuilt(Control::ApertureBoundaryLabel));
    const station::WindowState &state = f.station().state();
    for (Control name : { Control::PageAverageEirpLabel, Control::PagePowerDbwReadout,
             Control::PageAverageEirpReadout, Control::ApertureBoundaryLabel,
             Control::ApertureExclusionReadout, Control::ApertureZone1Readout }) {
        const ui::ControlState &c = f.controls().at(name);
        SCOPED_TRACE(engine::controlName(name).data());
        const station::ControlView &view = state.at(name);
        EXPECT_EQ(QString::fromStdString(view.caption), c.caption());
        // The page is on screen: the state's visibility is what shows.
        EXPECT_EQ(view.visible, c.widget()->isVisible());
        EXPECT_EQ(view.enabled, c.ownEnabled());
        EXPECT_EQ(view.color, c.color().named());
    }
}

} // namespace
