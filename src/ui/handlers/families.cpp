// Antenna families: the selectors, whose choices the station controller makes
// (station/families.cpp).

#include "ui/controls/panel.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;

void TForm1::SelectParabolicFamily()
{
    m_station.selectParabolicFamily();
}

void TForm1::SelectYagiFamily()
{
    m_station.selectYagiFamily();
}

void TForm1::SelectLowGainFamily()
{
    m_station.selectLowGainFamily();
}

void TForm1::wireAntennaHandlers()
{
    auto &c = m_controls;
    c.as<Panel>(Control::DishSelector).onClick = [this] { m_station.chooseDish(); };
    c.as<Panel>(Control::YagiSelector).onClick = [this] { m_station.chooseYagi(); };
    c.as<Panel>(Control::LowGainSelector).onClick = [this] { m_station.chooseLowGain(); };
    wireDishHandlers();
    wireYagiHandlers();
    wireLowGainHandlers();
}

} // namespace ui
