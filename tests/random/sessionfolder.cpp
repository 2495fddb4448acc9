/*
 * Makes the session's files on disk and, beside them, the script lines that make them again, so
 * the two have to be changed together. The draws come from the caller's generator, which goes on
 * to choose the session's actions, so a draw added, dropped or moved changes what a given seed
 * does from there on.
 */
#include "sessionfolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "actiongenerator.h"

namespace randomactions
{

namespace
{

    // False when the copy fails, for instance for a missing fixture; the callers then leave the
    // file out of the replay as well.
    bool copyFixture(const QString &fixtures, const std::string &name, const QString &target)
    {
        // QFile::copy does not overwrite, so a file already at the target has to go first.
        QFile::remove(target);
        return QFile::copy(QDir(fixtures).filePath(QString::fromStdString(name)), target);
    }

} // namespace

std::vector<std::string> prepareSessionFolder(
    const QString &folder, const QString &fixtures, ActionGenerator &random)
{
    const QDir dir(folder);
    const auto at
        = [&dir](const std::string &name) { return dir.filePath(QString::fromStdString(name)); };
    std::vector<std::string> replay;
    for (const std::string &name : SessionStations) {
        if (copyFixture(fixtures, name, at(name)))
            replay.push_back("#fixture " + name);
    }
    ::mkfifo(QFile::encodeName(at("pipe.zrd")).constData(), 0600);
    dir.mkdir(QStringLiteral("folder.zrd"));
    ::symlink("nowhere.zrd", QFile::encodeName(at("dangling.zrd")).constData());
    replay.insert(replay.end(),
        { "#mkfifo pipe.zrd", "#mkdir folder.zrd", "#symlink dangling.zrd nowhere.zrd" });

    // The start-up station: none, one of the fixtures, or a name that holds none.
    if (random.chance(0.4)) {
        const std::string &station = random.pick(SessionStations);
        if (copyFixture(fixtures, station, at("Default.zrd")))
            replay.push_back("#fixture " + station + " Default.zrd");
    } else if (random.chance(0.1)) {
        ::mkfifo(QFile::encodeName(at("Default.zrd")).constData(), 0600);
        // The second draw is made only when the first fails, so a pipe stands here in about 0.6 ×
        // 0.1 = 6% of sessions.
        replay.push_back("#mkfifo Default.zrd");
    }
    // The placement: none, an ordinary one, or one no screen can show.
    if (random.chance(0.3)) {
        static const std::vector<std::string> placements
            = { "placement-700x600.ini", "placement-huge.ini", "placement-negative.ini" };
        const std::string &placement = random.pick(placements);
        if (copyFixture(fixtures, placement, at("VIZE.ini")))
            replay.push_back("#fixture " + placement + " VIZE.ini");
    }
    if (random.chance(0.1)) {
        ::mkfifo(QFile::encodeName(at("ZONERAD.html")).constData(), 0600);
        replay.push_back("#mkfifo ZONERAD.html");
    }
    return replay;
}

} // namespace randomactions
