/*
 * Answers the window's dialogs from two queues instead of showing them, so a script never blocks
 * on a box. Message boxes draw from one queue and file and printer dialogs from the other, each in
 * the order the script filled it, with a cautious default once it is empty. Each call also appends
 * a JSON record of what was asked and answered, and the take methods hand those records over and
 * start afresh.
 */
#include "scenariodialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPrinter>
#include <QWidget>

namespace scenario
{

namespace
{

    QString kindName(ui::MessageKind kind)
    {
        switch (kind) {
        case ui::MessageKind::Information:
            return QStringLiteral("information");
        case ui::MessageKind::Warning:
            return QStringLiteral("warning");
        case ui::MessageKind::Confirmation:
            return QStringLiteral("confirmation");
        case ui::MessageKind::Error:
            return QStringLiteral("error");
        }
        return {};
    }

    QString answerName(ui::MessageAnswer answer)
    {
        switch (answer) {
        case ui::MessageAnswer::Ok:
            return QStringLiteral("ok");
        case ui::MessageAnswer::Yes:
            return QStringLiteral("yes");
        case ui::MessageAnswer::No:
            return QStringLiteral("no");
        case ui::MessageAnswer::Cancel:
            return QStringLiteral("cancel");
        }
        return {};
    }

} // namespace

ui::MessageAnswer ScenarioDialogs::message(QWidget *owner, ui::MessageKind kind,
    const QString &text, ui::MessageButtons buttons, std::optional<QPoint> topLeft)
{
    // With nothing queued, a box with one button gets ok, a yes/no box no, and a yes/no/cancel box
    // cancel.
    ui::MessageAnswer answer = buttons == ui::MessageButtons::Ok ? ui::MessageAnswer::Ok
        : buttons == ui::MessageButtons::YesNo                   ? ui::MessageAnswer::No
                                                                 : ui::MessageAnswer::Cancel;
    // An answer is used up by the next box whatever its buttons are. A script that expects an ok
    // box and then a question must queue two answers, or the ok box takes the one meant for the
    // question.
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    // A box offers only its own buttons.
    if (buttons == ui::MessageButtons::Ok)
        answer = ui::MessageAnswer::Ok;
    else if (answer == ui::MessageAnswer::Ok
        || (answer == ui::MessageAnswer::Cancel && buttons == ui::MessageButtons::YesNo))
        answer = ui::MessageAnswer::No;

    QJsonObject shown { { QStringLiteral("kind"), kindName(kind) },
        { QStringLiteral("text"), text },
        // Line by line too, so that a script can check one line
        // of a box whose other lines vary (a date, say).
        { QStringLiteral("lines"), QJsonArray::fromStringList(text.split(QLatin1Char('\n'))) },
        { QStringLiteral("buttons"),
            buttons == ui::MessageButtons::Ok          ? QStringLiteral("ok")
                : buttons == ui::MessageButtons::YesNo ? QStringLiteral("yesno")
                                                       : QStringLiteral("yesnocancel") },
        { QStringLiteral("answer"), answerName(answer) } };
    // The place is recorded relative to the owner window's frame, so it does not depend on where
    // the window stands: a box at (130, 90) over a window at (100, 50) gives dx 30 and dy 40.
    if (topLeft && owner) {
        const QPoint origin = owner->window()->frameGeometry().topLeft();
        shown.insert(QStringLiteral("dx"), topLeft->x() - origin.x());
        shown.insert(QStringLiteral("dy"), topLeft->y() - origin.y());
    } else {
        shown.insert(QStringLiteral("dx"), QJsonValue::Null);
        shown.insert(QStringLiteral("dy"), QJsonValue::Null);
    }
    m_messages.append(shown);
    return answer;
}

// An empty queue and a queued cancel both give no reply, and both are recorded as "cancel". The
// record holds the reply as the script wrote it, while the caller gets an absolute path.
std::optional<QString> ScenarioDialogs::nextReply(
    const char *kind, const ui::FileDialogOptions *options)
{
    std::optional<QString> reply;
    if (!m_replies.empty()) {
        reply = m_replies.front();
        m_replies.pop_front();
    }
    QJsonObject shown { { QStringLiteral("kind"), QString::fromLatin1(kind) },
        { QStringLiteral("answer"), reply ? *reply : QStringLiteral("cancel") } };
    // Where a file dialog opens and the name it offers.
    if (options) {
        shown.insert(QStringLiteral("directory"), options->directory);
        shown.insert(QStringLiteral("fileName"), options->fileName);
    }
    m_dialogs.append(shown);
    if (reply)
        return QDir::current().absoluteFilePath(*reply);
    return std::nullopt;
}

std::optional<QString> ScenarioDialogs::openFile(QWidget *, const ui::FileDialogOptions &options)
{
    return nextReply("open", &options);
}

std::optional<QString> ScenarioDialogs::saveFile(QWidget *, const ui::FileDialogOptions &options)
{
    // The extension is added after nextReply has made its record, so the record shows the name
    // without it. With the suffix "txt", "plan" becomes "plan.txt", while "plan.v2" already has a
    // suffix and stays.
    std::optional<QString> path = nextReply("save", &options);
    // The real dialog adds the default extension to a name without one.
    if (path && !options.defaultSuffix.isEmpty() && QFileInfo(*path).suffix().isEmpty())
        *path += QLatin1Char('.') + options.defaultSuffix;
    return path;
}

bool ScenarioDialogs::printerSetup(QWidget *, QPrinter &printer)
{
    // Printing from the runner goes to a PDF file, never to a printer.
    ++m_printJobs;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(
        QDir::current().absoluteFilePath(QStringLiteral("zonerad-print-%1.pdf").arg(m_printJobs)));
    // Any reply but a cancel accepts the setup; its text does not choose the file.
    return nextReply("printer").has_value();
}

QJsonArray ScenarioDialogs::takeMessages()
{
    return std::exchange(m_messages, QJsonArray());
}

QJsonArray ScenarioDialogs::takeDialogs()
{
    return std::exchange(m_dialogs, QJsonArray());
}

int ScenarioDialogs::takePrinted()
{
    return std::exchange(m_printed, 0);
}

} // namespace scenario
