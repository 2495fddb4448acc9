#include "ui/helpviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ui {

namespace {

// The anchor of the help file's table of contents.
constexpr char ContentsAnchor[] = "contents";

QString missingHelpText(const QStringList &candidates)
{
    QString text = QStringLiteral("<h2>Help is not available</h2>"
                                  "<p>The help file <b>%1</b> was not found. "
                                  "It was looked for here, in this order:</p><ul>")
                       .arg(QString::fromLatin1(HelpFileName));
    for (const QString &path : candidates)
        text += QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(path).toHtmlEscaped());
    text += QStringLiteral("</ul><p>Copy %1 into one of these folders, or start the program "
                           "from the folder that holds it.</p>")
                .arg(QString::fromLatin1(HelpFileName));
    return text;
}

} // namespace

QStringList helpFileCandidates(const QString &workingDirectory)
{
    const QString name = QString::fromLatin1(HelpFileName);
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList candidates;
    for (const QString &path :
         {QDir(workingDirectory).filePath(name),
          QDir(programFolder).filePath(QStringLiteral("../share/zonerad/") + name),
          QDir(programFolder).filePath(name)}) {
        const QString clean = QDir::cleanPath(path);
        if (!candidates.contains(clean))
            candidates << clean;
    }
    return candidates;
}

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Zonerad Help"));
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
    for (const QString &path : candidates) {
        if (QFileInfo(path).isFile()) {
            shown = path;
            break;
        }
    }
    if (shown.isEmpty()) {
        m_browser->clearHistory();
        m_browser->setHtml(missingHelpText(candidates));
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
