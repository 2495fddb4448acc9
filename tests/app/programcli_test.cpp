// The program itself answers --help, --version and wrong command lines without a display: the
// window system is forced to X11 with no X server, which aborts any program that opens it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode;
    QString out;
    QString err;
};

ProgramRun runProgram(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZONERAD_PROGRAM), arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, {}};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(ProgramCommandLine, AnswersWithoutADisplay)
{
    QTemporaryDir temp;
    const QString missing = temp.filePath(QStringLiteral("missing"));
    struct Case {
        const char *name;
        QStringList arguments;
        int exitCode;
        QString out; // standard output contains this
        QString err; // standard error is exactly this
    };
    const Case cases[] = {
        {"help", {QStringLiteral("--help")}, 0, QStringLiteral("--user-data"), {}},
        {"version", {QStringLiteral("--version")}, 0,
         QStringLiteral("zonerad " ZONERAD_VERSION "\n"), {}},
        {"unknown option", {QStringLiteral("--bogus")}, 2, {},
         QStringLiteral("zonerad: Unknown option 'bogus'.\n")},
        {"missing folder", {QStringLiteral("-C"), missing}, 2, {},
         QStringLiteral("zonerad: cannot use \"%1\" as the working folder: it does not exist.\n")
             .arg(missing)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = runProgram(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.out)) << run.out.toStdString();
        if (c.exitCode != 0) {
            EXPECT_TRUE(run.out.isEmpty());
        }
        EXPECT_EQ(run.err, c.err);
    }
}

} // namespace
