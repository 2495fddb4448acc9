// What assistive technology learns of the window through Qt's accessibility
// interface: every control that takes the keyboard focus has a name in every
// state of the window, read-outs are named by the label beside them with their
// value, hints are the descriptions, states shown only by colour are said, and
// a panel used as a button can be pressed.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QRadioButton>
#include <QWidget>

#include "engine/controlid.h"
#include "ui/controls/radiogroup.h"
#include "windowfixture.h"

namespace
{

using engine::Control;

QAccessibleInterface *accessible(const ui::MainWindow &form, Control control)
{
    return QAccessible::queryAccessibleInterface(form.controls().at(control).widget());
}

QString nameOf(const ui::MainWindow &form, Control control)
{
    const QAccessibleInterface *a = accessible(form, control);
    return a ? a->text(QAccessible::Name) : QString();
}

// Walks the tree below `node`, collecting the focusable nodes: their object
// names, and the names of those assistive technology has no name for.
void collectFocusable(QAccessibleInterface *node, QStringList &reached, QStringList &nameless)
{
    if (node->state().focusable) {
        const QString object = node->object() ? node->object()->objectName() : QStringLiteral("?");
        reached << object;
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            nameless << object;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            collectFocusable(child, reached, nameless);
    }
}

TEST(Accessibility, NoFocusableControlWithoutANameInAnyState)
{
    for (const uitest::WindowState &state : uitest::windowStates()) {
        SCOPED_TRACE(state.name);
        uitest::StartedWindow window;
        state.enter(window.form);
        QStringList reached;
        QStringList nameless;
        collectFocusable(QAccessible::queryAccessibleInterface(&window.form), reached, nameless);
        // The walk goes down to the panels used as buttons inside panels.
        EXPECT_TRUE(reached.contains(QStringLiteral("Panel77")))
            << reached.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(nameless.isEmpty()) << nameless.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(Accessibility, ReadOutsAreNamedByTheirLabelAndValue)
{
    uitest::StartedWindow window;
    const ui::MainWindow &f = window.form;
    EXPECT_EQ(nameOf(f, Control::ExclusionZoneReadout),
        QStringLiteral("On Axis Exclusion Zone: 94.44 Metres"));
    EXPECT_EQ(
        nameOf(f, Control::RatedPowerReadout), QStringLiteral("Rated Tx Output Power: 1500 Watts"));
    EXPECT_EQ(
        nameOf(f, Control::TransmissionLossStepper), QStringLiteral("Transmission Loss: 1.0 dB"))
        << "a spin button is read as the value it steps";
    EXPECT_EQ(
        nameOf(f, Control::DishSelector), QStringLiteral("Select Parabolic Reflector, chosen"))
        << "an arrow caption is not read";
    EXPECT_EQ(accessible(f, Control::ExclusionZoneReadout)->text(QAccessible::Description),
        QStringLiteral("Radiation above limit between these values"));
    EXPECT_EQ(accessible(f, Control::ArpansaIndicator)->role(), QAccessible::Button);
    EXPECT_EQ(accessible(f, Control::ExclusionZoneReadout)->role(), QAccessible::StaticText);
}

// The green standard indicator and the red head-height box say what their
// colour shows; pressing an indicator through the interface clicks it.
TEST(Accessibility, ColourStatesAreSaidAndIndicatorsPress)
{
    uitest::StartedWindow window;
    ui::MainWindow &f = window.form;
    EXPECT_EQ(nameOf(f, Control::ArpansaIndicator), QStringLiteral("ARPNSA, chosen"));
    EXPECT_EQ(nameOf(f, Control::FccIndicator), QStringLiteral("FCC, not chosen"));
    EXPECT_EQ(nameOf(f, Control::VhfHeadToggle), QStringLiteral("Un-safe Head height"));

    QAccessibleActionInterface *fcc = accessible(f, Control::FccIndicator)->actionInterface();
    ASSERT_NE(fcc, nullptr);
    fcc->doAction(QAccessibleActionInterface::pressAction());
    uitest::settle();
    EXPECT_EQ(nameOf(f, Control::FccIndicator), QStringLiteral("FCC, chosen"));
    EXPECT_EQ(nameOf(f, Control::ArpansaIndicator), QStringLiteral("ARPNSA, not chosen"));

    uitest::click(f, Control::VhfHeadToggle);
    EXPECT_EQ(nameOf(f, Control::VhfHeadToggle), QStringLiteral("Safe Head height"));
}

// Assistive technology gives the focus as code does, not as a click or Tab:
// moved into the hint chooser from outside the main panel, it stays there and
// the chooser stays open.
TEST(Accessibility, FocusGivenToTheHintChooserStaysThere)
{
    uitest::StartedWindow window;
    ui::MainWindow &f = window.form;
    uitest::click(f, Control::HintsButton);
    f.controls().at(Control::HintsButton).widget()->setFocus();
    uitest::settle();
    QRadioButton *option = f.controls().as<ui::RadioGroup>(Control::HintChoices).itemButton(1);
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(option);
    ASSERT_NE(item->actionInterface(), nullptr);
    item->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    uitest::settle();
    uitest::settle();
    EXPECT_TRUE(option->hasFocus());
    EXPECT_TRUE(f.controls().at(Control::HintChoices).widget()->isVisible());
}

} // namespace
