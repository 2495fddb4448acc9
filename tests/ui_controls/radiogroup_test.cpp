// Radio groups: items in columns, and the focus entering and leaving.

#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QtMath>

#include "testsupport.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/radioitem.h"
#include "ui/controls/userinput.h"

// Columns fill top to bottom: twelve bands in three columns are four rows.
TEST(RadioGroup, ItemsFillColumnsTopToBottom)
{
    uitest::ShownWindow window;
    ui::RadioGroup group(QStringLiteral("RadioGroup1"), &window);
    group.setCaption(QStringLiteral("VHF - SHF"));
    QStringList bands;
    for (int i = 0; i < 12; ++i)
        bands.append(QString::number(i));
    group.setItems(bands);
    group.setColumns(3);
    group.setGeometry(1, 2, 279, 110);
    group.show();
    QApplication::processEvents();

    auto at = [&](int i) { return group.itemButton(i)->geometry(); };
    EXPECT_EQ(at(1).x(), at(0).x());
    EXPECT_GT(at(1).y(), at(0).y());
    EXPECT_EQ(at(4).y(), at(0).y()) << "item 4 starts the second column";
    EXPECT_GT(at(4).x(), at(0).x());
    EXPECT_EQ(at(11).y(), at(3).y());
    EXPECT_GT(at(8).x(), at(4).x());
    EXPECT_LE(at(3).bottom(), group.height());
}

// A click on an item of a group without the focus first moves the focus into
// the group, then selects; moving on to another group leaves the first.
TEST(RadioGroup, EnterBeforeClickAndExitOnLeaving)
{
    uitest::ShownWindow window;
    ui::RadioGroup hints(QStringLiteral("RadioGroup10"), &window);
    ui::RadioGroup units(QStringLiteral("RadioGroup11"), &window);
    hints.setItems({ QStringLiteral("8 seconds"), QStringLiteral("4 seconds"),
        QStringLiteral("2 seconds"), QStringLiteral("Disable Hints") });
    units.setItems(
        { QStringLiteral(" W / m²"), QStringLiteral("mW / cm²"), QStringLiteral("uW / cm²") });
    hints.setGeometry(10, 10, 105, 89);
    units.setGeometry(150, 10, 105, 89);
    hints.show();
    units.show();

    std::vector<QString> events;
    QObject::connect(&hints, &ui::RadioGroup::focusEntered, &hints,
        [&] { events.push_back(QStringLiteral("hints enter")); });
    QObject::connect(&hints, &ui::RadioGroup::itemSelected, &hints,
        [&] { events.push_back(QStringLiteral("hints click")); });
    QObject::connect(&hints, &ui::RadioGroup::focusLeft, &hints,
        [&] { events.push_back(QStringLiteral("hints exit")); });
    QObject::connect(&units, &ui::RadioGroup::focusEntered, &units,
        [&] { events.push_back(QStringLiteral("units enter")); });

    EXPECT_TRUE(hints.userSelectItem(1));
    EXPECT_TRUE(hints.userSelectItem(2)) << "moving within the group is no enter";
    EXPECT_TRUE(units.userSelectItem(0));
    EXPECT_EQ(events,
        (std::vector<QString> { QStringLiteral("hints enter"), QStringLiteral("hints click"),
            QStringLiteral("hints click"), QStringLiteral("hints exit"),
            QStringLiteral("units enter") }));
}

// Columns share the width equally while every item fits; a column whose item
// would not fit gets the width it needs, and the rest share what is left.
TEST(RadioGroup, AColumnWidensForAnItemThatWouldNotFit)
{
    uitest::ShownWindow window;
    ui::RadioGroup group(QStringLiteral("RadioGroup2"), &window);
    group.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    group.setItems({ QStringLiteral("SSB (non proc)"), QStringLiteral("Voice FM .. DVB-T"),
        QStringLiteral("CW"), QStringLiteral("JT65") });
    group.setColumns(2);
    group.setGeometry(1, 1, 205, 111);
    group.show();
    QApplication::processEvents();

    const auto *wide = static_cast<const ui::RadioItem *>(group.itemButton(1));
    EXPECT_GE(wide->width(), qCeil(wide->neededWidth()));
    EXPECT_GT(group.itemButton(0)->width(), group.itemButton(2)->width());
    EXPECT_EQ(group.itemButton(2)->x(), group.itemButton(0)->geometry().right() + 1);
    EXPECT_LE(group.itemButton(3)->geometry().right(), group.width());
}

// The group is one Tab stop, its selected item; the arrows move and select,
// except in a group set to move only, where Space or Enter selects.
TEST(RadioGroup, ArrowKeysMoveAndSelect)
{
    uitest::ShownWindow window;
    ui::RadioGroup group(QStringLiteral("RadioGroup10"), &window);
    group.setItems({ QStringLiteral("8 seconds"), QStringLiteral("4 seconds"),
        QStringLiteral("2 seconds"), QStringLiteral("Disable Hints") });
    group.setGeometry(10, 10, 105, 89);
    group.show();
    int clicks = 0;
    QObject::connect(&group, &ui::RadioGroup::itemSelected, &group, [&] { ++clicks; });
    group.setItemIndex(1);
    EXPECT_EQ(group.itemButton(1)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(group.itemButton(0)->focusPolicy(), Qt::ClickFocus);

    group.itemButton(1)->setFocus();
    ui::sendKey(group.itemButton(1), Qt::Key_Down);
    EXPECT_EQ(group.focusedItem(), 2);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(clicks, 2);

    group.setArrowsSelect(false);
    ui::sendKey(group.itemButton(2), Qt::Key_Down);
    EXPECT_EQ(group.focusedItem(), 3);
    EXPECT_EQ(group.itemIndex(), 2) << "moved without selecting";
    ui::sendKey(group.itemButton(3), Qt::Key_Return);
    EXPECT_EQ(group.itemIndex(), 3);
    EXPECT_EQ(clicks, 3);
}

// Alike indicators are drawn once and copied where they show again: a group
// looks to the pixel as it does drawn item by item, whatever its scale, with
// items checked, unchecked and disabled.
TEST(RadioGroup, IndicatorsCopiedShowAsDrawn)
{
    for (const double scale : { 1.0, 1.37, 0.6 }) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        uitest::ShownWindow window;
        ui::RadioGroup group(QStringLiteral("RadioGroup1"), &window);
        group.setCaption(QStringLiteral("Units"));
        group.setItems({ QStringLiteral("Feet"), QStringLiteral("Metres"), QStringLiteral("Yards"),
            QStringLiteral("Chains") });
        group.setColumns(2);
        group.setScale(scale);
        group.setGeometry(3, 4, qRound(180 * scale), qRound(70 * scale));
        group.setItemIndex(1);
        group.itemButton(3)->setEnabled(false);
        group.show();
        QApplication::processEvents();

        const QImage copied = group.grab().toImage();
        // A painter that clips draws every indicator where it shows.
        QImage drawn(copied.size(), copied.format());
        drawn.fill(Qt::black);
        {
            QPainter painter(&drawn);
            painter.setClipRect(drawn.rect());
            group.render(&painter);
        }
        EXPECT_TRUE(copied == drawn);
    }
}
