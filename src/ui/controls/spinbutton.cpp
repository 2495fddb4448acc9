/*
 * Joins two auto-repeating arrow buttons into one control with a single focus. Mouse clicks on the
 * buttons and the Up and Down keys end in the same two signals, upClicked() and downClicked(); no
 * value is kept here, so the receiver does the stepping.
 */
#include "ui/controls/spinbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/controls/userinput.h"

namespace ui
{

namespace
{

    QToolButton *arrowButton(Qt::ArrowType arrow, QWidget *owner)
    {
        auto *button = new QToolButton(owner);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        // Ignored size hints let the layout squeeze the arrows to whatever size the pair is given.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        return button;
    }

} // namespace

SpinButton::SpinButton(const QString &name, QWidget *parent)
    : QWidget(parent)
    , ControlState(this, engine::ControlKind::SpinButton)
    , m_up(arrowButton(Qt::UpArrow, this))
    , m_down(arrowButton(Qt::DownArrow, this))
{
    setObjectName(name);
    setFocusPolicy(Qt::TabFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::downClicked);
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

void SpinButton::setScale(double scale)
{
    ControlState::setScale(scale);
    m_up->update();
    m_down->update();
}

// A tool button ignores presses other than the left button's, and those arrive here; accepting
// them stops them from going on to the parent.
void SpinButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    // Arrow keys on the numeric keypad carry the keypad modifier, so it is masked out before the
    // test. Auto-repeated presses are not filtered, so a held key keeps emitting.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Up) {
        event->accept();
        emit upClicked();
        return;
    }
    if (plain && event->key() == Qt::Key_Down) {
        event->accept();
        emit downClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SpinButton::focusInEvent(QFocusEvent *event)
{
    // The focus belongs to the pair and the buttons get no focus event of their own, so they are
    // repainted from here.
    QWidget::focusInEvent(event);
    m_up->update();
    m_down->update();
}

void SpinButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_up->update();
    m_down->update();
}

} // namespace ui
