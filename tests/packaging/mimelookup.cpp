// mime-lookup FILE…: the MIME type and its icon that the desktop's shared MIME database gives
// each file name, by its name alone, one line a file: "NAME TYPE ICON". The database is the one
// XDG_DATA_DIRS leads to, as a file manager finds it.

#include <cstdio>

#include <QCoreApplication>
#include <QMimeDatabase>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QMimeDatabase database;
    for (const QString &name : QCoreApplication::arguments().mid(1)) {
        const QMimeType type = database.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        std::printf(
            "%s %s %s\n", qPrintable(name), qPrintable(type.name()), qPrintable(type.iconName()));
    }
    return 0;
}
