/*
 * Stacks two auto-repeating arrow buttons and reports their clicks through onUpClick and
 * onDownClick. The keyboard focus belongs to the pair, never to an arrow, so Up and Down are
 * handled by the pair and run the same callbacks directly. The arrows hold no scale or focus
 * state: they ask their owner while painting, which is why each change of either must repaint both
 * of them.
 */
#include "ui/controls/spinbutton.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>


#include "ui/controls/bevel.h"
#include "ui/controls/keyboardfocus.h"
#include "ui/controls/userinput.h"

namespace ui {

namespace {

// One arrow button in the classic look: a raised two-pixel frame (sunken
// while held) around a small solid triangle, both in proportion to the
// window's scale. While the pair shows the keyboard focus its faces show the
// classic selection colour, navy with a white arrow.
class SpinArrow : public QToolButton {
public:
    SpinArrow(Qt::ArrowType arrow, SpinButton *owner) : QToolButton(owner), m_owner(owner)
    {
        setArrowType(arrow);
        setAutoRepeat(true);
        // Keeps a click on an arrow from moving the focus, and leaves the pair as the one Tab
        // stop.
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        // Asked of the owner, as the arrow itself cannot have the focus.
        const bool focused = showsFocusFrame(*m_owner);
        const QColor face = toQColor(focused ? engine::NamedColor::clNavy
                                             : engine::NamedColor::clBtnFace);
        const QBrush fill(face);
        drawButtonFrame(painter, rect(), palette(), isDown(), &fill);

        // The classic arrow is 5 pixels wide and 3 high at the design size.
        const double scale = m_owner->scale();
        const int shift = isDown() ? 1 : 0;
        // Setting the lowest bit makes the width odd, so the tip falls on the middle. At scale
        // 1.5, 7.5 rounds to 8 and becomes 9, with a height of 5.
        int wide = std::max(3, qRound(5 * scale)) | 1;
        // The room inside the frame is made odd as well, so the smaller of the two stays odd: a
        // button 10 wide allows at most 7.
        wide = std::min(wide, std::max(1, (width() - 4) | 1));
        const int high = std::min((wide + 1) / 2, std::max(1, height() - 4));
        const QPointF centre = QRectF(rect()).center() + QPointF(shift, shift);
        const double top = centre.y() - high / 2.0;
        QPolygonF triangle;
        if (arrowType() == Qt::UpArrow)
            triangle << QPointF(centre.x(), top) << QPointF(centre.x() + wide / 2.0, top + high)
                     << QPointF(centre.x() - wide / 2.0, top + high);
        else
            triangle << QPointF(centre.x() - wide / 2.0, top)
                     << QPointF(centre.x() + wide / 2.0, top) << QPointF(centre.x(), top + high);
        painter.setPen(Qt::NoPen);
        // Disabled is tested first, so a greyed arrow stays grey even while the pair shows the
        // focus.
        const engine::NamedColor arrow = !isEnabled() ? engine::NamedColor::clGrayText
                                         : focused    ? engine::NamedColor::clWhite
                                                      : engine::NamedColor::clBtnText;
        painter.setBrush(toQColor(arrow));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPolygon(triangle);
    }

private:
    // Also the Qt parent, which deletes this arrow.
    SpinButton *m_owner;
};

} // namespace

SpinButton::SpinButton(const QString &name, QWidget *parent)
    : QWidget(parent), ControlState(this, engine::ControlKind::SpinButton),
      m_up(new SpinArrow(Qt::UpArrow, this)), m_down(new SpinArrow(Qt::DownArrow, this))
{
    setObjectName(name);
    setFocusPolicy(Qt::TabFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Keeps the layout from imposing a minimum size on the pair, which can then be made as small
    // as its place requires.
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

void SpinButton::setScale(double scale)
{
    // The base class stores the new scale first; the arrows read it when they repaint.
    ControlState::setScale(scale);
    m_up->update();
    m_down->update();
}

void SpinButton::mousePressEvent(QMouseEvent *event)
{
    // A press that lands on the pair itself stops here instead of travelling on to the parent.
    event->accept();
}

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is ignored because arrow keys may carry it; with Shift, Ctrl or Alt held the
    // key goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Up) {
        event->accept();
        if (onUpClick)
            onUpClick();
        return;
    }
    if (plain && event->key() == Qt::Key_Down) {
        event->accept();
        if (onDownClick)
            onDownClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SpinButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The arrows are widgets of their own, and their face colours depend on the owner's focus.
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
