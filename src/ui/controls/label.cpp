/*
 * Keeps the caption in two forms, as given and as the translation held in QLabel's text, and
 * paints the translation itself so that it can be condensed. A new caption, a font change or a
 * change of auto size leads to fitText(), which resizes the label if auto size is on. Colours go
 * into the palette through applyColors(), where m_hasColor decides whether the label fills its
 * ground.
 */
#include "ui/controls/label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/textfit.h"

namespace ui
{

Label::Label(const QString &name, QWidget *parent)
    : Label(name, parent, engine::ControlKind::Label)
{
}

Label::Label(const QString &name, QWidget *parent, engine::ControlKind kind)
    : QLabel(parent)
    , ControlState(this, kind)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyColors();
}

QString Label::caption() const
{
    return m_caption;
}

QString Label::shownCaption() const
{
    return QLabel::text();
}

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    QLabel::setText(shownText(caption));
    fitText();
}

ControlColor Label::color() const
{
    if (m_hasColor)
        return ControlState::color();
    // A transparent label shows its parent's colour.
    if (const ControlState *parent = ControlState::of(parentWidget()))
        return parent->color();
    return ControlColor(engine::NamedColor::clBtnFace);
}

void Label::setColor(ControlColor color)
{
    const bool changed = !m_hasColor;
    m_hasColor = true;
    ControlState::setColor(color);
    if (changed)
        applyColors();
}

void Label::setTransparent()
{
    m_hasColor = false;
    applyColors();
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitText();
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

int Label::textFlags() const
{
    // Painting and shownTexts() share these flags, so both lay the text out alike: left and top
    // give 0x21, word wrap makes it 0x1021.
    return int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
}

QList<ShownText> Label::shownTexts() const
{
    if (text().isEmpty())
        return {};
    return { { text(), contentsRect(), font(), textFlags(), true } };
}

void Label::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    // A label with no role of its own takes the one that contrasts with its container's ground. As
    // applyColors() sets the font colour for WindowText only, it shows just where that ground has
    // the Window role.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    drawFittingText(painter, contentsRect(), textFlags(), text());
}

// A click on a label belongs to the label, not to the panel beneath it.
void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, fontColor().toQColor());
    if (m_hasColor)
        pal.setColor(QPalette::Window, ControlState::color().toQColor());
    setPalette(pal);
    setAutoFillBackground(m_hasColor);
    update();
}

void Label::fitText()
{
    if (!m_autoSize)
        return;
    // Wrapped text keeps its width and only the height follows; sizeHint() may change both.
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
}

} // namespace ui
