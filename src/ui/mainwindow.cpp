#include "ui/mainwindow.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>

#include "files/windowslots.h"
#include "ui/charts/chart.h"
#include "ui/controls/controlaccessible.h"
#include "ui/controls/designfont.h"
#include "ui/controls/hintsettings.h"
#include "ui/controls/proportionalresizer.h"
#include "ui/dialogs.h"
#include "ui/frameplacement.h"
#include "ui/keyboardaccess.h"
#include "ui/layout/accessiblenames.h"
#include "ui/layout/layoutbuilder.h"
#include "ui/layout/windowlayout.h"
#include "ui/reportwindow.h"
#include "ui/screenfit.h"

namespace ui
{

using engine::Control;

namespace
{

    constexpr QSize DesignClientSize { 815, 576 };

    engine::NumberSeparators localeSeparators()
    {
        const QLocale locale = QLocale::system();
        return { locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString() };
    }

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
    , m_station(localeSeparators())
    , m_ownDialogs(std::make_unique<QtDialogs>())
    , m_dialogs(m_ownDialogs.get())
    , m_ownProgramFile(QCoreApplication::applicationFilePath())
{
    // Before any control exists, so that Qt presents each the window's way.
    installControlAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Varsk Zonerad Ver  x.xx"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, toQColor(engine::NamedColor::clBtnFace));
    setPalette(background);
    // Built at the size the window is placed at when shown, so that every font is set once, as
    // drawn there, rather than at design and again at the first resize; the controls are laid
    // out at design and scaled to it when the resize is armed.
    const QSize placed = expectedClientSize();
    const double fontRatio = std::min(double(placed.width()) / DesignClientSize.width(),
        double(placed.height()) / DesignClientSize.height());
    // The window's own font, which every control without one of its own takes.
    setDesignFont(this, windowFont(QStringLiteral("MS Sans Serif"), 11), fontRatio);
    setFocusPolicy(Qt::StrongFocus);
    resize(DesignClientSize);

    LayoutBuilder builder(m_controls);
    setLayoutFontRatio(this, fontRatio);
    buildWindowLayout(builder, this);
    setLayoutFontRatio(this, 1.0);
    resize(placed);
    wireHandlers();
    setUpKeyboardAccess(m_controls, this);
    nameControlsForAssistiveTechnology(m_controls);
    takeLayoutState();

    m_framePlacement = new FramePlacement(this);
    m_hints = new HintSettings(this);
    m_resizer = new ProportionalResizer(this, DesignClientSize);
    m_resizer->arm();
    // A part built later (the circular-aperture page) is scaled, reached by
    // the keyboard and named as the rest of the window is.
    m_controls.setPartBuilder([this](QWidget *part, const std::function<void()> &build) {
        std::vector<Control> unbuilt;
        for (std::size_t i = 0; i < engine::ControlCount; ++i) {
            if (!m_controls.isBuilt(static_cast<Control>(i)))
                unbuilt.push_back(static_cast<Control>(i));
        }
        m_resizer->buildAtDesign(part, build);
        setUpKeyboardAccessOfPart(part);
        nameControlsForAssistiveTechnology(m_controls);
        for (Control name : unbuilt) {
            if (m_controls.isBuilt(name))
                takePartState(name);
        }
    });
}

MainWindow::~MainWindow()
{
    keepPlacement();
}

void MainWindow::setDialogs(Dialogs *dialogs)
{
    m_dialogs = dialogs ? dialogs : m_ownDialogs.get();
}

QRect MainWindow::outerGeometry() const
{
    return frameGeometry();
}

void MainWindow::setOuterGeometry(int left, int top, int width, int height)
{
    // The screen the window is asked onto, else the one it is on.
    const QPoint asked(left, top);
    const QScreen *target = QGuiApplication::screenAt(asked);
    if (!target)
        target = screen();
    if (!target)
        target = QGuiApplication::primaryScreen();
    // Qt makes a placeholder screen when there is none; without even that,
    // there is nowhere to put the window.
    if (!target)
        return;
    m_framePlacement->place(fitOnScreen(left, top, width, height, target->availableGeometry()));
}

void MainWindow::setOuterSize(int width, int height)
{
    const QRect frame = frameGeometry();
    setOuterGeometry(frame.left(), frame.top(), width, height);
}

QPoint MainWindow::messageAt(int dx, int dy) const
{
    const QRect frame = frameGeometry();
    return { frame.left() + dx, frame.top() + dy };
}

void MainWindow::refreshCurrentDirectory()
{
    m_settings.CurrentDirectory = QDir::currentPath().toStdString();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        applyPlacement();
    }
}

void MainWindow::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Once shown and before its first paint, so that the first frame shows the started window
    // rather than the layout's placeholders (a note start-up shows has the window behind it).
    if (visible && isVisible())
        setUp();
}

