#include "ui/controls/tabset.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "ui/controls/userinput.h"

namespace ui {

namespace {

constexpr int StripIndent = 4;
constexpr int TabPadding = 7;
// The tabs lean in by this much at the bottom, like cards in a file.
constexpr int TabSlant = 3;
constexpr int UnselectedInset = 2;

} // namespace

TabSet::TabSet(const QString &name, QWidget *parent)
    : QWidget(parent), ControlState(this, engine::ControlKind::TabSet)
{
    setObjectName(name);
    applyColors();
}

void TabSet::setTabs(const QStringList &tabs)
{
    m_tabs = tabs;
    if (m_tabIndex >= int(m_tabs.size()))
        m_tabIndex = -1;
    update();
}

void TabSet::setTabIndex(int index)
{
    if (index < 0 || index >= int(m_tabs.size()))
        index = -1;
    if (index == m_tabIndex)
        return;
    m_tabIndex = index;
    update();
    if (index >= 0 && onClick)
        onClick();
}

bool TabSet::userClickTab(int index)
{
    const QRect rect = tabRect(index);
    return !rect.isEmpty() && sendMouseClick(this, rect.center());
}

QRect TabSet::tabRect(int index) const
{
    const QList<QRect> rects = tabRects();
    return index >= 0 && index < int(rects.size()) ? rects[index] : QRect();
}

// Each tab is as wide as its text; when they do not all fit, every tab gives
// up the same share of its width so that each stays reachable.
QList<QRect> TabSet::tabRects() const
{
    const QFontMetrics metrics(font());
    QList<int> widths;
    int total = 0;
    for (const QString &tab : m_tabs) {
        widths.append(metrics.horizontalAdvance(tab) + 2 * TabPadding);
        total += widths.last();
    }
    const int available = width() - 2 * StripIndent;
    const double scale = total > available && total > 0 ? double(available) / total : 1.0;

    QList<QRect> rects;
    double left = StripIndent;
    for (int w : widths) {
        const double right = left + w * scale;
        rects.append(QRect(QPoint(qRound(left), 0), QPoint(qRound(right) - 1, height() - 2)));
        left = right;
    }
    return rects;
}

void TabSet::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QColor back = color().toQColor();
    const QColor shadow = toQColor(engine::NamedColor::clBtnShadow);
    const QColor unselected = toQColor(engine::NamedColor::clWindow);
    painter.fillRect(rect(), back);

    const QList<QRect> rects = tabRects();
    for (int i = 0; i < int(rects.size()); ++i) {
        const bool selected = i == m_tabIndex;
        // The selected tab reaches lower and merges with the strip's ground.
        const QRect tab = selected ? rects[i] : rects[i].adjusted(0, 0, 0, -UnselectedInset);
        QPolygon outline;
        outline << tab.topLeft() << QPoint(tab.left() + TabSlant, tab.bottom())
                << QPoint(tab.right() - TabSlant, tab.bottom()) << tab.topRight();
        painter.setPen(shadow);
        painter.setBrush(selected ? back : unselected);
        painter.drawPolygon(outline);
        painter.setPen(fontColor().toQColor());
        painter.drawText(tab, Qt::AlignCenter | Qt::TextSingleLine, m_tabs[i]);
    }
    // The line the tabs hang from, open under the selected tab.
    painter.setPen(shadow);
    if (m_tabIndex >= 0) {
        const QRect &tab = rects[m_tabIndex];
        painter.drawLine(0, 0, tab.left(), 0);
        painter.drawLine(tab.right(), 0, width() - 1, 0);
    } else {
        painter.drawLine(0, 0, width() - 1, 0);
    }
}

void TabSet::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QList<QRect> rects = tabRects();
    for (int i = 0; i < int(rects.size()); ++i) {
        if (rects[i].contains(event->position().toPoint())) {
            setTabIndex(i);
            return;
        }
    }
}

void TabSet::applyColors()
{
    update();
}

} // namespace ui
