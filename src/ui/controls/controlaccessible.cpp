/*
 * Answers Qt's accessibility queries for the controls that draw themselves. Once the factory is
 * installed, Qt hands it an object; controlInterface finds the ControlState behind it and wraps
 * the two in a ControlAccessible, or returns null and leaves the object to Qt. The wrapper keeps
 * no copy of the control's data: role, name, value and actions are worked out from the live
 * control at each query. Requests to act go the other way, into the control's own click and step
 * methods.
 */
#include "ui/controls/controlaccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "ui/controls/controlstate.h"
#include "ui/controls/memo.h"
#include "ui/controls/panel.h"
#include "ui/controls/spinbutton.h"
#include "ui/controls/tabset.h"
#include "ui/controls/trackbar.h"

namespace ui
{

namespace
{

    using engine::ControlKind;

    // Serves both the constructor and role(), so it must depend on nothing but the control's
    // present state.
    QAccessible::Role roleOf(const ControlState &control)
    {
        switch (control.kind()) {
        case ControlKind::Panel: {
            // A cast to a reference throws std::bad_cast on a mismatch, so a control reporting
            // this kind must really be a Panel.
            const auto &panel = dynamic_cast<const Panel &>(control);
            if (panel.takesClicks() && panel.focusPolicy() != Qt::NoFocus)
                return QAccessible::Button;
            // Without a caption there is nothing to read out, so the panel counts as a mere
            // container.
            return panel.caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
        }
        case ControlKind::SpinButton:
            return QAccessible::SpinBox;
        case ControlKind::TabSet:
            return QAccessible::PageTabList;
        case ControlKind::TrackBar:
            return QAccessible::Slider;
        case ControlKind::RadioGroup:
            return QAccessible::Grouping;
        // Labels, static texts and memos end up here.
        default:
            return QAccessible::StaticText;
        }
    }

    class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface
    {
    public:
        // `widget` and `control` are two views of one object, as ControlState::of() gets the
        // second by casting the first.
        ControlAccessible(QWidget *widget, ControlState &control)
            : QAccessibleWidget(widget, roleOf(control))
            , m_control(control)
        {
        }

        // Asked each time: a panel becomes a button once it takes the focus.
        QAccessible::Role role() const override { return roleOf(m_control); }

        QString text(QAccessible::Text t) const override
        {
            if (t == QAccessible::Name)
                return m_control.accessibleName();
            // Line breaks in the hint become single blanks.
            if (t == QAccessible::Description)
                return m_control.hint().simplified();
            if (t == QAccessible::Value && m_control.kind() == ControlKind::TabSet) {
                const auto &tabs = dynamic_cast<const TabSet &>(m_control);
                const int marked = tabs.markedTab();
                // With three tabs, 0 to 2 give a caption; -1 or 3 gives an empty value instead of
                // reading outside the list.
                return marked >= 0 && marked < int(tabs.tabs().size()) ? tabs.tabs()[marked]
                                                                       : QString();
            }
            return QAccessibleWidget::text(t);
        }

        void *interface_cast(QAccessible::InterfaceType type) override
        {
            // The caller gets a bare void pointer, so the cast must pick the value interface's own
            // part of this object. Offering it for track bars alone also keeps bar() from
            // throwing.
            if (type == QAccessible::ValueInterface && m_control.kind() == ControlKind::TrackBar)
                return static_cast<QAccessibleValueInterface *>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QStringList actionNames() const override
        {
            // Qt's own actions stay in the list; the control's are added after them.
            QStringList names = QAccessibleWidget::actionNames();
            switch (m_control.kind()) {
            case ControlKind::Panel:
                if (dynamic_cast<const Panel &>(m_control).takesClicks())
                    names << pressAction();
                break;
            case ControlKind::Memo:
                if (dynamic_cast<const Memo &>(m_control).takesClicks())
                    names << pressAction();
                break;
            case ControlKind::SpinButton:
            case ControlKind::TrackBar:
                names << increaseAction() << decreaseAction();
                break;
            default:
                break;
            }
            return names;
        }

        void doAction(const QString &action) override
        {
            if (action == pressAction()) {
                if (auto *panel = dynamic_cast<Panel *>(&m_control))
                    panel->userClick();
                else if (auto *memo = dynamic_cast<Memo *>(&m_control))
                    memo->userClick();
                // Returns even when neither cast fits, so a press never reaches Qt's handler.
                return;
            }
            if (action == increaseAction() || action == decreaseAction()) {
                // Increase means upwards, and a track bar's least value is at the top, so it
                // subtracts: from 5 with a step of 1 to 4.
                const bool up = action == increaseAction();
                if (auto *spin = dynamic_cast<SpinButton *>(&m_control))
                    up ? spin->userClickUp() : spin->userClickDown();
                else if (auto *bar = dynamic_cast<TrackBar *>(&m_control))
                    bar->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                          : QAbstractSlider::SliderSingleStepAdd);
                return;
            }
            QAccessibleWidget::doAction(action);
        }

        // The track bar's position (its least value is at the top).
        QVariant currentValue() const override { return bar().value(); }
        // A variant that does not convert to a number arrives as 0.
        void setCurrentValue(const QVariant &value) override { bar().setValue(value.toInt()); }
        QVariant maximumValue() const override { return bar().maximum(); }
        QVariant minimumValue() const override { return bar().minimum(); }
        QVariant minimumStepSize() const override { return bar().singleStep(); }

    private:
        TrackBar &bar() const { return dynamic_cast<TrackBar &>(m_control); }

        // Not owned: it belongs to the widget and must not be used after it.
        ControlState &m_control;
    };

    QAccessibleInterface *controlInterface(const QString & /*className*/, QObject *object)
    {
        // Qt may ask about objects that are not widgets; these give null here and are declined
        // below.
        auto *widget = qobject_cast<QWidget *>(object);
        ControlState *control = widget ? ControlState::of(widget) : nullptr;
        if (!control)
            return nullptr;
        switch (control->kind()) {
        case ControlKind::Panel:
        case ControlKind::Label:
        case ControlKind::StaticText:
        case ControlKind::Memo:
        case ControlKind::SpinButton:
        case ControlKind::TabSet:
        case ControlKind::TrackBar:
        case ControlKind::RadioGroup:
            // Qt takes ownership of the new interface. A new self-drawn kind must be added to this
            // list, or roleOf() is never asked about it.
            return new ControlAccessible(widget, *control);
        default:
            return nullptr;
        }
    }

} // namespace

void installControlAccessibility()
{
    // A local static is initialised once, so later calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(&controlInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
