// The window's message boxes in the user's language: Qt's own buttons from Qt's translations,
// the question from the window's; in English both as they are.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <set>
#include <vector>

#include "report/render.h"
#include "report/standards.h"
#include "report/stationreport.h"
#include "stations.h"
#include "ui/controls/controlstate.h"
#include "ui/dialogs.h"
#include "ui/layout/texts.h"
#include "ui/translations.h"

namespace
{

struct Shown {
    QString text;
    QString yes;
    QString no;
};

// The question the quit confirmation asks, as the real message box shows it (answered No).
Shown quitQuestion()
{
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = { box->text(), box->button(QMessageBox::Yes)->text(),
            box->button(QMessageBox::No)->text() };
        box->button(QMessageBox::No)->click();
    });
    ui::QtDialogs().message(nullptr, ui::MessageKind::Confirmation,
        QStringLiteral("Are you sure you wish to Quit the Program?"), ui::MessageButtons::YesNo,
        std::nullopt);
    return shown;
}

TEST(Translations, GermanMessageBoxesWithQtsOwnButtons)
{
    // Looked up before the translations are in place, a text is remembered in English; it must
    // be looked up again once they are.
    const QString quit = QStringLiteral("Are you sure you wish to Quit the Program?");
    EXPECT_EQ(ui::shownText(quit), quit);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
    EXPECT_EQ(ui::shownText(quit), QStringLiteral("Wollen Sie das Programm wirklich beenden?"));
    const Shown shown = quitQuestion();
    EXPECT_EQ(shown.text, QStringLiteral("Wollen Sie das Programm wirklich beenden?"));
    EXPECT_EQ(shown.yes, QStringLiteral("&Ja"));
    EXPECT_EQ(shown.no, QStringLiteral("&Nein"));
}

// Texts with numbers, file names or a system's reason in them are found by their pattern, the
// values kept as written; what has no translation stays as it is.
TEST(Translations, GermanPatternsKeepTheirValues)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
    const struct {
        const char *english;
        const char *german;
    } cases[] = {
        { "1.500 Watts", "1.500 Watt" },
        { "-0,5 to 12 Feet", "-0,5 bis 12 Fuß" },
        { "Safe Tower Height = 4,10 m", "Sichere Masthöhe = 4,10 m" },
        { "Current file is %2x", "Aktuelle Datei: %2x" },
        { "Current file is my station 2", "Aktuelle Datei: my station 2" },
        { "Current file is  two  blanks", "Aktuelle Datei:  two  blanks" },
        { "File \"my 2.zrd\" could not be read:\nNo such file or directory\n\nNothing was loaded.",
            "Datei \"my 2.zrd\" konnte nicht gelesen werden:\nDatei oder Verzeichnis nicht "
            "gefunden\n\nEs wurde nichts geladen." },
        { "The report was not saved to \"a 2.pdf\":\nThe report could not be laid out.\n\nAny "
          "earlier file of that name is unchanged.",
            "Der Bericht wurde nicht unter \"a 2.pdf\" gespeichert:\nDer Bericht konnte nicht "
            "gesetzt "
            "werden.\n\nEine frühere Datei dieses Namens bleibt unverändert." },
        { "Save as PD&F…", "Als PD&F speichern…" },
        // The file readers' and the system's reasons.
        { "Larger than 65536 bytes", "Größer als 65536 Byte" },
        { "Permission denied", "Zugriff verweigert" },
        { "An unknown text 3", "An unknown text 3" },
        { "Unknown\nNothing was loaded.", "Unknown\nEs wurde nichts geladen." },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::shownText(QString::fromUtf8(c.english)), QString::fromUtf8(c.german))
            << c.english;
}

