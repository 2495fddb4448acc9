#pragma once

// The application's hints (tool tips): how long the mouse must rest on a
// control before its hint shows, how long the hint then stays, and its look.
// A hide pause of 0 turns hints off: no hint shows at all.
//
// While it exists, the object drives every hint of the application itself: it
// swallows Qt's own tool-tip events (whose delay Qt fixes) and shows the hint
// of the widget under the resting mouse, or of its nearest parent that has one.

#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include "ui/controls/controlcolor.h"

class QFont;
class QWidget;

namespace ui
{

class HintSettings : public QObject
{
public:
    static constexpr int DefaultShowDelayMs = 500;
    static constexpr int DefaultHidePauseMs = 2500;

    explicit HintSettings(QObject *parent = nullptr);
    ~HintSettings() override;

    int showDelayMs() const { return m_showDelayMs; }
    void setShowDelayMs(int delayMs);
    int hidePauseMs() const { return m_hidePauseMs; }
    // 0 turns hints off and hides the one shown.
    void setHidePauseMs(int pauseMs);
    bool hintsEnabled() const { return m_hidePauseMs > 0; }

    void setLook(ControlColor background, ControlColor text, const QFont &font);
    // The window's look: black bold 10 pt Arial on yellow.
    void applyStandardLook();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void mouseRested(QWidget *widget, QPoint globalPos);
    void cancel();

    int m_showDelayMs = DefaultShowDelayMs;
    int m_hidePauseMs = DefaultHidePauseMs;
    QBasicTimer m_showTimer;
    QPointer<QWidget> m_hinted;
    QPoint m_hintPos;
    // A click or key on the hinted control keeps its hint away.
    bool m_suppressed = false;
    // The widget that saw the latest mouse move; its parents see the same
    // move again when it does not take it.
    QPointer<QWidget> m_moveTarget;
    QPoint m_movePos;
};

} // namespace ui
