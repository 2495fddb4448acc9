// The application's classic style: Qt's own widgets get the classic indicators and frames
// too, and a focus frame shows only once the user works the window by keyboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

#include "testsupport.h"
#include "ui/controls/bevel.h"
#include "ui/controls/classicstyle.h"
#include "ui/controls/controlcolor.h"

using engine::NamedColor;

namespace
{

QColor named(NamedColor color)
{
    return ui::toQColor(color);
}

// Where the style puts a check or radio indicator in `button`.
QRect indicatorOf(QAbstractButton &button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(element, &option, &button);
}

} // namespace

TEST(ClassicStyle, IsTheApplicationsStyle)
{
    EXPECT_NE(dynamic_cast<ui::ClassicStyle *>(QApplication::style()), nullptr);
}

// Sunken: dark edges at the upper left, light ones at the lower right (the base style rings
// its indicators in one colour), a white ground, and the mark in the text colour once chosen.
TEST(ClassicStyle, QtsOwnIndicatorsAreSunken)
{
    struct Case {
        const char *name;
        std::function<QAbstractButton *(QWidget *)> make;
        QStyle::SubElement indicator;
    };
    const Case cases[] = {
        { "check box",
            [](QWidget *parent) { return new QCheckBox(QStringLiteral("Patterns"), parent); },
            QStyle::SE_CheckBoxIndicator },
        { "radio button",
            [](QWidget *parent) { return new QRadioButton(QStringLiteral("SSB"), parent); },
            QStyle::SE_RadioButtonIndicator },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        uitest::ShownWindow window;
        QAbstractButton *button = c.make(&window);
        button->setGeometry(10, 10, 120, 24);
        button->show();
        const QRect box = indicatorOf(*button, c.indicator);
        const QPoint centre = box.center();

        const QImage off = button->grab().toImage();
        const int upperLeft = off.pixelColor(box.left() + 1, centre.y()).lightness();
        const int lowerRight = off.pixelColor(box.right() - 1, centre.y()).lightness();
        EXPECT_LT(upperLeft + 80, lowerRight);
        EXPECT_EQ(off.pixelColor(centre), named(NamedColor::clWindow));
        button->setChecked(true);
        const QImage on = button->grab().toImage();
        EXPECT_EQ(on.pixelColor(centre), button->palette().color(QPalette::WindowText));
    }
}

// The check box's square is the classic one exactly: shadow, then frame colour, at its corner.
TEST(ClassicStyle, CheckBoxCorner)
{
    uitest::ShownWindow window;
    QCheckBox box(QStringLiteral("Patterns"), &window);
    box.setGeometry(10, 10, 120, 24);
    box.show();
    const QRect square = indicatorOf(box, QStyle::SE_CheckBoxIndicator);
    const QImage picture = box.grab().toImage();
    EXPECT_EQ(picture.pixelColor(square.topLeft()), named(NamedColor::clBtnShadow));
    EXPECT_EQ(
        picture.pixelColor(square.topLeft() + QPoint(1, 1)), named(NamedColor::clWindowFrame));
    EXPECT_EQ(picture.pixelColor(square.bottomRight()), named(NamedColor::clBtnHighlight));
}

// An etched frame: a shadow line with a highlight line just inside and below it.
TEST(ClassicStyle, QtsOwnGroupBoxIsEtched)
{
    uitest::ShownWindow window;
    QGroupBox group(QStringLiteral("Bearing"), &window);
    group.setGeometry(10, 10, 150, 80);
    group.show();
    const QImage picture = group.grab().toImage();
    const int x = group.width() / 2;
    int line = -1;
    for (int y = group.height() - 1; y > group.height() / 2 && line < 0; --y) {
        if (picture.pixelColor(x, y) == named(NamedColor::clBtnShadow))
            line = y;
    }
    ASSERT_GE(line, 0) << "no shadow line along the bottom";
    EXPECT_EQ(picture.pixelColor(x, line + 1), named(NamedColor::clBtnHighlight));
}

