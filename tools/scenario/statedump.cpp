/*
 * Collects what the main window shows and holds into one JSON object. dumpState walks the control
 * identifiers, sends each control through dumpControl and each chart through dumpChart, then adds
 * the station settings, the focus and the site window's state. Reading the window changes nothing,
 * but the messages, dialogs and printed pages are taken from the ScenarioDialogs object, so a dump
 * also marks where the next one starts. Numbers follow two rules: chart values are JSON numbers,
 * the settings' reals are text.
 */
#include "statedump.h"

#include <cmath>
#include <cstdio>

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>

#include "engine/controlid.h"
#include "engine/standardchoice.h"
#include "model/stationsettings.h"
#include "scenariodialogs.h"
#include "ui/charts/chart.h"
#include "ui/controls/controlstate.h"
#include "ui/controls/edit.h"
#include "ui/mainwindow.h"
#include "ui/site/sitewindow.h"

namespace scenario
{

using engine::Control;
using engine::ControlKind;

namespace
{

    // The view's length is passed on because a string_view need not end in a NUL.
    QString name(Control control)
    {
        const std::string_view view = engine::controlName(control);
        return QString::fromLatin1(view.data(), static_cast<qsizetype>(view.size()));
    }

    // JSON has no infinity or NaN, so these become an explicit null and a chart point keeps its
    // place in the array.
    QJsonValue number(double value)
    {
        return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
    }

    // Every real with 21 significant digits, so that no precision is lost.
    QString real(long double value)
    {
        // The longest text is about 30 characters: sign, digit, point, 20 decimals, `e`, exponent
        // sign, four exponent digits and the NUL. With `%.20Le`, 1.5 starts as
        // 1.50000000000000000000e+.
        char text[64];
        std::snprintf(text, sizeof text, "%.20Le", value);
        return QString::fromLatin1(text);
    }

    // Decides whether a control gets the `caption` and `shown` keys. Memo is listed for `shown`
    // only, since dumpControl fills its `caption` from its lines before asking here.
    bool hasCaption(ControlKind kind)
    {
        switch (kind) {
        case ControlKind::Panel:
        case ControlKind::Label:
        case ControlKind::StaticText:
        case ControlKind::RadioGroup:
        case ControlKind::Memo:
        case ControlKind::Button:
        case ControlKind::BitBtn:
        case ControlKind::SpeedButton:
        case ControlKind::ColorButton:
            return true;
        default:
            return false;
        }
    }

    bool hasItems(ControlKind kind)
    {
        return kind == ControlKind::RadioGroup || kind == ControlKind::ListBox
            || kind == ControlKind::TabSet;
    }

    // The kind decides which keys appear, so a key that is absent means it does not apply.
    // `shown`, `shownItems` and `shownHint` are left out when the drawn text equals the original,
    // which keeps dumps in the untranslated language free of them.
    QJsonObject dumpControl(const ui::ControlState &c)
    {
        const ControlKind kind = c.kind();
        QJsonObject o;
        if (kind == ControlKind::Memo)
            o.insert(QStringLiteral("caption"), c.items().join(QLatin1Char('\n')));
        else if (hasCaption(kind))
            o.insert(QStringLiteral("caption"), c.caption());
        // The caption as drawn, where the user's language shows it otherwise.
        if (hasCaption(kind) && c.shownCaption() != c.caption())
            o.insert(QStringLiteral("shown"), c.shownCaption());
        // The control's own flags, as ControlState reports them.
        o.insert(QStringLiteral("visible"), c.ownVisible());
        o.insert(QStringLiteral("enabled"), c.ownEnabled());
        o.insert(QStringLiteral("color"), c.color().name());
        o.insert(QStringLiteral("fontColor"), c.fontColor().name());
        if (hasItems(kind)) {
            o.insert(QStringLiteral("itemIndex"), c.itemIndex());
            o.insert(QStringLiteral("items"), QJsonArray::fromStringList(c.items()));
            if (c.shownItems() != c.items())
                o.insert(QStringLiteral("shownItems"), QJsonArray::fromStringList(c.shownItems()));
        }
        if (kind == ControlKind::TrackBar)
            o.insert(QStringLiteral("position"), c.position());
        // The cast is to a reference, so a control of kind Edit that is not a ui::Edit throws
        // std::bad_cast instead of giving a null pointer.
        if (kind == ControlKind::Edit)
            o.insert(QStringLiteral("text"), dynamic_cast<const ui::Edit &>(c).text());
        o.insert(QStringLiteral("hint"), c.hint());
        if (c.shownHint() != c.hint())
            o.insert(QStringLiteral("shownHint"), c.shownHint());
        // As assistive technology reads it.
        const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(c.widget());
        // Without an accessible interface the key stays, with an empty string.
        o.insert(QStringLiteral("accessibleName"),
            accessible ? accessible->text(QAccessible::Name) : QString());
        return o;
    }

    // The control that has the keyboard focus (a radio group for its items), or
    // nothing when the window itself or no part of it has it.
    QString focusedControl(const ui::MainWindow &form)
    {
        // Climbs from the focused widget to the nearest ancestor that is a named control. A radio
        // button inside a group has no ControlState of its own, so the next step up finds the
        // group. The climb ends at the window or at a widget without a parent, and either gives an
        // empty name.
        for (QObject *w = QApplication::focusWidget(); w && w != &form; w = w->parent()) {
            if (const ui::ControlState *c = ui::ControlState::of(w))
                return c->name();
        }
        return {};
    }

