// The colour button: its hover colour while the mouse is over it, and the face
// colour it had on entering once the mouse leaves.

#include <gtest/gtest.h>

#include <QImage>

#include "testsupport.h"
#include "ui/controls/tcolorbutton.h"

using engine::NamedColor;

namespace
{

class ColorButtonTest : public ::testing::Test
{
protected:
    ColorButtonTest()
        : button(QStringLiteral("MetricButton"), &window)
    {
        button.setGeometry(154, 502, 75, 45);
        button.setCaption(QStringLiteral(" Metric"));
        button.setBackColor(NamedColor::clMoneyGreen);
        button.setHoverColor(NamedColor::clLime);
        button.show();
    }

    QColor faceColour() { return button.grab().toImage().pixelColor(6, 6); }

    uitest::ShownWindow window;
    ui::TColorButton button;
};

} // namespace

TEST_F(ColorButtonTest, DefaultsAreTheButtonFaceAndText)
{
    ui::TColorButton plain(QStringLiteral("ColorButton4"));
    EXPECT_EQ(plain.backColor().name(), QStringLiteral("clBtnFace"));
    EXPECT_EQ(plain.foreColor().name(), QStringLiteral("clBtnText"));
    EXPECT_EQ(plain.hoverColor().name(), QStringLiteral("clBtnFace"));
}

TEST_F(ColorButtonTest, HoverShowsTheHoverColourAndLeavingRestoresTheFace)
{
    EXPECT_EQ(faceColour(), ui::toQColor(NamedColor::clMoneyGreen));
    ASSERT_TRUE(button.userHoverEnter());
    EXPECT_EQ(button.backColor().name(), QStringLiteral("clLime"));
    EXPECT_EQ(faceColour(), ui::toQColor(NamedColor::clLime));
    button.userHoverLeave();
    EXPECT_EQ(button.backColor().name(), QStringLiteral("clMoneyGreen"));
    EXPECT_EQ(faceColour(), ui::toQColor(NamedColor::clMoneyGreen));
}

// The metric/imperial click changes the face while the mouse is over the
// button; leaving still brings back the colour saved on entering.
TEST_F(ColorButtonTest, LeavingRestoresTheColourSavedOnEnteringEvenIfChangedMeanwhile)
{
    button.userHoverEnter();
    button.setBackColor(NamedColor::clSkyBlue);
    button.setHoverColor(NamedColor::clSkyBlue);
    button.userHoverLeave();
    EXPECT_EQ(button.backColor().name(), QStringLiteral("clMoneyGreen"));
}

TEST_F(ColorButtonTest, PressedFaceIsStillTheBackColour)
{
    button.setDown(true);
    EXPECT_EQ(faceColour(), ui::toQColor(NamedColor::clMoneyGreen));
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_EQ(faceColour(), ui::toQColor(NamedColor::clMoneyGreen));
}
