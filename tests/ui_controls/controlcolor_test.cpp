// Colours keep the name the window gave them and paint their RGB value.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "testsupport.h"
#include "ui/controls/controlcolor.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"
#include "ui/controls/listbox.h"
#include "ui/controls/memo.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/tcolorbutton.h"

using engine::NamedColor;
using ui::ControlColor;

// Checks the colour value first by itself and then on real widgets. The first table compares the
// name and RGB that a ControlColor reports, whether built from a named colour, a blue-first design
// number or a plain RGB number. The second builds one widget per row, sets its background and font
// colours through the ControlState found from the plain QWidget pointer, reads both names back and
// then samples a pixel of the grabbed picture.
TEST(ControlColor, NamesAndValues)
{
    struct Case {
        const char *name;
        // fromBgr takes red from the lowest byte. 15000063 is 0xE4E1FF, so red is 0xFF, green 0xE1
        // and blue 0xE4, which gives the name #FFE1E4. A colour built from a number is named by
        // its RGB in hex.
        ControlColor color;
        const char *expectedName;
        QColor expectedRgb;
    };
    // The numbers are design colours from the window layout, stored blue-first.
    const Case cases[] = {
        { "named", NamedColor::clSkyBlue, "clSkyBlue", QColor(0xA6, 0xCA, 0xF0) },
        { "default is the button face", ControlColor(), "clBtnFace", QColor(0xF0, 0xF0, 0xF0) },
        { "warning memo 15000063", ControlColor::fromBgr(15000063), "#FFE1E4",
            QColor(255, 225, 228) },
        { "frequency box 14544110", ControlColor::fromBgr(14544110), "#EEECDD",
            QColor(238, 236, 221) },
        { "unit chooser 14277631", ControlColor::fromBgr(14277631), "#FFDBD9",
            QColor(255, 219, 217) },
        { "raw black is not clBlack", ControlColor::fromRgb(0), "#000000", QColor(0, 0, 0) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.color.name(), QString::fromLatin1(c.expectedName));
        EXPECT_EQ(c.color.toQColor(), c.expectedRgb);
    }
    // Painting alike does not make two colours equal: the raw 0 is named #000000 and stays
    // distinct from clBlack, though both give the same QColor.
    EXPECT_NE(ControlColor::fromRgb(0), ControlColor(NamedColor::clBlack));
    EXPECT_EQ(ControlColor::fromRgb(0).toQColor(), ui::toQColor(NamedColor::clBlack));
}

// Each kind that shows a background paints the colour it keeps.
TEST(ControlColor, ControlsPaintTheirColour)
{
    struct Case {
        const char *name;
        // A factory rather than a widget, so that each control is built inside its own pass of the
        // loop and destroyed at the end of it.
        std::function<std::unique_ptr<QWidget>()> make;
        ControlColor color;
    };
    const Case cases[] = {
        { "panel", [] { return std::make_unique<ui::Panel>(QStringLiteral("Panel1")); },
            NamedColor::clSkyBlue },
        { "panel with a design number",
            [] { return std::make_unique<ui::Panel>(QStringLiteral("Panel33")); },
            ControlColor::fromBgr(14277631) },
        { "label", [] { return std::make_unique<ui::Label>(QStringLiteral("Label75")); },
            NamedColor::clMoneyGreen },
        { "radio group",
            [] { return std::make_unique<ui::RadioGroup>(QStringLiteral("RadioGroup1")); },
            NamedColor::clInfoBk },
        { "memo", [] { return std::make_unique<ui::Memo>(QStringLiteral("Memo1")); },
            ControlColor::fromBgr(15000063) },
        { "list box", [] { return std::make_unique<ui::ListBox>(QStringLiteral("ListBox1")); },
            NamedColor::clGradientInactiveCaption },
        { "edit", [] { return std::make_unique<ui::Edit>(QStringLiteral("Edit10")); },
            NamedColor::clYellow },
        { "colour button",
            [] { return std::make_unique<ui::TColorButton>(QStringLiteral("MetricButton")); },
            NamedColor::clMoneyGreen },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> widget = c.make();
        widget->resize(120, 60);
        // The factory hands back a plain QWidget, so the control side has to be looked up. The
        // assert stops the test before the null pointer would be used below.
        auto *control = ui::ControlState::of(widget.get());
        ASSERT_NE(control, nullptr);
        control->setColor(c.color);
        // Red is no row's background, so a mix-up of font and background colour would show in the
        // names or in the pixel.
        control->setFontColor(NamedColor::clRed);

        EXPECT_EQ(control->color().name(), c.color.name());
        EXPECT_EQ(control->fontColor().name(), QStringLiteral("clRed"));
        const QImage image = widget->grab().toImage();
        // The middle of the 120 by 60 widget, well away from any frame along its edges.
        EXPECT_EQ(image.pixelColor(60, 30), c.color.toQColor());
    }
}
