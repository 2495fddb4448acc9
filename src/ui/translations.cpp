#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

namespace {

// A translator owned by the application, when the file for the user's language is found.
void install(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
        delete translator;
    }
}

} // namespace

void installTranslations(const QStringList &folders)
{
    // "qt" gathers Qt's modules' translations, the base module's dialogs among them.
    install(QStringLiteral("qt"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    install(QStringLiteral("zonerad"), folders);
}

QStringList programTranslationFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            QDir::cleanPath(program.filePath(QStringLiteral("../share/zonerad/translations")))};
}

} // namespace ui
