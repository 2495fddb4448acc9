#pragma once

// The platform's plain push button. With the focus, Space clicks it as the
// platform's button does, and so do Return and Enter.

#include <QPushButton>

#include "ui/controls/controlstate.h"

namespace ui
{

class Button : public QPushButton, public ControlState
{
public:
    explicit Button(const QString &name, QWidget *parent = nullptr);

    QString caption() const override;
    void setCaption(const QString &caption) override;
    // The caption translated, which the control shows as its text.
    QString shownCaption() const override;

    bool userClick();

    // Whether the letter marked with '&' in the caption clicks the button with
    // Alt; off while another control covers the button.
    void setMnemonicActive(bool active);

    QList<ShownText> shownTexts() const override;

protected:
    // For buttons of another kind built on this one (the picture button).
    Button(const QString &name, QWidget *parent, engine::ControlKind kind);
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The caption as the program set it; the control's text is its translation.
    QString m_caption;
};

} // namespace ui
