/*
 * Derives stacking from the order of Qt's child lists, one level at a time from the widget up to
 * its window.
 */
#include "ui/controls/stacking.h"

#include <QWidget>

namespace ui
{

// Null, a window or a widget without a parent gives an empty list.
QList<QWidget *> siblingsInFront(const QWidget *widget)
{
    QList<QWidget *> inFront;
    const QWidget *parent = widget ? widget->parentWidget() : nullptr;
    if (!parent || widget->isWindow())
        return inFront;
    bool behind = true;
    for (QObject *object : parent->children()) {
        if (object == widget) {
            behind = false;
            continue;
        }
        auto *sibling = qobject_cast<QWidget *>(object);
        // isHidden() is false for a sibling that merely waits for its parent to be shown, so such
        // a sibling counts.
        if (!behind && sibling && !sibling->isWindow() && !sibling->isHidden())
            inFront.append(sibling);
    }
    return inFront;
}

QList<QWidget *> widgetsInFront(const QWidget *widget)
{
    QList<QWidget *> inFront;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        inFront += siblingsInFront(w);
    return inFront;
}

} // namespace ui
