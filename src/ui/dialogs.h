#pragma once

// Message boxes and the file and printer dialogs, behind one interface: the
// program shows real modal Qt dialogs; the scenario runner replays queued
// answers and records what was shown.

#include <optional>

#include <QPoint>
#include <QString>

class QPrinter;
class QWidget;

namespace ui
{

enum class MessageKind { Information, Warning, Confirmation, Error };
// YesNoCancel: a question whose third answer leaves everything as it was (Cancel).
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct FileDialogOptions {
    QString filter; // "Data (*.zrd)"
    QString defaultSuffix; // "zrd"
    QString directory; // where the dialog opens
    QString fileName; // the name it offers
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A modal message box; `topLeft` is its top-left corner in screen
    // coordinates, or none to let the platform place it.
    virtual MessageAnswer message(QWidget *owner, MessageKind kind, const QString &text,
        MessageButtons buttons, std::optional<QPoint> topLeft)
        = 0;
    // The chosen file's path, or none when cancelled. The save dialog asks
    // before it lets the user overwrite a file.
    virtual std::optional<QString> openFile(QWidget *owner, const FileDialogOptions &options) = 0;
    virtual std::optional<QString> saveFile(QWidget *owner, const FileDialogOptions &options) = 0;
    // The printer set-up dialog; false when cancelled (the printer keeps its
    // settings then).
    virtual bool printerSetup(QWidget *owner, QPrinter &printer) = 0;
    // Told after a print job, with its page count.
    virtual void pagesPrinted(int /*pages*/) { }
};

// The real dialogs.
class QtDialogs : public Dialogs
{
public:
    MessageAnswer message(QWidget *owner, MessageKind kind, const QString &text,
        MessageButtons buttons, std::optional<QPoint> topLeft) override;
    std::optional<QString> openFile(QWidget *owner, const FileDialogOptions &options) override;
    std::optional<QString> saveFile(QWidget *owner, const FileDialogOptions &options) override;
    bool printerSetup(QWidget *owner, QPrinter &printer) override;
};

} // namespace ui
