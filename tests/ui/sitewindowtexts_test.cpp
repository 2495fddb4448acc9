// The site window's texts in the user's language: under a German locale its menus (each item
// with an access key of its own), labels, tabs, table headings, title, prompts and messages,
// the system's reasons among them, are German; without a translation every English text is as
// it is built.

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

#include "reportwindowfixture.h"
#include "site/files/sitefile.h"
#include "ui/site/sitetext.h"
#include "ui/site/sitewindow.h"
#include "ui/translations.h"

namespace
{

using uitest::MainWindow;

struct Item {
    const char *english;
    const char *german;
};

struct Menu {
    Item title;
    std::vector<Item> items;
};

// The menus as a new site shows them (nothing to undo yet).
const std::vector<Menu> &menus()
{
    static const std::vector<Menu> all = {
        { { "&File", "&Datei" },
            { { "&New", "&Neu" }, { "&Open…", "Ö&ffnen…" }, { "&Save", "&Speichern" },
                { "Save &as…", "Speichern &unter…" },
                { "Save the drawing as P&DF…", "Zeichnung als P&DF speichern…" },
                { "Save the drawing as PN&G…", "Zeichnung als PN&G speichern…" },
                { "&Print the drawing…", "Zeichnung d&rucken…" }, { "&Close", "S&chließen" } } },
        { { "&Edit", "&Bearbeiten" },
            { { "&Undo", "&Rückgängig" }, { "&Redo", "&Wiederherstellen" },
                { "Add the main window's &station", "&Station des Hauptfensters hinzufügen" },
                { "Add a &point", "&Punkt hinzufügen" },
                { "Add a boundary &corner", "&Eckpunkt der Grenze hinzufügen" },
                { "&Delete the selection", "Auswahl &löschen" },
                { "&Take the main window's station", "Station des Hauptfensters ü&bernehmen" },
                { "Choose a station &file…", "Stations&datei wählen…" },
                { "&Background picture…", "&Hintergrundbild…" },
                { "Remove the back&ground picture", "Hintergrundbild ent&fernen" } } },
        { { "&View", "&Ansicht" },
            { { "&Whole site", "&Ganzer Standort" }, { "Zoom &in", "&Vergrößern" },
                { "Zoom &out", "Ver&kleinern" } } },
    };
    return all;
}

QStringList itemsOf(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

void expectMenus(const ui::SiteWindow &window, bool german)
{
    const QList<QAction *> bar = window.menuBar()->actions();
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus().size()));
    for (std::size_t m = 0; m < menus().size(); ++m) {
        const Menu &menu = menus()[m];
        const QAction *title = bar[static_cast<qsizetype>(m)];
        EXPECT_EQ(
            title->text(), QString::fromUtf8(german ? menu.title.german : menu.title.english));
        QStringList expected;
        for (const Item &item : menu.items)
            expected << QString::fromUtf8(german ? item.german : item.english);
        EXPECT_EQ(itemsOf(title->menu()), expected) << menu.title.english;
    }
}

QString tabText(const QTabWidget &tabs, int index)
{
    return tabs.tabText(index);
}

// The other tabs beside the plan's: antennas, points, boundary, results.
const QTabWidget &tablesTabs(const ui::SiteWindow &window)
{
    for (const QTabWidget *tabs : window.findChildren<QTabWidget *>())
        if (tabs != &const_cast<ui::SiteWindow &>(window).views())
            return *tabs;
    return const_cast<ui::SiteWindow &>(window).views();
}

struct Shown {
    QString (*read)(ui::SiteWindow &);
    const char *english;
    const char *german;
};

// What the window shows where, read from its widgets.
const Shown shownTexts[] = {
    { [](ui::SiteWindow &w) { return w.windowTitle(); }, "New site[*] – Site plan",
        "Neuer Standort[*] – Lageplan" },
    { [](ui::SiteWindow &w) {
         return w.antennaTable().horizontalHeaderItem(ui::AntennaHeight)->text();
     },
        "Height (m)", "Höhe (m)" },
    { [](ui::SiteWindow &w) {
         return w.antennaTable().horizontalHeaderItem(ui::AntennaFrontToBack)->text();
     },
        "Front-to-back (dB)", "Vor-Rück (dB)" },
    { [](ui::SiteWindow &w) {
         return w.pointTable().horizontalHeaderItem(ui::PointDominant)->text();
     },
        "Dominant antenna", "Vorherrschende Antenne" },
    { [](ui::SiteWindow &w) { return tabText(w.views(), 1); }, "Si&de view", "&Seitenansicht" },
    { [](ui::SiteWindow &w) { return tabText(tablesTabs(w), 2); }, "Bo&undary", "&Grenze" },
    { [](ui::SiteWindow &w) { return w.findChild<QCheckBox *>()->text(); }, "&Patterns",
        "&Richtdiagramme" },
    { [](ui::SiteWindow &w) { return w.antennaTable().item(0, ui::AntennaStation)->text(); },
        "embedded", "eingebettet" },
};

QStringList labelTexts(const QWidget &window)
{
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

const Item labels[] = {
    { "Evaluation &height", "Bewertungs&höhe" },
    { "&Standard", "&Norm" },
    { "&Category", "&Kategorie" },
    { "&Bearing", "Richtungs&winkel" },
};

void useGerman()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::installTranslations({ QStringLiteral(ZONERAD_TRANSLATIONS) });
}

ui::SiteWindow &openSite(MainWindow &w)
{
    ui::SiteWindow &window = ui::openSiteWindow(*w.form);
    QCoreApplication::processEvents();
    return window;
}

// The access key of a text: the character after its single '&'; none, or a second, is a fault.
QList<QChar> accessKeys(const QString &text)
{
    QList<QChar> keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            keys << text[i + 1].toLower();
        ++i;
    }
    return keys;
}

