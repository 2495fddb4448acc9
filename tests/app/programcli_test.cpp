// The program itself answers --help, --version and wrong command lines without a display: the
// window system is forced to X11 with no X server, which aborts any program that opens it. So
// does `zonerad report`, in every format.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <span>

#include <unistd.h>

#include <gtest/gtest.h>

namespace
{

// Starts the built program as a child process and checks what a user at a shell would get: the
// exit status, both output streams and the files written. runProgram prepares the environment,
// waits for the end and returns a ProgramRun, which the tests compare with the texts they expect.
// Status 0 is success, 2 a refused command line or input, and 1 a report that could not be saved;
// -1 stands for a run that crashed, hung or did not start. Tests that have files written do so in
// a temporary folder, where leftovers can be found.
struct ProgramRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs the program to its end, for at most 20 seconds, and collects what it printed. An empty
// folder leaves the child in the test's own working directory. The variables are added to the
// environment last, so a case can replace what the tester's session or this function has set.
ProgramRun runProgram(const QStringList &arguments, const QString &folder = QString(),
    const QList<std::pair<QString, QString>> &variables = {})
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    // This is a copy: the changes below reach the child through setProcessEnvironment, which must
    // come before start, and leave the test's own environment as it is.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A program that opens the window system now aborts, and a crash is returned as -1. The
    // statuses 0, 1 and 2 that the tests expect therefore also show that no display was asked for.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A runtime folder of its own, as a desktop session has, so that Qt has nothing to say.
    static const QTemporaryDir runtime;
    // The folder is static: made at the first run, shared by the later ones and removed when the
    // test program ends. Without it Qt could print a warning about the variable, and the exact
    // comparisons of standard error would fail.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    // The arguments go to the program as a list, with no shell between, so blanks, quotes and line
    // breaks inside one arrive unchanged.
    process.start(QStringLiteral(ZONERAD_PROGRAM), arguments);
    // The wait also fails when the program could not be started, so a wrong path gives -1 just as
    // a timeout does.
    if (!process.waitForFinished(20000)) {
        process.kill();
        // The killed child needs a second wait to be collected; a QProcess destroyed while its
        // process still runs prints a warning.
        process.waitForFinished();
        return { -1, {}, {} };
    }
    // The exit code has a meaning only after a normal exit, so a crash gets -1, which no program
    // can return here as its own status.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAllStandardOutput()),
        QString::fromLocal8Bit(process.readAllStandardError()) };
}

// Help and version go to standard output with status 0. Refusals go to standard error with status
// 2 and leave standard output empty, so that a script never takes an error for a result.
TEST(ProgramCommandLine, AnswersWithoutADisplay)
{
    QTemporaryDir temp;
    // A name inside a fresh temporary folder is sure not to exist, and its full path can be put
    // into the expected message.
    const QString missing = temp.filePath(QStringLiteral("missing"));
    struct Case {
        const char *name;
        QStringList arguments;
        int exitCode;
        QString out; // standard output contains this
        QString err; // standard error is exactly this
    };
    const Case cases[] = {
        { "help", { QStringLiteral("--help") }, 0, QStringLiteral("--user-data"), {} },
        { "version", { QStringLiteral("--version") }, 0,
            QStringLiteral("zonerad " ZONERAD_VERSION "\n"), {} },
        { "unknown option", { QStringLiteral("--bogus") }, 2, {},
            QStringLiteral("zonerad: Unknown option 'bogus'.\n") },
        { "missing folder", { QStringLiteral("-C"), missing }, 2, {},
            QStringLiteral("zonerad: cannot use \"%1\" as the working folder: it does not exist.\n")
                .arg(missing) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = runProgram(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.out)) << run.out.toStdString();
        // The refusals have an empty out, which any output contains, so that standard output
        // stayed empty is checked separately.
        if (c.exitCode != 0) {
            EXPECT_TRUE(run.out.isEmpty());
        }
        // The comparison is exact: one extra warning from Qt or the program fails the case.
        EXPECT_EQ(run.err, c.err);
    }
}

