/*
 * Draws a strip of tabs hanging from its top edge and handles their mouse and keyboard input
 * without child widgets. Painting, hit testing, simulated clicks and the reported texts all take
 * their geometry from tabRects(), which computes it afresh from the current width, font and scale.
 * m_tabIndex is the selected tab, or −1 for none, while m_marked is the tab the keyboard acts on.
 * Mouse and keys both select through setTabIndex(), which updates both before it emits
 * tabSelected().
 */
#include "ui/controls/tabset.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>

#include "ui/controls/classicstyle.h"
#include "ui/controls/keyboardfocus.h"
#include "ui/controls/userinput.h"

namespace ui
{

namespace
{

    constexpr int StripIndent = 4;
    constexpr int TabPadding = 7;
    constexpr int TabSlant = ClassicStyle::TabSlant;
    constexpr int UnselectedInset = 2;
    constexpr int TextFlags = Qt::AlignCenter | Qt::TextSingleLine;

} // namespace

TabSet::TabSet(const QString &name, QWidget *parent)
    : QWidget(parent)
    , ControlState(this, engine::ControlKind::TabSet)
{
    setObjectName(name);
    setFocusPolicy(Qt::TabFocus);
    applyColors();
}

void TabSet::setTabs(const QStringList &tabs)
{
    m_tabs = tabs;
    // An index still in range stays selected even if its text is now another; one past the end is
    // dropped without a signal. m_marked is left alone here, and keyPressEvent() clamps it before
    // use.
    if (m_tabIndex >= int(m_tabs.size()))
        m_tabIndex = -1;
    update();
}

QStringList TabSet::shownItems() const
{
    QStringList shown;
    for (const QString &tab : m_tabs)
        shown << shownText(tab);
    return shown;
}

void TabSet::setTabIndex(int index)
{
    // Reducing every invalid index to −1 before the comparison makes a second attempt to clear the
    // selection return early.
    if (index < 0 || index >= int(m_tabs.size()))
        index = -1;
    if (index == m_tabIndex)
        return;
    m_tabIndex = index;
    // Clearing the selection keeps the mark, so the arrow keys go on from the tab last marked.
    if (index >= 0)
        m_marked = index;
    update();
    if (index >= 0)
        emit tabSelected();
}

bool TabSet::userClickTab(int index)
{
    const QRect rect = tabRect(index);
    // An index that is no tab yields a null rectangle, so the result is false and no click is
    // sent.
    return !rect.isEmpty() && sendMouseClick(this, rect.center());
}

QRect TabSet::tabRect(int index) const
{
    const QList<QRect> rects = tabRects();
    return index >= 0 && index < int(rects.size()) ? rects[index] : QRect();
}

// Each tab is as wide as its text and its padding; when they do not all fit,
// the padding gives way first, down to the tabs' slanted edges, and only then
// does every tab give up the same share of its width.
QList<QRect> TabSet::tabRects() const
{
    const QFontMetricsF metrics(font());
    const double available = width() - 2 * scaled(StripIndent, 0);
    const double slant = scaled(TabSlant, 0);
    QList<double> texts;
    double textTotal = 0.0;
    for (const QString &tab : m_tabs) {
        texts.append(metrics.horizontalAdvance(shownText(tab)) + 1.0);
        textTotal += texts.last();
    }
    const int count = int(m_tabs.size());
    // With 200 pixels available and three texts totalling 170, (200 − 170) / 6 gives 5 pixels on
    // each side, if the slant is no larger. std::clamp requires the scaled slant not to exceed the
    // scaled TabPadding, so keep that order when changing either constant.
    const double padding = count == 0
        ? 0.0
        : std::clamp((available - textTotal) / (2.0 * count), slant, double(scaled(TabPadding, 0)));
    double total = textTotal + 2.0 * padding * count;
    // Applies only when even the smallest padding is too wide: a total of 250 in 200 pixels gives
    // 0.8, and a 50-pixel tab shrinks to 40.
    const double squeeze = total > available && total > 0 ? available / total : 1.0;

    QList<QRect> rects;
    double left = scaled(StripIndent, 0);
    for (double w : std::as_const(texts)) {
        const double right = left + (w + 2.0 * padding) * squeeze;
        // The running edge stays fractional, so rounding errors do not add up and neighbours share
        // one rounded edge: at 50.4 one tab ends at pixel 49 and the next starts at 50. QRect's
        // corners are inclusive, hence the −1; the bottom at height() − 2 leaves the last pixel
        // row free.
        rects.append(QRect(QPoint(qRound(left), 0), QPoint(qRound(right) - 1, height() - 2)));
        left = right;
    }
    return rects;
}

QRect TabSet::textRect(const QRect &tab) const
{
    // Clear of the slanted edges.
    const int slant = scaled(TabSlant, 0);
    return tab.adjusted(slant, 0, -slant, 0);
}

QList<ShownText> TabSet::shownTexts() const
{
    QList<ShownText> texts;
    const QList<QRect> rects = tabRects();
    for (int i = 0; i < int(rects.size()); ++i) {
        // Must match the rectangle paintEvent() gives the tab, or the text would be reported off
        // its drawn place.
        const QRect tab
            = i == m_tabIndex ? rects[i] : rects[i].adjusted(0, 0, 0, -scaled(UnselectedInset, 0));
        texts.append({ shownText(m_tabs[i]), textRect(tab), font(), TextFlags, true });
    }
    return texts;
}

void TabSet::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QColor back = color().toQColor();
    painter.fillRect(rect(), back);

