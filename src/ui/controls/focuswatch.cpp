#include "ui/controls/focuswatch.h"

#include <QApplication>
#include <QWidget>

namespace ui {

void watchFocus(QWidget *owner, std::function<void()> entered, std::function<void()> left)
{
    auto inside = [owner](const QWidget *widget) {
        return widget && (widget == owner || owner->isAncestorOf(widget));
    };
    QObject::connect(qApp, &QApplication::focusChanged, owner,
                     [inside, entered = std::move(entered),
                      left = std::move(left)](QWidget *old, QWidget *now) {
                         const bool wasInside = inside(old);
                         const bool isInside = inside(now);
                         if (wasInside && !isInside && left)
                             left();
                         else if (!wasInside && isInside && entered)
                             entered();
                     });
}

} // namespace ui
