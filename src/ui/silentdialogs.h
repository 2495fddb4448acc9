#pragma once

// Dialogs that answer at once, for running the window where no one is there to
// answer (tests, benchmarks, probes, picture tools): every message box is
// answered as its default button would (OK, else No), a file dialog takes the
// next queued path or is cancelled, and the printer dialog is cancelled.
// (Started in a folder without a station file, the window warns at once; a
// real message box would wait there for ever.)

#include <deque>
#include <optional>

#include <QString>

#include "ui/dialogs.h"

namespace ui {

class SilentDialogs : public Dialogs {
public:
    // The path the next open or save dialog returns.
    void queueFile(const QString &path) { m_files.push_back(path); }

    MessageAnswer message(QWidget *, MessageKind, const QString &,
        MessageButtons buttons, std::optional<QPoint>) override
    {
        ++m_messages;
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    std::optional<QString> openFile(QWidget *, const FileDialogOptions &) override
    {
        return nextFile();
    }
    std::optional<QString> saveFile(QWidget *, const FileDialogOptions &) override
    {
        return nextFile();
    }
    bool printerSetup(QWidget *, QPrinter &) override { return false; }

    int messagesShown() const { return m_messages; }

private:
    std::optional<QString> nextFile()
    {
        if (m_files.empty())
            return std::nullopt;
        QString path = m_files.front();
        m_files.pop_front();
        return path;
    }

    std::deque<QString> m_files;
    int m_messages = 0;
};

} // namespace ui
