#include "ui/controls/proportionalresizer.h"

#include <algorithm>

#include <QEvent>
#include <QLayout>
#include <QWidget>

#include "ui/controls/controlstate.h"
#include "ui/controls/designfont.h"

namespace ui
{

namespace
{

    // The font at `pixels` (em height), rounded to whole pixels as fonts are
    // drawn, at its own width: one font for each face, height and weight, which
    // a text that no longer fits condenses like any other (see textfit.h).
    QFont scaledFont(QFont font, double pixels)
    {
        font.setPixelSize(std::max(1, qRound(pixels)));
        return font;
    }

    bool isQtPart(const QWidget *widget)
    {
        return widget->objectName().startsWith(QLatin1String("qt_"));
    }

} // namespace

ProportionalResizer::ProportionalResizer(QWidget *container, QSize designClientSize)
    : QObject(container)
    , m_container(container)
    , m_designSize(designClientSize)
{
}

void ProportionalResizer::arm()
{
    if (m_armed)
        disarm();
    m_designs.clear();
    Design own;
    own.widget = m_container;
    own.scalesGeometry = false;
    own.fontPixels = designFontPixels(m_container);
    m_designs.append(own);
    collect(m_container);
    m_armed = true;
    m_container->installEventFilter(this);
    // What was recorded is the design: its scale is applied already.
    m_appliedX = 1.0;
    m_appliedY = 1.0;
    scaleTo(horizontalScale(), verticalScale());
}

void ProportionalResizer::buildAtDesign(QWidget *part, const std::function<void()> &build)
{
    const auto designOf = [this](const QWidget *widget) {
        return std::find_if(m_designs.cbegin(), m_designs.cend(),
            [widget](const Design &d) { return d.widget == widget; });
    };
    const auto recorded = designOf(part);
    if (!m_armed || recorded == m_designs.cend()) {
        build();
        return;
    }
    const Design &own = *recorded;
    // The part's font as designed while its widgets are made: those that take
    // their font's size as their design (a chart) find the design there. A part
    // that inherits its font is given the design of the nearest that sets one.
    const QWidget *setter = part;
    while (setter != m_container
        && (designOf(setter) == m_designs.cend() || designOf(setter)->fontPixels <= 0.0))
        setter = setter->parentWidget();
    part->setFont(scaledFont(setter->font(), designOf(setter)->fontPixels));
    build();
    if (own.fontPixels <= 0.0)
        part->setFont(QFont()); // inherits again
    const qsizetype first = m_designs.size();
    collect(part);
    const double fontRatio = std::min(m_appliedX, m_appliedY);
    for (qsizetype k = m_designs.size(); k-- > first;)
        applyFont(m_designs[k], fontRatio);
    applyFont(own, fontRatio);
    applyPlace(own, m_appliedX, m_appliedY);
    for (qsizetype k = first; k < m_designs.size(); ++k)
        applyPlace(m_designs[k], m_appliedX, m_appliedY);
}

void ProportionalResizer::disarm()
{
    if (!m_armed)
        return;
    m_container->removeEventFilter(this);
    apply(1.0, 1.0);
    m_armed = false;
}

double ProportionalResizer::horizontalScale() const
{
    return m_designSize.width() > 0 ? double(m_container->width()) / m_designSize.width() : 1.0;
}

double ProportionalResizer::verticalScale() const
{
    return m_designSize.height() > 0 ? double(m_container->height()) / m_designSize.height() : 1.0;
}

double ProportionalResizer::fontScale() const
{
    return std::min(horizontalScale(), verticalScale());
}

bool ProportionalResizer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize)
        scaleTo(horizontalScale(), verticalScale());
    return QObject::eventFilter(watched, event);
}

void ProportionalResizer::collect(QWidget *parent)
{
    // A widget with a layout places its children itself, and so does a
    // control that arranges its own parts.
    const ControlState *control = ControlState::of(parent);
    if (parent->layout() || (control && control->arrangesOwnChildren()))
        return;
    const auto children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow() || isQtPart(child))
            continue;
        const bool recorded = std::any_of(m_designs.cbegin(), m_designs.cend(),
            [child](const Design &d) { return d.widget == child; });
        if (!recorded) {
            Design design;
            design.widget = child;
            design.geometry = child->geometry();
            if (child->testAttribute(Qt::WA_SetFont))
                design.fontPixels = designFontPixels(child);
            m_designs.append(design);
        }
        collect(child);
    }
}

void ProportionalResizer::scaleTo(double sx, double sy)
{
    if (sx != m_appliedX || sy != m_appliedY)
        apply(sx, sy);
}

void ProportionalResizer::apply(double sx, double sy)
{
    m_appliedX = sx;
    m_appliedY = sy;
    // Every font before any geometry, so that a label that fits its text does
    // not undo the geometry; the innermost first, so that a widget whose font
    // is set before its container's keeps it as the container's changes, and
    // hears of one font change rather than one for each container above it.
    const double fontRatio = std::min(sx, sy);
    for (auto design = m_designs.crbegin(); design != m_designs.crend(); ++design)
        applyFont(*design, fontRatio);
    for (const Design &design : std::as_const(m_designs))
        applyPlace(design, sx, sy);
}

void ProportionalResizer::applyFont(const Design &design, double fontRatio)
{
    if (design.widget && design.fontPixels > 0.0)
        design.widget->setFont(scaledFont(design.widget->font(), design.fontPixels * fontRatio));
}

void ProportionalResizer::applyPlace(const Design &design, double sx, double sy)
{
    QWidget *widget = design.widget;
    if (!widget)
        return;
    if (ControlState *control = ControlState::of(widget)) {
        control->setVerticalScale(sy);
        control->setScale(std::min(sx, sy));
    }
    if (!design.scalesGeometry)
        return;
    // Scale the edges rather than the sizes, so that controls that touch
    // at design size still touch.
    const QRect &g = design.geometry;
    const int left = qRound(g.x() * sx);
    const int top = qRound(g.y() * sy);
    const int right = qRound((g.x() + g.width()) * sx);
    const int bottom = qRound((g.y() + g.height()) * sy);
    widget->setGeometry(left, top, right - left, bottom - top);
}

} // namespace ui