// Raised in the classic way: the highlight along the top left of a spin box's arrows and of a
// page's tabs, the frame colour down the right of the selected tab.
TEST(ClassicStyle, QtsOwnSpinArrowsAndTabsAreRaised)
{
    uitest::ShownWindow window;
    QDoubleSpinBox spin(&window);
    spin.setGeometry(10, 10, 120, 26);
    spin.show();
    QStyleOptionSpinBox box;
    box.initFrom(&spin);
    box.subControls = QStyle::SC_All;
    box.buttonSymbols = spin.buttonSymbols();
    box.frame = spin.hasFrame();
    const QRect up
        = spin.style()->subControlRect(QStyle::CC_SpinBox, &box, QStyle::SC_SpinBoxUp, &spin);
    const QImage arrows = spin.grab().toImage();
    EXPECT_EQ(arrows.pixelColor(up.topLeft()), named(NamedColor::clBtnHighlight));
    EXPECT_EQ(arrows.pixelColor(up.bottomRight()), named(NamedColor::clWindowFrame));

    QTabWidget pages(&window);
    pages.addTab(new QWidget, QStringLiteral("Antennas"));
    pages.addTab(new QWidget, QStringLiteral("Plan"));
    pages.setGeometry(10, 50, 200, 120);
    pages.show();
    QTabBar *bar = pages.findChild<QTabBar *>();
    ASSERT_NE(bar, nullptr);
    const QRect second = bar->tabRect(1);
    const QImage tabs = bar->grab().toImage();
    // The unselected tab stands two pixels lower than the bar.
    EXPECT_EQ(
        tabs.pixelColor(second.center().x(), second.top() + 2), named(NamedColor::clBtnHighlight));
    const QRect first = bar->tabRect(0);
    EXPECT_EQ(tabs.pixelColor(std::min(first.right() + 2, tabs.width() - 1), first.center().y()),
        named(NamedColor::clWindowFrame));
}

// Qt's own widgets ask for a focus frame whenever they have the focus; it shows only once
// the focus has been moved by keyboard, dotted in black on a light ground, white on a dark one.
TEST(ClassicStyle, FocusFrameOnlyAfterKeyboardUse)
{
    struct Case {
        const char *name;
        QStyle::State state;
        QColor ground;
        QColor ink;
    };
    const Case cases[] = {
        { "clicked into", QStyle::State_HasFocus, Qt::white, Qt::white },
        { "by keyboard, light", QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange,
            Qt::white, Qt::black },
        { "by keyboard, dark", QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange,
            named(NamedColor::clNavy), Qt::white },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(c.ground);
        QPainter painter(&picture);
        QStyleOptionFocusRect option;
        option.rect = QRect(2, 2, 36, 16);
        option.state = c.state;
        option.backgroundColor = c.ground;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
        painter.end();
        // The top edge, one dot after another.
        EXPECT_EQ(picture.pixelColor(2, 2), c.ink);
        EXPECT_EQ(picture.pixelColor(20, 10), c.ground);
    }
}

// A panel's bevels are rings of whole pixels, each as wide as its edge: light
// along the top and left and dark along the bottom and right of a raised ring
// (the other way round of a lowered one), the dark sides taking the corners
// they share; the face fills what the rings leave.
TEST(ClassicStyle, PanelBevelsAreRingsOfWholePixels)
{
    using ui::Bevel;
    struct Case {
        Bevel outer;
        Bevel inner;
        int edge;
        QRect rect;
    };
    const Case cases[] = {
        { Bevel::Raised, Bevel::None, 1, { 3, 2, 12, 7 } },
        { Bevel::Lowered, Bevel::None, 2, { 0, 0, 16, 12 } },
        { Bevel::Raised, Bevel::Lowered, 2, { 1, 3, 15, 10 } },
        { Bevel::Lowered, Bevel::Raised, 3, { 2, 1, 14, 14 } },
        { Bevel::Raised, Bevel::Raised, 1, { 4, 4, 3, 2 } },
    };
    const QColor face(200, 180, 90);
    const QColor light = named(NamedColor::clBtnHighlight);
    const QColor dark = named(NamedColor::clBtnShadow);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
            << "edge " << c.edge << ", " << c.rect.width() << "x" << c.rect.height());
        QImage image(20, 18, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ui::PanelOption option;
        option.rect = c.rect;
        option.face = face;
        option.outer = c.outer;
        option.inner = c.inner;
        option.edge = c.edge;
        {
            QPainter painter(&image);
            QApplication::style()->drawControl(ui::ClassicStyle::CE_Panel, &option, &painter);
        }
        // The colour of the ring that holds (x, y) in `rect`, if one does.
        const auto ring
            = [&](const QRect &rect, Bevel bevel, int x, int y) -> std::optional<QColor> {
            if (ui::insideBevel(rect, bevel, c.edge) == rect)
                return std::nullopt;
            const int k = std::min(
                { x - rect.left(), y - rect.top(), rect.right() - x, rect.bottom() - y });
            if (k >= c.edge)
                return std::nullopt;
            const bool darkSide = y == rect.bottom() - k || x == rect.right() - k;
            return (bevel == Bevel::Raised) == darkSide ? dark : light;
        };
        const QRect inner = ui::insideBevel(c.rect, c.outer, c.edge);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QColor expected = Qt::blue;
                if (c.rect.contains(x, y)) {
                    expected = ring(c.rect, c.outer, x, y)
                                   .value_or(inner.contains(x, y)
                                           ? ring(inner, c.inner, x, y).value_or(face)
                                           : face);
                }
                ASSERT_EQ(image.pixelColor(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}
