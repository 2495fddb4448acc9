// The help window: where the help file is looked for, what is shown when it
// is missing, and that the shipped file's own links all lead somewhere.

#include "ui/helpviewer.h"
#include "ui/translations.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace
{

// An ASSERT in a void helper leaves only the helper, so after a failed open the calling test still
// runs on. WriteOnly truncates, which lets a second call replace a file's text, and the content is
// on disk at return because the QFile closes as it goes out of scope.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The test creates none of these files, so the list has to name paths without checking that they
// exist. Three entries mean one file name in each of three folders, which holds while the default
// locale adds no name of its own.
TEST(HelpFileCandidates, WorkingFolderFirstThenInstalledCopyThenProgramFolder)
{
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList candidates = ui::helpFileCandidates(QStringLiteral("/some/where"));
    ASSERT_EQ(candidates.size(), 3);
    EXPECT_EQ(candidates[0], QStringLiteral("/some/where/ZONERAD.html"));
    // cleanPath folds the ".." by text alone: a program in /opt/app/bin gives
    // /opt/app/share/zonerad/ZONERAD.html.
    EXPECT_EQ(
        candidates[1], QDir::cleanPath(program + QStringLiteral("/../share/zonerad/ZONERAD.html")));
    EXPECT_EQ(candidates[2], QDir::cleanPath(program + QStringLiteral("/ZONERAD.html")));
}

TEST(HelpFileCandidates, ProgramStartedFromItsOwnFolderListsThatFolderOnce)
{
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList candidates = ui::helpFileCandidates(program);
    // The working folder and the program folder are the same here, so the first and third entries
    // coincide and 3 becomes 2. The path kept is the one in front, ahead of the installed copy.
    ASSERT_EQ(candidates.size(), 2);
    EXPECT_EQ(candidates[0], QDir::cleanPath(program + QStringLiteral("/ZONERAD.html")));
}

TEST(HelpViewer, ShowsTheFirstFileFoundAtItsContentsInAWindowOfItsOwn)
{
    QTemporaryDir working;
    QTemporaryDir installed;
    const QString first = working.filePath(QStringLiteral("ZONERAD.html"));
    const QString second = installed.filePath(QStringLiteral("ZONERAD.html"));
    // The headings differ so that the page text tells which copy was loaded; the contents anchor
    // is what the fragment check below refers to.
    writeFile(first, "<html><body><a name=\"contents\"></a><h2>Working copy</h2></body></html>");
    writeFile(second, "<html><body><a name=\"contents\"></a><h2>Installed copy</h2></body></html>");

    // The owner is declared before the viewer, so the viewer is destroyed first and the owner is
    // not left to delete an object on the stack. It is never shown either: a viewer embedded in it
    // could not be visible.
    QWidget owner;
    ui::HelpViewer viewer(&owner);
    // The first path lies in a folder that does not exist, so it has to be skipped. The return
    // value is the path of the file shown.
    EXPECT_EQ(viewer.showContents(
                  { working.filePath(QStringLiteral("missing/ZONERAD.html")), first, second }),
        first);
    EXPECT_TRUE(viewer.isWindow());
    EXPECT_FALSE(viewer.isModal());
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.browser()->source().toLocalFile(), first);
    EXPECT_EQ(viewer.browser()->source().fragment(), QStringLiteral("contents"));
    EXPECT_TRUE(viewer.browser()->toPlainText().contains(QStringLiteral("Working copy")));

    // Shown again after the file was replaced: the new text, not the old one.
    writeFile(first, "<html><body><a name=\"contents\"></a><h2>Replaced</h2></body></html>");
    // The address is the same as the one already open, so a load skipped for an unchanged address
    // would still show "Working copy".
    EXPECT_EQ(viewer.showContents({ first, second }), first);
    EXPECT_TRUE(viewer.browser()->toPlainText().contains(QStringLiteral("Replaced")));
}

TEST(HelpViewer, MissingFileSaysWhichFileWasLookedForAndWhere)
{
    QTemporaryDir working;
    const QStringList candidates { working.filePath(QStringLiteral("ZONERAD.html")),
        working.filePath(QStringLiteral("share/zonerad/ZONERAD.html")) };
    ui::HelpViewer viewer;
    // An empty result means that no candidate could be shown; the browser then holds a page of
    // explanation instead of a help file.
    EXPECT_TRUE(viewer.showContents(candidates).isEmpty());
    const QString shown = viewer.browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("ZONERAD.html was not found")));
    for (const QString &path : candidates)
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(path))) << path.toStdString();
}

// A pipe would block the window for ever, a file of megabytes for seconds: neither is read,
// the next copy is shown instead, and with none the page says why each was passed over.
TEST(HelpViewer, APipeOrAHugeFileIsPassedOverUnread)
{
    QTemporaryDir working;
    QTemporaryDir installed;
    QTemporaryDir program;
    const QString pipe = working.filePath(QStringLiteral("ZONERAD.html"));
    // Nothing ever opens the pipe for writing, so a plain blocking open for reading would hang the
    // test here rather than fail it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    const QString huge = installed.filePath(QStringLiteral("ZONERAD.html"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 50 * 1024 * 1024 is 52428800 bytes, fifty times the limit of 1048576 named in the
        // message below. Growing the file by resize avoids writing that much data.
        ASSERT_TRUE(file.resize(50 * 1024 * 1024)); // sparse
    }
    const QString good = program.filePath(QStringLiteral("ZONERAD.html"));
    writeFile(good, "<html><body><a name=\"contents\"></a><h2>Program copy</h2></body></html>");

    ui::HelpViewer viewer;
    // The good copy comes last, so it is reached only if both files before it are passed over.
    EXPECT_EQ(viewer.showContents({ pipe, huge, good }), good);
    EXPECT_TRUE(viewer.browser()->toPlainText().contains(QStringLiteral("Program copy")));

    // The same viewer still shows the program copy from the call before, so the message page also
    // has to replace a loaded document.
    EXPECT_TRUE(viewer.showContents({ pipe, huge }).isEmpty());
    const QString shown = viewer.browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(pipe)
        + QStringLiteral(" (there, but not shown: Not a regular file)")));
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(huge)
        + QStringLiteral(" (there, but not shown: Larger than 1048576 bytes)")));
}

