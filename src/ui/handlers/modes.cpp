// The transmission mode, the averaging period and the transmit pattern, which
// the station controller answers (station/modes.cpp).

#include "engine/transmissionmodes.h"
#include "ui/controls/edit.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/mainwindow.h"

namespace ui {

using engine::Control;

void MainWindow::applyTransmissionModeChoice()
{
    m_station.applyTransmissionModeChoice();
}

void MainWindow::applyAveragingChoice()
{
    m_station.applyAveragingChoice();
}

void MainWindow::enterTransmitPattern()
{
    // The text as the field holds it, typed or put there.
    captionShown(Control::TransmitPatternEntry,
                 m_controls.at(Control::TransmitPatternEntry).caption());
    m_station.enterTransmitPattern();
}

void MainWindow::wireModeHandlers()
{
    auto &c = m_controls;
    for (Control group : {Control::ModeChoices, Control::AveragingChoices})
        c.as<RadioGroup>(group).onClick = [this, group] { chooseItem(group); };
    auto &percent = c.as<SpinButton>(Control::AveragePeriodStepper);
    percent.onUpClick = [this] { m_station.stepAveragePeriodUp(); };
    percent.onDownClick = [this] { m_station.stepAveragePeriodDown(); };
    c.as<Edit>(Control::TransmitPatternEntry).onKeyRelease = [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            m_station.enterTransmitPattern();
    };
}

} // namespace ui
