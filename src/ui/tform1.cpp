/*
 * Builds the main window and lets the engine work its controls. The constructor lays out the
 * controls at design size, wires their handlers and only then arms the scaling. What the engine
 * writes comes in through the engine::Window overrides, which look the control up in m_controls
 * and change it there. FormShow runs at the first show event and SetUp at the first activation.
 * FormDestroy runs after an accepted close and again from the destructor.
 */
#include "ui/tform1.h"

#include <functional>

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
#include "ui/screenfit.h"

namespace ui {

using engine::Control;

namespace {

// Both the first size of the window and the baseline given to the resizer, so the two start from
// the same measure.
constexpr QSize DesignClientSize{815, 576};

// Read once, when the window is constructed, so a later change of the system's locale does not
// reach the engine from here. A German system gives "," and "."; the strings are UTF-8, so a
// separator may take more than one byte.
engine::NumberSeparators localeSeparators()
{
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace

// The initialisers lean on the order of the members: m_settings must be declared before m_engine,
// which receives it, and m_ownDialogs before m_dialogs, which copies its pointer.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , m_engine(m_settings, *this, localeSeparators())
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
    // The window's own font, which every control without one of its own takes.
    setFont(windowFont(QStringLiteral("MS Sans Serif"), 11));
    // Lets the window itself hold the focus, so that keyPressEvent can get keys when no control
    // has it.
    setFocusPolicy(Qt::StrongFocus);
    resize(DesignClientSize);

    LayoutBuilder builder(m_controls);
    buildWindowLayout(builder, this);
    // Needs the controls the layout builder has just put into m_controls.
    wireHandlers();
    setUpKeyboardAccess(m_controls, this);
    nameControlsForAssistiveTechnology(m_controls);

    m_framePlacement = new FramePlacement(this);
    m_hints = new HintSettings(this);
    m_resizer = new ProportionalResizer(this, DesignClientSize);
    m_resizer->arm();
    // A part built later (the circular-aperture page) is scaled, reached by
    // the keyboard and named as the rest of the window is.
    m_controls.setPartBuilder([this](QWidget *part, const std::function<void()> &build) {
        // The build comes first, since the two calls after it work on controls that exist only
        // then. The naming goes over the whole registry again, not just the new part.
        m_resizer->buildAtDesign(part, build);
        setUpKeyboardAccessOfPart(part);
        nameControlsForAssistiveTechnology(m_controls);
    });
}

TForm1::~TForm1()
{
    // Covers a window destroyed without being closed. After an accepted close this is a second
    // call, so FormDestroy has to bear being run twice.
    FormDestroy();
}

void TForm1::setDialogs(Dialogs *dialogs)
{
    // Null brings back the window's own dialogs. Others are kept as a plain pointer, so they must
    // live as long as the window may use them.
    m_dialogs = dialogs ? dialogs : m_ownDialogs.get();
}

QRect TForm1::outerGeometry() const
{
    return frameGeometry();
}

void TForm1::setOuterGeometry(int left, int top, int width, int height)
{
    // The screen the window is asked onto, else the one it is on.
    const QPoint asked(left, top);
    // The top left corner alone picks the screen: a corner at -2000, where no screen lies, falls
    // back to the screen the window is on.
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

void TForm1::setOuterSize(int width, int height)
{
    const QRect frame = frameGeometry();
    // The corner is asked for again unchanged, but the new size is still fitted to the screen.
    setOuterGeometry(frame.left(), frame.top(), width, height);
}

QPoint TForm1::messageAt(int dx, int dy) const
{
    const QRect frame = frameGeometry();
    // Counted from the frame's corner, title bar included: a frame at (100, 50) with offsets 30
    // and 40 gives (130, 90).
    return {frame.left() + dx, frame.top() + dy};
}

void TForm1::refreshCurrentDirectory()
{
    // A copy of the process's directory at this moment; it goes stale when the directory changes,
    // until this is called again.
    m_settings.CurrentDirectory = QDir::currentPath().toStdString();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the window is shown. The flag is set before FormShow, so a
    // show event raised from within it cannot start it again.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when activation is lost as well as gained; only the gain counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        windowActivated();
}

void TForm1::windowActivated()
{
    if (m_activated)
        return;
    // Set before SetUp, so that an activation arriving while it runs, say after a dialog closes,
    // returns at once.
    m_activated = true;
    m_framePlacement->settled();
    SetUp();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        FormDestroy();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Esc is the "cancel" key of the window: the &Close button takes it.
    if (event->key() == Qt::Key_Escape) {
        BitBtn1Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm1::focusNextPrevChild(bool next)
{
    // Walks the focus chain, a ring, until a widget takes the tab stop. The start is tested last:
    // if it alone qualifies, it gets the focus again and the answer is true. False means a full
    // round found none.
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
    } while (candidate && candidate != start);
    return false;
}

// ---- engine::Window -------------------------------------------------------

void TForm1::setCaption(Control control, std::string_view text)
{
    // A string_view need not end in a null, hence the explicit length. The QString owns its copy
    // of the text, so the lambda does not depend on the caller's buffer.
    const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    m_controls.change(control, ControlRegistry::Change::Caption,
                      [caption](ControlState &c) { c.setCaption(caption); });
}

void TForm1::setVisible(Control control, bool visible)
{
    m_controls.change(control, ControlRegistry::Change::Visible,
                      [visible](ControlState &c) { c.setOwnVisible(visible); });
}

bool TForm1::isVisible(Control control) const
{
    // A control the registry does not find counts as not visible. The answer is the control's own
    // flag, not QWidget's on-screen state.
    const ControlState *c = m_controls.find(control);
    return c && c->ownVisible();
}

void TForm1::setColor(Control control, engine::NamedColor color)
{
    m_controls.change(control, ControlRegistry::Change::Color,
                      [color](ControlState &c) { c.setColor(color); });
}

void TForm1::setFontColor(Control control, engine::NamedColor color)
{
    m_controls.change(control, ControlRegistry::Change::FontColor,
                      [color](ControlState &c) { c.setFontColor(color); });
}

void TForm1::setEnabled(Control control, bool enabled)
{
    m_controls.change(control, ControlRegistry::Change::Enabled,
                      [enabled](ControlState &c) { c.setOwnEnabled(enabled); });
}

void TForm1::bringToFront(Control control)
{
    // A control that is not found is passed over silently, here and in the lookups below.
    if (ControlState *c = m_controls.find(control))
        c->bringToFront();
}

void TForm1::sendToBack(Control control)
{
    if (ControlState *c = m_controls.find(control))
        c->sendToBack();
}

void TForm1::setItemIndex(Control radioGroup, int index)
{
    if (ControlState *c = m_controls.find(radioGroup))
        c->setItemIndex(index);
}

void TForm1::setAxisMinimum(Control chart, engine::ChartAxis axis, double value)
{
    if (Chart *c = m_controls.chart(chart))
        c->setAxisMinimum(axis, value);
}

void TForm1::setAxisMaximum(Control chart, engine::ChartAxis axis, double value)
{
    if (Chart *c = m_controls.chart(chart))
        c->setAxisMaximum(axis, value);
}

void TForm1::setSeries(Control series, const engine::SeriesData &seriesData)
{
    // The engine names the series, not its chart, so the chart is found through the series.
    if (Chart *c = m_controls.chartOfSeries(series))
        c->setSeries(series, seriesData);
}

void TForm1::repaintChart(Control chart)
{
    if (Chart *c = m_controls.chart(chart))
        c->repaintNow();
}

// ---- handlers wiring -----------------------------------------------------

void TForm1::wireHandlers()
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
}

} // namespace ui
