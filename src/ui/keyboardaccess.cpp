#include "ui/keyboardaccess.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>

#include "ui/charts/chart.h"
#include "ui/controlregistry.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/memo.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/stacking.h"

namespace ui
{

namespace
{

    using engine::Control;

    // The overlays and the page, each after the control that opens it.
    struct Overlay {
        Control overlay;
        Control opener;
    };
    constexpr std::array<Overlay, 8> Overlays { {
        { Control::AperturePage, Control::RangeTabs },
        { Control::HintsPanel, Control::HintsButton },
        { Control::FrequencyEntryPanel, Control::FrequencyEntryButton },
        { Control::DensityUnitPanel, Control::DensityUnitButton },
        { Control::YagiCatalogueList, Control::YagiCatalogueOption },
        { Control::DisclaimerMemo, Control::DisclaimerButton },
        { Control::ExposureWarningMemo, Control::InstantaneousToggle },
        { Control::DataPanel, Control::DataButton },
    } };

    // The row of standards. Tab stops at the four standards of old; the arrow keys move along
    // the whole row, the editions and Safety Code 6 included, which Tab passes over so that the
    // Tab walk of the window stays as it has always been.
    constexpr std::array StandardsRow {
        Control::CeuIndicator,
        Control::CeuEditionToggle,
        Control::ArpansaIndicator,
        Control::ArpansaEditionToggle,
        Control::FccIndicator,
        Control::VariableLimitIndicator,
        Control::SafetyCode6Indicator,
    };
    constexpr std::array ArrowOnlyControls { Control::CeuEditionToggle,
        Control::ArpansaEditionToggle, Control::SafetyCode6Indicator };

    // The main area's groups in the order they are read: its left column, its
    // right column, then the row of buttons along its bottom.
    constexpr std::array MainAreaOrder {
        Control::VhfShfBands,
        Control::FrequencyReadout,
        Control::HfBands,
        Control::HfFrequencyReadout,
        Control::PowerPanel,
        Control::ModePanel,
        Control::DishSelector,
        Control::LowGainSelector,
        Control::DishPanel,
        Control::LowGainPanel,
        Control::YagiSelector,
        Control::YagiPanel,
        Control::VhfChartPanel,
        Control::HfChartPanel,
        Control::LimitsPanel,
        Control::DisclaimerButton,
        Control::UnitButton,
        Control::DefaultFileButton,
        Control::CalculateButton,
        Control::PrintButton,
        Control::DataButton,
        Control::CloseButton,
        Control::VersionPanel,
    };

    bool isControlWidget(const QWidget *widget)
    {
        return ControlState::of(const_cast<QWidget *>(widget)) != nullptr;
    }

    // A transparent label only draws its text; it covers nothing.
    bool coversWhatIsBehind(const QWidget *widget)
    {
        const auto *label = dynamic_cast<const Label *>(widget);
        return label == nullptr || !label->isTransparent();
    }

    bool isCovered(const QWidget *widget)
    {
        const QPoint middle = widget->mapTo(widget->window(), widget->rect().center());
        for (const QWidget *over : widgetsInFront(widget)) {
            const QRect area(over->mapTo(over->window(), QPoint(0, 0)), over->size());
            if (coversWhatIsBehind(over) && area.contains(middle))
                return true;
        }
        return false;
    }

    // Controls in reading order by their place: rows from the top, each row from
    // the left. Two controls share a row when the middle of each lies within the
    // height of the other, so that a tall control (a chart, a group) does not take
    // in the small ones beside it.
    QList<QWidget *> readingOrder(QList<QWidget *> widgets)
    {
        std::stable_sort(widgets.begin(), widgets.end(),
            [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
        const auto spans
            = [](const QWidget *w, int y) { return y >= w->y() && y <= w->geometry().bottom(); };
        QList<QWidget *> ordered;
        while (!widgets.isEmpty()) {
            const QWidget *first = widgets.front();
            QList<QWidget *> row;
            for (auto it = widgets.begin(); it != widgets.end();) {
                if (spans(first, (*it)->geometry().center().y())
                    && spans(*it, first->geometry().center().y())) {
                    row.append(*it);
                    it = widgets.erase(it);
                } else {
                    ++it;
                }
            }
            std::stable_sort(row.begin(), row.end(), [](const QWidget *a, const QWidget *b) {
                return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
            });
            ordered += row;
        }
        return ordered;
    }

    class TabChain
    {
    public:
        explicit TabChain(const ControlRegistry &controls)
            : m_controls(controls)
        {
        }

        void add(QWidget *widget)
        {
            if (overlayOpenedBy(widget) || !isControlWidget(widget))
                return;
            addControl(widget);
        }

        const QList<QWidget *> &widgets() const { return m_chain; }

    private:
        QWidget *widgetOf(Control name) const
        {
            const ControlState *control = m_controls.find(name);
            return control ? control->widget() : nullptr;
        }

        // The opener of `widget` when it is an overlay, else null.
        QWidget *overlayOpenedBy(const QWidget *widget) const
        {
            for (const Overlay &o : Overlays) {
                if (widgetOf(o.overlay) == widget)
                    return widgetOf(o.opener);
            }
            return nullptr;
        }

        void addControl(QWidget *widget)
        {
            if (auto *group = dynamic_cast<RadioGroup *>(widget)) {
                for (int i = 0; QRadioButton *item = group->itemButton(i); ++i)
                    m_chain.append(item);
            } else if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                m_chain.append(widget);
            } else {
                for (QWidget *child : children(widget))
                    add(child);
            }
            for (const Overlay &o : Overlays) {
                if (widgetOf(o.opener) == widget)
                    addControl(widgetOf(o.overlay));
            }
        }

        QList<QWidget *> children(QWidget *container) const
        {
            QList<QWidget *> found;
            for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (isControlWidget(child))
                    found.append(child);
            }
            if (container != widgetOf(Control::MainPanel))
                return readingOrder(found);
            QList<QWidget *> ordered;
            for (Control name : MainAreaOrder) {
                if (QWidget *w = widgetOf(name); w && found.contains(w))
                    ordered.append(w);
            }
            for (QWidget *w : std::as_const(found)) {
                if (!ordered.contains(w))
                    ordered.append(w);
            }
            return ordered;
        }

        const ControlRegistry &m_controls;
        QList<QWidget *> m_chain;
    };

