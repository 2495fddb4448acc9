#pragma once

// Scales every control and font of a container in proportion to the
// container's size against the size it was designed at, so that a smaller
// window shows the whole layout shrunk and a larger one shows it grown.
//
// Positions and widths scale by width / design width, heights by height /
// design height. Fonts scale by the smaller of the two ratios, so that a text
// still fits the box it was designed for whichever way the window is stretched.
// A font's height is the scaled height rounded to whole pixels, at the font's
// own width: a text the rounding widens past its box is condensed as any text
// that does not fit (see textfit.h), so that the window loads one font for each
// face, height and weight rather than one for each rounding.
// Every control is told the font ratio as its scale (ControlState::setScale),
// and draws its edges, margins, indicators and arrows in proportion.
//
// What is scaled: every descendant placed by hand (not by a layout) and not one
// of Qt's own parts (their object names begin with "qt_", such as a list's
// viewport and scroll bars), looking inside a widget only when it has no
// layout and is no control that arranges its own parts. A composite control, such as a radio group,
// thus scales as a whole and lays out its own parts. Fonts are scaled where a widget sets its own,
// and on the container; the others inherit.

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui
{

class ProportionalResizer : public QObject
{
public:
    static constexpr QSize DefaultDesignSize { 815, 576 };

    explicit ProportionalResizer(QWidget *container, QSize designClientSize = DefaultDesignSize);

    // Records the geometry and font of every widget in the container as its
    // design, then scales them to the container's size now and at every
    // resize. Arm once the layout is built at design coordinates; arming
    // again puts the design back first, then records what is there. A scale
    // that is already applied (the design itself at arming, or a resize
    // event that changes neither ratio) is not applied again.
    void arm();
    // Puts every widget back to its design geometry and font and stops scaling.
    void disarm();
    // Runs `build`, which makes new widgets in `part` (a widget recorded
    // already) at design coordinates, with `part` in its design font as they
    // are made; then records them with the rest and scales them as the others
    // are scaled now.
    void buildAtDesign(QWidget *part, const std::function<void()> &build);

    QSize designClientSize() const { return m_designSize; }
    double horizontalScale() const;
    double verticalScale() const;
    double fontScale() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        bool scalesGeometry = true;
        // 0 when the widget inherits its font.
        double fontPixels = 0.0;
    };

    // Records the widgets below `parent` that are not recorded yet.
    void collect(QWidget *parent);
    // Scales every widget to the ratios, unless they are the ones applied last.
    void scaleTo(double sx, double sy);
    void apply(double sx, double sy);
    static void applyFont(const Design &design, double fontRatio);
    static void applyPlace(const Design &design, double sx, double sy);

    QWidget *m_container;
    QSize m_designSize;
    QList<Design> m_designs;
    bool m_armed = false;
    // The ratios the widgets show now.
    double m_appliedX = 1.0;
    double m_appliedY = 1.0;
};

} // namespace ui
