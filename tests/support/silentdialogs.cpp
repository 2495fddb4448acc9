/*
 * Answers dialogs at once from two first-in, first-out queues, one for message answers and one for
 * file paths, and records what was asked.
 */
#include "silentdialogs.h"

namespace uitest
{

ui::MessageAnswer SilentDialogs::message(QWidget *, ui::MessageKind, const QString &text,
    ui::MessageButtons buttons, std::optional<QPoint>)
{
    messages.push_back(text);
    // An OK-only box leaves the queue alone, so an answer queued for a later question is not used
    // up. A queued answer is returned without checking that the box offers it.
    if (buttons != ui::MessageButtons::Ok && !m_answers.empty()) {
        const ui::MessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return buttons == ui::MessageButtons::Ok   ? ui::MessageAnswer::Ok
        : buttons == ui::MessageButtons::YesNo ? ui::MessageAnswer::No
                                               : ui::MessageAnswer::Cancel;
}

std::optional<QString> SilentDialogs::openFile(QWidget *, const ui::FileDialogOptions &options)
{
    folders.push_back(options.directory);
    return nextFile();
}

std::optional<QString> SilentDialogs::saveFile(QWidget *, const ui::FileDialogOptions &options)
{
    folders.push_back(options.directory);
    return nextFile();
}

bool SilentDialogs::printerSetup(QWidget *, QPrinter &)
{
    return false;
}

// Open and save dialogs draw on the same queue, so paths must be queued in the order the dialogs
// appear.
std::optional<QString> SilentDialogs::nextFile()
{
    if (m_files.empty())
        return std::nullopt;
    QString path = m_files.front();
    m_files.pop_front();
    return path;
}

} // namespace uitest
