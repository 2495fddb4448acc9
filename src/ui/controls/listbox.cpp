/*
 * Lets one line be selected at a time and reports the choice by itemChosen(), which each source
 * raises in its own way: the mouse through the view's clicked signal, the keyboard by comparing
 * rows around the base handler, code through setItemIndex(). userSelectItem() goes the mouse's
 * way. shownTexts() asks the style where the text of each fully visible line lies.
 */
#include "ui/controls/listbox.h"

#include <QKeyEvent>
#include <QStyleOptionViewItem>

#include "ui/controls/userinput.h"

namespace ui
{

ListBox::ListBox(const QString &name, QWidget *parent)
    : QListWidget(parent)
    , ControlState(this, engine::ControlKind::ListBox)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColor(engine::NamedColor::clWindow);
    connect(this, &QListWidget::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit itemChosen();
    });
    applyColors();
}

void ListBox::setItems(const QStringList &items)
{
    // The selection goes with the old lines and itemChosen() is not emitted.
    clear();
    addItems(items);
}

QStringList ListBox::items() const
{
    QStringList texts;
    for (int row = 0; row < count(); ++row)
        texts.append(item(row)->text());
    return texts;
}

void ListBox::setItemIndex(int index)
{
    // With three lines, 2 is kept but 3 becomes −1, which clears the selection.
    if (index < 0 || index >= count())
        index = -1;
    if (index == currentRow())
        return;
    setCurrentRow(index);
    if (index >= 0)
        emit itemChosen();
}

bool ListBox::userSelectItem(int index)
{
    QListWidgetItem *target = item(index);
    if (!target || !isReachable(this))
        return false;
    // Scrolling comes first: the rectangle taken next is in viewport coordinates, and its centre
    // must be in view to be clicked.
    scrollToItem(target);
    return sendMouseClick(viewport(), visualItemRect(target).center());
}

QList<ShownText> ListBox::shownTexts() const
{
    QList<ShownText> texts;
    const QRect view = viewport()->rect();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    // In a view 100 pixels high with lines of 16, the sixth (80 to 95) is reported and the seventh
    // (96 to 111) is left out.
    for (int row = 0; row < count(); ++row) {
        const QListWidgetItem *line = item(row);
        option.rect = visualItemRect(line);
        // A line the list's edge cuts across is scrolled, not cut: it shows
        // whole once scrolled into view.
        if (option.rect.top() < view.top() || option.rect.bottom() > view.bottom())
            continue;
        option.text = line->text();
        const QRect room
            = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this).intersected(view);
        texts.append({ line->text(), room.translated(viewport()->pos()), font(),
            int(option.displayAlignment) | Qt::TextSingleLine });
    }
    return texts;
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // An arrow key pressed at the last line leaves the row as it was, so nothing is reported.
    if (currentRow() != before && currentRow() >= 0)
        emit itemChosen();
}

void ListBox::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color().toQColor());
    pal.setColor(QPalette::Text, fontColor().toQColor());
    setPalette(pal);
    update();
}

} // namespace ui
