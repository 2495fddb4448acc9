#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "ui/controls/controlstate.h"

namespace ui {

namespace {

// The program's own translator, while the application that owns it lives.
QPointer<QTranslator> programTranslator;

// A translator owned by the application, when the file for the user's language is found.
QTranslator *install(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return translator;
        }
        delete translator;
    }
    return nullptr;
}

} // namespace

void installTranslations(const QStringList &folders)
{
    // "qt" gathers Qt's modules' translations, the base module's dialogs among them.
    install(QStringLiteral("qt"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    if (QTranslator *own = install(QStringLiteral("zonerad"), folders))
        programTranslator = own;
}

QString commandLineText(const QString &text)
{
    return shownText(text, "CommandLine");
}

report::TextLookup reportTextLookup()
{
    if (!programTranslator)
        return {};
    return [](const std::string &english) {
        const QString text = QString::fromStdString(english);
        QString shown = shownText(text, "Report");
        // The texts the report shares with the window (the disclaimer, "Antenna").
        if (shown == text)
            shown = shownText(text);
        return shown.toStdString();
    };
}

QStringList programTranslationFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            QDir::cleanPath(program.filePath(QStringLiteral("../share/zonerad/translations")))};
}

} // namespace ui
