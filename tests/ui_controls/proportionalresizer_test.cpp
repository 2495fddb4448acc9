// Scaling the layout with the window against its design size of 815 x 576.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>

#include "testsupport.h"
#include "ui/controls/designfont.h"
#include "ui/controls/label.h"
#include "ui/controls/listbox.h"
#include "ui/controls/panel.h"
#include "ui/controls/proportionalresizer.h"
#include "ui/controls/radiogroup.h"

namespace
{

class ResizerTest : public ::testing::Test
{
protected:
    ResizerTest()
        : outer(QStringLiteral("Panel1"), &window)
        , label(QStringLiteral("Label12"), &window)
        , inner(QStringLiteral("Panel19"), &outer)
        , group(QStringLiteral("RadioGroup4"), &outer)
        , list(QStringLiteral("ListBox1"), &outer)
        , resizer(&window)
    {
        window.setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 11));
        outer.setGeometry(3, 21, 810, 554);
        label.setGeometry(100, 50, 80, 20);
        label.setAutoSize(false);
        label.setFont(ui::designFont(QStringLiteral("Arial"), 11));
        inner.setGeometry(6, 200, 261, 177);
        group.setGeometry(10, 10, 120, 110);
        group.setItems({ QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("2000"),
            QStringLiteral("3000") });
        list.setGeometry(300, 2, 129, 465);
        list.setItems({ QStringLiteral("Model 1"), QStringLiteral("Model 2") });
        for (QWidget *w :
            std::initializer_list<QWidget *> { &outer, &label, &inner, &group, &list })
            w->show();
        resizer.arm();
    }

    void resizeWindow(int width, int height)
    {
        window.resize(width, height);
        QApplication::processEvents();
    }

    uitest::ShownWindow window;
    ui::Panel outer;
    ui::Label label;
    ui::Panel inner;
    ui::RadioGroup group;
    ui::ListBox list;
    ui::ProportionalResizer resizer;
};

