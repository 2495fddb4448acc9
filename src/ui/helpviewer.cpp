#include "ui/helpviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "files/regularfile.h"
#include "ui/controls/controlstate.h"

namespace ui
{

namespace
{

    // The anchor of the help file's table of contents.
    constexpr char ContentsAnchor[] = "contents";

    // The help document is some 30 KB; a file of megabytes would hold the viewer
    // for seconds, and anything read for it (the document, a picture it names)
    // is read through this bound.
    constexpr qint64 MaxHelpFileBytes = qint64 { 1024 } * 1024;

    // Reads local files only as regular files within the bound: a pipe, device
    // or huge file named as the help file or in it shows nothing rather than
    // blocking the window.
    class HelpBrowser : public QTextBrowser
    {
    public:
        using QTextBrowser::QTextBrowser;

    protected:
        QVariant loadResource(int type, const QUrl &name) override
        {
            const QUrl url = name.isRelative() ? source().resolved(name) : name;
            if (!url.isLocalFile())
                return url.scheme() == QLatin1String("qrc") ? QTextBrowser::loadResource(type, url)
                                                            : QVariant();
            files::RegularFileRead file
                = files::readRegularFile(url.toLocalFile(), MaxHelpFileBytes);
            if (file.status != files::RegularFileStatus::Ok)
                return {};
            return file.bytes;
        }
    };

    // `unusable` holds, for the candidates that are there but cannot be shown,
    // why not.
    QString missingHelpText(const QStringList &candidates, const QMap<QString, QString> &unusable)
    {
        QString text = QCoreApplication::translate("Window",
            "<h2>Help is not available</h2>"
            "<p>The help file <b>%1</b> was not found. "
            "It was looked for here, in this order:</p><ul>")
                           .arg(QString::fromLatin1(HelpFileName));
        for (const QString &path : candidates) {
            QString item = QDir::toNativeSeparators(path).toHtmlEscaped();
            if (unusable.contains(path))
                item += QCoreApplication::translate("Window", " (there, but not shown: %1)")
                            .arg(shownText(unusable.value(path)).toHtmlEscaped());
            text += QStringLiteral("<li>%1</li>").arg(item);
        }
        text += QCoreApplication::translate("Window",
            "</ul><p>Copy %1 into one of these folders, or start the "
            "program from the folder that holds it.</p>")
                    .arg(QString::fromLatin1(HelpFileName));
        return text;
    }

} // namespace

QStringList helpFileNames(const QLocale &locale)
{
    const QString english = QString::fromLatin1(HelpFileName);
    QStringList names;
    for (const QString &language : locale.uiLanguages()) {
        const QLocale spoken(language);
        if (spoken.language() == QLocale::English || spoken.language() == QLocale::C)
            break;
        // "ZONERAD_de_DE.html", then "ZONERAD_de.html" (the script of "de-Latn-DE" left out).
        const QString territorial = spoken.name();
        for (const QString &name : { territorial, territorial.section(QLatin1Char('_'), 0, 0) }) {
            const QString file = QFileInfo(english).completeBaseName() + QLatin1Char('_') + name
                + QStringLiteral(".html");
            if (!names.contains(file))
                names << file;
        }
    }
    names << english;
    return names;
}

QStringList helpFileCandidates(const QString &workingDirectory)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList names = helpFileNames(QLocale());
    QStringList candidates;
    for (const QString &folder : { workingDirectory,
             QDir(programFolder).filePath(QStringLiteral("../share/zonerad")), programFolder }) {
        for (const QString &name : names) {
            const QString clean = QDir::cleanPath(QDir(folder).filePath(name));
            if (!candidates.contains(clean))
                candidates << clean;
        }
    }
    return candidates;
}

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new HelpBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(shownText(QStringLiteral("Zonerad Help")));
    // The help file links only within itself; nothing is fetched from outside.
    m_browser->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(760, 600);
}

QString HelpViewer::showContents(const QStringList &candidates)
{
    QString shown;
    QMap<QString, QString> unusable;
    for (const QString &path : candidates) {
        const files::RegularFileRead check = files::checkRegularFile(path, MaxHelpFileBytes);
        if (check.status == files::RegularFileStatus::Ok) {
            shown = path;
            break;
        }
        if (check.status != files::RegularFileStatus::Missing)
            unusable.insert(path, check.reason);
    }
    if (shown.isEmpty()) {
        m_browser->clearHistory();
        m_browser->setHtml(missingHelpText(candidates, unusable));
    } else {
        QUrl url = QUrl::fromLocalFile(shown);
        url.setFragment(QString::fromLatin1(ContentsAnchor));
        if (m_browser->source().matches(url, QUrl::RemoveFragment)) {
            // The same file again: read it afresh, in case it was replaced.
            m_browser->reload();
            m_browser->scrollToAnchor(url.fragment());
        } else {
            m_browser->setSource(url);
        }
    }
    show();
    raise();
    activateWindow();
    return shown;
}

} // namespace ui
