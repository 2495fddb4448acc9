#pragma once

// What the controls share for keyboard users: the keys that act as a click,
// and the dotted frame that marks the control with the keyboard focus.

#include <QColor>

class QAbstractButton;
class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

namespace ui {

// Space, Return or Enter, without Ctrl, Alt or Meta, and not repeated by a
// held key: the keys that click the control with the focus.
bool isActivationKey(const QKeyEvent &event);

// Clicks `button` for Return or Enter (a push button takes Space by itself);
// true when the key was taken.
bool clickOnEnterKey(QAbstractButton &button, QKeyEvent &event);

// Whether `widget` shows its focus frame: it has the keyboard focus and the
// user has pressed a key in its window. As on the classic desktop, a window
// shows no focus frames to a user who only clicks (nor where the program
// itself puts the focus at start), from the first key on it shows them.
bool showsFocusFrame(const QWidget &widget);

// Draws the focus frame just inside `rect`, dotted in black or white,
// whichever stands out on `background`; `scale` widens it with the window.
void drawFocusFrame(QPainter &painter, const QRect &rect, const QColor &background,
                    double scale = 1.0);

} // namespace ui
