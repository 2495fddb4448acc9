#pragma once

// A vertical track bar whose least value is at the top, as the window's tower
// height bars expect (their range is negative so that the top is the greatest
// height). The position always lies within [minimum, maximum]. Every change
// of the position, by the user or from code (including a change of range that
// moves it), is reported as valueChanged(); the classic style draws the dotted
// focus frame around the bar.

#include <QSlider>

#include "ui/controls/controlstate.h"

namespace ui
{

class TrackBar : public QSlider, public ControlState
{
public:
    explicit TrackBar(const QString &name, QWidget *parent = nullptr);

    int position() const override { return value(); }
    // Clamped to the range.
    void setPosition(int position);
    // A tick every `frequency` steps, on both sides of the bar.
    void setTickFrequency(int frequency);

    // Drags the thumb to `position` (clamped) as a user would.
    bool userMoveTo(int position);

protected:
    void applyColors() override;
};

} // namespace ui
