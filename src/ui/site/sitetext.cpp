#include "ui/site/sitetext.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/controls/controlstate.h"

namespace ui
{

QString siteText(const QString &english)
{
    if (english.isEmpty())
        return english;
    QString shown = QCoreApplication::translate("Site", english.toUtf8().constData());
    if (shown != english)
        return shown;
    // A message put together of lines, each on its own (a system's reason among them).
    if (english.contains(QLatin1Char('\n'))) {
        QStringList lines = english.split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = siteText(line);
        return lines.join(QLatin1Char('\n'));
    }
    QString window = QCoreApplication::translate("Window", english.toUtf8().constData());
    if (window != english)
        return window;
    // A reader's reason after what it was about ("cannot read \"a.zrd\": Permission denied"):
    // each part on its own, before a pattern would take the reason for a name. What it was
    // about is a reader's phrase or a member of the file ("boundary"), never one of the
    // window's words.
    const QLatin1String colon(": ");
    const qsizetype at = english.indexOf(colon);
    if (at > 0)
        return shownText(english.left(at)) + colon + siteText(english.mid(at + colon.size()));
    return shownText(english);
}

QString siteText(const char *english)
{
    return siteText(QString::fromUtf8(english));
}

} // namespace ui