// Reads the whole file, or gives an empty array when it cannot be opened. A check that the content
// starts with "%PDF-" thus fails for a file that was not written.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One station goes through the four formats, two printed and two saved with -o. In the PDF row the
// station file stands between the options, so its place on the command line is free.
TEST(ProgramCommandLine, ReportOfAStationFile)
{
    QTemporaryDir temp;
    const QString station = QStringLiteral(ZONERAD_STATION_FIXTURES "/station-hf.zrd");
    const QString html = temp.filePath(QStringLiteral("report.html"));
    const QString pdf = temp.filePath(QStringLiteral("report.pdf"));
    struct Case {
        const char *name;
        QStringList arguments;
        QString out; // standard output starts so
        QString file; // the file written, if any
        QByteArray fileStart;
    };
    const Case cases[] = {
        { "text", { QStringLiteral("report"), station }, QStringLiteral("Station report\n"), {},
            {} },
        { "CSV at 10 ft",
            { QStringLiteral("report"), station, QStringLiteral("--distance"),
                QStringLiteral("10ft"), QStringLiteral("--format"), QStringLiteral("csv") },
            QStringLiteral("Program,Varsk Zonerad "), {}, {} },
        { "HTML to a file",
            { QStringLiteral("report"), station, QStringLiteral("--format=html"),
                QStringLiteral("-o"), html },
            {}, html, "<!DOCTYPE html>" },
        { "PDF to a file",
            { QStringLiteral("report"), QStringLiteral("--format"), QStringLiteral("pdf"), station,
                QStringLiteral("-o"), pdf },
            {}, pdf, "%PDF-" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The program runs in the temporary folder, so a file written under a relative name would
        // not land in the directory of the tests.
        const ProgramRun run = runProgram(c.arguments, temp.path());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QString());
        EXPECT_TRUE(run.out.startsWith(c.out)) << run.out.left(200).toStdString();
        // Rows that print the report name no file, and there is nothing to open for them.
        if (!c.file.isEmpty()) {
            EXPECT_TRUE(contentOf(c.file).startsWith(c.fileStart));
        }
    }
    // The station file is named; the text report has the station's HF bands, each at an edge of
    // its allocation.
    const ProgramRun text = runProgram({ QStringLiteral("report"), station });
    // The station was given by its full path, but the report shows the bare file name, without the
    // folder.
    EXPECT_TRUE(text.out.contains(QStringLiteral("Station file  station-hf.zrd\n")));
    // The band runs from 28.000 to 29.700 MHz, so a frequency of 28.000 is its lower edge.
    EXPECT_TRUE(text.out.contains(QStringLiteral("\n   28.000  28.000–29.700 MHz, lower edge  ")));
}

// --standard evaluates the station under the standard named and says so; the file is the same
// afterwards, byte for byte.
TEST(ProgramCommandLine, ReportUnderEachStandardNamed)
{
    QTemporaryDir temp;
    const QString station = QStringLiteral(ZONERAD_STATION_FIXTURES "/station-hf.zrd");
    // Read before the first run, for the comparison after the last one.
    const QByteArray before = contentOf(station);
    // Each pair holds the name the option takes and the line the report must then contain. The
    // blanks are the padding of the report's first column, so a change of its width has to be
    // repeated in these texts.
    const std::pair<const char *, const char *> standards[] = {
        { "arpansa-rps3", "Standard                     ARPANSA RPS 3 (2002)" },
        { "arpansa-rps-s1", "Standard                     ARPANSA RPS S-1 (2021)" },
        { "icnirp-1998", "Standard                     ICNIRP 1998 as in EU" },
        { "icnirp-2020", "Standard                     ICNIRP guidelines 2020" },
        { "fcc", "Standard                     FCC 47 CFR 1.1310" },
        { "sc6", "Standard                     Health Canada Safety Code 6 (2015)" },
    };
    for (const auto &[name, says] : standards) {
        SCOPED_TRACE(name);
        const ProgramRun run
            = runProgram({ QStringLiteral("report"), station, QStringLiteral("--standard"),
                             QString::fromLatin1(name) },
                temp.path());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QString());
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(says))) << run.out.left(1500).toStdString();
        // This section must be there whichever standard was chosen.
        EXPECT_TRUE(run.out.contains(QStringLiteral("Under each standard\n")));
    }
    // One comparison after the six runs is enough: nothing here restores the file, so a change
    // made by an earlier run would still show.
    EXPECT_EQ(contentOf(station), before);
}

