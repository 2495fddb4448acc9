#include "silentdialogs.h"

namespace uitest {

ui::MessageAnswer SilentDialogs::message(QWidget *, ui::MessageKind, const QString &text,
                                         ui::MessageButtons buttons, std::optional<QPoint>)
{
    messages.push_back(text);
    return buttons == ui::MessageButtons::Ok ? ui::MessageAnswer::Ok : ui::MessageAnswer::No;
}

std::optional<QString> SilentDialogs::openFile(QWidget *, const ui::FileDialogOptions &)
{
    return std::nullopt;
}

std::optional<QString> SilentDialogs::saveFile(QWidget *, const ui::FileDialogOptions &)
{
    return std::nullopt;
}

bool SilentDialogs::printerSetup(QWidget *, QPrinter &)
{
    return false;
}

} // namespace uitest
