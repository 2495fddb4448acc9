#pragma once

// A pair of small arrow buttons stacked one above the other, stepping some
// value up or down. Holding a button down repeats its click.
//
// Keyboard: the pair is one Tab stop (a click leaves the focus where it was);
// Up and Down click the upper and lower button, repeating while held.

#include <functional>

#include <QWidget>

#include "ui/controls/controlstate.h"

class QToolButton;

namespace ui {

class SpinButton : public QWidget, public ControlState {
public:
    explicit SpinButton(const QString &name, QWidget *parent = nullptr);

    std::function<void()> onUpClick;
    std::function<void()> onDownClick;

    bool userClickUp();
    bool userClickDown();

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

    void setScale(double scale) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace ui
