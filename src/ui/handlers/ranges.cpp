// The range tabs, whose ranges the station controller shows (station/ranges.cpp).

#include "ui/controls/tabset.h"
#include "ui/tform1.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

void TForm1::ShowVhfShfRange()
{
    m_station.showVhfShfRange();
}

void TForm1::ShowHfRange()
{
    m_station.showHfRange();
}

void TForm1::wireRangeHandlers()
{
    m_controls.as<TabSet>(Control::RangeTabs).onClick = [this] { chooseItem(Control::RangeTabs); };
}

} // namespace ui
