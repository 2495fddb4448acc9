#pragma once

// Shared by the control tests: readable failure messages for Qt values, a
// shown top-level window to put controls in, and waiting on the event loop.

#include <functional>
#include <ostream>

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QRect>
#include <QString>
#include <QWidget>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect &r, std::ostream *out)
{
    *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

inline void PrintTo(const QColor &c, std::ostream *out)
{
    *out << c.name().toStdString();
}

namespace uitest
{

// Runs the event loop until `done` holds or `timeoutMs` has passed.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A shown, active top-level window at the design size, so that controls in it
// are reachable by the mouse and can take the focus.
class ShownWindow : public QWidget
{
public:
    ShownWindow()
    {
        resize(815, 576);
        show();
        activateWindow();
        waitUntil([this] { return isActiveWindow(); });
    }
};

} // namespace uitest
