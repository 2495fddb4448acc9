#pragma once

// Every named control of the window, by its layout name: the widgets, the
// charts and which chart draws each series.
//
// A part of the window that starts hidden (the circular-aperture page, the HF
// tower chart) may be built when first needed rather than with the window: its
// controls are then registered when its container is first shown, or as soon
// as anything asks for one of them. Until then the changes the window makes to
// its controls (captions, colours, visibility) are kept, the last of each kind,
// and what it asks of its charts (axis ranges, series) in the order asked, and
// all are made once the part is built.

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/controlid.h"
#include "ui/controls/controlstate.h"

class QWidget;

namespace ui
{

class Chart;
class ControlState;

class ControlRegistry
{
public:
    ControlRegistry();
    ~ControlRegistry();
    ControlRegistry(const ControlRegistry &) = delete;
    ControlRegistry &operator=(const ControlRegistry &) = delete;

    void add(engine::Control name, ControlState *control);
    void addChart(engine::Control name, Chart *chart);
    void addSeries(engine::Control series, Chart *chart);

    // A part held by `container` (registered already) whose controls and
    // series, `names`, `build` makes and registers when the part is needed.
    void addDeferredPart(
        QWidget *container, std::vector<engine::Control> names, std::function<void()> build);
    // How a deferred part is built: `builder` is given the container and the
    // part's own build to run (the window scales and names what it makes).
    using PartBuilder = std::function<void(QWidget *container, const std::function<void()> &build)>;
    void setPartBuilder(PartBuilder builder) { m_partBuilder = std::move(builder); }
    // Whether `name` is registered, building nothing.
    bool isBuilt(engine::Control name) const;

    // The kinds of change that wait for a part to be built.
    enum class Change { Caption, Color, FontColor, Enabled, Visible };
    // Makes the change to `name`'s control now, or, while its part is not
    // built yet, when it is (a later change of the same kind replaces it).
    // Nothing happens for a name that is no widget.
    void change(engine::Control name, Change kind, std::function<void(ControlState &)> apply);
    // Whether a change of `kind` to `name` waits for its part to be built.
    bool isWaiting(engine::Control name, Change kind) const;
    // Whether `name` (a control or a series) is of a part not built yet. Builds nothing.
    bool waitsForPart(engine::Control name) const;
    // Keeps `apply`, for the chart of `name` (a chart, or a series it draws) of
    // a part not built yet, to be made to it once the part is built, after what
    // was kept before. A part that has a great many kept is built then.
    void changeChartLater(engine::Control name, std::function<void(Chart &)> apply);

    // Null for the names that are no widget (dialogs, the resizer, series).
    // These, and the look-ups below, build the part of a control first.
    ControlState *find(engine::Control name) const;
    ControlState &at(engine::Control name) const;
    // The widget of a named control, cast to its class.
    template <typename T> T &as(engine::Control name) const { return dynamic_cast<T &>(at(name)); }
    Chart *chart(engine::Control name) const;
    Chart *chartOfSeries(engine::Control series) const;

private:
    struct Part {
        QWidget *container = nullptr;
        std::vector<engine::Control> names;
        std::function<void()> build;
        bool built = false;
        std::map<std::pair<engine::Control, Change>, std::function<void(ControlState &)>> waiting;
        std::vector<std::pair<engine::Control, std::function<void(Chart &)>>> chartsWaiting;
    };
    class PartWatch;

    // The part of `name` when it is not built yet, else null.
    Part *unbuiltPartOf(engine::Control name) const;
    void buildPart(Part &part) const;

    std::array<ControlState *, engine::ControlCount> m_controls {};
    std::map<engine::Control, Chart *> m_charts;
    std::map<engine::Control, Chart *> m_seriesCharts;
    // Deferred parts, built or not; index + 1 per name, 0 for none.
    mutable std::vector<Part> m_parts;
    std::array<unsigned char, engine::ControlCount> m_partOf {};
    PartBuilder m_partBuilder;
    // Controls and series registered so far.
    std::size_t m_registered = 0;
};

} // namespace ui
