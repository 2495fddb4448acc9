/*
 * Plays a user's input by sending events straight to a widget, each handled before the next is
 * sent. A click first settles the focus, then sends press and release, so the press handler
 * already sees the new focus. A true result means the events were sent, not that the widget acted
 * on them.
 */
#include "ui/controls/userinput.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui
{

namespace
{

    // Events sent from code are not spontaneous, so Qt does not move the focus
    // for them; do what the platform does for a real press.
    void giveClickFocus(QWidget *target, QPoint localPos)
    {
        // Climbs from the target to the first enabled widget that takes focus by click, stopping
        // at a window or at a widget that already has the focus. The point is carried into each
        // parent's coordinates: (5, 5) in a child at (10, 20) becomes (15, 25).
        for (QWidget *widget = target; widget; widget = widget->parentWidget()) {
            if (widget->isEnabled() && widget->rect().contains(localPos)
                && (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                widget->setFocus(Qt::MouseFocusReason);
                return;
            }
            if (widget->isWindow() || widget->hasFocus())
                return;
            localPos += widget->pos();
        }
    }

    void sendMouse(QWidget *target, QEvent::Type type, QPoint localPos, Qt::MouseButtons buttons)
    {
        // The button is the left one for a release too, while `buttons` holds those still down
        // afterwards: none.
        QMouseEvent event(type, QPointF(localPos), QPointF(target->mapToGlobal(localPos)),
            Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

} // namespace

bool isReachable(const QWidget *widget)
{
    // Qt counts a widget as hidden or disabled when a parent is, so the parents need no check.
    return widget != nullptr && widget->isVisible() && widget->isEnabled();
}

bool sendMouseClick(QWidget *target, QPoint localPos)
{
    if (!isReachable(target))
        return false;
    giveClickFocus(target, localPos);
    sendMouse(target, QEvent::MouseButtonPress, localPos, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, localPos, Qt::NoButton);
    return true;
}

bool sendMouseDoubleClick(QWidget *target, QPoint localPos)
{
    if (!isReachable(target))
        return false;
    giveClickFocus(target, localPos);
    sendMouse(target, QEvent::MouseButtonPress, localPos, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, localPos, Qt::NoButton);
    // The double-click event stands in for the second press.
    sendMouse(target, QEvent::MouseButtonDblClick, localPos, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, localPos, Qt::NoButton);
    return true;
}

bool sendMouseEnter(QWidget *target)
{
    if (!isReachable(target))
        return false;
    const QPointF local(target->rect().center());
    QEnterEvent event(local, local, QPointF(target->mapToGlobal(local)));
    QCoreApplication::sendEvent(target, &event);
    return true;
}

bool sendMouseLeave(QWidget *target)
{
    // Only null is refused, so a widget disabled while hovered can still undo its hover state.
    if (!target)
        return false;
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(target, &event);
    return true;
}

bool sendKey(QWidget *target, int key, const QString &text)
{
    if (!isReachable(target))
        return false;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
    return true;
}

} // namespace ui
