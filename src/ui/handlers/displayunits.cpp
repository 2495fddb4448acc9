// The metric/imperial switch and the reset of the window size.

#include "ui/controls/tcolorbutton.h"
#include "ui/mainwindow.h"
#include "ui/unitbutton.h"

namespace ui
{

using engine::Control;

void MainWindow::toggleUnits()
{
    showUnitButton(m_controls.as<TColorButton>(Control::UnitButton), !m_settings.IsMetric);
    m_station.toggleUnits();
}

void MainWindow::resetWindowSize()
{
    setOuterSize(825, 610);
}

} // namespace ui