// The identity is what the options give, intact, and nothing else: not the one the report window
// keeps in the user's settings. The paper is the one named, else the locale's.
TEST(ProgramCommandLine, ReportIdentityAndPaperAsGiven)
{
    QTemporaryDir temp;
    const QString station = QStringLiteral(ZONERAD_STATION_FIXTURES "/station-hf.zrd");
    // XDG_CONFIG_HOME will point to this folder, which puts known settings in place of those of
    // whoever runs the tests.
    const QString config = temp.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/zonerad")));
    QFile kept(config + QStringLiteral("/zonerad/zonerad.conf"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    // The kept callsign competes with the one given as an option, and the kept licensee has no
    // option against it. The run below must show neither, so both overriding and filling in from
    // the settings are covered.
    kept.write("[report]\ncallsign=KEPT1\nlicensee=Kept Licensee\n");
    // Closing writes the buffered text to disk, where the program can read it.
    kept.close();
    const QList<std::pair<QString, QString>> userConfig
        = { { QStringLiteral("XDG_CONFIG_HOME"), config } };

    const ProgramRun csv = runProgram(
        { QStringLiteral("report"), station, QStringLiteral("--format"), QStringLiteral("csv"),
            QStringLiteral("--callsign"), QStringLiteral("G4ABC"), QStringLiteral("--notes"),
            QStringLiteral("mast, \"north\" side\n<b>guyed</b>") },
        temp.path(), userConfig);
    EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    // A field with a comma, a quote or a line break is put in quotes and its own quotes are
    // doubled: "north" becomes ""north"". The markup stays as it is, since CSV gives it no
    // meaning. Notes follows Callsign directly because texts that were not given get no row.
    EXPECT_TRUE(csv.out.startsWith(QStringLiteral(
        "Callsign,G4ABC\nNotes,\"mast, \"\"north\"\" side\n<b>guyed</b>\"\nProgram,")))
        << csv.out.left(200).toStdString();
    // The last word is the label: without a licensee given, not even an empty row for one may
    // appear.
    for (const char *absent : { "KEPT1", "Kept Licensee", "Licensee" })
        EXPECT_FALSE(csv.out.contains(QString::fromLatin1(absent))) << absent;

    const QString pdf = temp.filePath(QStringLiteral("r.pdf"));
    struct Case {
        QStringList options;
        QString locale;
        const char *mediaBox;
    };
    // The sizes are in points, 72 to the inch, on a page lying on its side. Letter is 11 by 8.5
    // inches, so 792 by 612; A4 is 297 by 210 mm, rounded to 842 by 595. The first two rows pair a
    // paper with a locale that would choose the other one, to show that the option wins; the last
    // two leave the choice to the locale.
    const Case cases[] = {
        { { QStringLiteral("--paper"), QStringLiteral("letter") }, QStringLiteral("de_DE.UTF-8"),
            "/MediaBox [0 0 792.000000 612.000000]" },
        { { QStringLiteral("--paper=a4") }, QStringLiteral("en_US.UTF-8"),
            "/MediaBox [0 0 842.000000 595.000000]" },
        { {}, QStringLiteral("en_CA.UTF-8"), "/MediaBox [0 0 792.000000 612.000000]" },
        { {}, QStringLiteral("en_GB.UTF-8"), "/MediaBox [0 0 842.000000 595.000000]" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.toStdString() + " " + c.options.join(u' ').toStdString());
        // The rows share one file name. Without the removal, a run that wrote nothing could pass
        // on the PDF of the row before.
        QFile::remove(pdf);
        // LC_ALL outranks LANG and the single LC_ variables, so the tester's own locale does not
        // decide the paper.
        const ProgramRun run = runProgram(
            QStringList { QStringLiteral("report"), station, QStringLiteral("--format"),
                QStringLiteral("pdf"), QStringLiteral("-o"), pdf }
                + c.options,
            temp.path(), { { QStringLiteral("LC_ALL"), c.locale } });
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(contentOf(pdf).contains(c.mediaBox));
    }
}

// A command line and the program's answer to it.
struct Answer {
    const char *name;
    QStringList arguments;
    int exitCode;
    QString out; // standard output contains this
    QString err; // standard error is exactly this
};

// Runs the program once for each answer and compares status and output. The checks are EXPECTs, so
// one wrong answer does not keep the later ones from being tried. The span refers to the caller's
// array and copies nothing. As an empty out is contained in any output, refusals are also checked
// for printing nothing there.
void expectAnswers(std::span<const Answer> answers, const QString &folder = QString(),
    const QList<std::pair<QString, QString>> &variables = {})
{
    for (const Answer &c : answers) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = runProgram(c.arguments, folder, variables);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.out)) << run.out.left(600).toStdString();
        if (c.exitCode != 0) {
            EXPECT_TRUE(run.out.isEmpty());
        }
        EXPECT_EQ(run.err, c.err);
    }
}

