#include "ui/controls/button.h"

#include "ui/controls/userinput.h"

namespace ui {

Button::Button(const QString &name, QWidget *parent)
    : QPushButton(parent), ControlState(this, engine::ControlKind::Button)
{
    setObjectName(name);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
    applyColors();
}

QString Button::caption() const
{
    return QPushButton::text();
}

void Button::setCaption(const QString &caption)
{
    QPushButton::setText(caption);
}

bool Button::userClick()
{
    return sendMouseClick(this, rect().center());
}

} // namespace ui
