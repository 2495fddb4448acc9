/*
 * Implements the program's dialogs with Qt's own message box, file dialogs and print dialog. Each
 * method runs its dialog modally and turns the outcome into the caller's terms: an answer, a path
 * or nothing, or whether the printer setup was accepted. The print dialog borrows the process's
 * current folder while it is open and puts it back afterwards.
 */
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/controls/controlstate.h"
#include "ui/dialogfolder.h"
#include "ui/dialogs.h"

namespace ui
{

namespace
{

    QMessageBox::Icon iconOf(MessageKind kind)
    {
        switch (kind) {
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
        case MessageKind::Error:
            return QMessageBox::Critical;
        }
        // Reached by a value outside the enumerators; the switch has no default.
        return QMessageBox::NoIcon;
    }

} // namespace

MessageAnswer QtDialogs::message(QWidget *owner, MessageKind kind, const QString &text,
    MessageButtons buttons, std::optional<QPoint> topLeft)
{
    // The text in the user's language where the window's translation has it.
    QMessageBox box(iconOf(kind), owner ? owner->windowTitle() : QString(), shownText(text),
        buttons == MessageButtons::Ok ? QMessageBox::StandardButtons(QMessageBox::Ok)
            : buttons == MessageButtons::YesNo
            ? QMessageBox::Yes | QMessageBox::No
            : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        owner);
    // The box is given its size before it is moved; without a position Qt places it.
    if (topLeft) {
        box.adjustSize();
        box.move(*topLeft);
    }
    const int answer = box.exec();
    if (answer == QMessageBox::Yes)
        return MessageAnswer::Yes;
    if (answer == QMessageBox::No)
        return MessageAnswer::No;
    // Neither Yes nor No was pressed here, so closing a three-button box counts as Cancel.
    if (buttons == MessageButtons::YesNoCancel)
        return MessageAnswer::Cancel;
    // An Ok box answers Ok however it is closed, while a Yes/No box left without a choice answers
    // No, so nothing is agreed to by closing it.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

std::optional<QString> QtDialogs::openFile(QWidget *owner, const FileDialogOptions &options)
{
    QFileDialog dialog(owner, QString(), options.directory, options.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Limits the choice to one file that exists, which is why the first selected path is the whole
    // result.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(options.defaultSuffix);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::saveFile(QWidget *owner, const FileDialogOptions &options)
{
    QFileDialog dialog(owner, QString(), options.directory, options.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an extension: with the suffix "pdf", "report" comes back as
    // "report.pdf".
    dialog.setDefaultSuffix(options.defaultSuffix);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    // QFileDialog asks before overwriting by default.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtDialogs::printerSetup(QWidget *owner, QPrinter &printer)
{
    // Qt's print dialog offers to print to a file in the current folder: for the time it is
    // shown, that is the folder the file dialogs open in.
    const QString previous = QDir::currentPath();
    // A printer that already has an output file keeps its folder, as the first test then skips
    // setCurrent. If the change of folder fails, moved is false and there is nothing to restore.
    const bool moved = printer.outputFileName().isEmpty() && QDir::setCurrent(dialogFolder());
    QPrintDialog dialog(&printer, owner);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Done whether the dialog was accepted or cancelled: the current folder belongs to the whole
    // process, and relative paths elsewhere depend on it.
    if (moved)
        QDir::setCurrent(previous);
    return accepted;
}

} // namespace ui
