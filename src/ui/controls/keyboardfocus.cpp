/*
 * Decides when a control shows its focus frame and which keys activate it. The first question
 * about a frame installs an application-wide filter, which marks a window at the first key press
 * in it; from then on the window's focused widget shows its frame. The activation tests look only
 * at the key event.
 */
#include "ui/controls/keyboardfocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace ui
{

namespace
{

    constexpr char KeyboardUsed[] = "zonerad_keyboardUsed";

    // Marks a window once a key is pressed in it, and repaints the control with
    // the focus so that its frame shows at once.
    class KeyboardUseRecorder : public QObject
    {
    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The application filter also sees keys sent to objects that are not widgets, which
            // must not be cast.
            if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
                QWidget *window = static_cast<QWidget *>(watched)->window();
                if (!window->property(KeyboardUsed).toBool()) {
                    window->setProperty(KeyboardUsed, true);
                    if (QWidget *focused = QApplication::focusWidget())
                        focused->update();
                }
            }
            return QObject::eventFilter(watched, event);
        }
    };

    void recordKeyboardUse()
    {
        static const bool installed = [] {
            auto *recorder = new KeyboardUseRecorder;
            recorder->setParent(qApp);
            qApp->installEventFilter(recorder);
            return true;
        }();
        (void)installed;
    }

} // namespace

bool showsFocusFrame(const QWidget &widget)
{
    recordKeyboardUse();
    return widget.hasFocus() && widget.window()->property(KeyboardUsed).toBool();
}

bool isActivationKey(const QKeyEvent &event)
{
    // Holding the key down activates once, not at each repeat.
    if (event.isAutoRepeat())
        return false;
    // Keypad Enter carries the keypad modifier, so it is masked out: Shift+Enter passes,
    // Ctrl+Enter does not.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return false;
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool clickOnEnterKey(QAbstractButton &button, QKeyEvent &event)
{
    // Space is left to QAbstractButton, which clicks on its release; clicking here too would do it
    // twice.
    if (event.key() == Qt::Key_Space || !isActivationKey(event))
        return false;
    event.accept();
    button.click();
    return true;
}

} // namespace ui
