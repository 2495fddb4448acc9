#pragma once

// A titled group of radio items, arranged in columns that fill top to bottom.
// At most one item is selected; −1 means none.

#include <functional>

#include <QGroupBox>
#include <QList>

#include "ui/controls/controlstate.h"

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace ui {

class RadioGroup : public QGroupBox, public ControlState {
public:
    explicit RadioGroup(const QString &name, QWidget *parent = nullptr);

    QString caption() const override;
    void setCaption(const QString &caption) override;

    // Keeps the selection when it is still an item, else selects none; runs nothing.
    void setItems(const QStringList &items);
    QStringList items() const override;
    int columns() const { return m_columns; }
    void setColumns(int columns);

    int itemIndex() const override { return m_itemIndex; }
    // Runs onClick when the selection changes to an item; selecting the item
    // already selected, or −1 (or any index that is no item: none), runs nothing.
    void setItemIndex(int index) override;

    std::function<void()> onClick;
    // The focus moved into the group (to one of its items), or out of it.
    std::function<void()> onEnter;
    std::function<void()> onExit;

    // Clicks item `index` with the mouse: the focus moves into the group, then
    // the item is selected. False when the item cannot be reached.
    bool userSelectItem(int index);
    QRadioButton *itemButton(int index) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void applyColors() override;

private:
    void arrangeItems();
    void selectFromUser(int index);
    void checkOnly(int index);

    QGridLayout *m_layout;
    QButtonGroup *m_buttons;
    QList<QRadioButton *> m_items;
    int m_columns = 1;
    int m_itemIndex = -1;
};

} // namespace ui
