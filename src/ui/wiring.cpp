// Where the window's control events reach its handlers. Each event of a control is one user
// action: the widgets take the window state once, when the outermost action ends, however many
// handlers it runs on the way (an item selected from code runs its group's handler, as a click
// would).

#include <functional>
#include <memory>
#include <utility>

#include "ui/controls/button.h"
#include "ui/controls/edit.h"
#include "ui/controls/listbox.h"
#include "ui/controls/memo.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/speedbutton.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/tabset.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/controls/trackbar.h"
#include "ui/mainwindow.h"

namespace ui {

template <typename... Args>
void MainWindow::asAction(engine::Control name, const ControlState &control,
                      std::function<void(Args...)> &event)
{
    if (!event)
        return;
    const engine::ControlKind kind = control.kind();
    const bool hasItems = kind == engine::ControlKind::RadioGroup
                          || kind == engine::ControlKind::TabSet
                          || kind == engine::ControlKind::ListBox;
    const bool typed = kind == engine::ControlKind::Edit;
    // Focus leaves the controls while the window is torn down, after its members are gone:
    // the handler alone runs then (each knows what to do).
    event = [this, name, &control, hasItems, typed, live = std::weak_ptr<const bool>(m_savePromptsLive),
             handler = std::move(event)](Args... args) {
        if (live.expired()) {
            handler(args...);
            return;
        }
        if (m_applyingItems)
            return;
        const ActionScope action(*this);
        // The item the user chose and the text typed are the state's, and the widget shows
        // them.
        if (hasItems)
            itemShown(name, control.itemIndex());
        if (typed)
            captionShown(name, control.caption());
        handler(args...);
    };
}

void MainWindow::wireHandlers()
{
    wireStartupHandlers();
    wireBandHandlers();
    wireRangeHandlers();
    wirePowerHandlers();
    wireAntennaHandlers();
    wireModeHandlers();
    wireStandardHandlers();
    wireChartHandlers();
    wireDataHandlers();
    wireShellHandlers();
    wireReportCommand();
    wireSiteCommand();

    for (std::size_t i = 0; i < engine::ControlCount; ++i) {
        const auto name = static_cast<engine::Control>(i);
        ControlState *c = m_controls.find(name);
        if (!c)
            continue;
        if (auto *p = dynamic_cast<Panel *>(c)) {
            asAction(name, *p, p->onClick);
            asAction(name, *p, p->onDoubleClick);
            asAction(name, *p, p->onEnter);
            asAction(name, *p, p->onExit);
        } else if (auto *r = dynamic_cast<RadioGroup *>(c)) {
            asAction(name, *r, r->onClick);
            asAction(name, *r, r->onEnter);
            asAction(name, *r, r->onExit);
        } else if (auto *s = dynamic_cast<SpinButton *>(c)) {
            asAction(name, *s, s->onUpClick);
            asAction(name, *s, s->onDownClick);
        } else if (auto *e = dynamic_cast<Edit *>(c)) {
            asAction(name, *e, e->onKeyPress);
            asAction(name, *e, e->onKeyRelease);
        } else if (auto *b = dynamic_cast<Button *>(c)) {
            asAction(name, *b, b->onClick);
        } else if (auto *l = dynamic_cast<ListBox *>(c)) {
            asAction(name, *l, l->onClick);
        } else if (auto *m = dynamic_cast<Memo *>(c)) {
            asAction(name, *m, m->onClick);
        } else if (auto *sb = dynamic_cast<SpeedButton *>(c)) {
            asAction(name, *sb, sb->onClick);
        } else if (auto *t = dynamic_cast<TabSet *>(c)) {
            asAction(name, *t, t->onClick);
        } else if (auto *cb = dynamic_cast<TColorButton *>(c)) {
            asAction(name, *cb, cb->onClick);
        } else if (auto *tb = dynamic_cast<TrackBar *>(c)) {
            asAction(name, *tb, tb->onChange);
        }
    }
}

} // namespace ui