    // Panels and memos that act on a click take the focus by Tab, so that a click
    // leaves the focus where it was, as it always has; a panel that holds other
    // controls is their container, not a button. The charts are pictures.
    void setFocusPolicies(QWidget *form)
    {
        for (ControlState *control : ControlState::allIn(form)) {
            QWidget *widget = control->widget();
            if (const auto *panel = dynamic_cast<const Panel *>(control)) {
                const bool container = std::any_of(
                    widget->children().begin(), widget->children().end(), [](const QObject *child) {
                        return ControlState::of(const_cast<QObject *>(child));
                    });
                if (panel->takesClicks() && !container)
                    widget->setFocusPolicy(Qt::TabFocus);
            } else if (const auto *memo = dynamic_cast<const Memo *>(control);
                       memo && memo->takesClicks()) {
                widget->setFocusPolicy(Qt::TabFocus);
            } else if (auto *chart = dynamic_cast<Chart *>(control)) {
                chart->setFocusPolicy(Qt::NoFocus);
                chart->viewport()->setFocusPolicy(Qt::NoFocus);
            }
        }
    }

    // Gives a button's Alt letter a rest while a page or overlay covers the
    // button (the data buttons cover &Close and &Data, which share letters with
    // &Cancel and would otherwise make the letter ambiguous).
    class CoverWatch : public QObject
    {
    public:
        CoverWatch(QWidget *form, QList<Button *> buttons)
            : QObject(form)
            , m_buttons(std::move(buttons))
        {
        }

        void refresh()
        {
            for (Button *button : std::as_const(m_buttons))
                button->setMnemonicActive(!isCovered(button));
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show || event->type() == QEvent::Hide
                || event->type() == QEvent::ZOrderChange)
                refresh();
            return QObject::eventFilter(watched, event);
        }

    private:
        QList<Button *> m_buttons;
    };

    // Left and Right move the focus along the row of standards, over what is hidden or disabled.
    class RowArrows : public QObject
    {
    public:
        RowArrows(QObject *parent, QList<QWidget *> row)
            : QObject(parent)
            , m_row(std::move(row))
        {
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::KeyPress)
                return QObject::eventFilter(watched, event);
            const auto *key = static_cast<QKeyEvent *>(event);
            const int step = key->key() == Qt::Key_Right ? 1 : key->key() == Qt::Key_Left ? -1 : 0;
            const qsizetype at = m_row.indexOf(static_cast<QWidget *>(watched));
            if (step == 0 || at < 0 || key->modifiers() != Qt::NoModifier)
                return QObject::eventFilter(watched, event);
            for (qsizetype i = at + step; i >= 0 && i < m_row.size(); i += step) {
                QWidget *next = m_row[i];
                if (next->isVisible() && next->isEnabled()) {
                    next->setFocus(Qt::OtherFocusReason);
                    next->update();
                    m_row[at]->update();
                    break;
                }
            }
            return true;
        }

    private:
        QList<QWidget *> m_row;
    };

    void setUpStandardsRow(const ControlRegistry &controls, QWidget *form)
    {
        QList<QWidget *> row;
        for (Control c : StandardsRow) {
            if (const ControlState *control = controls.find(c))
                row.append(control->widget());
        }
        auto *arrows = new RowArrows(form, row);
        for (QWidget *widget : std::as_const(row))
            widget->installEventFilter(arrows);
        for (Control c : ArrowOnlyControls) {
            if (const ControlState *control = controls.find(c))
                control->widget()->setFocusPolicy(Qt::NoFocus);
        }
    }

} // namespace

bool takesTabStop(const QWidget *widget)
{
    return widget != nullptr && !widget->isWindow()
        && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisible()
        && widget->isEnabled() && widget->focusProxy() == nullptr && !isCovered(widget);
}

void setUpKeyboardAccessOfPart(QWidget *part)
{
    setFocusPolicies(part);
}

void setUpKeyboardAccess(const ControlRegistry &controls, QWidget *form)
{
    setFocusPolicies(form);
    setUpStandardsRow(controls, form);
    // The hint chooser closes as soon as an item is chosen: there the arrow
    // keys only move, and Space or Enter chooses.
    controls.as<RadioGroup>(Control::HintChoices).setArrowsSelect(false);

    // The form's own children read as a strip along the top, then the main
    // area and what lies over it.
    QList<QWidget *> top;
    for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (isControlWidget(child))
            top.append(child);
    }
    TabChain chain(controls);
    for (QWidget *child : readingOrder(top))
        chain.add(child);
    const QList<QWidget *> &order = chain.widgets();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    QList<Button *> mnemonicButtons;
    for (ControlState *control : ControlState::allIn(form)) {
        if (auto *button = dynamic_cast<Button *>(control);
            button != nullptr && button->caption().contains(QLatin1Char('&')))
            mnemonicButtons.append(button);
    }
    auto *watch = new CoverWatch(form, mnemonicButtons);
    for (const Overlay &o : Overlays) {
        if (const ControlState *overlay = controls.find(o.overlay))
            overlay->widget()->installEventFilter(watch);
    }
    watch->refresh();
}

} // namespace ui
