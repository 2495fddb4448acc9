/*
 * Lays out and colours a push button whose picture stands beside or above its caption. placement()
 * is the one source of geometry: the classic style draws from it and shownTexts() reports the
 * caption's rectangle from it. The setters store a flag and ask for a repaint, so the layout is
 * worked out afresh at each use.
 */
#include "ui/controls/bitbtn.h"

#include <algorithm>

#include <QStyleOptionButton>

#include "ui/controls/textfit.h"

namespace ui
{

namespace
{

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

// Measuring, drawing and shownTexts() must share these flags, or a wrapped caption would be
// measured as one line.
int BitBtn::textFlags() const
{
    return Qt::TextShowMnemonic | Qt::AlignCenter
        | (m_wordWrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine));
}

BitBtn::Placement BitBtn::placement() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }

    // Without a picture the caption gets the whole area, with no spacing taken off.
    const QSize glyph = icon().isNull() ? QSize(0, 0) : iconSize();
    if (glyph.isEmpty())
        return { QRect(), area };
    const int spacing = scaled(GlyphSpacing, 0);
    QRect textArea = area;
    if (m_glyphOnTop)
        textArea.setTop(area.top() + glyph.height() + spacing);
    else
        textArea.setLeft(area.left() + glyph.width() + spacing);
    const QFont font = fittingFont(this->font(), text(), textArea.size(), textFlags());
    const QRect textBox = textRect(font, textArea, textFlags(), text());
    QRect glyphBox(QPoint(0, 0), glyph);
    if (m_glyphOnTop) {
        const int blockHeight = glyph.height() + spacing + textBox.height();
        const int top = area.top() + (area.height() - blockHeight) / 2;
        glyphBox.moveTopLeft(QPoint(area.center().x() - glyph.width() / 2, top));
        textArea = QRect(area.left(), glyphBox.bottom() + 1 + spacing, area.width(),
            std::min(textBox.height(), area.bottom() - glyphBox.bottom() - spacing));
    } else {
        // Picture, gap and caption are centred as one block. In an area 100 wide from 0, a 16
        // pixel picture, a gap of 4 and a caption of 40 make 60, so the picture starts at 20 and
        // the caption at 40.
        const int blockWidth = glyph.width() + spacing + textBox.width();
        const int left = area.left() + (area.width() - blockWidth) / 2;
        glyphBox.moveTopLeft(QPoint(left, area.center().y() - glyph.height() / 2));
        textArea = QRect(glyphBox.right() + 1 + spacing, area.top(),
            std::min(textBox.width(), area.right() - glyphBox.right() - spacing), area.height());
    }
    return { glyphBox, textArea };
}

QList<ShownText> BitBtn::shownTexts() const
{
    return { { text(), placement().text, font(), textFlags(), true } };
}

void BitBtn::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Button, color().toQColor());
    // The disabled group is left alone, so a disabled caption keeps the palette's own colour.
    pal.setColor(QPalette::Active, QPalette::ButtonText, fontColor().toQColor());
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, fontColor().toQColor());
    setPalette(pal);
    update();
}

} // namespace ui
