#pragma once

// The real main window for the window tests: shown, active and started in a
// fresh working folder, with dialogs that answer at once so that nothing waits
// for a user.

#include <functional>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "engine/controlid.h"
#include "silentdialogs.h"
#include "ui/controls/bitbtn.h"
#include "ui/controls/edit.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/tabset.h"
#include "ui/mainwindow.h"

namespace uitest
{

// Runs the event loop until nothing is left to do now.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class StartedWindow
{
public:
    // `beforeShow` has the window made and not yet shown.
    explicit StartedWindow(const std::function<void(ui::MainWindow &)> &beforeShow = {})
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_folder.path());
        if (beforeShow)
            beforeShow(form);
        form.setDialogs(&m_dialogs);
        form.show();
        form.activateWindow();
        QElapsedTimer clock;
        clock.start();
        while (!form.isActiveWindow() && clock.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        form.windowActivated();
        settle();
    }
    ~StartedWindow()
    {
        // The placement is written on closing, into the test's own folder.
        form.close();
        QDir::setCurrent(m_previous);
    }
    StartedWindow(const StartedWindow &) = delete;
    StartedWindow &operator=(const StartedWindow &) = delete;

    // The window's client area at `width` × `height`.
    void resizeClient(int width, int height)
    {
        form.resize(width, height);
        settle();
    }

private:
    QString m_previous;
    QTemporaryDir m_folder;
    uitest::SilentDialogs m_dialogs;

public:
    ui::MainWindow form;
};

// A state of the window that shows some of its panels and overlays, reached
// by the user's clicks from the start.
struct WindowState {
    const char *name;
    std::function<void(ui::MainWindow &)> enter;
};

inline void click(ui::MainWindow &form, engine::Control control)
{
    if (auto *panel = dynamic_cast<ui::Panel *>(form.controls().find(control)))
        panel->userClick();
    else
        form.controls().as<ui::Button>(control).userClick();
    settle();
}

inline void tab(ui::MainWindow &form, engine::Control strip, int index)
{
    form.controls().as<ui::TabSet>(strip).userClickTab(index);
    settle();
}

// Between them, these states show every panel, page and overlay.
inline const std::vector<WindowState> &windowStates()
{
    using engine::Control;
    static const std::vector<WindowState> states = {
        { "start: VHF-SHF range, dish", [](ui::MainWindow &) {} },
        { "Yagi family", [](ui::MainWindow &f) { click(f, Control::YagiSelector); } },
        { "Yagi catalogue",
            [](ui::MainWindow &f) {
                click(f, Control::YagiSelector);
                click(f, Control::YagiCatalogueOption);
            } },
        { "HF range, low-gain family", [](ui::MainWindow &f) { tab(f, Control::RangeTabs, 1); } },
        { "circular-aperture page", [](ui::MainWindow &f) { tab(f, Control::RangeTabs, 2); } },
        { "hint chooser", [](ui::MainWindow &f) { click(f, Control::HintsButton); } },
        { "frequency entry", [](ui::MainWindow &f) { click(f, Control::FrequencyEntryButton); } },
        { "unit chooser", [](ui::MainWindow &f) { click(f, Control::DensityUnitButton); } },
        { "data buttons", [](ui::MainWindow &f) { click(f, Control::DataButton); } },
        { "ICNIRP 2020 in the HF range",
            [](ui::MainWindow &f) {
                tab(f, Control::RangeTabs, 1);
                click(f, Control::CeuEditionToggle);
            } },
        { "Safety Code 6, Variable averaging with a transmit pattern",
            [](ui::MainWindow &f) {
                click(f, Control::SafetyCode6Indicator);
                f.controls().as<ui::RadioGroup>(Control::AveragingChoices).userSelectItem(5);
                auto &pattern = f.controls().as<ui::Edit>(Control::TransmitPatternEntry);
                pattern.userType(QStringLiteral("0.25/0.25\r"));
                settle();
            } },
    };
    return states;
}

} // namespace uitest
