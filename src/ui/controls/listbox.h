#pragma once

// A list of text lines of which at most one is selected (−1: none).

#include <QListWidget>

#include "ui/controls/controlstate.h"

namespace ui
{

class ListBox : public QListWidget, public ControlState
{
    Q_OBJECT
public:
    explicit ListBox(const QString &name, QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    QStringList items() const override;

    int itemIndex() const override { return currentRow(); }
    // Reports itemChosen() when the selection changes to an item; selecting the
    // item already selected, or −1 (or any index that is no item: none), reports nothing.
    void setItemIndex(int index) override;

    // Scrolls item `index` into view and clicks it with the mouse.
    bool userSelectItem(int index);

    // The lines wholly in view, each in the room the style gives its text.
    QList<ShownText> shownTexts() const override;

signals:
    // Every mouse click on an item, the selected one included, and every
    // change of the selection by the keyboard or from code.
    void itemChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void applyColors() override;
};

} // namespace ui
