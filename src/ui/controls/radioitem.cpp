#include "ui/controls/radioitem.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include "ui/controls/controlcolor.h"
#include "ui/controls/keyboardfocus.h"
#include "ui/controls/textfit.h"

namespace ui {

RadioItem::RadioItem(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    // The group places its items; they must not hold it at a size of their own.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void RadioItem::setScale(double scale)
{
    if (scale == m_scale || !(scale > 0.0))
        return;
    m_scale = scale;
    update();
}

int RadioItem::indicatorSize() const
{
    return std::max(5, qRound(DesignIndicatorSize * m_scale));
}

int RadioItem::textGap() const
{
    return std::max(1, qRound(DesignTextGap * m_scale));
}

QRect RadioItem::indicatorRect() const
{
    const int size = std::min(indicatorSize(), height());
    return {0, (height() - size) / 2, size, size};
}

QRect RadioItem::textRect() const
{
    const int left = indicatorSize() + textGap();
    return {left, 0, std::max(0, width() - left), height()};
}

double RadioItem::neededWidth() const
{
    return indicatorSize() + textGap() + textWidth(font(), text()) + 1.0;
}

QSize RadioItem::sizeHint() const
{
    return {qCeil(neededWidth()), std::max(indicatorSize(), fontMetrics().height())};
}

QSize RadioItem::minimumSizeHint() const
{
    return {0, 0};
}

bool RadioItem::hitButton(const QPoint &pos) const
{
    // The indicator and the text take a click; the empty rest of the item does not.
    const QRect textUsed = fontMetrics().boundingRect(textRect(), TextFlags, text());
    return indicatorRect().contains(pos) || textUsed.adjusted(-1, -1, 1, 1).contains(pos);
}

void RadioItem::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(indicatorRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double edge = std::max(1.0, m_scale);

    // The sunken edge: shadow and dark on the upper left, light on the lower right.
    const auto arcs = [&painter](const QRectF &r, const QColor &upper, const QColor &lower,
                                 double width) {
        painter.setPen(QPen(upper, width));
        painter.drawArc(r, 45 * 16, 180 * 16);
        painter.setPen(QPen(lower, width));
        painter.drawArc(r, 225 * 16, 180 * 16);
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? toQColor(engine::NamedColor::clWindow)
                                 : toQColor(engine::NamedColor::clBtnFace));
    painter.drawEllipse(circle);
    const QRectF outer = circle.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    arcs(outer, toQColor(engine::NamedColor::clBtnShadow),
         toQColor(engine::NamedColor::clBtnHighlight), edge);
    const QRectF inner = outer.adjusted(edge, edge, -edge, -edge);
    arcs(inner, toQColor(engine::NamedColor::clWindowFrame),
         toQColor(engine::NamedColor::clBtnFace), edge);
    if (isChecked()) {
        const double dot = circle.width() * 4.0 / DesignIndicatorSize;
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? palette().color(QPalette::WindowText)
                                     : toQColor(engine::NamedColor::clBtnShadow));
        painter.drawEllipse(
            QRectF(circle.center().x() - dot / 2, circle.center().y() - dot / 2, dot, dot));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QRect room = textRect();
    painter.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                               : toQColor(engine::NamedColor::clGrayText));
    painter.setFont(fittingFont(font(), text(), room.size(), TextFlags));
    painter.drawText(room, TextFlags, text());
    if (showsFocusFrame(*this)) {
        const QRect used = painter.boundingRect(room, TextFlags, text()).intersected(room);
        drawFocusFrame(painter, used.adjusted(-2, -1, 2, 1).intersected(rect()),
                       palette().color(QPalette::Window), 1.0);
    }
}

} // namespace ui
