// Reading the command line: what each option asks for, and the errors that end the program
// with status 2 before any window.

#include "app/commandline.h"

#include <gtest/gtest.h>

namespace
{

// Passes argument lists straight to app::readCommandLine and checks the result it returns, without
// starting the program. A table of cases covers the general options and the errors, and two
// further tests cover the help text and what `report` fills in. An empty exitCode means that the
// program goes on; a set one comes with the message to end on. The working folder, the user data
// flag and the files are compared for results that go on, so in the other rows those members are
// mere fillers.
struct Case {
    const char *name;
    QStringList arguments;
    std::optional<int> exitCode;
    QString messageStart; // the message begins so; empty when there is none
    QString directory;
    bool userDataFolder;
    QStringList files = {};
};

TEST(CommandLine, OptionsAndErrors)
{
    // The program's name goes first, as in argv, so args({}) is a list of one word and not an
    // empty list. An empty word stays in the list as an empty argument, which the row about an
    // empty file name needs.
    const auto args = [](std::initializer_list<const char *> words) {
        QStringList list { QStringLiteral("zonerad") };
        for (const char *word : words)
            list << QString::fromUtf8(word);
        return list;
    };
    // Rows that expect no files leave the last member out and get the empty list from its default.
    const Case cases[] = {
        { "no options", args({}), std::nullopt, {}, {}, false },
        { "help", args({ "--help" }), 0, QStringLiteral("Usage: "), {}, false },
        { "help, short", args({ "-h" }), 0, QStringLiteral("Usage: "), {}, false },
        { "help wins over an error", args({ "-C", "/nowhere", "--help" }), 0,
            QStringLiteral("Usage: "), {}, false },
        { "version", args({ "--version" }), 0, QStringLiteral("zonerad " ZONERAD_VERSION "\n"), {},
            false },
        { "version, short", args({ "-v" }), 0, QStringLiteral("zonerad " ZONERAD_VERSION "\n"), {},
            false },
        { "directory", args({ "--directory", "/srv/stations" }), std::nullopt, {},
            QStringLiteral("/srv/stations"), false },
        { "directory, short", args({ "-C", "stations" }), std::nullopt, {},
            QStringLiteral("stations"), false },
        { "directory with =", args({ "--directory=with blank" }), std::nullopt, {},
            QStringLiteral("with blank"), false },
        { "user data", args({ "--user-data" }), std::nullopt, {}, {}, true },
        { "Qt's own options pass", args({ "-style", "fusion", "-platform", "xcb", "-reverse" }),
            std::nullopt, {}, {}, false },
        { "unknown option", args({ "--bogus" }), 2,
            QStringLiteral("zonerad: Unknown option 'bogus'.\n"), {}, false },
        { "directory without a value", args({ "--directory" }), 2,
            QStringLiteral("zonerad: Missing value after '--directory'.\n"), {}, false },
        { "empty directory", args({ "--directory=" }), 2,
            QStringLiteral("zonerad: --directory needs the name of a folder.\n"), {}, false },
        { "files to open, after the options", args({ "--user-data", "station.zrd", "b c.zsite" }),
            std::nullopt, {}, {}, true,
            { QStringLiteral("station.zrd"), QStringLiteral("b c.zsite") } },
        { "an empty file name", args({ "station.zrd", "" }), 2,
            QStringLiteral("zonerad: An empty argument names no file.\n"), {}, false },
        { "two working folders", args({ "-C", "/tmp", "--user-data" }), 2,
            QStringLiteral("zonerad: --directory and --user-data name two working folders"), {},
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const app::CommandLine read = app::readCommandLine(c.arguments);
        // Both sides are optionals: a row that expects the program to go on fails for status 0 as
        // well as for 2.
        EXPECT_EQ(read.exitCode, c.exitCode);
        // Any text starts with an empty string, so a row without a message needs this check of its
        // own.
        if (c.messageStart.isEmpty()) {
            EXPECT_TRUE(read.message.isEmpty()) << read.message.toStdString();
        } else {
            EXPECT_TRUE(read.message.startsWith(c.messageStart)) << read.message.toStdString();
        }
        // This asks for the status actually read, not the one expected; a difference between the
        // two has been reported above.
        if (!read.exitCode) {
            EXPECT_EQ(read.directory, c.directory);
            EXPECT_EQ(read.userDataFolder, c.userDataFolder);
            EXPECT_EQ(read.files, c.files);
        }
    }
}

TEST(CommandLine, HelpNamesEveryOption)
{
    // The help comes back as the message and is not printed, so it can be searched here.
    const QString help
        = app::readCommandLine({ QStringLiteral("zonerad"), QStringLiteral("-h") }).message;
    for (const char *option : { "--help", "--version", "-C, --directory <DIR>", "--user-data" })
        EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
    // Qt's own options are accepted but not offered.
    EXPECT_FALSE(help.contains(QStringLiteral("platform")));
}

TEST(CommandLine, ReportSubCommand)
{
    // The distance has a decimal comma and a blank before its unit, and must still be read as 2.5
    // feet. The options follow the station file.
    const app::CommandLine read = app::readCommandLine(
        { QStringLiteral("zonerad"), QStringLiteral("report"), QStringLiteral("home.zrd"),
            QStringLiteral("--distance"), QStringLiteral("2,5 ft"), QStringLiteral("--format"),
            QStringLiteral("csv"), QStringLiteral("-o"), QStringLiteral("home.csv") });
    // The optional is tested for holding a value, so a status of 0 would fail too. Both checks are
    // ASSERTs because read.report is dereferenced below.
    ASSERT_FALSE(read.exitCode) << read.message.toStdString();
    ASSERT_TRUE(read.report);
    EXPECT_EQ(read.report->stationFile, QStringLiteral("home.zrd"));
    // The value stays in the unit given, feet here, and is not converted to metres. 2.5 has an
    // exact binary form, so comparing for equality is sound.
    EXPECT_EQ(read.report->distance.value, 2.5L);
    EXPECT_EQ(read.report->distance.unit, report::LengthUnit::Feet);
    EXPECT_EQ(read.report->format, report::ReportFormat::Csv);
    EXPECT_EQ(read.report->outputFile, QStringLiteral("home.csv"));
    // With no identity option given, the identity must equal a default-constructed one.
    EXPECT_EQ(read.report->identity, report::StationIdentity {});
    EXPECT_EQ(read.report->paper, std::nullopt); // the locale's

    // Each identity text as given, whatever it holds; --paper by its name.
    const QString odd = QStringLiteral("\"Jo\", <i>x</i>\n\u05E9\u05DC\u05D5\u05DD");
    // The licensee holds quotes, a comma, markup, a line break and Hebrew letters, none of which
    // may be changed at this stage. An empty value is accepted for --notes, whereas --directory
    // refuses one.
    const app::CommandLine identified = app::readCommandLine({ QStringLiteral("zonerad"),
        QStringLiteral("report"), QStringLiteral("home.zrd"), QStringLiteral("--callsign"),
        QStringLiteral("G4ABC"), QStringLiteral("--licensee"), odd, QStringLiteral("--site=IO91wm"),
        QStringLiteral("--antenna"), QStringLiteral("A, B"), QStringLiteral("--assessor"),
        QStringLiteral("Me"), QStringLiteral("--notes"), QString(), QStringLiteral("--paper"),
        QStringLiteral("letter") });
    ASSERT_TRUE(identified.report) << identified.message.toStdString();
    // The values stand in the order callsign, licensee, site, antenna, assessor, notes. The
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(identified.report->identity,
        (report::StationIdentity { "G4ABC", odd.toStdString(), "IO91wm", "A, B", "Me", "" }));
    // An empty optional is unequal to a plain value, so this fails as well when no paper was read.
    EXPECT_EQ(identified.report->paper, report::PaperSize::Letter);

    // The defaults: 3 m, text, standard output.
    const app::CommandLine plain = app::readCommandLine(
        { QStringLiteral("zonerad"), QStringLiteral("report"), QStringLiteral("home.zrd") });
    ASSERT_TRUE(plain.report);
    EXPECT_EQ(plain.report->distance.value, 3.0L);
    EXPECT_EQ(plain.report->distance.unit, report::LengthUnit::Metres);
    EXPECT_EQ(plain.report->format, report::ReportFormat::Text);
    EXPECT_TRUE(plain.report->outputFile.isEmpty());

    // Help needs no station file, although `report` alone is otherwise refused for lacking one.
    const app::CommandLine help = app::readCommandLine(
        { QStringLiteral("zonerad"), QStringLiteral("report"), QStringLiteral("--help") });
    EXPECT_EQ(help.exitCode, 0);
    for (const char *option :
        { "[options] report STATION.zrd", "--distance <DISTANCE>", "--format <FORMAT>",
            "-o, --output <FILE>", "--paper <PAPER>", "--callsign <TEXT>", "--licensee <TEXT>",
            "--site <TEXT>", "--antenna <TEXT>", "--assessor <TEXT>", "--notes <TEXT>" })
        EXPECT_TRUE(help.message.contains(QString::fromLatin1(option))) << option;
    EXPECT_TRUE(app::readCommandLine({ QStringLiteral("zonerad"), QStringLiteral("--help") })
                    .message.contains(QStringLiteral("zonerad report STATION.zrd")));
}

} // namespace
