// The program entry: the application title, the main window, the event loop.
// No command-line options are read.

#include <QApplication>

#include "ui/tform1.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Varsk Zonerad"));
    QApplication::setApplicationName(QStringLiteral("Varsk Zonerad"));
    ui::TForm1 form;
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
