// The exposure standards, the category and the instantaneous option, the variable limit, the
// ground reflection and the density unit, which the station controller answers
// (station/standards.cpp, station/category.cpp).

#include <utility>

#include "ui/controls/button.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/mainwindow.h"

namespace ui
{

void MainWindow::paintStandardChoice()
{
    m_station.paintStandardChoice();
}

} // namespace ui