// Counts the font changes a widget hears of.
struct FontChanges : QObject {
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        count += event->type() == QEvent::FontChange;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TEST_F(ResizerTest, HalfSizeAndBack)
{
    resizeWindow(407, 288);
    EXPECT_EQ(label.geometry(), QRect(50, 25, 40, 10));
    EXPECT_GE(label.font().pixelSize(), 5);
    EXPECT_LE(label.font().pixelSize(), 6);
    EXPECT_EQ(inner.geometry(), QRect(3, 100, 130, 89)) << "a control inside a panel";
    EXPECT_EQ(group.geometry(), QRect(5, 5, 60, 55)) << "a group shrinks below its items' size";
    EXPECT_EQ(inner.font().pixelSize(), label.font().pixelSize()) << "inherited fonts follow";

    resizeWindow(815, 576);
    EXPECT_EQ(label.geometry(), QRect(100, 50, 80, 20));
    EXPECT_EQ(label.font().pixelSize(), 11);
    EXPECT_EQ(inner.geometry(), QRect(6, 200, 261, 177));
    EXPECT_EQ(list.geometry(), QRect(300, 2, 129, 465));
}

// Each axis scales by its own ratio; the font by the smaller one.
TEST_F(ResizerTest, AxesScaleApart)
{
    resizeWindow(1630, 288);
    EXPECT_EQ(label.geometry(), QRect(200, 25, 160, 10));
    EXPECT_EQ(label.font().pixelSize(), 6);
    resizeWindow(500, 500);
    EXPECT_EQ(outer.geometry().right(), qRound(813 * 500 / 815.0) - 1);
    EXPECT_EQ(outer.geometry().bottom(), qRound(575 * 500 / 576.0) - 1);
}

// The parts a control lays out itself are left to it: the group's items and
// the list's viewport follow their control, not the window.
TEST_F(ResizerTest, PartsOfAControlAreItsOwn)
{
    resizeWindow(407, 288);
    const QRect firstItem = group.itemButton(0)->geometry();
    EXPECT_TRUE(group.rect().contains(firstItem)) << "item inside its group";
    EXPECT_EQ(list.viewport()->width(),
        list.contentsRect().width()
            - (list.verticalScrollBar()->isVisible() ? list.verticalScrollBar()->width() : 0));
}

// A font is its design height to the window's scale, rounded to whole pixels,
// in its own width: one font for each height however the scale rounds.
TEST_F(ResizerTest, FontsAreWholePixelsInTheirOwnWidth)
{
    const QFont design = label.font();
    for (const QSize size : { QSize(500, 500), QSize(1000, 707), QSize(600, 576) }) {
        resizeWindow(size.width(), size.height());
        SCOPED_TRACE(size.width());
        EXPECT_EQ(label.font().pixelSize(), qRound(11 * resizer.fontScale()));
        EXPECT_EQ(label.font().stretch(), design.stretch());
        EXPECT_EQ(label.font().family(), design.family());
        EXPECT_DOUBLE_EQ(label.scale(), resizer.fontScale()) << "controls are told the scale";
    }
}

TEST_F(ResizerTest, DisarmRestoresTheDesign)
{
    resizeWindow(407, 288);
    resizer.disarm();
    EXPECT_EQ(label.geometry(), QRect(100, 50, 80, 20));
    EXPECT_EQ(window.font().pixelSize(), 11);
    resizeWindow(600, 400);
    EXPECT_EQ(label.geometry(), QRect(100, 50, 80, 20)) << "no scaling once disarmed";
}

// A scale already shown is not applied again: neither at arming at the design
// size nor on a resize event that changes neither ratio (a control moved since
// stays where it is); a new size reaches each control once.
TEST_F(ResizerTest, AppliesEachScaleOnce)
{
    FontChanges fontChanges;
    resizer.disarm();
    resizer.arm();
    label.move(1, 1);
    QResizeEvent sameSize(window.size(), window.size());
    QApplication::sendEvent(&window, &sameSize);
    EXPECT_EQ(label.pos(), QPoint(1, 1));

    label.installEventFilter(&fontChanges);
    resizeWindow(500, 500);
    EXPECT_EQ(label.geometry(), QRect(61, 43, 49, 18));
    QResizeEvent again(window.size(), window.size());
    QApplication::sendEvent(&window, &again);
    EXPECT_EQ(fontChanges.count, 1);
}

// A part built while the window is scaled is built at its design (its font as
// designed, even where it inherits its font), then scaled with the rest.
TEST_F(ResizerTest, PartBuiltLaterIsScaledAsTheRest)
{
    resizeWindow(407, 288);
    ui::Label *late = nullptr;
    int fontWhileBuilt = 0;
    resizer.buildAtDesign(&inner, [&] {
        fontWhileBuilt = inner.font().pixelSize();
        late = new ui::Label(QStringLiteral("Label13"), &inner);
        late->setAutoSize(false);
        late->setGeometry(100, 50, 80, 20);
        late->setFont(ui::designFont(QStringLiteral("Arial"), 11));
        late->show();
    });
    EXPECT_EQ(fontWhileBuilt, 11);
    EXPECT_FALSE(inner.testAttribute(Qt::WA_SetFont)) << "inherits its font again";
    EXPECT_EQ(inner.font().pixelSize(), window.font().pixelSize());
    EXPECT_EQ(late->geometry(), QRect(50, 25, 40, 10));
    EXPECT_EQ(late->font(), label.font());
    EXPECT_DOUBLE_EQ(late->scale(), label.scale());

    resizeWindow(815, 576);
    EXPECT_EQ(late->geometry(), QRect(100, 50, 80, 20));
    EXPECT_EQ(late->font().pixelSize(), 11);
}

// A control inside containers that set their own fonts hears of one font
// change per resize, not one for each of them.
TEST_F(ResizerTest, EachFontChangesOncePerResize)
{
    resizer.disarm();
    outer.setFont(ui::designFont(QStringLiteral("Tahoma"), 11));
    inner.setFont(ui::designFont(QStringLiteral("Arial"), 12, true));
    ui::Label nested(QStringLiteral("Label14"), &inner);
    nested.setAutoSize(false);
    nested.setGeometry(5, 5, 60, 14);
    nested.setFont(ui::designFont(QStringLiteral("Arial"), 9));
    nested.show();
    resizer.arm();
    FontChanges changes;
    nested.installEventFilter(&changes);
    resizeWindow(500, 500);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(nested.font().pixelSize(), 6);
}

// A window built at the size it is shown at: each font is set once, already scaled, and the
// design it keeps is what the window scales from (to design size and back), also for a control
// that inherits its font.
TEST(ResizerBuiltScaled, FontsSetOnceAndTheDesignKept)
{
    const double ratio = 500.0 / 815.0;
    uitest::ShownWindow window;
    ui::setDesignFont(&window, ui::windowFont(QStringLiteral("MS Sans Serif"), 11), ratio);
    ui::Panel panel(QStringLiteral("Panel1"), &window);
    panel.setGeometry(3, 21, 810, 554);
    ui::Label label(QStringLiteral("Label12"), &panel);
    label.setAutoSize(false);
    label.setGeometry(100, 50, 80, 20);
    ui::setDesignFont(&label, ui::windowFont(QStringLiteral("Arial"), 9, true), ratio);
    for (QWidget *w : std::initializer_list<QWidget *> { &panel, &label })
        w->show();
    EXPECT_DOUBLE_EQ(ui::designFontPixels(&panel), 11.0) << "inherited from the window";
    EXPECT_DOUBLE_EQ(ui::designFontPixels(&label), 9.0);

    window.resize(500, 500);
    ui::ProportionalResizer resizer(&window);
    FontChanges changes;
    label.installEventFilter(&changes);
    resizer.arm();
    EXPECT_EQ(changes.count, 0) << "the font is the scaled one already";
    EXPECT_EQ(label.font().pixelSize(), 6);
    EXPECT_TRUE(label.font().bold());
    EXPECT_EQ(label.geometry(), QRect(61, 43, 49, 18));

    struct Case {
        QSize size;
        int windowPixels;
        int labelPixels;
    };
    for (const Case c : { Case { { 815, 576 }, 11, 9 }, Case { { 1630, 1152 }, 22, 18 },
             Case { { 500, 500 }, 7, 6 } }) {
        SCOPED_TRACE(c.size.width());
        window.resize(c.size);
        QApplication::processEvents();
        EXPECT_EQ(window.font().pixelSize(), c.windowPixels);
        EXPECT_EQ(panel.font().pixelSize(), c.windowPixels);
        EXPECT_EQ(label.font().pixelSize(), c.labelPixels);
    }
}
