// Runs one scenario file through zonerad-scenario in a fresh working folder
// and checks what the script's comments expect of it:
//
//   #fixture NAME [AS]     copy tests/scenarios/fixtures/NAME into the folder first
//                          (named AS there when given)
//   #exit N                the runner's exit status (default 0)
//   #expect PATH VALUE     in the latest dump (or report) before this line, PATH (dot
//                          separated, [i] for array items, # for an array's
//                          length) holds the JSON VALUE; numbers within 1e-9
//   #file NAME SIZE        after the run, the folder holds NAME of SIZE bytes
//   #nofile NAME           after the run, the folder holds no NAME
//   #fileexists NAME       after the run, the folder holds NAME, of any size
//   #filetext NAME TEXT    after the run, NAME holds a line that reads TEXT
//   #samefile NAME OTHER   after the run, NAME and OTHER hold the same bytes
//   #locale NAME           run the runner in the locale NAME (LC_ALL), e.g. de_DE.UTF-8
//   #scale FACTOR          run the runner at that device pixel ratio (QT_SCALE_FACTOR), e.g. 2
//   #mkdir NAME            make a folder NAME in the folder first
//   #mkfifo NAME           make a named pipe NAME in the folder first
//   #symlink NAME TARGET   make NAME a symbolic link to TARGET (as given) first
//   #stderr TEXT           the runner's standard error holds a line that contains TEXT
//
// Any other line that starts with # and a letter is a misspelt directive: the check stops
// there (exit status 2) rather than pass without checking what it meant to.
//
// Usage: scenario-check RUNNER SCRIPT FIXTURE_DIR

#include <algorithm>
#include <cmath>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

struct Expectation {
    int line;
    int dump; // index of the dump it refers to
    QString path;
    QString value;
};

bool lookUp(QJsonValue value, const QString &path, QJsonValue &found)
{
    static const QRegularExpression part(QStringLiteral(R"(^([^\[\]]*)((\[\d+\])*)$)"));
    for (const QString &step : path.split(QLatin1Char('.'))) {
        if (step == QLatin1String("#")) {
            if (!value.isArray())
                return false;
            value = static_cast<int>(value.toArray().size());
            continue;
        }
        const QRegularExpressionMatch m = part.match(step);
        if (!m.hasMatch())
            return false;
        if (!m.captured(1).isEmpty()) {
            if (!value.isObject() || !value.toObject().contains(m.captured(1)))
                return false;
            value = value.toObject().value(m.captured(1));
        }
        static const QRegularExpression index(QStringLiteral(R"(\[(\d+)\])"));
        auto it = index.globalMatch(m.captured(2));
        while (it.hasNext()) {
            const int i = it.next().captured(1).toInt();
            if (!value.isArray() || i >= value.toArray().size())
                return false;
            value = value.toArray().at(i);
        }
    }
    found = value;
    return true;
}

bool same(const QJsonValue &actual, const QJsonValue &expected)
{
    if (actual.isDouble() && expected.isDouble()) {
        const double a = actual.toDouble();
        const double e = expected.toDouble();
        return std::fabs(a - e) <= 1e-9 * std::max(1.0, std::fabs(e));
    }
    return actual == expected;
}

