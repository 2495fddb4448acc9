#pragma once

// The platform's plain push button.

#include <functional>

#include <QPushButton>

#include "ui/controls/controlstate.h"

namespace ui {

class Button : public QPushButton, public ControlState {
public:
    explicit Button(const QString &name, QWidget *parent = nullptr);

    QString caption() const override;
    void setCaption(const QString &caption) override;

    std::function<void()> onClick;

    bool userClick();

protected:
    // For buttons of another kind built on this one (the picture button).
    Button(const QString &name, QWidget *parent, engine::ControlKind kind);
};

} // namespace ui
