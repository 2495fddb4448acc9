#include "ui/controls/memo.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/userinput.h"

namespace ui {

namespace {

constexpr int TextMargin = 3;

} // namespace

Memo::Memo(const QString &name, QWidget *parent)
    : QWidget(parent), ControlState(this, engine::ControlKind::Memo)
{
    setObjectName(name);
    setColor(engine::NamedColor::clWindow);
    applyColors();
}

void Memo::setLines(const QStringList &lines)
{
    m_lines = lines;
    update();
}

QString Memo::caption() const
{
    return m_lines.join(QLatin1Char('\n'));
}

void Memo::setCaption(const QString &caption)
{
    setLines(caption.split(QLatin1Char('\n')));
}

void Memo::setCentred(bool centred)
{
    m_centred = centred;
    update();
}

void Memo::setBevelOuter(Bevel bevel)
{
    m_bevelOuter = bevel;
    update();
}

bool Memo::userClick()
{
    return sendMouseClick(this, rect().center());
}

void Memo::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), color().toQColor());
    QRect area = drawBevel(painter, rect(), m_bevelOuter);
    area = drawBevel(painter, area, Bevel::Lowered);
    area.adjust(TextMargin, 1, -TextMargin, -1);
    painter.setClipRect(area);
    painter.setPen(fontColor().toQColor());

    const Qt::Alignment alignment = (m_centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    const int flags = alignment.toInt() | Qt::TextWordWrap;
    const int lineHeight = fontMetrics().lineSpacing();
    int top = area.top();
    for (const QString &line : std::as_const(m_lines)) {
        if (top > area.bottom())
            break;
        const QRect room(area.left(), top, area.width(), area.bottom() - top + 1);
        const QRect used = line.isEmpty() ? QRect() : painter.boundingRect(room, flags, line);
        painter.drawText(room, flags, line);
        top += qMax(lineHeight, used.height());
    }
}

void Memo::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Memo::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && onClick)
        onClick();
}

void Memo::applyColors()
{
    update();
}

} // namespace ui