QString show(const QJsonValue &value)
{
    const QJsonDocument doc(QJsonArray { value });
    QString text = QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    return text.mid(1, text.size() - 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: scenario-check RUNNER SCRIPT FIXTURE_DIR\n";
        return 2;
    }
    const QString runner = QString::fromLocal8Bit(argv[1]);
    const QString scriptPath = QString::fromLocal8Bit(argv[2]);
    const QDir fixtures(QString::fromLocal8Bit(argv[3]));

    QFile scriptFile(scriptPath);
    if (!scriptFile.open(QIODevice::ReadOnly)) {
        std::cerr << "cannot read " << argv[2] << '\n';
        return 2;
    }
    const QStringList lines = QString::fromUtf8(scriptFile.readAll()).split(QLatin1Char('\n'));

    QTemporaryDir folder;
    int expectedExit = 0;
    int dumps = 0;
    std::vector<Expectation> expectations;
    std::vector<std::pair<QString, qint64>> files;
    QStringList absent;
    QStringList present;
    std::vector<std::pair<QString, QString>> fileTexts;
    std::vector<std::pair<QString, QString>> sameFiles;
    QString locale;
    QString scale;
    QStringList errorTexts;
    int failures = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Each dump, each report, each site FILE and site dump writes one line of JSON; the site
        // window's other commands write none.
        static const QRegularExpression quietSite(
            QStringLiteral(R"(^site\s+(open|new|add-station|set|save|print|screenshot)(\s|$))"));
        if (line == QLatin1String("dump") || line.startsWith(QLatin1String("report "))
            || (line.startsWith(QLatin1String("site ")) && !quietSite.match(line).hasMatch()))
            ++dumps;
        if (!line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString keyword = words.value(0);
        if (keyword == QLatin1String("#fixture")) {
            const QString name = words.value(1);
            const QString target = words.size() > 2 ? words.value(2) : QFileInfo(name).fileName();
            if (!QFile::copy(fixtures.filePath(name), folder.filePath(target))) {
                std::cerr << "line " << i + 1 << ": missing fixture " << name.toStdString() << '\n';
                return 2;
            }
        } else if (keyword == QLatin1String("#exit")) {
            expectedExit = words.value(1).toInt();
        } else if (keyword == QLatin1String("#expect")) {
            const qsizetype valueStart = line.indexOf(words.value(1)) + words.value(1).size();
            expectations.push_back(
                { i + 1, dumps - 1, words.value(1), line.mid(valueStart).trimmed() });
        } else if (keyword == QLatin1String("#file")) {
            files.emplace_back(words.value(1), words.value(2).toLongLong());
        } else if (keyword == QLatin1String("#nofile")) {
            absent << words.value(1);
        } else if (keyword == QLatin1String("#fileexists")) {
            present << words.value(1);
        } else if (keyword == QLatin1String("#filetext")) {
            const qsizetype textStart = line.indexOf(words.value(1)) + words.value(1).size() + 1;
            fileTexts.emplace_back(words.value(1), line.mid(textStart));
        } else if (keyword == QLatin1String("#samefile")) {
            sameFiles.emplace_back(words.value(1), words.value(2));
        } else if (keyword == QLatin1String("#locale")) {
            locale = words.value(1);
        } else if (keyword == QLatin1String("#scale")) {
            scale = words.value(1);
        } else if (keyword == QLatin1String("#mkdir") || keyword == QLatin1String("#mkfifo")
            || keyword == QLatin1String("#symlink")) {
            const QByteArray name = QFile::encodeName(folder.filePath(words.value(1)));
            const QByteArray target = QFile::encodeName(words.value(2));
            const int made = keyword == QLatin1String("#mkdir") ? ::mkdir(name.constData(), 0700)
                : keyword == QLatin1String("#mkfifo")
                ? ::mkfifo(name.constData(), 0600)
                : ::symlink(target.constData(), name.constData());
            if (made != 0) {
                std::cerr << "line " << i + 1 << ": cannot make " << name.constData() << '\n';
                return 2;
            }
        } else if (keyword == QLatin1String("#stderr")) {
            errorTexts << line.mid(keyword.size()).trimmed();
        } else if (keyword.size() > 1 && keyword.at(1).isLetter()) {
            std::cerr << "line " << i + 1 << ": unknown directive " << keyword.toStdString()
                      << '\n';
            return 2;
        }
    }

    QProcess process;
    process.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    if (!locale.isEmpty()) {
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        // The language list would choose the window's language before the locale.
        environment.remove(QStringLiteral("LANGUAGE"));
    }
    if (!scale.isEmpty())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    process.setProcessEnvironment(environment);
    process.start(runner, { QFileInfo(scriptPath).absoluteFilePath() });
    if (!process.waitForFinished(120000)) {
        std::cerr << "the runner did not finish\n";
        return 1;
    }
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != expectedExit) {
        std::cerr << "exit status " << process.exitCode() << ", expected " << expectedExit << '\n'
                  << errors.toStdString();
        return 1;
    }

    std::vector<QJsonObject> outputs;
    for (const QByteArray &out : process.readAllStandardOutput().split('\n')) {
        if (!out.trimmed().isEmpty())
            outputs.push_back(QJsonDocument::fromJson(out).object());
    }
    for (const Expectation &e : expectations) {
        QJsonParseError parse;
        const QJsonDocument wrapped
            = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(e.value).toUtf8(), &parse);
        if (parse.error != QJsonParseError::NoError) {
            std::cerr << "line " << e.line << ": not a JSON value: " << e.value.toStdString()
                      << '\n';
            ++failures;
            continue;
        }
        const QJsonValue expected = wrapped.array().at(0);
        QJsonValue actual;
        if (e.dump < 0 || e.dump >= static_cast<int>(outputs.size())
            || !lookUp(outputs[static_cast<std::size_t>(e.dump)], e.path, actual)) {
            std::cerr << "line " << e.line << ": " << e.path.toStdString() << " not found\n";
            ++failures;
        } else if (!same(actual, expected)) {
            std::cerr << "line " << e.line << ": " << e.path.toStdString() << " is "
                      << show(actual).toStdString() << ", expected " << show(expected).toStdString()
                      << '\n';
            ++failures;
        }
    }
    for (const auto &[name, size] : files) {
        const QFileInfo info(folder.filePath(name));
        if (!info.exists() || info.size() != size) {
            std::cerr << name.toStdString() << ": expected " << size << " bytes, found "
                      << (info.exists() ? info.size() : -1) << '\n';
            ++failures;
        }
    }
    for (const QString &name : present) {
        if (!QFileInfo(folder.filePath(name)).isFile()) {
            std::cerr << name.toStdString() << " should exist\n";
            ++failures;
        }
    }
    for (const QString &name : absent) {
        if (QFileInfo::exists(folder.filePath(name))) {
            std::cerr << name.toStdString() << " should not exist\n";
            ++failures;
        }
    }
    for (const auto &[name, text] : fileTexts) {
        QFile file(folder.filePath(name));
        const bool found = file.open(QIODevice::ReadOnly)
            && QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).contains(text);
        if (!found) {
            std::cerr << name.toStdString() << ": no line \"" << text.toStdString() << "\"\n";
            ++failures;
        }
    }
    for (const auto &[name, other] : sameFiles) {
        QFile a(folder.filePath(name));
        QFile b(folder.filePath(other));
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)
            || a.readAll() != b.readAll()) {
            std::cerr << name.toStdString() << " and " << other.toStdString() << " differ\n";
            ++failures;
        }
    }
    const QStringList errorLines = errors.split(QLatin1Char('\n'));
    for (const QString &text : errorTexts) {
        const bool found = std::any_of(errorLines.begin(), errorLines.end(),
            [&text](const QString &l) { return l.contains(text); });
        if (!found) {
            std::cerr << "standard error holds no line with \"" << text.toStdString() << "\":\n"
                      << errors.toStdString();
            ++failures;
        }
    }
    std::cout << expectations.size() << " expectations, " << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