// Under a German locale the program's messages, its help and the report are German; the
// system's reason too. Qt's own texts (an unknown option) come from Qt's translations.
TEST(ProgramCommandLine, GermanUnderAGermanLocale)
{
    QTemporaryDir temp;
    const QString station = QStringLiteral(ZONERAD_STATION_FIXTURES "/station-hf.zrd");
    const QString missing = temp.filePath(QStringLiteral("fehlt.zrd"));
    // LANGUAGE is set too because it goes before LC_ALL in the choice of the message language; one
    // left over from the tester's session could bring back another language.
    const QList<std::pair<QString, QString>> german
        = { { QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8") },
              { QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8") },
              { QStringLiteral("LANGUAGE"), QStringLiteral("de") } };
    // Option names and the words they take, such as --format and csv, stay as they are in German;
    // the sentences around them change. Numbers follow the locale: 28,000 has a decimal comma and
    // means 28 MHz, where the English report writes 28.000.
    const Answer cases[] = {
        { "help", { QStringLiteral("--help") }, 0,
            QStringLiteral("  -C, --directory <DIR>  DIR als Arbeitsordner verwenden.\n"), {} },
        { "unknown option", { QStringLiteral("--bogus") }, 2, {},
            QStringLiteral("zonerad: Unbekannte Option 'bogus'.\n") },
        { "missing file", { QStringLiteral("report"), missing }, 2, {},
            QStringLiteral("zonerad: \"%1\" kann nicht gelesen werden: Datei oder Verzeichnis "
                           "nicht gefunden.\n")
                .arg(missing) },
        { "unknown format",
            { QStringLiteral("report"), station, QStringLiteral("--format"),
                QStringLiteral("doc") },
            2, {},
            QStringLiteral("zonerad: --format: 'doc' ist nicht text, csv, html oder pdf.\n") },
        { "report", { QStringLiteral("report"), station }, 0,
            QStringLiteral("\n  28,000  28,000–29,700 MHz, untere Bandgrenze  "), {} },
    };
    expectAnswers(cases, temp.path(), german);
    // expectAnswers hands back no output, so the report is made once more to check its beginning
    // and the line with the station file.
    const ProgramRun text = runProgram({ QStringLiteral("report"), station }, temp.path(), german);
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Stationsbericht\n===============\n\n")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("\nStationsdatei  station-hf.zrd\n")));
    const ProgramRun site = runProgram(
        { QStringLiteral("site"), QStringLiteral(ZONERAD_SITE_FIXTURES "/home.zsite") },
        temp.path(), german);
    // "Home station" comes from the site file and is not translated; the labels around it are.
    EXPECT_TRUE(site.out.startsWith(QStringLiteral("Standortbericht\n\nStandort: Home station\n")))
        << site.out.left(200).toStdString();
    EXPECT_TRUE(site.out.contains(QStringLiteral("\n    Station: eingebettet\n")));
}

// Shows that a refusal leaves nothing behind: rows that give -o name a file which must not exist
// afterwards. Bad options and unusable station files end with 2. The last row is accepted as a
// command line and fails at saving, which ends with 1.
TEST(ProgramCommandLine, ReportRefusesWhatItCannotUse)
{
    QTemporaryDir temp;
    const QString fixtures = QStringLiteral(ZONERAD_STATION_FIXTURES);
    const QString station = fixtures + QStringLiteral("/station-hf.zrd");
    const QString empty = fixtures + QStringLiteral("/station-empty.zrd");
    // Its 500 bytes are one record of 336 and 164 bytes more.
    const QString partial = fixtures + QStringLiteral("/station-partial.zrd");
    const QString missing = temp.filePath(QStringLiteral("missing.zrd"));
    const QString output = temp.filePath(QStringLiteral("out.txt"));
    // The folder in this path does not exist, and the program must not create it.
    const QString nowhere = temp.filePath(QStringLiteral("no folder/out.txt"));
    struct Case {
        const char *name;
        QStringList arguments;
        int exitCode;
        QString err;
    };
    // '0m' is a number with a known unit and is refused for not being positive. '3 miles' begins
    // like a distance in metres, but must not be taken for 3 m.
    const Case cases[] = {
        { "no station file", { QStringLiteral("report") }, 2,
            QStringLiteral("zonerad: usage: zonerad report STATION.zrd [--distance 3m|10ft] "
                           "[--format text|csv|html|pdf] [-o FILE] [--paper a4|letter] "
                           "[--standard NAME] [--callsign TEXT] [--licensee TEXT] [--site TEXT] "
                           "[--antenna TEXT] [--assessor TEXT] [--notes TEXT]\n") },
        { "missing file", { QStringLiteral("report"), missing, QStringLiteral("-o"), output }, 2,
            QStringLiteral("zonerad: cannot read \"%1\": No such file or directory.\n")
                .arg(missing) },
        { "empty file", { QStringLiteral("report"), empty, QStringLiteral("-o"), output }, 2,
            QStringLiteral("zonerad: \"%1\" is not a station file: it is empty.\n").arg(empty) },
        { "partial record", { QStringLiteral("report"), partial, QStringLiteral("-o"), output }, 2,
            QStringLiteral("zonerad: \"%1\" is not a station file: its length, 500 bytes, is not a "
                           "whole number of 336-byte records.\n")
                .arg(partial) },
        { "distance of nothing",
            { QStringLiteral("report"), station, QStringLiteral("--distance"), QStringLiteral("0m"),
                QStringLiteral("-o"), output },
            2,
            QStringLiteral("zonerad: --distance: '0m' is no positive distance in m or ft (3m, "
                           "10ft).\n") },
        { "distance that does not parse",
            { QStringLiteral("report"), station, QStringLiteral("--distance=3 miles") }, 2,
            QStringLiteral("zonerad: --distance: '3 miles' is no positive distance in m or ft (3m, "
                           "10ft).\n") },
        { "unknown format",
            { QStringLiteral("report"), station, QStringLiteral("--format"), QStringLiteral("doc"),
                QStringLiteral("-o"), output },
            2, QStringLiteral("zonerad: --format: 'doc' is not text, csv, html or pdf.\n") },
        { "unknown paper",
            { QStringLiteral("report"), station, QStringLiteral("--format"), QStringLiteral("pdf"),
                QStringLiteral("--paper"), QStringLiteral("legal"), QStringLiteral("-o"), output },
            2, QStringLiteral("zonerad: --paper: 'legal' is not a4 or letter.\n") },
        { "unknown standard",
            { QStringLiteral("report"), station, QStringLiteral("--standard"),
                QStringLiteral("icnirp-2010"), QStringLiteral("-o"), output },
            2,
            QStringLiteral("zonerad: --standard: 'icnirp-2010' is not one of arpansa-rps3, "
                           "arpansa-rps-s1, icnirp-1998, icnirp-2020, fcc, sc6.\n") },
        { "unknown option", { QStringLiteral("report"), station, QStringLiteral("--bogus") }, 2,
            QStringLiteral("zonerad: Unknown option 'bogus'.\n") },
        { "a folder that does not exist",
            { QStringLiteral("report"), station, QStringLiteral("-o"), nowhere }, 1, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary folder is the working folder, so a stray file under a relative name would
        // show in the listing at the end.
        const ProgramRun run = runProgram(c.arguments, temp.path());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.isEmpty());
        // An empty err marks the failed save. Its message ends with a reason not fixed here, so
        // the start is compared and then the number of lines.
        if (!c.err.isEmpty()) {
            EXPECT_EQ(run.err, c.err);
        } else {
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("zonerad: the report was not saved to")))
                << run.err.toStdString();
            // A single line break means one message of one line, with no warning before or after
            // it.
            EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1);
        }
        EXPECT_FALSE(QFile::exists(output));
        EXPECT_FALSE(QFile::exists(nowhere));
    }
    // Nothing else was left in the folder either.
    EXPECT_TRUE(QDir(temp.path())
                    .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
}

