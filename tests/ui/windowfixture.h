#pragma once

// The real main window for the window tests: shown, active and started in a
// fresh working folder, with dialogs that answer at once so that nothing waits
// for a user.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "ui/silentdialogs.h"
#include "ui/tform1.h"

namespace uitest {

// Runs the event loop until nothing is left to do now.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class StartedWindow {
public:
    StartedWindow() : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_folder.path());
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
    ui::SilentDialogs m_dialogs;

public:
    ui::TForm1 form;
};

} // namespace uitest
