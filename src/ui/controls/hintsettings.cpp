/*
 * Times and shows tool tips from mouse moves seen by an application-wide event filter. A move
 * finds the widget whose hint applies; a new one hides the old tip and starts the delay, and the
 * timer event then shows the text. The hinted widget, the suppressed flag and the timer together
 * tell whether a hint is waiting, held back or due, so they are reset together.
 */
#include "ui/controls/hintsettings.h"

#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QTimerEvent>
#include <QToolTip>
#include <QWidget>

#include "ui/controls/designfont.h"

namespace ui
{

namespace
{

    // The widget whose hint applies at `widget`: itself or its nearest parent in
    // the same window that has one.
    QWidget *hintOwner(QWidget *widget)
    {
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            if (!w->toolTip().isEmpty())
                return w;
            // Stops at the window, so a dialog does not borrow the hint of the widget it was
            // opened from.
            if (w->isWindow())
                break;
        }
        return nullptr;
    }

} // namespace

HintSettings::HintSettings(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

HintSettings::~HintSettings()
{
    // The application may already be gone when this object is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

void HintSettings::setShowDelayMs(int delayMs)
{
    m_showDelayMs = delayMs < 0 ? 0 : delayMs;
}

void HintSettings::setHidePauseMs(int pauseMs)
{
    m_hidePauseMs = pauseMs < 0 ? 0 : pauseMs;
    if (!hintsEnabled()) {
        // The waiting hint is dropped as well as the visible one, or the timer would stay running
        // for it.
        cancel();
        QToolTip::hideText();
    }
}

void HintSettings::setLook(ControlColor background, ControlColor text, const QFont &font)
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, background.toQColor());
    palette.setColor(QPalette::ToolTipText, text.toQColor());
    palette.setColor(QPalette::Window, background.toQColor());
    palette.setColor(QPalette::WindowText, text.toQColor());
    QToolTip::setPalette(palette);
    QToolTip::setFont(font);
}

void HintSettings::applyStandardLook()
{
    // The pixel size of 1 is only a filler: setPointSize replaces it.
    QFont font = designFont(QStringLiteral("Arial"), 1, true);
    font.setPointSize(10);
    setLook(engine::NamedColor::clYellow, engine::NamedColor::clBlack, font);
}

bool HintSettings::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // Hints show only when this object says so.
        return true;
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched->isWidgetType() && mouse->buttons() == Qt::NoButton)
            mouseRested(static_cast<QWidget *>(watched), mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::Leave:
        // The hint may belong to a parent of the widget under the mouse; leaving just the child
        // keeps it.
        if (watched == m_hinted)
            cancel();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // The hint of this control stays away until the mouse goes to another.
        m_showTimer.stop();
        m_suppressed = true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void HintSettings::mouseRested(QWidget *widget, QPoint globalPos)
{
    // A move that the widget under the mouse did not take reaches its parents
    // too; it is the same move.
    if (m_moveTarget && widget != m_moveTarget && widget->isAncestorOf(m_moveTarget)
        && globalPos == m_movePos)
        return;
    m_moveTarget = widget;
    m_movePos = globalPos;

    QWidget *owner = hintsEnabled() ? hintOwner(widget) : nullptr;
    if (!owner) {
        cancel();
        return;
    }
    // Further moves do not restart the delay: with 500 ms, moves at 0 and 300 ms still show the
    // hint at 500, at the place of the first. Once the tip has timed out, the next move starts a
    // new delay.
    if (owner == m_hinted && (m_suppressed || m_showTimer.isActive() || QToolTip::isVisible()))
        return;
    QToolTip::hideText();
    m_hinted = owner;
    m_suppressed = false;
    m_hintPos = globalPos;
    m_showTimer.start(m_showDelayMs, this);
}

void HintSettings::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_showTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // A basic timer repeats until stopped; one hint needs one shot.
    m_showTimer.stop();
    // The guarded pointer is null if the widget was destroyed during the delay.
    if (m_hinted && m_hinted->isVisible() && hintsEnabled())
        QToolTip::showText(m_hintPos, m_hinted->toolTip(), m_hinted, QRect(), m_hidePauseMs);
}

void HintSettings::cancel()
{
    // Leaves a visible tip alone; hiding it is up to the caller.
    m_showTimer.stop();
    m_hinted = nullptr;
    m_suppressed = false;
}

} // namespace ui
