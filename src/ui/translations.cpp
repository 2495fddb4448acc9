#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <mutex>
#include <string>
#include <unordered_map>

#include "ui/controls/controlstate.h"

namespace ui
{

namespace
{

    // The program's own translator, while the application that owns it lives.
    QPointer<QTranslator> programTranslator;

    // The report's texts as the translators in place give them; forgotten when translators are
    // installed, and when so many figures have come and gone that they would only take room.
    struct {
        std::mutex lock;
        std::unordered_map<std::string, std::string> shown;
    } reportTexts;
    constexpr std::size_t MaxRememberedReportTexts = 20000;

    // A translator owned by the application, when the file for the user's language is found.
    QTranslator *install(const QString &name, const QStringList &folders)
    {
        for (const QString &folder : folders) {
            auto *translator = new QTranslator(QCoreApplication::instance());
            if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(translator);
                translatorInstalled();
                // It goes with its application.
                QObject::connect(
                    translator, &QObject::destroyed, translator, [] { translatorRemoved(); });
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
    install(QStringLiteral("qt"), { QLibraryInfo::path(QLibraryInfo::TranslationsPath) });
    {
        const std::lock_guard<std::mutex> hold(reportTexts.lock);
        reportTexts.shown.clear();
    }
    if (QTranslator *own = install(QStringLiteral("zonerad"), folders))
        programTranslator = own;
}

namespace
{

    // A text of the report: whole, or as a pattern, in the report's translation or the window's
    // (which has "Antenna", the modes' names); else the text without its full stop; else its
    // sentences, then the parts between semicolons, colons and commas, each on its own, so that a
    // text the report puts together from parts ("whole body, 6 min; local, 6 min") reads in the
    // user's language as far as its parts do.
    QString reportText(const QString &text)
    {
        for (const char *context : { "Report", "Window" }) {
            QString shown = shownText(text, context);
            if (shown != text)
                return shown;
        }
        if (text.size() > 1 && text.endsWith(QLatin1Char('.')))
            return reportText(text.chopped(1)) + QLatin1Char('.');
        for (const QString &separator : { QStringLiteral(". "), QStringLiteral("; "),
                 QStringLiteral(": "), QStringLiteral(", ") }) {
            if (!text.contains(separator))
                continue;
            QStringList parts = text.split(separator);
            for (QString &part : parts)
                part = reportText(part);
            return parts.join(separator);
        }
        return text;
    }

} // namespace

report::TextLookup reportTextLookup()
{
    if (!programTranslator)
        return {};
    return [](const std::string &english) {
        // Every report asks for the same words again (its labels, its notes, a cell's "yes"):
        // each is looked up once while the translators stay as they are.
        const std::lock_guard<std::mutex> hold(reportTexts.lock);
        if (reportTexts.shown.size() > MaxRememberedReportTexts)
            reportTexts.shown.clear();
        const auto [it, added] = reportTexts.shown.try_emplace(english);
        if (added)
            it->second = reportText(QString::fromStdString(english)).toStdString();
        return it->second;
    };
}

QStringList programTranslationFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return { program.filePath(QStringLiteral("translations")),
        QDir::cleanPath(program.filePath(QStringLiteral("../share/zonerad/translations"))) };
}

} // namespace ui
