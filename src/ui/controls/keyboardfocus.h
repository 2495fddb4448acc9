#pragma once

// What the controls share for keyboard users: the keys that act as a click,
// and when the control with the keyboard focus shows its dotted frame (the
// classic style draws it).

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace ui
{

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

} // namespace ui