    QStyleOptionTab tab;
    tab.initFrom(this);
    tab.shape = QTabBar::TriangularSouth;
    tab.palette.setColor(QPalette::Window, back);
    tab.palette.setColor(QPalette::Base, toQColor(engine::NamedColor::clWindow));
    tab.palette.setColor(QPalette::WindowText, fontColor().toQColor());
    // initFrom() copies the whole widget's focus state, which would hold for every tab; the focus
    // frame is drawn below for the marked tab alone.
    const QStyle::State plain = tab.state & ~QStyle::State_HasFocus;
    const QList<QRect> rects = tabRects();
    for (int i = 0; i < int(rects.size()); ++i) {
        const bool selected = i == m_tabIndex;
        // The selected tab reaches lower and merges with the strip's ground.
        tab.rect = selected ? rects[i] : rects[i].adjusted(0, 0, 0, -scaled(UnselectedInset, 0));
        tab.state = selected ? plain | QStyle::State_Selected : plain;
        tab.text = shownText(m_tabs[i]);
        style()->drawControl(QStyle::CE_TabBarTabShape, &tab, &painter, this);
        style()->drawControl(QStyle::CE_TabBarTabLabel, &tab, &painter, this);
        if (showsFocusFrame(*this) && i == m_marked)
            drawFocusFrame(painter, *this, textRect(tab.rect).adjusted(-1, 1, 1, -1),
                tab.palette.color(selected ? QPalette::Window : QPalette::Base), 1.0);
    }
    // The line the tabs hang from, open under the selected tab.
    QStyleOptionTabBarBase line;
    line.initFrom(this);
    line.shape = QTabBar::TriangularSouth;
    line.rect = QRect(0, 0, width(), 1);
    // The lookup is within range because setTabs() and setTabIndex() keep m_tabIndex below the
    // number of tabs.
    if (m_tabIndex >= 0)
        line.selectedTabRect = rects[m_tabIndex];
    style()->drawPrimitive(QStyle::PE_FrameTabBarBase, &line, &painter, this);
}

void TabSet::mousePressEvent(QMouseEvent *event)
{
    // Accepted before the button is checked, so a right click does not reach the parent either.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QList<QRect> rects = tabRects();
    for (int i = 0; i < int(rects.size()); ++i) {
        // Tests the full rectangle, so the few pixels below a shorter, unselected tab select it
        // too.
        if (rects[i].contains(event->position().toPoint())) {
            setTabIndex(i);
            return;
        }
    }
}

void TabSet::keyPressEvent(QKeyEvent *event)
{
    const int count = int(m_tabs.size());
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (count == 0 || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The early return above guarantees at least one tab, which the clamp needs. A mark of 4 left
    // over from a longer list becomes 2 when three tabs remain.
    const int marked = std::clamp(m_marked, 0, count - 1);
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        event->accept();
        m_marked = std::clamp(marked + (event->key() == Qt::Key_Left ? -1 : 1), 0, count - 1);
        update();
        // With a tab selected the selection follows the arrows; with none, they only move the mark
        // until an activation key selects it. The mark stops at either end rather than wrapping
        // round.
        if (m_tabIndex >= 0)
            setTabIndex(m_marked);
        return;
    }
    if (isActivationKey(*event)) {
        event->accept();
        m_marked = marked;
        setTabIndex(marked);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TabSet::applyColors()
{
    // A repaint is enough, since paintEvent() reads the colours directly and not from the widget's
    // palette.
    update();
}

} // namespace ui
