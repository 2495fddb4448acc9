#pragma once

// A single-line text box whose owner sees every typed character first and may
// change or discard it.

#include <functional>

#include <QLineEdit>

#include "ui/controls/controlstate.h"

namespace ui
{

class Edit : public QLineEdit, public ControlState
{
    Q_OBJECT
public:
    explicit Edit(const QString &name, QWidget *parent = nullptr);

    // The text in the box.
    QString caption() const override;
    void setCaption(const QString &caption) override;

    // Sees each typed character before the box does: Return arrives as '\r',
    // Backspace as '\b', Escape as '\x1b'. Setting it to a null QChar discards
    // the key; setting another character types that one instead.
    using KeyFilter = std::function<void(QChar &key)>;
    void setKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }

    // Types `text` key by key ('\r' presses Return, '\b' Backspace).
    bool userType(const QString &text);
    bool userPressKey(int key);

    QList<ShownText> shownTexts() const override;

signals:
    // After any key is let go, with its Qt::Key code.
    void keyReleased(int key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void applyColors() override;

private:
    KeyFilter m_keyFilter;
};

} // namespace ui
