#pragma once

// Dialogs that need no person, for tests, benchmarks, probes and picture tools: every message
// box is answered as queued, else as its default button would answer it (OK, else No; Cancel
// where offered), an open or save dialog returns the next queued path or is cancelled, and the
// printer dialog is cancelled. What was shown is kept, so that a test can look at it. (Started in a
// folder without a station file, the window warns at once; a real message box would wait there for
// ever.)

#include <deque>
#include <vector>

#include <QString>

#include "ui/dialogs.h"

namespace uitest
{

class SilentDialogs : public ui::Dialogs
{
public:
    ui::MessageAnswer message(QWidget *owner, ui::MessageKind kind, const QString &text,
        ui::MessageButtons buttons, std::optional<QPoint> topLeft) override;
    std::optional<QString> openFile(QWidget *owner, const ui::FileDialogOptions &options) override;
    std::optional<QString> saveFile(QWidget *owner, const ui::FileDialogOptions &options) override;
    bool printerSetup(QWidget *owner, QPrinter &printer) override;

    // The answer the next question gets in place of its default.
    void queueAnswer(ui::MessageAnswer answer) { m_answers.push_back(answer); }
    // The path the next open or save dialog returns.
    void queueFile(const QString &path) { m_files.push_back(path); }

    std::vector<QString> messages;
    // The folder each open or save dialog opened in.
    std::vector<QString> folders;

private:
    std::optional<QString> nextFile();

    std::deque<QString> m_files;
    std::deque<ui::MessageAnswer> m_answers;
};

} // namespace uitest
