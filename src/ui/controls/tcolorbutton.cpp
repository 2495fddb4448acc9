#include "ui/controls/tcolorbutton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "ui/controls/bevel.h"
#include "ui/controls/keyboardfocus.h"
#include "ui/controls/textfit.h"

#include "ui/controls/userinput.h"

namespace ui
{

TColorButton::TColorButton(const QString &name, QWidget *parent)
    : QPushButton(parent)
    , ControlState(this, engine::ControlKind::ColorButton)
{
    setObjectName(name);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

QString TColorButton::caption() const
{
    return m_caption;
}

QString TColorButton::shownCaption() const
{
    return QPushButton::text();
}

void TColorButton::setCaption(const QString &caption)
{
    m_caption = caption;
    QPushButton::setText(shownText(caption));
}

void TColorButton::setBackColor(ControlColor color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void TColorButton::setForeColor(ControlColor color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    update();
}

void TColorButton::setHoverColor(ControlColor color)
{
    if (color == m_hoverColor)
        return;
    m_hoverColor = color;
    update();
}

bool TColorButton::userClick()
{
    return sendMouseClick(this, rect().center());
}

bool TColorButton::userHoverEnter()
{
    return sendMouseEnter(this);
}

bool TColorButton::userHoverLeave()
{
    return sendMouseLeave(this);
}

void TColorButton::keyPressEvent(QKeyEvent *event)
{
    if (!clickOnEnterKey(*this, *event))
        QPushButton::keyPressEvent(event);
}

QRect TColorButton::faceRect() const
{
    QRect face = rect();
    if (m_defaultStyle || hasFocus())
        face.adjust(1, 1, -1, -1);
    if (isDown())
        return face.adjusted(1, 1, -1, -1).translated(1, 1);
    return face.adjusted(2, 2, -2, -2);
}

QList<ShownText> TColorButton::shownTexts() const
{
    return { { text(), faceRect(), font(),
        Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, true } };
}

void TColorButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    m_savedBackColor = m_backColor;
    setBackColor(m_hoverColor);
    update();
}

void TColorButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    setBackColor(m_savedBackColor);
    update();
}

void TColorButton::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    updateDefaultStyle();
}

void TColorButton::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    updateDefaultStyle();
}

void TColorButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        update();
}

void TColorButton::updateDefaultStyle()
{
    const bool defaultStyle = isDefault() || hasFocus();
    if (defaultStyle == m_defaultStyle)
        return;
    m_defaultStyle = defaultStyle;
    update();
}

void TColorButton::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const bool selected = isDown();
    const bool focused = hasFocus();
    const QRect item = rect();
    QRect face = item;

    if (m_defaultStyle || focused) {
        painter.setPen(toQColor(engine::NamedColor::clWindowFrame));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        face.adjust(1, 1, -1, -1);
    }

    if (selected) {
        painter.setPen(toQColor(engine::NamedColor::clBtnShadow));
        painter.setBrush(toQColor(engine::NamedColor::clBtnFace));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        face.adjust(1, 1, -1, -1);
        face.translate(1, 1);
    } else {
        // The classic two-pixel raised push-button frame.
        drawButtonFrame(painter, face, palette(), false, nullptr);
        face.adjust(2, 2, -2, -2);
    }

    painter.fillRect(face, m_backColor.toQColor());

    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    painter.setFont(fittingFont(font(), text(), face.size(), flags));
    if (isEnabled()) {
        painter.setPen(m_foreColor.toQColor());
        painter.drawText(face, flags, text());
    } else {
        // Greyed text: an etched highlight under the shadow-coloured caption.
        painter.setPen(toQColor(engine::NamedColor::clBtnHighlight));
        painter.drawText(face.translated(1, 1), flags, text());
        painter.setPen(toQColor(engine::NamedColor::clBtnShadow));
        painter.drawText(face, flags, text());
    }

    if (m_defaultStyle && focused) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        const int inset = scaled(4);
        option.rect = item.adjusted(inset, inset, -inset, -inset);
        option.backgroundColor = m_backColor.toQColor();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace ui
