#pragma once

// Dialogs that need no person: every message box is answered as its default button would
// answer it (OK, else No), and every file or printer dialog is cancelled. What was shown is
// kept, so that a test can look at it.

#include <vector>

#include <QString>

#include "ui/dialogs.h"

namespace uitest {

class SilentDialogs : public ui::Dialogs {
public:
    ui::MessageAnswer message(QWidget *owner, ui::MessageKind kind, const QString &text,
                              ui::MessageButtons buttons, std::optional<QPoint> topLeft) override;
    std::optional<QString> openFile(QWidget *owner, const ui::FileDialogOptions &options) override;
    std::optional<QString> saveFile(QWidget *owner, const ui::FileDialogOptions &options) override;
    bool printerSetup(QWidget *owner, QPrinter &printer) override;

    std::vector<QString> messages;
};

} // namespace uitest