// Gives -o five names for the station file: its path, a symbolic link, a hard link, a detour
// through a subfolder and a relative name. Four of them differ from the path as text, so comparing
// the two arguments would not be enough to refuse them.
TEST(ProgramCommandLine, ReportNeverReplacesTheStationItReads)
{
    QTemporaryDir temp;
    const QString station = temp.filePath(QStringLiteral("station.zrd"));
    // The test works on a copy, as a failure would overwrite the station, and the fixture serves
    // other tests.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZONERAD_STATION_FIXTURES "/station-hf.zrd"), station));
    const QString symbolic = temp.filePath(QStringLiteral("symbolic.zrd"));
    ASSERT_TRUE(QFile::link(station, symbolic));
    const QString hard = temp.filePath(QStringLiteral("hard.zrd"));
    // QFile::link makes symbolic links on Unix, so the hard link needs the system call, which
    // returns 0 on success. A hard link has no target to follow: it is a second name of equal rank
    // for the same file.
    ASSERT_EQ(
        ::link(QFile::encodeName(station).constData(), QFile::encodeName(hard).constData()), 0);
    // The folder must exist, because the system walks through it to resolve "sub/..".
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("sub")));
    const QString roundabout = temp.filePath(QStringLiteral("sub/../station.zrd"));
    QFile original(station);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();

    // The last name is relative and means the station only because runProgram makes the temporary
    // folder the working folder.
    for (const QString &output :
        { station, symbolic, hard, roundabout, QStringLiteral("station.zrd") }) {
        SCOPED_TRACE(output.toStdString());
        for (const char *format : { "text", "pdf" }) {
            const ProgramRun run
                = runProgram({ QStringLiteral("report"), station, QStringLiteral("--format"),
                                 QLatin1String(format), QStringLiteral("-o"), output },
                    temp.path());
            EXPECT_EQ(run.exitCode, 2);
            // The message repeats the name as it was given, not the path it leads to.
            EXPECT_EQ(run.err,
                QStringLiteral("zonerad: -o \"%1\" names the station file itself; "
                               "the report would replace it. Name another file.\n")
                    .arg(output));
            // The file is opened anew after each run. If the program had put a new file in its
            // place, the handle opened before the loop would still show the old bytes.
            QFile file(station);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), bytes);
        }
    }
}

} // namespace