void MainWindow::setUp()
{
    if (m_setUp)
        return;
    m_setUp = true;
    const ActionScope action(*this);
    SetUp();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        windowActivated();
}

void MainWindow::windowActivated()
{
    if (m_activated)
        return;
    m_activated = true;
    m_framePlacement->settled();
    setUp();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        keepPlacement();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc is the "cancel" key of the window: the &Close button takes it.
    if (event->key() == Qt::Key_Escape) {
        askToQuit();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    QWidget *start = focusWidget();
    if (!start)
        start = this;
    QWidget *candidate = start;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (takesTabStop(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != nullptr && candidate != start);
    return false;
}

// ---- the window state ------------------------------------------------------

namespace
{

    std::optional<engine::NamedColor> namedColor(const ControlColor &color)
    {
        return color.named();
    }

} // namespace

namespace
{

    // What a control shows as the layout made it.
    station::ControlView layoutView(const ControlState &c)
    {
        station::ControlView view;
        view.caption = c.caption().toStdString();
        view.color = namedColor(c.color());
        view.fontColor = namedColor(c.fontColor());
        view.visible = c.ownVisible();
        view.enabled = c.ownEnabled();
        view.item = c.itemIndex();
        return view;
    }

} // namespace

void MainWindow::takeLayoutState()
{
    station::WindowState &state = m_station.state();
    for (std::size_t i = 0; i < engine::ControlCount; ++i) {
        const auto name = static_cast<Control>(i);
        // A part built later is taken when it is built.
        if (!m_controls.isBuilt(name))
            continue;
        if (const ControlState *c = m_controls.find(name))
            state.at(name) = layoutView(*c);
    }
    m_shownState = state;
    m_station.setVhfTowerHeightM(towerHeightM(Control::VhfTowerHeightBar));
    m_station.setHfTowerHeightM(towerHeightM(Control::HfTowerHeightBar));
    // Within a user action the widgets take the state once, when the action is done; a write
    // from outside one (a test's, the site window's) reaches them at once.
    m_station.setStateWritten([this] {
        if (!m_station.inAction())
            applyState();
    });
    m_station.setFocusGiven([this](Control control) { focusControl(control); });
    m_station.setNoticeShown([this](const station::StationController::Notice &notice) {
        m_dialogs->message(this, MessageKind::Information, QString::fromStdString(notice.text),
            MessageButtons::Ok, messageAt(notice.dx, notice.dy));
    });
    m_station.setStationWorkedOut([this] {
        if (m_reportWindow)
            m_reportWindow->stationChanged();
    });
}

MainWindow::ActionScope::ActionScope(MainWindow &window)
    : m_window(window)
{
    m_window.m_station.beginAction();
}

MainWindow::ActionScope::~ActionScope()
{
    if (m_window.m_station.endAction())
        m_window.applyState();
}

void MainWindow::takePartState(Control name)
{
    const ControlState *c = m_controls.find(name);
    if (!c)
        return;
    // Until now the state held what the station wrote to the control, and nothing else. What
    // it wrote and the part has still to take, or what it wrote since the widgets last took
    // the state, stays; the rest is as the layout made it.
    station::ControlView made = layoutView(*c);
    // Made under a shown page, a control the layout did not hide is shown with the part.
    made.visible = made.visible || !c->widget()->testAttribute(Qt::WA_WState_ExplicitShowHide);
    station::ControlView &wanted = m_station.state().at(name);
    station::ControlView &shown = m_shownState.at(name);
    using Kind = ControlRegistry::Change;
    const auto take = [&](auto field, Kind kind) {
        if (m_controls.isWaiting(name, kind))
            return;
        if (wanted.*field == shown.*field)
            wanted.*field = made.*field;
        shown.*field = made.*field;
    };
    take(&station::ControlView::caption, Kind::Caption);
    take(&station::ControlView::color, Kind::Color);
    take(&station::ControlView::fontColor, Kind::FontColor);
    take(&station::ControlView::visible, Kind::Visible);
    take(&station::ControlView::enabled, Kind::Enabled);
    if (wanted.item == shown.item)
        wanted.item = made.item;
    shown.item = made.item;
}

namespace
{

    // What the station asked of the charts since the widgets last took the state. A chart of a
    // part not built yet takes these, in order, when the part is built; it paints whole when
    // first shown.
    void applyChartChanges(ControlRegistry &controls, const station::WindowChanges &changes,
        const station::WindowState &wanted)
    {
        for (const station::AxisRequest &request : changes.axisRequests) {
            const auto ask = [request](Chart &c) {
                if (request.minimum)
                    c.setAxisMinimum(request.axis, request.value);
                else
                    c.setAxisMaximum(request.axis, request.value);
            };
            if (controls.waitsForPart(request.chart))
                controls.changeChartLater(request.chart, ask);
            else if (Chart *c = controls.chart(request.chart))
                ask(*c);
        }
        for (Control series : changes.series) {
            const station::SeriesView &view = wanted.series().at(series);
            engine::SeriesData drawn { view.color, view.penWidth, view.points };
            if (controls.waitsForPart(series))
                controls.changeChartLater(series,
                    [series, drawn = std::move(drawn)](Chart &c) { c.setSeries(series, drawn); });
            else if (Chart *c = controls.chartOfSeries(series))
                c->setSeries(series, drawn);
        }
        for (Control chart : changes.repaints) {
            if (controls.waitsForPart(chart))
                continue;
            if (Chart *c = controls.chart(chart))
                c->repaintNow();
        }
    }

} // namespace

void MainWindow::applyState()
{
    station::WindowState &wanted = m_station.state();
    const station::WindowChanges changes = station::changesBetween(m_shownState, wanted);
    for (const station::ControlChange &change : changes.controls) {
        const Control name = change.control;
        const station::ControlView &view = wanted.at(name);
        // A control of a part not built yet takes these when the part is built.
        using Kind = ControlRegistry::Change;
        if (change.caption) {
            m_controls.change(name, Kind::Caption,
                [caption = QString::fromStdString(view.caption)](
                    ControlState &c) { c.setCaption(caption); });
        }
        if (change.color)
            m_controls.change(
                name, Kind::Color, [color = *view.color](ControlState &c) { c.setColor(color); });
        if (change.fontColor)
            m_controls.change(name, Kind::FontColor,
                [color = *view.fontColor](ControlState &c) { c.setFontColor(color); });
        if (change.enabled)
            m_controls.change(name, Kind::Enabled,
                [enabled = view.enabled](ControlState &c) { c.setOwnEnabled(enabled); });
        if (change.visible)
            m_controls.change(name, Kind::Visible,
                [visible = view.visible](ControlState &c) { c.setOwnVisible(visible); });
        if (change.item) {
            ControlState *c = m_controls.find(name);
            if (!c)
                continue;
            // The item is chosen already: the group's handler does not run for it again.
            m_applyingItems = true;
            c->setItemIndex(view.item);
            m_applyingItems = false;
        }
    }
    for (Control moved : changes.stacking) {
        if (ControlState *c = m_controls.find(moved)) {
            if (wanted.at(moved).stackedToFront)
                c->bringToFront();
            else
                c->sendToBack();
        }
    }
    applyChartChanges(m_controls, changes, wanted);
    wanted.markShownIn(m_shownState);
}

void MainWindow::focusControl(Control control)
{
    applyState();
    m_controls.at(control).widget()->setFocus();
}

void MainWindow::setCaption(Control control, std::string_view text)
{
    m_station.setCaption(control, text);
}

void MainWindow::setCaption(Control control, const QString &text)
{
    m_station.setCaption(control, text.toStdString());
}

void MainWindow::setVisible(Control control, bool visible)
{
    m_station.setVisible(control, visible);
}

bool MainWindow::isVisible(Control control) const
{
    return m_station.isVisible(control);
}

void MainWindow::setEnabled(Control control, bool enabled)
{
    m_station.setEnabled(control, enabled);
}

void MainWindow::setColor(Control control, engine::NamedColor color)
{
    m_station.setColor(control, color);
}

void MainWindow::setFontColor(Control control, engine::NamedColor color)
{
    m_station.setFontColor(control, color);
}

void MainWindow::bringToFront(Control control)
{
    m_station.bringToFront(control);
}

void MainWindow::sendToBack(Control control)
{
    m_station.sendToBack(control);
}

void MainWindow::setItemIndex(Control group, int index)
{
    if (station::StationController::runsHandlerOf(group)) {
        m_station.selectItem(group, index);
        return;
    }
    // The group's own handler runs from the widget, as a click's.
    if (ControlState *c = m_controls.find(group)) {
        itemShown(group, index);
        c->setItemIndex(index);
    }
}

void MainWindow::itemShown(Control group, int index)
{
    m_station.state().setItem(group, index);
    m_shownState.at(group).item = index;
}

void MainWindow::captionShown(Control control, const QString &caption)
{
    const std::string text = caption.toStdString();
    if (m_station.state().at(control).caption != text)
        m_station.state().setCaption(control, text);
    m_shownState.at(control).caption = text;
}

void MainWindow::chooseItem(Control group)
{
    m_station.itemChosen(group, itemIndex(group));
}

int MainWindow::itemIndex(Control group) const
{
    return m_station.itemIndex(group);
}

void MainWindow::repaintChart(Control chart)
{
    m_station.repaintChart(chart);
}

} // namespace ui
