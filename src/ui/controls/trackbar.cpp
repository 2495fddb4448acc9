#include "ui/controls/trackbar.h"

#include "ui/controls/userinput.h"

namespace ui
{

TrackBar::TrackBar(const QString &name, QWidget *parent)
    : QSlider(Qt::Vertical, parent)
    , ControlState(this, engine::ControlKind::TrackBar)
{
    setObjectName(name);
    // Least value at the top; the Up key moves the thumb up as well.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTickPosition(QSlider::TicksBothSides);
    applyColors();
}

void TrackBar::setPosition(int position)
{
    setValue(position);
}

void TrackBar::setTickFrequency(int frequency)
{
    setTickInterval(frequency);
}

bool TrackBar::userMoveTo(int position)
{
    if (!isReachable(this))
        return false;
    // The path a drag takes: the thumb is held, moved, and let go.
    setSliderDown(true);
    setSliderPosition(position);
    setSliderDown(false);
    return true;
}

void TrackBar::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color().toQColor());
    setPalette(pal);
    update();
}

} // namespace ui