// `zonerad site`: the site report of a site file of four antennas, two of them from station
// files beside it, in each format; its refusals exit 2 and a failed write 1, leaving nothing.
class SiteCommandLine : public ::testing::Test
{
protected:
    // Runs before each test of this fixture and gives it fresh copies, since the tests write into
    // the folder and even name two of these files as output. The stations have to lie beside the
    // site file, which refers to them by name. If a copy fails, the ASSERT ends the set-up and
    // GoogleTest skips the test's body.
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        for (const char *name : { "home.zsite", "yagi.zrd", "dish.zrd" })
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZONERAD_SITE_FIXTURES "/") + QLatin1String(name),
                temp.filePath(QLatin1String(name))));
    }

    // Gives the full path of a name in the temporary folder, whether or not the file exists, so it
    // serves for input and output alike.
    QString path(const char *name) const { return temp.filePath(QLatin1String(name)); }

    // Each test has a fixture object of its own, and the folder goes with it when the test ends.
    QTemporaryDir temp;
};

TEST_F(SiteCommandLine, ReportInEachFormat)
{
    // No working folder is given, so yagi.zrd has to be found beside the site file and not in the
    // current directory.
    const ProgramRun text = runProgram({ QStringLiteral("site"), path("home.zsite") });
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Site report\n\nSite: Home station\n")));
    // This is the standard when the command line names none; the CSV run below asks for the FCC's
    // instead.
    EXPECT_TRUE(text.out.contains(QStringLiteral("Standard: ICNIRP 2020 (icnirp-2020)\n")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("  Neighbour's window\n")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Station: yagi.zrd\n")));

    const ProgramRun csv = runProgram({ QStringLiteral("site"), path("home.zsite"),
        QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--standard"),
        QStringLiteral("fcc"), QStringLiteral("--height"), QStringLiteral("6ft") });
    EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_TRUE(csv.out.contains(QStringLiteral("Standard,FCC 47 CFR 1.1310 (fcc)\r\n")));
    // 6 ft are 6 × 0.3048 = 1.8288 m, shown as 1.83 m. Rows end in a carriage return and a line
    // feed here, whereas the station report's CSV uses a line feed alone.
    EXPECT_TRUE(csv.out.contains(QStringLiteral("Evaluation height,1.83 m\r\n")));

    // Saved to a file; the plan picture, and in a PDF the report after it.
    struct Written {
        const char *format;
        QString file;
        QByteArray start;
    };
    // The type is written out in each element because a bare list of braces gives the loop nothing
    // to deduce it from. In "\x89PNG" the escape ends before the P, which is no hexadecimal digit.
    for (const Written &w : { Written { "html", path("site.html"), "<!DOCTYPE html>" },
             Written { "png", path("plan.png"), "\x89PNG" },
             Written { "pdf", path("site.pdf"), "%PDF" } }) {
        SCOPED_TRACE(w.format);
        const ProgramRun run = runProgram({ QStringLiteral("site"), path("home.zsite"),
            QStringLiteral("--format"), QLatin1String(w.format), QStringLiteral("-o"), w.file });
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // With -o the report goes to the file alone.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(contentOf(w.file).startsWith(w.start));
    }
}

TEST_F(SiteCommandLine, RefusalsAndFailedWrites)
{
    QFile bad(path("bad.zsite"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The bad site is the good one with its heights of 10 turned negative, so the height is what
    // the program has to object to. The message names the first antenna, counted from 0.
    bad.write(contentOf(path("home.zsite")).replace("\"height\": 10", "\"height\": -1"));
    bad.close();
    const QString output = path("out.txt");
    const QString nowhere = path("no folder/out.txt");
    struct Case {
        const char *name;
        QStringList arguments;
        int exitCode;
        QString err;
    };
    // 'icnirp' begins two of the known names but is neither, and a part of a name is not accepted.
    // The row for the Yagi writes onto a file that the command line does not otherwise mention: it
    // is read because the site refers to it, and the message tells which antenna needs it.
    const Case cases[] = {
        { "negative height",
            { QStringLiteral("site"), path("bad.zsite"), QStringLiteral("-o"), output }, 2,
            QStringLiteral("zonerad: \"%1\" is not a site file this program reads: "
                           "antennas[0].height: -1 is negative; it is a height above ground.\n")
                .arg(path("bad.zsite")) },
        { "unknown standard",
            { QStringLiteral("site"), path("home.zsite"), QStringLiteral("--standard"),
                QStringLiteral("icnirp") },
            2,
            QStringLiteral("zonerad: --standard: 'icnirp' is not one of arpansa-rps3, "
                           "arpansa-rps-s1, icnirp-1998, icnirp-2020, fcc, sc6.\n") },
        { "missing site file",
            { QStringLiteral("site"), path("gone.zsite"), QStringLiteral("-o"), output }, 2,
            QStringLiteral("zonerad: cannot read \"%1\": No such file or directory.\n")
                .arg(path("gone.zsite")) },
        { "unknown format",
            { QStringLiteral("site"), path("home.zsite"), QStringLiteral("--format"),
                QStringLiteral("doc") },
            2, QStringLiteral("zonerad: --format: 'doc' is not text, csv, html, pdf or png.\n") },
        { "no site file", { QStringLiteral("site") }, 2,
            QStringLiteral(
                "zonerad: usage: zonerad site FILE.zsite [--height 2m] [--standard NAME] "
                "[--format text|csv|html|pdf|png] [-o FILE]\n") },
        { "onto the site file",
            { QStringLiteral("site"), path("home.zsite"), QStringLiteral("-o"),
                path("home.zsite") },
            2,
            QStringLiteral("zonerad: -o \"%1\" names the site file itself; the report would "
                           "replace it. Name another file.\n")
                .arg(path("home.zsite")) },
        { "onto a station it reads",
            { QStringLiteral("site"), path("home.zsite"), QStringLiteral("-o"), path("yagi.zrd") },
            2,
            QStringLiteral("zonerad: -o \"%1\" names the station file of 2 m Yagi; the report "
                           "would replace it. Name another file.\n")
                .arg(path("yagi.zrd")) },
        { "a folder that does not exist",
            { QStringLiteral("site"), path("home.zsite"), QStringLiteral("-o"), nowhere }, 1, {} },
    };
    // Kept from before the runs, to show afterwards that the refused -o left the station as it
    // was.
    const QByteArray yagi = contentOf(path("yagi.zrd"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = runProgram(c.arguments, temp.path());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.isEmpty());
        if (!c.err.isEmpty())
            EXPECT_EQ(run.err, c.err);
        else
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("zonerad: the report was not saved to")))
                << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(output));
        EXPECT_FALSE(QFile::exists(nowhere));
    }
    EXPECT_EQ(contentOf(path("yagi.zrd")), yagi);
    // The four are the three files copied by SetUp and bad.zsite, so neither a report nor a
    // temporary file was left behind.
    EXPECT_EQ(
        QDir(temp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size(),
        4);
}
