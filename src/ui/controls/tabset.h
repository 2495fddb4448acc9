#pragma once

// A strip of tabs hanging from a line along its top edge. Tab −1 means no tab
// is selected.
//
// Keyboard: the strip is one Tab stop (a click leaves the focus where it was)
// with a marked tab, framed while the strip has the focus. Left and Right move
// the mark; on a strip that keeps its selection they select the marked tab as
// well, while on one that keeps none (its tabs are commands) only Space or
// Enter presses the marked tab.
//
// Not a QTabBar: a tab bar always holds a current tab once it has tabs, and
// scrolls or elides tabs that do not fit where this strip squeezes them. The
// classic style draws its tabs as it draws a tab bar's hanging ones.

#include <QList>
#include <QStringList>
#include <QWidget>

#include "ui/controls/controlstate.h"

namespace ui
{

class TabSet : public QWidget, public ControlState
{
    Q_OBJECT
public:
    explicit TabSet(const QString &name, QWidget *parent = nullptr);

    // Keeps the selection when it is still a tab, else selects none; runs nothing.
    void setTabs(const QStringList &tabs);
    QStringList tabs() const { return m_tabs; }
    QStringList items() const override { return m_tabs; }
    QStringList shownItems() const override;

    int tabIndex() const { return m_tabIndex; }
    // Reports tabSelected() when the selection changes to a tab; selecting the tab
    // already selected, or −1 (or any index that is no tab: none), reports nothing.
    void setTabIndex(int index);
    int itemIndex() const override { return m_tabIndex; }
    void setItemIndex(int index) override { setTabIndex(index); }

    // Presses tab `index` with the mouse.
    bool userClickTab(int index);
    // Where tab `index` is drawn; empty for no tab.
    QRect tabRect(int index) const;
    // The tab the keyboard acts on.
    int markedTab() const { return m_marked; }

    QList<ShownText> shownTexts() const override;

signals:
    // The selection changed to a tab, by the user or from code.
    void tabSelected();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void applyColors() override;

private:
    QList<QRect> tabRects() const;
    // Where the text of a tab drawn at `tab` goes.
    QRect textRect(const QRect &tab) const;

    QStringList m_tabs;
    int m_tabIndex = -1;
    int m_marked = 0;
};

} // namespace ui
