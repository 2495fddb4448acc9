#include "ui/controls/controlstate.h"

#include <QPalette>
#include <QWidget>

namespace ui {

ControlState::ControlState(QWidget *self, engine::ControlKind kind) : m_self(self), m_kind(kind)
{
}

ControlState::~ControlState() = default;

ControlState *ControlState::of(QObject *object)
{
    return dynamic_cast<ControlState *>(object);
}

ControlState *ControlState::find(const QWidget *root, const QString &name)
{
    if (!root)
        return nullptr;
    const auto widgets = root->findChildren<QWidget *>(name);
    for (QWidget *widget : widgets) {
        if (ControlState *control = of(widget))
            return control;
    }
    return nullptr;
}

QList<ControlState *> ControlState::allIn(const QWidget *root)
{
    QList<ControlState *> controls;
    if (!root)
        return controls;
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (ControlState *control = of(widget))
            controls.append(control);
    }
    return controls;
}

QString ControlState::name() const
{
    return m_self->objectName();
}

QString ControlState::caption() const
{
    return m_caption;
}

void ControlState::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_self->update();
}

bool ControlState::ownVisible() const
{
    return !m_self->isHidden();
}

void ControlState::setOwnVisible(bool visible)
{
    m_self->setVisible(visible);
}

bool ControlState::ownEnabled() const
{
    return !m_self->testAttribute(Qt::WA_ForceDisabled);
}

void ControlState::setOwnEnabled(bool enabled)
{
    m_self->setEnabled(enabled);
}

ControlColor ControlState::color() const
{
    return m_color;
}

void ControlState::setColor(ControlColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    applyColors();
}

ControlColor ControlState::fontColor() const
{
    return m_fontColor;
}

void ControlState::setFontColor(ControlColor color)
{
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    applyColors();
}

QString ControlState::hint() const
{
    return m_self->toolTip();
}

void ControlState::setHint(const QString &hint)
{
    m_self->setToolTip(hint);
}

void ControlState::bringToFront()
{
    m_self->raise();
}

void ControlState::sendToBack()
{
    m_self->lower();
}

void ControlState::applyColors()
{
    QPalette palette = m_self->palette();
    const QColor back = color().toQColor();
    const QColor text = fontColor().toQColor();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Button, back);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    m_self->setPalette(palette);
    m_self->update();
}

} // namespace ui
