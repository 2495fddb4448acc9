/*
 * Reads the state of a window and lists, in words, each rule it breaks; nothing in the window is
 * changed. Four checks run over one shared list: texts, chart ranges and points, the chosen
 * settings with their indicator colours, and the window's place on the screen. Each check appends
 * to the list and carries on, so one broken rule does not hide another. An empty list means that
 * all of them hold.
 */
#include "invariants.h"

#include <cmath>

#include <QRegularExpression>
#include <QScreen>

#include "engine/controlid.h"
#include "engine/standardchoice.h"
#include "ui/charts/chart.h"
#include "ui/controls/controlstate.h"
#include "ui/mainwindow.h"

namespace randomactions
{

namespace
{

    using engine::Control;
    using engine::ControlKind;
    using engine::NamedColor;

    // How the number formats write what is no number ("NAN", "INF", "-INF"), and
    // how Qt would ("nan", "inf"), as words of a text.
    bool showsNoNumber(const QString &text)
    {
        // The word boundaries keep longer words out: "Info" does not match, while "-INF" does,
        // since a minus sign is no word character. The pattern is compiled once and kept, as it is
        // run on each caption and item.
        static const QRegularExpression noNumber(QStringLiteral(R"(\b(NAN|INF|nan|inf)\b)"));
        return noNumber.match(text).hasMatch();
    }

    std::string nameOf(Control control)
    {
        return std::string(engine::controlName(control));
    }

    int countTrue(std::initializer_list<bool> flags)
    {
        int count = 0;
        for (bool flag : flags)
            count += flag ? 1 : 0;
        return count;
    }

    // The finite test comes first and rejects NaN and both infinities; zero and negative values
    // then fail the comparison.
    bool usable(long double value)
    {
        return std::isfinite(value) && value > 0.0L;
    }

    void checkTexts(const ui::MainWindow &form, std::vector<std::string> &broken)
    {
        if (showsNoNumber(form.windowTitle()))
            broken.push_back(
                "the window caption shows no number: " + form.windowTitle().toStdString());
        for (std::size_t i = 0; i < engine::ControlCount; ++i) {
            const auto control = static_cast<Control>(i);
            const ui::ControlState *c = form.controls().find(control);
            // What is typed into the entry is the user's own text.
            if (!c || control == Control::FrequencyEntry)
                continue;
            // Caption and items are joined into one list, so a control with several bad items
            // gives one message for each.
            for (const QString &text : QStringList { c->caption() } + c->items()) {
                if (showsNoNumber(text))
                    broken.push_back(nameOf(control) + " shows no number: " + text.toStdString());
            }
        }
    }

    void checkCharts(const ui::MainWindow &form, std::vector<std::string> &broken)
    {
        for (Control name :
            { Control::ApertureChart, Control::VhfTowerChart, Control::HfTowerChart }) {
            const ui::Chart *chart = form.controls().chart(name);
            for (engine::ChartAxis axis : { engine::ChartAxis::Bottom, engine::ChartAxis::Left }) {
                const auto [minimum, maximum] = chart->axisRange(axis);
                // NaN must be ruled out before the ends are compared, because any comparison with
                // it is false and minimum > maximum would let it pass. Equal ends are accepted.
                if (!std::isfinite(minimum) || !std::isfinite(maximum) || minimum > maximum)
                    broken.push_back(nameOf(name) + " has an axis range that is no range");
            }
            for (const ui::ChartSeries &series : chart->series()) {
                for (const engine::ChartPoint &p : series.points) {
                    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                        broken.push_back(nameOf(series.name) + " has a point that is no number");
                        // One message per series is enough; a series of bad points would otherwise
                        // flood the list.
                        break;
                    }
                }
            }
        }
    }

    void checkChoices(const ui::MainWindow &form, std::vector<std::string> &broken)
    {
        const model::StationSettings &s = form.settings();
        if (!usable(s.FrequencyMHz))
            broken.push_back("the frequency is not a positive number");
        if (!usable(s.RadiationLimitWm2))
            broken.push_back("the limit is not a positive number");
        // Testing for exactly one catches both faults of a radio choice, none selected and two
        // selected at once.
        if (countTrue({ s.ParabolicSelected, s.YagiSelected, s.LowGainSelected }) != 1)
            broken.push_back("not exactly one antenna family");
        if (countTrue({ s.VhfRangeSelected, s.HfRangeSelected }) != 1)
            broken.push_back("not exactly one range");
        if (countTrue({ s.DipoleSelected, s.VerticalSelected, s.TriBandSelected, s.G5rvSelected,
                s.VariableGainSelected })
            != 1)
            broken.push_back("not exactly one low-gain type");

        // Pairs each standard with the indicator that shows it. Safety Code 6 is worked out from
        // the settings through standardInForce, as no flag stands for it.
        const std::pair<bool, Control> standards[] = { { s.StandardCeu, Control::CeuIndicator },
            { s.StandardArpansa, Control::ArpansaIndicator },
            { s.StandardFcc, Control::FccIndicator },
            { s.StandardVariable, Control::VariableLimitIndicator },
            { engine::standardInForce(s) == core::StandardId::SafetyCode6,
                Control::SafetyCode6Indicator } };
        // Safety Code 6 has no flag of its own: then none of the four is set.
        if (countTrue({ s.StandardCeu, s.StandardArpansa, s.StandardFcc, s.StandardVariable,
                engine::standardInForce(s) == core::StandardId::SafetyCode6 })
            != 1)
            broken.push_back("not exactly one standard");
        for (const auto &[chosen, indicator] : standards) {
            // Both directions are checked: the chosen standard must be green and every other one
            // must have the button face colour, so an indicator left lit after a change is
            // reported.
            const ui::ControlColor shown = form.controls().at(indicator).color();
            const ui::ControlColor wanted = chosen ? NamedColor::clGreen : NamedColor::clBtnFace;
            if (!(shown == wanted))
                broken.push_back(nameOf(indicator) + " is " + shown.name().toStdString()
                    + ", its standard " + (chosen ? "chosen" : "not chosen"));
        }
    }

    void checkPlace(const ui::MainWindow &form, std::vector<std::string> &broken)
    {
        // Skipped when the window has no screen or is finished. Otherwise the outer geometry must
        // fit inside the available area, which leaves out space reserved for task bars and the
        // like.
        const QScreen *screen = form.screen();
        if (screen && !form.isFinished()
            && !screen->availableGeometry().contains(form.outerGeometry()))
            broken.push_back("the window is not wholly on its screen");
    }

} // namespace

std::vector<std::string> brokenInvariants(const ui::MainWindow &form)
{
    std::vector<std::string> broken;
    checkTexts(form, broken);
    checkCharts(form, broken);
    checkChoices(form, broken);
    checkPlace(form, broken);
    return broken;
}

} // namespace randomactions
