/*
 * Dresses the unit button from one flag: the caption comes from the station's own wording, and one
 * colour serves both background and hover, so pointing changes nothing.
 */
#include "ui/unitbutton.h"

#include "station/stationcontroller.h"
#include "ui/controls/tcolorbutton.h"

namespace ui
{

QString unitButtonCaption(bool metric)
{
    return QString::fromStdString(station::unitsCaption(metric));
}

void showUnitButton(TColorButton &button, bool metric)
{
    button.setCaption(unitButtonCaption(metric));
    const engine::NamedColor color
        = metric ? engine::NamedColor::clMoneyGreen : engine::NamedColor::clSkyBlue;
    button.setBackColor(color);
    button.setHoverColor(color);
}

} // namespace ui
