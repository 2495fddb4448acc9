#include "ui/controls/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "ui/controls/focuswatch.h"
#include "ui/controls/userinput.h"

namespace ui {

namespace {

constexpr int TitleIndent = 8;

} // namespace

RadioGroup::RadioGroup(const QString &name, QWidget *parent)
    : QGroupBox(parent), ControlState(this, engine::ControlKind::RadioGroup),
      m_layout(new QGridLayout(this)), m_buttons(new QButtonGroup(this))
{
    setObjectName(name);
    m_layout->setContentsMargins(6, 2, 4, 2);
    m_layout->setSpacing(0);
    // The window scales the group with everything else; its items must not
    // hold it at their natural size.
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) { selectFromUser(id); });
    watchFocus(
        this,
        [this] {
            if (onEnter)
                onEnter();
        },
        [this] {
            if (onExit)
                onExit();
        });
    setAutoFillBackground(true);
    applyColors();
}

QString RadioGroup::caption() const
{
    return title();
}

void RadioGroup::setCaption(const QString &caption)
{
    setTitle(caption);
}

void RadioGroup::setItems(const QStringList &items)
{
    for (QRadioButton *button : std::as_const(m_items)) {
        m_buttons->removeButton(button);
        delete button;
    }
    m_items.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        // Shown with the group, also when the group is on screen already.
        button->show();
        m_buttons->addButton(button, i);
        m_items.append(button);
    }
    if (m_itemIndex >= int(m_items.size()))
        m_itemIndex = -1;
    checkOnly(m_itemIndex);
    arrangeItems();
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const QRadioButton *button : m_items)
        texts.append(button->text());
    return texts;
}

void RadioGroup::setColumns(int columns)
{
    m_columns = columns < 1 ? 1 : columns;
    arrangeItems();
}

void RadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= int(m_items.size()))
        index = -1;
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    checkOnly(index);
    if (index >= 0 && onClick)
        onClick();
}

bool RadioGroup::userSelectItem(int index)
{
    QRadioButton *button = itemButton(index);
    if (!button)
        return false;
    // Only the circle and the text take a click, and a button may be wider
    // than they are: aim at the circle.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect circle =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    return sendMouseClick(button, circle.center());
}

QRadioButton *RadioGroup::itemButton(int index) const
{
    return index >= 0 && index < int(m_items.size()) ? m_items[index] : nullptr;
}

// A click on the group's frame or title belongs to the group, not to the
// panel beneath it.
void RadioGroup::mousePressEvent(QMouseEvent *event)
{
    QGroupBox::mousePressEvent(event);
    event->accept();
}

// Drawn here rather than by the style, which tints the inside of a group box:
// the whole group shows exactly its colour, inside an etched frame.
void RadioGroup::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QColor back = color().toQColor();
    painter.fillRect(rect(), back);

    const QFontMetrics metrics(font());
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(toQColor(engine::NamedColor::clBtnShadow));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(toQColor(engine::NamedColor::clBtnHighlight));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    const QString text = title();
    if (text.isEmpty())
        return;
    const QRect textRect(TitleIndent, 0, metrics.horizontalAdvance(text) + 2, metrics.height());
    painter.fillRect(textRect, back);
    painter.setPen(isEnabled() ? fontColor().toQColor() : toQColor(engine::NamedColor::clGrayText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void RadioGroup::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color().toQColor());
    pal.setColor(QPalette::WindowText, fontColor().toQColor());
    pal.setColor(QPalette::ButtonText, fontColor().toQColor());
    // Some styles draw the group's title in the text colour.
    pal.setColor(QPalette::Text, fontColor().toQColor());
    setPalette(pal);
    update();
}

void RadioGroup::arrangeItems()
{
    for (QRadioButton *button : std::as_const(m_items))
        m_layout->removeWidget(button);
    const int count = int(m_items.size());
    const int rows = count == 0 ? 0 : (count + m_columns - 1) / m_columns;
    for (int i = 0; i < count; ++i)
        m_layout->addWidget(m_items[i], i % rows, i / rows);
    // Rows and columns of an earlier arrangement stay in the grid; give them
    // no room.
    for (int column = 0; column < m_layout->columnCount(); ++column)
        m_layout->setColumnStretch(column, column < m_columns ? 1 : 0);
    for (int row = 0; row < m_layout->rowCount(); ++row)
        m_layout->setRowStretch(row, row < rows ? 1 : 0);
}

void RadioGroup::selectFromUser(int index)
{
    // Qt reports a click on the item already checked too; the group's
    // handler runs only for a change.
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    if (onClick)
        onClick();
}

void RadioGroup::checkOnly(int index)
{
    if (index >= 0) {
        m_items[index]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; let go of it to clear all.
    m_buttons->setExclusive(false);
    for (QRadioButton *button : std::as_const(m_items))
        button->setChecked(false);
    m_buttons->setExclusive(true);
}

} // namespace ui
