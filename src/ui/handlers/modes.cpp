// The transmission mode, the averaging period and the transmit pattern, which
// the station controller answers (station/modes.cpp).

#include "engine/transmissionmodes.h"
#include "ui/controls/edit.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/mainwindow.h"

namespace ui
{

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
    captionShown(
        Control::TransmitPatternEntry, m_controls.at(Control::TransmitPatternEntry).caption());
    m_station.enterTransmitPattern();
}

} // namespace ui