void expectDistinctKeys(const QStringList &texts, const char *where)
{
    std::set<QChar> seen;
    for (const QString &text : texts) {
        const QList<QChar> keys = accessKeys(text);
        ASSERT_EQ(keys.size(), 1) << where << ": " << text.toStdString();
        EXPECT_TRUE(seen.insert(keys.front()).second)
            << where << ": " << text.toStdString() << " repeats the key "
            << QString(keys.front()).toStdString();
    }
}

TEST(SiteWindowTexts, EnglishAsBuilt)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    expectMenus(window, false);
    for (const Shown &shown : shownTexts)
        EXPECT_EQ(shown.read(window), QString::fromUtf8(shown.english));
    const QStringList shownLabels = labelTexts(window);
    for (const Item &label : labels)
        EXPECT_TRUE(shownLabels.contains(QString::fromUtf8(label.english))) << label.english;
}

TEST(SiteWindowTexts, GermanMenusLabelsTabsAndHeadings)
{
    useGerman();
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    expectMenus(window, true);
    for (const Shown &shown : shownTexts)
        EXPECT_EQ(shown.read(window), QString::fromUtf8(shown.german)) << shown.english;
    const QStringList shownLabels = labelTexts(window);
    for (const Item &label : labels)
        EXPECT_TRUE(shownLabels.contains(QString::fromUtf8(label.german))) << label.german;
    // A step to undo is named in German after the German prefix.
    window.addStation();
    EXPECT_EQ(window.menuBar()->actions()[1]->menu()->actions()[0]->text(),
        QStringLiteral("&Rückgängig Antenne hinzufügen"));
}

// Each German menu, the menu bar, and the labels and tabs the window shows together: every text
// has an access key, and no two of them the same one.
TEST(SiteWindowTexts, GermanAccessKeysAreDistinct)
{
    useGerman();
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    QStringList windowKeys;
    for (const QAction *title : window.menuBar()->actions()) {
        windowKeys << title->text();
        expectDistinctKeys(itemsOf(title->menu()), title->text().toUtf8().constData());
    }
    windowKeys << labelTexts(window);
    windowKeys << window.findChild<QCheckBox *>()->text();
    for (const QTabWidget *tabs : window.findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            windowKeys << tabs->tabText(i);
    expectDistinctKeys(windowKeys, "the window");
}

// Messages in German with the reason the file reader or the system gives, and the status line.
TEST(SiteWindowTexts, GermanMessagesWithTheirReasons)
{
    useGerman();
    MainWindow w;
    ui::SiteWindow &window = openSite(w);
    w.dialogs.messages.clear();

    const QString big = w.path(QStringLiteral("big.zsite"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(site::MaxSiteFileBytes + 1));
    }
    EXPECT_FALSE(window.openFile(big));
    EXPECT_FALSE(window.setStationFile(0, w.path(QStringLiteral("gone.zrd"))));
    // The site file reader's reason after the member it is about.
    const QString odd = w.path(QStringLiteral("odd.zsite"));
    {
        QFile file(odd);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
    EXPECT_FALSE(window.openFile(odd));
    ASSERT_EQ(w.dialogs.messages.size(), 3u);
    EXPECT_EQ(w.dialogs.messages[0],
        QStringLiteral(
            "big.zsite wurde nicht geöffnet: \"%1\" kann nicht gelesen werden: Größer als "
            "%2 Byte.")
            .arg(big)
            .arg(site::MaxSiteFileBytes))
        << w.dialogs.messages[0].toStdString();
    EXPECT_EQ(w.dialogs.messages[1],
        QStringLiteral("gone.zrd wurde nicht gelesen: Datei oder Verzeichnis nicht gefunden"))
        << w.dialogs.messages[1].toStdString();
    EXPECT_EQ(w.dialogs.messages[2],
        QStringLiteral("odd.zsite wurde nicht geöffnet: format: fehlt; eine Standortdatei sagt "
                       "\"zonerad-site\"."))
        << w.dialogs.messages[2].toStdString();

    // Four corners: one goes, the last three stay.
    EXPECT_TRUE(window.removeCorner(0));
    EXPECT_FALSE(window.removeCorner(0));
    EXPECT_EQ(window.statusBar()->currentMessage(),
        QStringLiteral("Die Grenze behält mindestens drei Eckpunkte."));
}

// Messages put together of a frame, names and the reasons of the readers and the system: each
// part in German as far as it has a translation, the names as written.
TEST(SiteWindowTexts, GermanComposedMessages)
{
    useGerman();
    const Item cases[] = {
        { "cannot read \"my site/a.zrd\": No such file or directory",
            "\"my site/a.zrd\" kann nicht gelesen werden: Datei oder Verzeichnis nicht gefunden" },
        { "The drawing was not printed to \"a 2.pdf\":\nPermission denied\n\nAny earlier file of "
          "that name is unchanged.",
            "Die Zeichnung wurde nicht in \"a 2.pdf\" gedruckt:\nZugriff verweigert\n\nEine "
            "frühere Datei dieses Namens bleibt unverändert." },
        { "boundary: has 2 corners; a boundary has three or more",
            "boundary: hat 2 Ecken; eine Grenze hat drei oder mehr" },
        { "not JSON: unterminated object at byte 12", "kein JSON: unterminated object at byte 12" },
        { "An unknown reason: Larger than 10 bytes", "An unknown reason: Größer als 10 Byte" },
        { "Unknown: unknown too", "Unknown: unknown too" },
    };
    for (const Item &c : cases)
        EXPECT_EQ(ui::siteText(c.english), QString::fromUtf8(c.german)) << c.english;
}

} // namespace
