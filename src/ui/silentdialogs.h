#pragma once

// Dialogs that answer at once, for running the window where no one is there to
// answer (tests, benchmarks, picture tools): every message box takes its
// default button (OK, else No) and every file or printer dialog is cancelled.

#include "ui/dialogs.h"

namespace ui {

class SilentDialogs : public Dialogs {
public:
    MessageAnswer message(QWidget *, MessageKind, const QString &, MessageButtons buttons,
                          std::optional<QPoint>) override
    {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    std::optional<QString> openFile(QWidget *, const FileDialogOptions &) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFile(QWidget *, const FileDialogOptions &) override
    {
        return std::nullopt;
    }
    bool printerSetup(QWidget *, QPrinter &) override { return false; }
};

} // namespace ui
