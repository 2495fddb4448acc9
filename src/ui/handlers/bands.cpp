// Band lists: a band button sets the frequency and, in the active range, the
// band index and the limits of the new frequency. The typed frequency: every
// key release puts a valid text in force at once (without recalculating), and
// Enter completes the entry.

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/calculation.h"
#include "model/stationload.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"
#include "ui/controls/listbox.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/layout/windowlayout.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;

namespace {

// A typed frequency from 1 kHz to 300 GHz, the span a station may have;
// outside it the read-outs would be meaningless (a thousand zeros make
// "INF Watts"). Twelve characters hold any frequency in it to the hertz.
constexpr long double LowestTypedMHz = model::LowestFrequencyMHz;
constexpr long double HighestTypedMHz = model::HighestFrequencyMHz;
constexpr int MostTypedCharacters = 12;

// The frequency a typed text gives: digits with at most one decimal
// separator, a point or a comma whatever the locale (a user who writes
// "145,5" means 145.5 MHz), at least one digit, within the bounds above.
// Anything else (an empty field, "0", ".", "1.2.3", "1,2.3") is no frequency,
// so that Recalculate never sees 0 or garbage.
std::optional<long double> typedFrequencyMHz(const QString &text)
{
    if (text.size() > MostTypedCharacters)
        return std::nullopt;
    std::string typed = text.toStdString();
    int separators = 0;
    int digits = 0;
    for (char &ch : typed) {
        if (ch == '.' || ch == ',') {
            ++separators;
            ch = '.';
        } else if (ch >= '0' && ch <= '9') {
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (separators > 1 || digits == 0)
        return std::nullopt;
    long double frequency = 0.0L;
    const char *end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, frequency);
    if (error != std::errc() || stop != end
        || !(frequency >= LowestTypedMHz && frequency <= HighestTypedMHz))
        return std::nullopt;
    return frequency;
}

// Pink behind the text while it is no frequency, as a field in error.
// (const, not constexpr: clang 14 cannot evaluate the optional inside at compile time.)
const ControlColor ProblemFieldColor = ControlColor::fromRgb(0xFFC0CB);

// Marks FrequencyEntry while its text is no frequency: the field turns pink, the
// label under it and the field's hint say what is wanted, with the locale's
// decimal separator.
void showFrequencyProblem(TForm1 &form, bool problem)
{
    auto &field = form.controls().at(Control::FrequencyEntry);
    auto *label = form.findChild<Label *>(QString::fromLatin1(FrequencyProblemLabelName));
    const QString wanted = QString::fromStdString(
        "Enter " + form.engine().fixed(LowestTypedMHz, 4, 3) + " to "
        + form.engine().fixed(HighestTypedMHz, 6, 0) + " MHz");
    field.setColor(problem ? ProblemFieldColor : ControlColor(engine::NamedColor::clWindow));
    field.setHint(problem ? wanted : QString());
    if (label) {
        label->setCaption(wanted);
        label->setVisible(problem);
    }
}

} // namespace

void TForm1::ApplyVhfShfBand()
{
    m_station.applyVhfShfBand();
}

void TForm1::ApplyHfBand()
{
    m_station.applyHfBand();
}

void TForm1::Panel148Click()
{
    setVisible(Control::FrequencyEntryPanel, true);
    focusControl(Control::FrequencyEntry);
}

void TForm1::Edit10KeyPress(QChar &key)
{
    // Digits, the point, the comma and Backspace only; Enter too is kept out
    // of the field (its release completes the entry). Delete types no
    // character but arrives as DEL: it is an edit like Backspace, not a typed
    // character.
    const bool kept = (key >= QLatin1Char('0') && key <= QLatin1Char('9'))
                      || key == QLatin1Char('.') || key == QLatin1Char(',')
                      || key == QLatin1Char('\b') || key == QChar(0x7F);
    if (!kept)
        key = QChar();
}

void TForm1::Edit10KeyUp(int key)
{
    auto &s = m_settings;
    const std::optional<long double> typed =
        typedFrequencyMHz(m_controls.at(Control::FrequencyEntry).caption());
    showFrequencyProblem(*this, !typed);
    // The last valid frequency stays in force, and Enter leaves the entry open.
    if (!typed)
        return;
    s.FrequencyMHz = *typed;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;

    setVisible(Control::FrequencyEntryPanel, false);
    m_engine.UpdateRadiationLimits();
    setItemIndex(Control::HfBands, -1);
    m_engine.showHfBandFrequency();
    if (s.FrequencyMHz > 30.0L)
        setItemIndex(Control::VhfShfBands, -1);
    else
        setItemIndex(Control::HfBands, -1);
    s.UserFrequencyEntered = true;
    Recalculate();
}

void TForm1::wireBandHandlers()
{
    auto &vhfBands = m_controls.as<RadioGroup>(Control::VhfShfBands);
    vhfBands.onClick = [this] { ApplyVhfShfBand(); };
    // The focus also moves while the window is torn down: nothing to apply then.
    vhfBands.onEnter = [this] {
        if (!m_finished)
            ApplyVhfShfBand();
    };
    auto &hfBands = m_controls.as<RadioGroup>(Control::HfBands);
    hfBands.onClick = [this] { ApplyHfBand(); };
    hfBands.onEnter = [this] {
        if (!m_finished)
            ApplyHfBand();
    };

    m_controls.as<Panel>(Control::FrequencyEntryButton).onClick = [this] { Panel148Click(); };
    auto &entry = m_controls.as<Edit>(Control::FrequencyEntry);
    entry.setMaxLength(MostTypedCharacters);
    entry.onKeyPress = [this](QChar &key) { Edit10KeyPress(key); };
    entry.onKeyRelease = [this](int key) { Edit10KeyUp(key); };
}

} // namespace ui
