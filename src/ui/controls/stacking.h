#pragma once

// Which widgets lie in front of which: among siblings, a later child is drawn
// over an earlier one (raising a widget moves it to the end).

#include <QList>

class QWidget;

namespace ui
{

// The shown siblings stacked in front of `widget`.
QList<QWidget *> siblingsInFront(const QWidget *widget);
// Every shown widget drawn over `widget`: the siblings in front of it and of
// each of its ancestors, up to its window.
QList<QWidget *> widgetsInFront(const QWidget *widget);

} // namespace ui
