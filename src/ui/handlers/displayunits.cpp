// The metric/imperial switch and the reset of the window size.

#include "ui/controls/tcolorbutton.h"
#include "ui/mainwindow.h"
#include "ui/unitbutton.h"

namespace ui {

using engine::Control;

void MainWindow::MetricButtonClick()
{
    showUnitButton(m_controls.as<TColorButton>(Control::UnitButton), !m_settings.IsMetric);
    m_station.toggleUnits();
}

void MainWindow::ColorButton4Click()
{
    setOuterSize(825, 610);
}

} // namespace ui
