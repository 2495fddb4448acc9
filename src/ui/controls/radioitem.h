#pragma once

// One item of a radio group, drawn by the classic style: a sunken round
// indicator 13 pixels across at the design size, a gap of 4, then the text,
// each in proportion to the window's scale. The text is condensed rather than
// cut when its room is short; the dotted focus frame surrounds it.

#include <QRadioButton>

namespace ui
{

class RadioItem : public QRadioButton
{
public:
    static constexpr int DesignIndicatorSize = 13;
    static constexpr int DesignTextGap = 4;

    RadioItem(const QString &text, QWidget *parent);

    double scale() const { return m_scale; }
    void setScale(double scale);

    // The round indicator and the room for the text, in the item's coordinates.
    QRect indicatorRect() const;
    QRect textRect() const;
    // The width the item needs to show its text whole.
    double neededWidth() const;
    static constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool hitButton(const QPoint &pos) const override;

private:
    int indicatorSize() const;
    int textGap() const;

    double m_scale = 1.0;
};

} // namespace ui
