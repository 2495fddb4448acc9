// The range tabs, whose ranges the station controller shows (station/ranges.cpp).

#include "ui/controls/tabset.h"
#include "ui/mainwindow.h"

namespace ui
{

void MainWindow::ShowVhfShfRange()
{
    m_station.showVhfShfRange();
}

void MainWindow::ShowHfRange()
{
    m_station.showHfRange();
}

} // namespace ui
