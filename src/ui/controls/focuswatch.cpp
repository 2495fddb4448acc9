/*
 * Tells a control when focus crosses the border around it and its descendants, and keeps the
 * reason of the latest focus event. An application-wide filter stores the reason, while each watch
 * compares the old and new widgets of focusChanged. Setting up a watch also creates the filter, so
 * a callback can read the reason for the very move that ran it.
 */
#include "ui/controls/focuswatch.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include "ui/controls/controlstate.h"

namespace ui
{

namespace
{

    // Sees every focus change before the application reports it (the focus event
    // reaches the widget first), and keeps its reason.
    class FocusReasonRecorder : public QObject
    {
    public:
        Qt::FocusReason reason = Qt::OtherFocusReason;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
                reason = static_cast<QFocusEvent *>(event)->reason();
            return QObject::eventFilter(watched, event);
        }
    };

    FocusReasonRecorder *recorder()
    {
        static FocusReasonRecorder *instance = [] {
            auto *r = new FocusReasonRecorder;
            r->setParent(qApp);
            qApp->installEventFilter(r);
            return r;
        }();
        return instance;
    }

} // namespace

Qt::FocusReason lastFocusReason()
{
    return recorder()->reason;
}

void watchFocus(QWidget *owner, std::function<void()> entered, std::function<void()> left)
{
    recorder();
    auto inside = [owner](const QWidget *widget) {
        return widget != nullptr && (widget == owner || owner->isAncestorOf(widget));
    };
    // With `owner` as context the connection goes when it is destroyed, so the raw pointer held
    // here is not used afterwards.
    QObject::connect(qApp, &QApplication::focusChanged, owner,
        [owner, inside, entered = std::move(entered), left = std::move(left)](
            QWidget *old, QWidget *now) {
            // Past the control's own destructor only the QWidget is left.
            if (!ControlState::of(owner))
                return;
            // A null widget counts as outside: switching to another application runs `left`, and
            // coming back runs `entered`.
            const bool wasInside = inside(old);
            const bool isInside = inside(now);
            if (wasInside && !isInside && left)
                left();
            else if (!wasInside && isInside && entered)
                entered();
        });
}

} // namespace ui
