// The window's message boxes in the user's language: Qt's own buttons from Qt's translations,
// the question from the window's; in English both as they are.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include "ui/dialogs.h"
#include "ui/translations.h"

namespace {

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
        shown = {box->text(), box->button(QMessageBox::Yes)->text(),
                 box->button(QMessageBox::No)->text()};
        box->button(QMessageBox::No)->click();
    });
    ui::QtDialogs().message(nullptr, ui::MessageKind::Confirmation,
                            QStringLiteral("Are you sure you wish to Quit the Program?"),
                            ui::MessageButtons::YesNo, std::nullopt);
    return shown;
}

TEST(Translations, GermanMessageBoxesWithQtsOwnButtons)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::installTranslations({QStringLiteral(ZONERAD_TRANSLATIONS)});
    const Shown shown = quitQuestion();
    EXPECT_EQ(shown.text, QStringLiteral("Wollen Sie das Programm wirklich beenden?"));
    EXPECT_EQ(shown.yes, QStringLiteral("&Ja"));
    EXPECT_EQ(shown.no, QStringLiteral("&Nein"));
}

TEST(Translations, EnglishAsItIs)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ui::installTranslations({QStringLiteral(ZONERAD_TRANSLATIONS)});
    const Shown shown = quitQuestion();
    EXPECT_EQ(shown.text, QStringLiteral("Are you sure you wish to Quit the Program?"));
    EXPECT_EQ(shown.yes, QStringLiteral("&Yes"));
    EXPECT_EQ(shown.no, QStringLiteral("&No"));
}

} // namespace
