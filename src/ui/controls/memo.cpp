/*
 * Lays out and paints a list of lines inside two bevels, and turns a left click or an activation
 * key into clicked(). placeLines() works the layout out afresh for each paint and each
 * shownTexts(), so the setters only store a value and ask for a repaint. Its area has to agree
 * with the bevels that paintEvent() hands to the style. A mouse click needs a press and a release,
 * joined by m_pressed.
 */
#include "ui/controls/memo.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/classicstyle.h"
#include "ui/controls/keyboardfocus.h"
#include "ui/controls/textfit.h"
#include "ui/controls/userinput.h"

namespace ui
{

namespace
{

    constexpr int TextMargin = 3;

} // namespace

Memo::Memo(const QString &name, QWidget *parent)
    : QFrame(parent)
    , ControlState(this, engine::ControlKind::Memo)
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
    // An empty caption gives one empty line rather than an empty list, as split() keeps empty
    // parts.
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

bool Memo::takesClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Memo::clicked));
}

QList<ShownText> Memo::placeLines() const
{
    const int edge = scaled(1);
    QRect area = insideBevel(insideBevel(rect(), m_bevelOuter, edge), Bevel::Lowered, edge);
    const int margin = scaled(TextMargin, 0);
    area.adjust(margin, edge, -margin, -edge);

    const Qt::Alignment alignment = (m_centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    const int flags = static_cast<int>(alignment.toInt() | Qt::TextWordWrap);
    const QFontMetrics metrics(font());
    QList<ShownText> placed;
    int top = area.top();
    // Translated whole, so that a translation breaks its lines where its own words allow.
    const QStringList shown = shownText(m_lines.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
    for (const QString &line : shown) {
        // A line that would start below the area is dropped with those after it; one starting on
        // the last pixel row still gets a room one pixel high.
        if (top > area.bottom())
            break;
        const QRect room(area.left(), top, area.width(), area.bottom() - top + 1);
        placed.append({ line, room, font(), flags, true });
        const QFont fitted = fittingFont(font(), line, room.size(), flags);
        // Measured in the font the line is fitted to, so that the next line starts below what is
        // really drawn.
        const QRect used = line.isEmpty() ? QRect() : textRect(fitted, room, flags, line);
        // An empty line still takes one line spacing. With an area from 2 to 47, a line wrapped to
        // 30 pixels moves the next to 32 and leaves it 47 − 32 + 1 = 16.
        top += std::max(metrics.lineSpacing(), used.height());
    }
    return placed;
}

QList<ShownText> Memo::shownTexts() const
{
    QList<ShownText> texts;
    for (const ShownText &line : placeLines()) {
        if (!line.text.isEmpty())
            texts.append(line);
    }
    return texts;
}

void Memo::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    PanelOption ground;
    ground.initFrom(this);
    ground.face = color().toQColor();
    ground.outer = m_bevelOuter;
    ground.inner = Bevel::Lowered;
    ground.edge = scaled(1);
    style()->drawControl(ClassicStyle::CE_Panel, &ground, &painter, this);
    painter.setPen(fontColor().toQColor());
    for (const ShownText &line : placeLines())
        drawFittingText(painter, line.box, line.flags, line.text);
    if (showsFocusFrame(*this))
        drawFocusFrame(
            painter, *this, insideBevel(rect(), m_bevelOuter, ground.edge), ground.face, scale());
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    // With no listener the key goes to the base class, which leaves it to the parent widget.
    if (!isActivationKey(*event) || !takesClicks()) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    emit clicked();
}

void Memo::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag, so letting go of the
    // left one makes no click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Memo::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void Memo::applyColors()
{
    // Nothing goes into the palette: paintEvent() reads both colours at each paint.
    update();
}

} // namespace ui