// The long information texts are translated whole, in German lines of their own; every figure
// of the English text (a table, a page, a limit, an edition) is in the German one.
TEST(Translations, GermanLongTextsKeepTheirFigures)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
    const auto figures = [](const QString &text) {
        static const QRegularExpression figure(QStringLiteral("\\d+"));
        QStringList found;
        for (auto it = figure.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    const QString texts[] = { ui::standardInformationText(), ui::transmitterPowerDefinitionsText(),
        ui::warningLines().join(QLatin1Char('\n')), ui::disclaimerLines().join(QLatin1Char('\n')) };
    for (const QString &english : texts) {
        const QString german = ui::shownText(english);
        EXPECT_NE(german, english) << english.left(40).toStdString();
        EXPECT_EQ(figures(german), figures(english)) << english.left(40).toStdString();
    }
    EXPECT_TRUE(ui::shownText(ui::standardInformationText())
                    .startsWith(QStringLiteral("Richtlinien zur Begrenzung der Exposition")));
}

std::vector<report::StationReport> reportsOfEveryKind(const report::TextLookup &lookUp)
{
    std::vector<report::StationReport> reports;
    for (const model::StationSettings &station :
        { enginetest::startupStation(), enginetest::yagiStation(), enginetest::lowGainStation() }) {
        for (const report::StandardName &standard : report::StandardNames) {
            report::ReportRequest request;
            request.separators = { ",", "." };
            request.standard = standard.id;
            request.lookUp = lookUp;
            reports.push_back(report::buildStationReport(station, request));
        }
    }
    return reports;
}

// The report in German: every label, table title, column heading and note of a dish, a Yagi
// array and a dipole under each standard, and the words the renderers add; names, figures and
// units as they are.
TEST(Translations, GermanReport)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
    const report::TextLookup lookUp = ui::reportTextLookup();
    ASSERT_TRUE(lookUp);
    const std::vector<report::StationReport> english = reportsOfEveryKind({});
    const std::vector<report::StationReport> german = reportsOfEveryKind(lookUp);
    // The same in both languages.
    const std::set<std::string> alike = { "Band", "Station", "E", "H", "S", "λ/2π" };
    const auto expectTranslated = [&](const std::string &en, const std::string &de) {
        if (!alike.contains(en)) {
            EXPECT_NE(de, en);
        }
    };
    // An English word left standing in the German report.
    static const QRegularExpression englishWord(
        QStringLiteral("\\b(the|of|and|at|to|is|are|with|yes|no|edge|closer|limit)\\b"));
    for (std::size_t r = 0; r < german.size(); ++r) {
        const report::StationReport &en = english[r];
        const report::StationReport &de = german[r];
        ASSERT_EQ(de.tables.size(), en.tables.size());
        for (std::size_t i = 0; i < en.inputs.size(); ++i)
            expectTranslated(en.inputs[i].label, de.inputs[i].label);
        for (std::size_t t = 0; t < en.tables.size(); ++t) {
            expectTranslated(en.tables[t].title, de.tables[t].title);
            for (std::size_t c = 0; c < en.tables[t].columns.size(); ++c)
                expectTranslated(en.tables[t].columns[c].title, de.tables[t].columns[c].title);
        }
        for (std::size_t i = 0; i < en.notes.size(); ++i)
            expectTranslated(en.notes[i], de.notes[i]);
        const QString text = QString::fromStdString(report::renderText(de));
        // German is longer than English: the lines still fit.
        for (const QString &line : text.split(QLatin1Char('\n')))
            EXPECT_LE(static_cast<std::size_t>(line.size()), report::TextLineWidth)
                << line.toStdString();
        const QRegularExpressionMatch left = englishWord.match(text);
        EXPECT_FALSE(left.hasMatch())
            << left.captured().toStdString() << " in: "
            << text.mid(std::max<qsizetype>(0, left.capturedStart() - 60), 120).toStdString();
    }
    const report::StationReport &dish = german.front();
    const std::string text = report::renderText(dish);
    for (const char *heading : { "Stationsbericht\n===", "\nStation\n---", "\nAnmerkungen\n---",
             "\nNormen\n---", "\nHaftungsausschluss\n---", "\nGenannter Abstand  " })
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    EXPECT_NE(text.find("3,00 m (9,84 ft)"), std::string::npos);
    const std::string csv = report::renderCsv(dish);
    EXPECT_NE(csv.find("\nKategorien,Allgemeinbevölkerung,Beruflich\nAbstand,"), std::string::npos)
        << csv.substr(0, 400);
    EXPECT_NE(csv.find(",\"Grenzwert, Allgemeinbevölkerung (W/m²)\","), std::string::npos);
    const std::string paper = report::renderHtml(dish, report::HtmlStyle::Paper);
    for (const char *said : { "<h2 style=\"font-size: 11pt\">Haftungsausschluss</h2>",
             ">Bewertet von: ", "Unterschrift: ", "Datum: " })
        EXPECT_NE(paper.find(said), std::string::npos) << said;
}

TEST(Translations, EnglishAsItIs)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
    const Shown shown = quitQuestion();
    EXPECT_EQ(shown.text, QStringLiteral("Are you sure you wish to Quit the Program?"));
    EXPECT_EQ(shown.yes, QStringLiteral("&Yes"));
    EXPECT_EQ(shown.no, QStringLiteral("&No"));
    // The report as built, with no lookup at all.
    EXPECT_FALSE(ui::reportTextLookup());
}

} // namespace
