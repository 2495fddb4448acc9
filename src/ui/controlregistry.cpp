/*
 * Maps control names to their widgets and charts, and puts off building some parts of the window
 * until they are needed. A name of an unbuilt part leads to that part: changes made to it are
 * queued there, while a look-up, a first show of the container or a full chart queue runs the
 * build. The build registers its controls through the same add functions as the rest, is checked
 * against the names declared for it, and then receives the queued changes. Parts must be declared
 * before their names are used, since an undeclared name counts as having nothing to wait for.
 */
#include "ui/controlregistry.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "ui/charts/chart.h"

namespace ui
{

namespace
{

    std::size_t index(engine::Control name)
    {
        return static_cast<std::size_t>(name);
    }

    // Chart changes an unbuilt part keeps at the most: a few hundred redraws of a
    // chart never shown, past which the part is built rather than keep more.
    constexpr std::size_t MostChartChangesKept = 2000;

} // namespace

// Builds a part when its container is about to be shown for the first time.
class ControlRegistry::PartWatch : public QObject
{
public:
    // The watch is a child of the container and goes with it. It holds the part's index, as the
    // vector of parts may move its elements when another is added.
    PartWatch(const ControlRegistry &registry, std::size_t part, QWidget *container)
        : QObject(container)
        , m_registry(registry)
        , m_part(part)
    {
        container->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // One show is enough, and a look-up may have built the part before it.
            watched->removeEventFilter(this);
            Part &part = m_registry.m_parts[m_part];
            if (!part.built)
                m_registry.buildPart(part);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const ControlRegistry &m_registry;
    std::size_t m_part;
};

ControlRegistry::ControlRegistry() = default;
ControlRegistry::~ControlRegistry() = default;

void ControlRegistry::add(engine::Control name, ControlState *control)
{
    m_controls[index(name)] = control;
    ++m_registered;
}

void ControlRegistry::addChart(engine::Control name, Chart *chart)
{
    add(name, chart);
    m_charts[name] = chart;
}

void ControlRegistry::addSeries(engine::Control series, Chart *chart)
{
    // A series gets no entry among the controls, so find() gives null and isBuilt() false for it
    // even once it is registered.
    m_seriesCharts[series] = chart;
    ++m_registered;
}

void ControlRegistry::addDeferredPart(
    QWidget *container, std::vector<engine::Control> names, std::function<void()> build)
{
    Part part;
    part.container = container;
    part.names = std::move(names);
    part.build = std::move(build);
    m_parts.push_back(std::move(part));
    // The size after the push is index + 1: the first part's names get 1, which leaves 0 to mean
    // no part.
    for (engine::Control name : m_parts.back().names)
        m_partOf[index(name)] = static_cast<unsigned char>(m_parts.size());
    new PartWatch(*this, m_parts.size() - 1, container);
}

ControlRegistry::Part *ControlRegistry::unbuiltPartOf(engine::Control name) const
{
    const unsigned char part = m_partOf[index(name)];
    if (part == 0 || m_parts[part - 1].built)
        return nullptr;
    return &m_parts[part - 1];
}

void ControlRegistry::buildPart(Part &part) const
{
    // Marked first: the build may look its own controls up.
    part.built = true;
    // Each control or series registered adds one, so a part naming two controls and one series
    // must raise the count by exactly 3, say from 10 to 13.
    const std::size_t before = m_registered;
    if (m_partBuilder)
        m_partBuilder(part.container, part.build);
    else
        part.build();
    // A control the part makes but does not name would be missed by every
    // look-up until the part happened to be built.
    for (engine::Control name : part.names) {
        if (!m_controls[index(name)] && !m_seriesCharts.contains(name))
            throw std::logic_error(
                "the part did not build " + std::string(engine::controlName(name)));
    }
    if (m_registered - before != part.names.size())
        throw std::logic_error("the part built controls it does not name");
    // Built while its container was shown: what was not hidden shows with it.
    if (part.container->isVisible()) {
        for (QWidget *child : part.container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Qt has already shown the container's earlier children by the time its show event
            // arrives, so new ones need their own show(). Those shown or hidden explicitly keep
            // that state.
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
    // These run in order of name and kind, not of request, which is enough because only the last
    // of each kind is kept.
    const auto waiting = std::exchange(part.waiting, {});
    for (const auto &[key, apply] : waiting)
        apply(*m_controls[index(key.first)]);
    const auto chartsWaiting = std::exchange(part.chartsWaiting, {});
    for (const auto &[name, apply] : chartsWaiting) {
        // A name that is no chart is taken as a series and leads to the chart that draws it.
        const auto chart = m_charts.find(name);
        apply(chart != m_charts.end() ? *chart->second : *m_seriesCharts.at(name));
    }
}

bool ControlRegistry::isBuilt(engine::Control name) const
{
    return m_controls[index(name)] != nullptr;
}

void ControlRegistry::change(
    engine::Control name, Change kind, std::function<void(ControlState &)> apply)
{
    if (Part *part = unbuiltPartOf(name)) {
        // Two captions for one control leave only the second, while a caption and a colour are
        // both kept.
        part->waiting[{ name, kind }] = std::move(apply);
        return;
    }
    if (ControlState *control = m_controls[index(name)])
        apply(*control);
}

bool ControlRegistry::isWaiting(engine::Control name, Change kind) const
{
    const unsigned char part = m_partOf[index(name)];
    return part != 0 && m_parts[part - 1].waiting.count({ name, kind }) != 0;
}

bool ControlRegistry::waitsForPart(engine::Control name) const
{
    return unbuiltPartOf(name) != nullptr;
}

void ControlRegistry::changeChartLater(engine::Control name, std::function<void(Chart &)> apply)
{
    Part *part = unbuiltPartOf(name);
    if (!part)
        throw std::logic_error("no part waits to build " + std::string(engine::controlName(name)));
    part->chartsWaiting.emplace_back(name, std::move(apply));
    // The 2000th change is queued before the build, so it is applied along with the others.
    if (part->chartsWaiting.size() >= MostChartChangesKept)
        buildPart(*part);
}

ControlState *ControlRegistry::find(engine::Control name) const
{
    // Building marks the part as built before anything else, so a look-up made by the build itself
    // lands here without starting it again.
    if (Part *part = unbuiltPartOf(name))
        buildPart(*part);
    return m_controls[index(name)];
}

ControlState &ControlRegistry::at(engine::Control name) const
{
    ControlState *control = find(name);
    if (!control)
        throw std::logic_error("no widget for control " + std::string(engine::controlName(name)));
    return *control;
}

Chart *ControlRegistry::chart(engine::Control name) const
{
    if (Part *part = unbuiltPartOf(name))
        buildPart(*part);
    const auto it = m_charts.find(name);
    return it == m_charts.end() ? nullptr : it->second;
}

Chart *ControlRegistry::chartOfSeries(engine::Control series) const
{
    if (Part *part = unbuiltPartOf(series))
        buildPart(*part);
    const auto it = m_seriesCharts.find(series);
    return it == m_seriesCharts.end() ? nullptr : it->second;
}

} // namespace ui
