#include "ui/controls/bitbtn.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>


namespace ui {

namespace {

constexpr int GlyphSpacing = 4;

} // namespace

BitBtn::BitBtn(const QString &name, QWidget *parent)
    : Button(name, parent, engine::ControlKind::BitBtn)
{
    // The base constructor could only apply the plain button's colours.
    applyColors();
}

void BitBtn::setGlyphOnTop(bool onTop)
{
    m_glyphOnTop = onTop;
    update();
}

void BitBtn::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    update();
}


// The style draws the frame; the picture and the caption are laid out here,
// because the style's own label can neither wrap nor put the picture on top.
void BitBtn::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }

    const QIcon picture = icon();
    const QSize glyph = picture.isNull() ? QSize(0, 0) : iconSize();
    const int textFlags = Qt::TextShowMnemonic
                          | (m_wordWrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine));
    QRect textArea = area;
    if (!glyph.isEmpty()) {
        if (m_glyphOnTop)
            textArea.setTop(area.top() + glyph.height() + GlyphSpacing);
        else
            textArea.setLeft(area.left() + glyph.width() + GlyphSpacing);
    }
    const QRect textBox = painter.boundingRect(textArea, textFlags | Qt::AlignCenter, text());

    if (!glyph.isEmpty()) {
        QRect glyphBox(QPoint(0, 0), glyph);
        if (m_glyphOnTop) {
            const int blockHeight = glyph.height() + GlyphSpacing + textBox.height();
            const int top = area.top() + (area.height() - blockHeight) / 2;
            glyphBox.moveTopLeft(QPoint(area.center().x() - glyph.width() / 2, top));
            textArea = QRect(area.left(), glyphBox.bottom() + 1 + GlyphSpacing, area.width(),
                             textBox.height());
        } else {
            const int blockWidth = glyph.width() + GlyphSpacing + textBox.width();
            const int left = area.left() + (area.width() - blockWidth) / 2;
            glyphBox.moveTopLeft(QPoint(left, area.center().y() - glyph.height() / 2));
            textArea = QRect(glyphBox.right() + 1 + GlyphSpacing, area.top(), textBox.width(),
                             area.height());
        }
        picture.paint(&painter, glyphBox, Qt::AlignCenter,
                      isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }

    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    painter.drawText(textArea, textFlags | Qt::AlignCenter, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void BitBtn::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Button, color().toQColor());
    pal.setColor(QPalette::Active, QPalette::ButtonText, fontColor().toQColor());
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, fontColor().toQColor());
    setPalette(pal);
    update();
}

} // namespace ui
