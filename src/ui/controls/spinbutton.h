#pragma once

// A pair of small arrow buttons stacked one above the other, stepping some
// value up or down. Holding a button down repeats its click. The arrows are
// Qt's tool buttons, drawn by the classic style.
//
// Keyboard: the pair is one Tab stop (a click leaves the focus where it was);
// Up and Down click the upper and lower button, repeating while held.

#include <QWidget>

#include "ui/controls/controlstate.h"

class QToolButton;

namespace ui
{

class SpinButton : public QWidget, public ControlState
{
    Q_OBJECT
public:
    explicit SpinButton(const QString &name, QWidget *parent = nullptr);

    bool userClickUp();
    bool userClickDown();

    void setScale(double scale) override;

signals:
    // A click of the upper or the lower arrow, or of the Up or Down key.
    void upClicked();
    void downClicked();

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