    // One statement for each field of the station, from its field list.
    // NOLINTNEXTLINE(readability-function-size)
    QJsonObject dumpSettings(const model::StationSettings &s)
    {
        QJsonObject o;
// Each macro turns one field into one insert, with the field's own name as the key through
// `#field`. Reals go in as text because a JSON number would cut them to a double.
#define ZR_DUMP_REAL(field) o.insert(QStringLiteral(#field), real(s.field));
#define ZR_DUMP_INT(field) o.insert(QStringLiteral(#field), static_cast<int>(s.field));
#define ZR_DUMP_BOOL(field) o.insert(QStringLiteral(#field), s.field);
#define ZR_DUMP_TEXT(field) o.insert(QStringLiteral(#field), QString::fromStdString(s.field));
        // The field list picks one of the four macros for each field by its type, so a field added
        // to the list is dumped without a change here.
        ZR_STATION_FIELDS(ZR_DUMP_REAL, ZR_DUMP_INT, ZR_DUMP_BOOL, ZR_DUMP_TEXT)
#undef ZR_DUMP_REAL
#undef ZR_DUMP_INT
#undef ZR_DUMP_BOOL
#undef ZR_DUMP_TEXT
        // The standard in force by the name the runner's `standard` command takes; empty when the
        // flags name none.
        const auto standard = engine::standardInForce(s);
        // The optional is tested before it is read, so flags that match no standard give an empty
        // string and the key is still there.
        o.insert(QStringLiteral("standard"),
            QString::fromUtf8(standard ? engine::standardName(*standard).data() : ""));
        return o;
    }

    // Axis ranges are [minimum, maximum] pairs, and a series is keyed by its name.
    QJsonObject dumpChart(const ui::Chart &chart)
    {
        QJsonObject axes;
        for (const auto &[axis, key] : { std::pair { engine::ChartAxis::Bottom, "bottom" },
                 std::pair { engine::ChartAxis::Left, "left" } }) {
            const auto [minimum, maximum] = chart.axisRange(axis);
            axes.insert(QString::fromLatin1(key), QJsonArray { number(minimum), number(maximum) });
        }
        QJsonObject series;
        for (const ui::ChartSeries &s : chart.series()) {
            QJsonArray points;
            for (const engine::ChartPoint &p : s.points) {
                const std::string_view color = engine::colorName(p.color);
                // Each point is an [x, y, color] triple; its color is a name from the engine,
                // while the series' own color below is in Qt's #rrggbb form.
                points.append(QJsonArray { number(p.x), number(p.y),
                    QString::fromLatin1(color.data(), static_cast<qsizetype>(color.size())) });
            }
            series.insert(name(s.name),
                QJsonObject { { QStringLiteral("color"), s.color.name() },
                    { QStringLiteral("penWidth"), s.penWidth },
                    { QStringLiteral("points"), points } });
        }
        return { { QStringLiteral("color"), chart.color().name() },
            { QStringLiteral("axes"), axes }, { QStringLiteral("series"), series } };
    }

} // namespace

QJsonObject dumpState(const ui::MainWindow &form, ScenarioDialogs &dialogs)
{
    const QRect outer = form.outerGeometry();
    // The window's inside, within the frame that the position and size above are of.
    const QRect inner = form.geometry();
    const QJsonObject inside { { QStringLiteral("left"), inner.left() },
        { QStringLiteral("top"), inner.top() }, { QStringLiteral("width"), inner.width() },
        { QStringLiteral("height"), inner.height() } };
    const QJsonObject window { { QStringLiteral("caption"), form.windowTitle() },
        { QStringLiteral("left"), outer.left() }, { QStringLiteral("top"), outer.top() },
        { QStringLiteral("width"), outer.width() }, { QStringLiteral("height"), outer.height() },
        { QStringLiteral("inside"), inside } };

    QJsonObject controls;
    QJsonObject charts;
    // Counts through the enumeration by value, which needs the Control values to run from 0 to
    // ControlCount - 1 without gaps.
    for (std::size_t i = 0; i < engine::ControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        const ui::ControlState *c = form.controls().find(control);
        // A control the window does not have gets an empty object, so the set of keys is the same
        // in every dump.
        controls.insert(name(control), c ? dumpControl(*c) : QJsonObject());
        // Charts are looked up separately and get a key only where one exists.
        if (const ui::Chart *chart = form.controls().chart(control))
            charts.insert(name(control), dumpChart(*chart));
    }

    // The site window, when one was opened: shown or not, and its file's name.
    QJsonObject siteWindow;
    // Asks only for a site window already made, so that dumping never opens one; otherwise the
    // object stays empty. The path is cut to the file name, which keeps the dump independent of
    // the directory.
    if (const ui::SiteWindow *site = form.siteWindowIfMade())
        siteWindow = { { QStringLiteral("shown"), site->isVisible() },
            { QStringLiteral("file"), QFileInfo(site->filePath()).fileName() } };

    // The three take calls hand over what has gathered since the last dump, which is why `dialogs`
    // is not const.
    return { { QStringLiteral("window"), window }, { QStringLiteral("siteWindow"), siteWindow },
        { QStringLiteral("focus"), focusedControl(form) }, { QStringLiteral("controls"), controls },
        { QStringLiteral("settings"), dumpSettings(form.settings()) },
        { QStringLiteral("charts"), charts },
        { QStringLiteral("messages"), dialogs.takeMessages() },
        { QStringLiteral("dialogs"), dialogs.takeDialogs() },
        { QStringLiteral("printed"), dialogs.takePrinted() } };
}

} // namespace scenario
