#include "ui/frameplacement.h"

#include <utility>

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "ui/screenfit.h"

namespace ui
{

FramePlacement::FramePlacement(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

QMargins FramePlacement::frameMargins() const
{
    const QRect frame = m_window->frameGeometry();
    const QRect inside = m_window->geometry();
    return { inside.left() - frame.left(), inside.top() - frame.top(),
        frame.right() - inside.right(), frame.bottom() - inside.bottom() };
}

void FramePlacement::place(const QRect &outer)
{
    m_placed = outer;
    m_margins = frameMargins();
    // The size first: a resize keeps the position the widget last heard of, which the platform
    // window may not have told it yet.
    m_window->resize(innerSizeFor(outer.size(), m_margins));
    // A created window is placed through its platform window: QWidget::move would place its
    // inside while the frame is not yet known, so that the title bar went above the position.
    if (QWindow *platformWindow = m_window->windowHandle())
        platformWindow->setFramePosition(outer.topLeft());
    else
        m_window->move(outer.topLeft());
}

void FramePlacement::settled()
{
    placeAgainWhenFramed();
    m_placed.reset();
}

void FramePlacement::placeAgainWhenFramed()
{
    if (m_placed && frameMargins() != m_margins)
        place(*std::exchange(m_placed, std::nullopt));
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeAgainWhenFramed();
    return QObject::eventFilter(watched, event);
}

} // namespace ui
