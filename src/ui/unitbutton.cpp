/*
 * Turns the metric flag into a caption and a colour; the colour is set for the hover state too, so
 * pointing at the button changes nothing.
 */
#include "ui/unitbutton.h"

#include "ui/controls/tcolorbutton.h"

namespace ui {

QString unitButtonCaption(bool metric)
{
    return metric ? QStringLiteral("Metric") : QStringLiteral("Imperial");
}

void showUnitButton(TColorButton &button, bool metric)
{
    button.setCaption(unitButtonCaption(metric));
    const engine::NamedColor color =
        metric ? engine::NamedColor::clMoneyGreen : engine::NamedColor::clSkyBlue;
    button.setBackColor(color);
    button.setHoverColor(color);
}

} // namespace ui
