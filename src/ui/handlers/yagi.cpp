// The Yagi array's inputs, which the station controller answers
// (station/yagi.cpp).

#include "ui/controls/listbox.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/spinbutton.h"
#include "ui/mainwindow.h"

namespace ui {

using engine::Control;

void MainWindow::showYagiGainUnit()
{
    m_station.showYagiGainUnit();
}

void MainWindow::wireYagiHandlers()
{
    auto &c = m_controls;
    auto &gain = c.as<SpinButton>(Control::SingleYagiGainStepper);
    gain.onUpClick = [this] { m_station.stepYagiGainUp(); };
    gain.onDownClick = [this] { m_station.stepYagiGainDown(); };
    auto &count = c.as<SpinButton>(Control::YagiCountStepper);
    count.onUpClick = [this] { m_station.stepYagiCountUp(); };
    count.onDownClick = [this] { m_station.stepYagiCountDown(); };
    c.as<Panel>(Control::YagiGainUnitToggle).onClick = [this] { m_station.toggleYagiGainUnit(); };
    c.as<Panel>(Control::YagiDipoleOption).onClick = [this] {
        m_station.chooseYagiDipoleElement();
    };
    c.as<Panel>(Control::YagiVerticalOption).onClick = [this] {
        m_station.openYagiVerticalChoices();
    };
    c.as<RadioGroup>(Control::YagiVerticalChoices).onClick = [this] {
        chooseItem(Control::YagiVerticalChoices);
    };
    c.as<Panel>(Control::YagiCatalogueOption).onClick = [this] { m_station.openYagiCatalogue(); };
    c.as<ListBox>(Control::YagiCatalogueList).onClick = [this] {
        chooseItem(Control::YagiCatalogueList);
    };
}

} // namespace ui
