#include "ui/controls/spinbutton.h"

#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/controls/userinput.h"

namespace ui {

namespace {

QToolButton *makeArrow(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

} // namespace

SpinButton::SpinButton(const QString &name, QWidget *parent)
    : QWidget(parent), ControlState(this, engine::ControlKind::SpinButton),
      m_up(makeArrow(Qt::UpArrow, this)), m_down(makeArrow(Qt::DownArrow, this))
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] {
        if (onUpClick)
            onUpClick();
    });
    connect(m_down, &QToolButton::clicked, this, [this] {
        if (onDownClick)
            onDownClick();
    });
    applyColors();
}

bool SpinButton::userClickUp()
{
    return sendMouseClick(m_up, m_up->rect().center());
}

bool SpinButton::userClickDown()
{
    return sendMouseClick(m_down, m_down->rect().center());
}

void SpinButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace ui
