#pragma once

// What the controls share for keyboard users: the keys that act as a click,
// and the dotted frame that marks the control with the keyboard focus.

#include <QColor>

class QAbstractButton;
class QKeyEvent;
class QPainter;
class QRect;

namespace ui {

// Space, Return or Enter, without Ctrl, Alt or Meta, and not repeated by a
// held key: the keys that click the control with the focus.
bool isActivationKey(const QKeyEvent &event);

// Clicks `button` for Return or Enter (a push button takes Space by itself);
// true when the key was taken.
bool clickOnEnterKey(QAbstractButton &button, QKeyEvent &event);

// Draws the focus frame just inside `rect`, dotted in black or white,
// whichever stands out on `background`; `scale` widens it with the window.
void drawFocusFrame(QPainter &painter, const QRect &rect, const QColor &background,
                    double scale = 1.0);

} // namespace ui