TEST(HelpFile, HasAContentsAnchorAndEveryLinkWithinItLeadsSomewhere)
{
    QFile file(QStringLiteral(ZONERAD_HELP_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    QSet<QString> anchors;
    // The raw string needs the "re" delimiter because the pattern itself contains )" and would
    // otherwise end early. From name="contents" the capture is contents.
    static const QRegularExpression anchor(QStringLiteral(R"re((?:name|id)="([^"]+)")re"));
    for (auto it = anchor.globalMatch(html); it.hasNext();)
        anchors.insert(it.next().captured(1));
    EXPECT_TRUE(anchors.contains(QStringLiteral("contents")));

    // Unlike the anchor pattern this one also matches an empty href, which then fails the check
    // for a leading #.
    static const QRegularExpression link(QStringLiteral(R"re(href="([^"]*)")re"));
    int links = 0;
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        // The help is read offline: it links only within itself.
        ASSERT_TRUE(target.startsWith(QLatin1Char('#'))) << target.toStdString();
        // mid(1) drops the #, so "#contents" is looked up as "contents". A bare "#" fails, since
        // no anchor in the set is empty.
        EXPECT_TRUE(anchors.contains(target.mid(1))) << target.toStdString();
        ++links;
    }
    // Without a single match the loop would check nothing and the test would pass.
    EXPECT_GT(links, 0);
}

TEST(HelpViewer, MissingFileSaidInGerman)
{
    // Language and translation are set before the viewer is made, so its title and its page are
    // both expected in German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
    QTemporaryDir working;
    const QString pipe = working.filePath(QStringLiteral("ZONERAD_de.html"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    ui::HelpViewer viewer;
    EXPECT_TRUE(viewer.showContents({ pipe }).isEmpty());
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Zonerad-Hilfe"));
    const QString shown = viewer.browser()->toPlainText();
    // The message keeps the base name ZONERAD.html although the candidate is ZONERAD_de.html; the
    // file actually tried appears in the path checked next.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Die Hilfe ist nicht verfügbar\nDie Hilfedatei "
                                                "ZONERAD.html wurde nicht gefunden.")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(pipe)
        + QStringLiteral(" (vorhanden, aber nicht gezeigt: Keine reguläre Datei)")))
        << shown.toStdString();
    QLocale::setDefault(QLocale::system());
}

// The German help is a document of its own with the English one's structure: the same anchors,
// the same links.
TEST(HelpFile, GermanDocumentHasTheEnglishOnesAnchorsAndLinks)
{
    // Captures stay in document order with duplicates kept, so the comparison also notices a moved
    // or repeated link. The open is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    const auto targets = [](const char *path, const QRegularExpression &pattern) {
        QFile file(QString::fromUtf8(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        const QString html = QString::fromUtf8(file.readAll());
        QStringList found;
        for (auto it = pattern.globalMatch(html); it.hasNext();)
            found << it.next().captured(1);
        return found;
    };
    static const QRegularExpression anchor(QStringLiteral(R"re((?:name|id)="([^"]+)")re"));
    static const QRegularExpression link(QStringLiteral(R"re(href="([^"]*)")re"));
    for (const QRegularExpression *pattern : { &anchor, &link }) {
        const QStringList english = targets(ZONERAD_HELP_FILE, *pattern);
        // Two empty lists would compare equal, so the English one must hold something first.
        EXPECT_FALSE(english.isEmpty());
        EXPECT_EQ(targets(ZONERAD_GERMAN_HELP_FILE, *pattern), english);
    }
}

// The document in the user's language is looked for first, in each folder; English looks for
// the English one only.
TEST(HelpFileCandidates, TheUsersLanguageFirstInEachFolder)
{
    // Names run from language and country, through language alone, to the plain file as the last
    // resort.
    const struct {
        QLocale locale;
        QStringList names;
    } cases[] = {
        { QLocale(QLocale::German, QLocale::Germany),
            { QStringLiteral("ZONERAD_de_DE.html"), QStringLiteral("ZONERAD_de.html"),
                QStringLiteral("ZONERAD.html") } },
        { QLocale(QLocale::German, QLocale::Austria),
            { QStringLiteral("ZONERAD_de_AT.html"), QStringLiteral("ZONERAD_de.html"),
                QStringLiteral("ZONERAD.html") } },
        { QLocale(QLocale::English, QLocale::UnitedKingdom), { QStringLiteral("ZONERAD.html") } },
        { QLocale::c(), { QStringLiteral("ZONERAD.html") } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::helpFileNames(c.locale), c.names) << c.locale.name().toStdString();

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList candidates = ui::helpFileCandidates(QStringLiteral("/some/where"));
    // Reset before the checks, because a failed ASSERT returns at once and would leave German as
    // the default.
    QLocale::setDefault(QLocale::system());
    // Three folders times three names give 9, grouped by folder: a plain ZONERAD.html in the
    // working folder comes before a German file in the next one.
    ASSERT_EQ(candidates.size(), 9);
    EXPECT_EQ(candidates.mid(0, 3),
        QStringList({ QStringLiteral("/some/where/ZONERAD_de_DE.html"),
            QStringLiteral("/some/where/ZONERAD_de.html"),
            QStringLiteral("/some/where/ZONERAD.html") }));
}

} // namespace
