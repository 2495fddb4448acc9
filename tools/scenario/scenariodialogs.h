#pragma once

// The runner's dialogs: message boxes and file or printer dialogs take the
// answers the script queued, and every one shown is recorded for the dump.

#include <deque>
#include <optional>
#include <vector>

#include <QJsonArray>
#include <QString>

#include "ui/dialogs.h"

namespace scenario
{

class ScenarioDialogs : public ui::Dialogs
{
public:
    void queueAnswer(ui::MessageAnswer answer) { m_answers.push_back(answer); }
    // A path (relative to the working directory) or none for a cancel.
    void queueDialogReply(std::optional<QString> path) { m_replies.push_back(std::move(path)); }

    ui::MessageAnswer message(QWidget *owner, ui::MessageKind kind, const QString &text,
        ui::MessageButtons buttons, std::optional<QPoint> topLeft) override;
    std::optional<QString> openFile(QWidget *owner, const ui::FileDialogOptions &options) override;
    std::optional<QString> saveFile(QWidget *owner, const ui::FileDialogOptions &options) override;
    bool printerSetup(QWidget *owner, QPrinter &printer) override;
    void pagesPrinted(int pages) override { m_printed += pages; }

    // What was shown since the last call, for the dump.
    QJsonArray takeMessages();
    QJsonArray takeDialogs();
    int takePrinted();

private:
    std::optional<QString> nextReply(
        const char *kind, const ui::FileDialogOptions *options = nullptr);

    std::deque<ui::MessageAnswer> m_answers;
    std::deque<std::optional<QString>> m_replies;
    QJsonArray m_messages;
    QJsonArray m_dialogs;
    int m_printed = 0;
    int m_printJobs = 0;
};

} // namespace scenario
