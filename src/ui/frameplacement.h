#pragma once

// Places a top-level window by its frame, title bar included. A window system that frames a
// window only once it is mapped tells the frame's size late; until then the frame is taken as
// none, and when it is told the window is placed again, so that the frame lies where it was
// asked and a size kept between runs does not grow by the frame at every start.

#include <optional>

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace ui
{

class FramePlacement : public QObject
{
public:
    explicit FramePlacement(QWidget *window);

    // The frame's width on each side as the window system tells it now (none before it is
    // known).
    QMargins frameMargins() const;
    // Puts the frame at `outer` (already on a screen), the window's inside within it.
    void place(const QRect &outer);
    // The window is active, so its frame is known: later moves are the user's own and the
    // window is no longer placed again.
    void settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeAgainWhenFramed();

    QWidget *m_window;
    // The frame last placed and the frame's margins then, until settled.
    std::optional<QRect> m_placed;
    QMargins m_margins;
};

} // namespace ui
