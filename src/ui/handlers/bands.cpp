// The band lists and the typed frequency, which the station controller answers
// (station/bands.cpp); the field in error is the window's own to show.

#include "model/stationload.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"
#include "ui/controls/listbox.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/layout/windowlayout.h"
#include "ui/mainwindow.h"

namespace ui
{

using engine::Control;

namespace
{

    constexpr long double LowestTypedMHz = model::LowestFrequencyMHz;
    constexpr long double HighestTypedMHz = model::HighestFrequencyMHz;

    // Pink behind the text while it is no frequency, as a field in error.
    // (const, not constexpr: clang 14 cannot evaluate the optional inside at compile time.)
    const ControlColor ProblemFieldColor = ControlColor::fromRgb(0xFFC0CB);

    // Marks FrequencyEntry while its text is no frequency: the field turns pink, the
    // label under it and the field's hint say what is wanted, with the locale's
    // decimal separator.
    void showFrequencyProblem(MainWindow &form, bool problem)
    {
        auto &field = form.controls().at(Control::FrequencyEntry);
        auto *label = form.findChild<Label *>(QString::fromLatin1(FrequencyProblemLabelName));
        const QString wanted
            = QString::fromStdString("Enter " + form.engine().fixed(LowestTypedMHz, 4, 3) + " to "
                + form.engine().fixed(HighestTypedMHz, 6, 0) + " MHz");
        field.setColor(problem ? ProblemFieldColor : ControlColor(engine::NamedColor::clWindow));
        field.setHint(problem ? wanted : QString());
        if (label) {
            label->setCaption(wanted);
            label->setVisible(problem);
        }
    }

} // namespace

void MainWindow::ApplyVhfShfBand()
{
    m_station.applyVhfShfBand();
}

void MainWindow::ApplyHfBand()
{
    m_station.applyHfBand();
}

void MainWindow::openFrequencyEntry()
{
    setVisible(Control::FrequencyEntryPanel, true);
    focusControl(Control::FrequencyEntry);
}

void MainWindow::keepFrequencyCharacters(QChar &key)
{
    // Digits, the point, the comma and Backspace only; Enter too is kept out
    // of the field (its release completes the entry). Delete types no
    // character but arrives as DEL: it is an edit like Backspace, not a typed
    // character.
    const bool kept = (key >= QLatin1Char('0') && key <= QLatin1Char('9'))
        || key == QLatin1Char('.') || key == QLatin1Char(',') || key == QLatin1Char('\b')
        || key == QChar(0x7F);
    if (!kept)
        key = QChar();
}

void MainWindow::frequencyTyped(int key)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    showFrequencyProblem(*this,
        !m_station.typeFrequency(
            m_controls.at(Control::FrequencyEntry).caption().toStdString(), enter));
}

} // namespace ui
