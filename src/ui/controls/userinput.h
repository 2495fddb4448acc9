#pragma once

// Mouse and keyboard input delivered as real Qt events, so that the scenario
// runner and the tests act on a control exactly as a user would: the same
// event handlers run, disabled widgets ignore the input, and a click moves the
// keyboard focus as a real one does.

#include <QPoint>
#include <QString>

class QWidget;

namespace ui
{

// Whether a user could reach the widget: shown on screen and enabled.
bool isReachable(const QWidget *widget);

// Each returns false, sending nothing, when the widget is not reachable.
bool sendMouseClick(QWidget *target, QPoint localPos);
bool sendMouseDoubleClick(QWidget *target, QPoint localPos);
bool sendMouseEnter(QWidget *target);
bool sendMouseLeave(QWidget *target);
// A press and a release of `key`; `text` is what the key types, if anything.
bool sendKey(QWidget *target, int key, const QString &text = {});

} // namespace ui
