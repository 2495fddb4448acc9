// Every text the window shows fits the room its control gives it, at the
// design size, at a larger window and at the small first-start window, in the
// states that show each panel and overlay: no caption, item or read-out is cut
// by its own box or hidden under a control laid over it.

#include <algorithm>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>
#include <QWidget>

#include "ui/controls/controlstate.h"
#include "ui/controls/label.h"
#include "ui/controls/stacking.h"
#include "ui/controls/textfit.h"
#include "ui/translations.h"
#include "windowfixture.h"

namespace
{

struct Size {
    int width;
    int height;
};
constexpr Size Sizes[] = { { 815, 576 }, { 1000, 707 }, { 500, 500 } };

// The font `text` is drawn in: condensed as far as it needs where the control
// condenses it.
QFont drawnFont(const ui::ShownText &text)
{
    return text.condensed ? ui::fittingFont(text.font, text.text, text.box.size(), text.flags)
                          : text.font;
}

// Where the letters of `text` are drawn, in the control's coordinates.
QRect inkRect(const ui::ShownText &text)
{
    return ui::inkRect(drawnFont(text), text.text, text.box, text.flags);
}

// The same in window coordinates, as far as the box lets it show.
QRect usedRect(const ui::ShownText &text, const QWidget *widget)
{
    const QRect used = inkRect(text).intersected(text.box);
    return { widget->mapTo(widget->window(), used.topLeft()), used.size() };
}

// A transparent label only draws its text; it hides nothing else.
bool drawsGround(const QWidget *widget)
{
    const auto *label = dynamic_cast<const ui::Label *>(widget);
    return !label || !label->isTransparent();
}

QRect windowRect(const QWidget *widget)
{
    return { widget->mapTo(widget->window(), QPoint(0, 0)), widget->size() };
}

// The page and the overlays shown on demand cover what lies beneath them by
// design.
bool isOverlay(const QWidget *widget)
{
    static const QStringList overlays = { QStringLiteral("Panel107"), QStringLiteral("Panel83"),
        QStringLiteral("ListBox1"), QStringLiteral("Memo1"), QStringLiteral("Memo2"),
        QStringLiteral("Panel72"), QStringLiteral("Panel33"), QStringLiteral("Panel36") };
    return overlays.contains(widget->objectName());
}

// The shown widgets laid over `area` (window coordinates) in front of `widget`
// or of one of its ancestors.
QList<const QWidget *> widgetsOver(const QWidget *widget, const QRect &area)
{
    QList<const QWidget *> over;
    for (const QWidget *w : ui::widgetsInFront(widget)) {
        if (w->isVisible() && drawsGround(w) && windowRect(w).intersects(area))
            over.append(w);
    }
    return over;
}

QStringList problems(const ui::MainWindow &form)
{
    QStringList found;
    for (const ui::ControlState *control : ui::ControlState::allIn(&form)) {
        const QWidget *widget = control->widget();
        // A control wholly under another (a page or a control in its place) is
        // not on show.
        if (!widget->isVisible())
            continue;
        const QList<const QWidget *> over = widgetsOver(widget, windowRect(widget));
        if (std::any_of(over.begin(), over.end(),
                [widget](const QWidget *w) { return windowRect(w).contains(windowRect(widget)); }))
            continue;
        for (const ui::ShownText &text : control->shownTexts()) {
            if (text.text.trimmed().isEmpty())
                continue;
            // A text wholly under a control in front is not on show: the layout
            // puts that control in its place.
            const QRect used = usedRect(text, widget);
            const QList<const QWidget *> above = widgetsOver(widget, used);
            if (std::any_of(above.begin(), above.end(),
                    [&used](const QWidget *w) { return windowRect(w).contains(used); }))
                continue;
            const QFont font = drawnFont(text);
            const QRect ink = inkRect(text);
            if (ink.top() < text.box.top() || ink.bottom() > text.box.bottom()) {
                found << QStringLiteral("%1 \"%2\" needs %3 px of height, has %4")
                             .arg(control->name(), text.text)
                             .arg(ink.height())
                             .arg(text.box.height());
                continue;
            }
            if (!ui::textFits(font, text.text, text.box.size(), text.flags)) {
                found << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                             .arg(control->name(), text.text)
                             .arg(QFontMetrics(text.font).horizontalAdvance(text.text))
                             .arg(text.box.width());
                continue;
            }
            for (const QWidget *w : above) {
                if (!isOverlay(w))
                    found << QStringLiteral("%1 \"%2\" lies under %3")
                                 .arg(control->name(), text.text, w->objectName());
            }
        }
    }
    return found;
}

void expectEveryTextFits(const uitest::WindowState &state, const QString &calculate)
{
    uitest::StartedWindow window;
    state.enter(window.form);
    // The window in the language meant, not English by a missing translation.
    ASSERT_EQ(
        ui::ControlState::find(&window.form, QStringLiteral("Button1"))->shownCaption(), calculate);
    for (const Size &size : Sizes) {
        window.resizeClient(size.width, size.height);
        const QStringList found = problems(window.form);
        EXPECT_TRUE(found.isEmpty()) << size.width << " x " << size.height << ":\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }
}

std::string stateName(const ::testing::TestParamInfo<uitest::WindowState> &param)
{
    QString name = QString::fromLatin1(param.param.name);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return name.toStdString();
}

class Fit : public ::testing::TestWithParam<uitest::WindowState>
{
};

TEST_P(Fit, EveryTextShowsWholeAtEachSize)
{
    expectEveryTextFits(GetParam(), QStringLiteral("Calculate"));
}

INSTANTIATE_TEST_SUITE_P(WindowStates, Fit, ::testing::ValuesIn(uitest::windowStates()), stateName);

// The German texts are longer: they fit the same rooms, condensed where the control condenses.
// (Each test runs in a process of its own, so the translation stays with these.)
class FitInGerman : public ::testing::TestWithParam<uitest::WindowState>
{
};

TEST_P(FitInGerman, EveryTextShowsWholeAtEachSize)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
    expectEveryTextFits(GetParam(), QStringLiteral("Berechnen"));
}

INSTANTIATE_TEST_SUITE_P(
    WindowStates, FitInGerman, ::testing::ValuesIn(uitest::windowStates()), stateName);

} // namespace
