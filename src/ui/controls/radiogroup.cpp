#include "ui/controls/radiogroup.h"

#include <algorithm>

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

#include "ui/controls/focuswatch.h"
#include "ui/controls/radioitem.h"
#include "ui/controls/textfit.h"
#include "ui/controls/userinput.h"

namespace ui
{

namespace
{

    // The classic group's proportions at the design size: the items start 8
    // pixels in and leave 2 at the right; the title starts 8 pixels in. The rows
    // share the height between the style's frame (below the title band) and its
    // bottom edge, 2 pixels in from each.
    constexpr int ItemIndent = 8;
    constexpr int ItemRightMargin = 2;
    constexpr int RowMargin = 2;

    constexpr int TitleIndent = 8;

} // namespace

RadioGroup::RadioGroup(const QString &name, QWidget *parent)
    : QGroupBox(parent)
    , ControlState(this, engine::ControlKind::RadioGroup)
    , m_buttons(new QButtonGroup(this))
{
    setObjectName(name);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) { selectFromUser(id); });
    watchFocus(
        this, [this] { emit focusEntered(); }, [this] { emit focusLeft(); });
    setAutoFillBackground(true);
    applyColors();
}

QString RadioGroup::caption() const
{
    return m_title;
}

void RadioGroup::setCaption(const QString &caption)
{
    m_title = caption;
    setTitle(shownText(caption));
    arrangeItems();
}

void RadioGroup::setItems(const QStringList &items)
{
    for (RadioItem *button : std::as_const(m_items)) {
        m_buttons->removeButton(button);
        delete button;
    }
    m_items.clear();
    m_itemTexts = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new RadioItem(shownText(items[i]), this);
        button->setScale(scale());
        button->installEventFilter(this);
        m_buttons->addButton(button, i);
        m_items.append(button);
    }
    if (m_itemIndex >= int(m_items.size()))
        m_itemIndex = -1;
    checkOnly(m_itemIndex);
    arrangeItems();
    // A group not on screen shows its new items with itself; one on screen shows them now, once
    // they are placed (an item shown unplaced is first sized to its text, for nothing).
    if (isVisible()) {
        for (RadioItem *button : std::as_const(m_items))
            button->show();
    }
}

QStringList RadioGroup::items() const
{
    return m_itemTexts;
}

QStringList RadioGroup::shownItems() const
{
    QStringList texts;
    for (const RadioItem *button : m_items)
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
    if (index >= 0)
        emit itemSelected();
}

bool RadioGroup::userSelectItem(int index)
{
    const RadioItem *button = index >= 0 && index < int(m_items.size()) ? m_items[index] : nullptr;
    if (!button)
        return false;
    // Only the circle and the text take a click, and a button may be wider
    // than they are: aim at the circle.
    return sendMouseClick(m_items[index], button->indicatorRect().center());
}

QRadioButton *RadioGroup::itemButton(int index) const
{
    return index >= 0 && index < int(m_items.size()) ? m_items[index] : nullptr;
}

int RadioGroup::focusedItem() const
{
    for (int i = 0; i < int(m_items.size()); ++i) {
        if (m_items[i]->hasFocus())
            return i;
    }
    return -1;
}

void RadioGroup::setScale(double scale)
{
    ControlState::setScale(scale);
    for (RadioItem *button : std::as_const(m_items))
        button->setScale(scale);
    arrangeItems();
}

QRect RadioGroup::titleRect() const
{
    const int left = scaled(TitleIndent);
    // A line's bounding box can be a pixel taller than the font's height.
    return { left, 0, std::max(0, width() - left - scaled(ItemRightMargin) - scaled(1)),
        fontMetrics().height() + 1 };
}

QString RadioGroup::drawnTitle() const
{
    const QString shown = title();
    qsizetype end = shown.size();
    while (end > 0 && shown.at(end - 1).isSpace())
        --end;
    QString text = shown.left(end);
    if (!textFits(font(), text, titleRect().size(), TitleFlags)) {
        static const QRegularExpression gap(QStringLiteral("   +"));
        text.replace(gap, QStringLiteral("  "));
    }
    return text;
}

QList<ShownText> RadioGroup::shownTexts() const
{
    QList<ShownText> texts;
    const QString heading = drawnTitle();
    if (!heading.isEmpty())
        texts.append({ heading, titleRect(), font(), TitleFlags, true });
    for (const RadioItem *button : m_items) {
        if (!button->isHidden())
            texts.append({ button->text(), button->textRect().translated(button->pos()),
                button->font(), RadioItem::TextFlags, true });
    }
    return texts;
}

void RadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeItems();
}

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const int index = int(m_items.indexOf(static_cast<RadioItem *>(watched)));
    const auto *key = static_cast<QKeyEvent *>(event);
    if (index < 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QGroupBox::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return moveByKey(index, key->key());
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!key->isAutoRepeat())
            m_items[index]->click();
        return true;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
}

bool RadioGroup::moveByKey(int from, int key)
{
    const int count = int(m_items.size());
    const int rows = (count + m_columns - 1) / m_columns;
    int to = from;
    switch (key) {
    case Qt::Key_Up:
        to = (from + count - 1) % count;
        break;
    case Qt::Key_Down:
        to = (from + 1) % count;
        break;
    case Qt::Key_Left:
        to = from - rows >= 0 ? from - rows : from;
        break;
    case Qt::Key_Right:
        to = from + rows < count ? from + rows : from;
        break;
    default:
        return false;
    }
    RadioItem *target = m_items[to];
    target->setFocus(
        key == Qt::Key_Up || key == Qt::Key_Left ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    if (m_arrowsSelect && to != m_itemIndex)
        target->click();
    return true;
}

// A click on the group's frame or title belongs to the group, not to the
// panel beneath it.
void RadioGroup::mousePressEvent(QMouseEvent *event)
{
    QGroupBox::mousePressEvent(event);
    event->accept();
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeItems();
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
    const int count = int(m_items.size());
    if (count == 0)
        return;
    const int rows = (count + m_columns - 1) / m_columns;
    // The title's band follows the window's height as the controls laid
    // over it do (a read-out stands in the band of the band groups), while the
    // title's font follows the smaller of width and height.
    // The style's frame lies a fixed number of pixels below the title's line
    // and above the bottom edge (QGroupBox keeps them as its contents margins);
    // they scale with the window like every other edge.
    const int fontHeight = fontMetrics().height();
    const int textHeight = qRound(fontHeight * verticalScale() / scale());
    const QMargins frame = contentsMargins();
    const int top = textHeight + scaled(frame.top() - fontHeight + RowMargin, 0);
    const int bottom = height() - scaled(frame.bottom() + RowMargin, 0);
    const double rowHeight = std::max(0, bottom - top) / double(rows);
    const auto rowTop = [top, rowHeight](int row) { return top + qRound(row * rowHeight); };
    const int left = scaled(ItemIndent);
    const double room = std::max(0, width() - left - scaled(ItemRightMargin));

    QList<double> needed(m_columns, 0.0);
    for (int i = 0; i < count; ++i)
        needed[i / rows] = std::max(needed[i / rows], m_items[i]->neededWidth());
    const double equal = room / m_columns;
    double total = 0.0;
    bool allFit = true;
    for (double need : std::as_const(needed)) {
        total += need;
        allFit = allFit && need <= equal;
    }
    QList<double> widths(m_columns, equal);
    if (!allFit) {
        const double slack = (room - total) / m_columns;
        for (int c = 0; c < m_columns; ++c)
            widths[c] = total <= room ? needed[c] + slack : room * needed[c] / total;
    }

    double columnLeft = left;
    for (int c = 0; c < m_columns; ++c) {
        const int x = qRound(columnLeft);
        const int right = qRound(columnLeft + widths[c]);
        for (int r = 0; r < rows && c * rows + r < count; ++r)
            m_items[c * rows + r]->setGeometry(x, rowTop(r), right - x, rowTop(r + 1) - rowTop(r));
        columnLeft += widths[c];
    }
}

void RadioGroup::selectFromUser(int index)
{
    // Qt reports a click on the item already checked too; the group's
    // handler runs only for a change.
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    updateTabStop();
    emit itemSelected();
}

void RadioGroup::checkOnly(int index)
{
    if (index >= 0) {
        m_items[index]->setChecked(true);
    } else {
        // An exclusive group keeps one button checked; let go of it to clear all.
        m_buttons->setExclusive(false);
        for (RadioItem *button : std::as_const(m_items))
            button->setChecked(false);
        m_buttons->setExclusive(true);
    }
    updateTabStop();
}

// Tab reaches the selected item only (the first when none is), as on the
// classic desktop; a click still gives any item the focus.
void RadioGroup::updateTabStop()
{
    const int stop = m_itemIndex >= 0 ? m_itemIndex : 0;
    for (int i = 0; i < int(m_items.size()); ++i)
        m_items[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace ui
