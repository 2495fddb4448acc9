// The Yagi array's inputs, which the station controller answers
// (station/yagi.cpp).

#include "ui/controls/listbox.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/mainwindow.h"

namespace ui
{

void MainWindow::showYagiGainUnit()
{
    m_station.showYagiGainUnit();
}

} // namespace ui
