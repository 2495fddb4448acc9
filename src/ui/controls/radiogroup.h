#pragma once

// A titled group of radio items, arranged in columns that fill top to bottom.
// At most one item is selected; −1 means none.
//
// The items are placed as the classic radio group places them (an indent of 8
// pixels, rows sharing the height below the title), scaled with the window.
// Columns are equally wide when every item fits its column; otherwise each
// column gets the width its widest item needs and the room left over is shared.
//
// Keyboard: the group is one Tab stop (its selected item, or its first when
// none is selected); the arrow keys move to the item above, below or in the
// next column and select it, Space or Enter selects the item with the focus.

#include <QGroupBox>
#include <QList>

#include "ui/controls/controlstate.h"

class QButtonGroup;
class QRadioButton;

namespace ui
{

class RadioItem;

class RadioGroup : public QGroupBox, public ControlState
{
    Q_OBJECT
public:
    explicit RadioGroup(const QString &name, QWidget *parent = nullptr);

    QString caption() const override;
    void setCaption(const QString &caption) override;
    // The title and the items are drawn in the user's language; caption() and items() stay the
    // program's own texts.
    QString shownCaption() const override { return title(); }

    // Keeps the selection when it is still an item, else selects none; runs nothing.
    void setItems(const QStringList &items);
    QStringList items() const override;
    QStringList shownItems() const override;
    int columns() const { return m_columns; }
    void setColumns(int columns);
    // Whether an arrow key selects the item it moves to (the default) or only
    // moves the focus, for a group whose selection closes it.
    void setArrowsSelect(bool select) { m_arrowsSelect = select; }

    int itemIndex() const override { return m_itemIndex; }
    // Reports itemSelected() when the selection changes to an item; selecting the
    // item already selected, or −1 (or any index that is no item: none), reports nothing.
    void setItemIndex(int index) override;

    // Clicks item `index` with the mouse: the focus moves into the group, then
    // the item is selected. False when the item cannot be reached.
    bool userSelectItem(int index);
    QRadioButton *itemButton(int index) const;
    // The item with the keyboard focus, or −1.
    int focusedItem() const;

    void setScale(double scale) override;
    bool arrangesOwnChildren() const override { return true; }
    // Where the title is drawn, and the title as drawn there: trailing blanks
    // show nothing but would count as text that must fit; a wide gap of blanks
    // inside it (the averaging title keeps the category apart that way) is the
    // first thing to give way.
    QRect titleRect() const;
    QString drawnTitle() const;
    static constexpr int TitleFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    QList<ShownText> shownTexts() const override;

signals:
    // The selection changed to an item, by the user or from code.
    void itemSelected();
    // The focus moved into the group (to one of its items), or out of it.
    void focusEntered();
    void focusLeft();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void applyColors() override;

private:
    void arrangeItems();
    void selectFromUser(int index);
    void checkOnly(int index);
    void updateTabStop();
    bool moveByKey(int from, int key);
    QButtonGroup *m_buttons;
    QList<RadioItem *> m_items;
    QString m_title;
    QStringList m_itemTexts;
    int m_columns = 1;
    int m_itemIndex = -1;
    bool m_arrowsSelect = true;
};

} // namespace ui
