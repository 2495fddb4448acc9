#include "windowloadfuzz.h"

#include <cstdlib>
#include <iostream>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "invariants.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"

namespace fuzz
{

namespace
{

    // The open dialog chooses the fuzz input's file; every message box takes its default answer
    // and nothing else is chosen, so that nothing waits.
    class FuzzDialogs : public ui::Dialogs
    {
    public:
        explicit FuzzDialogs(QString station)
            : m_station(std::move(station))
        {
        }

        ui::MessageAnswer message(QWidget *, ui::MessageKind, const QString &,
            ui::MessageButtons buttons, std::optional<QPoint>) override
        {
            return buttons == ui::MessageButtons::Ok ? ui::MessageAnswer::Ok
                                                     : ui::MessageAnswer::No;
        }
        std::optional<QString> openFile(QWidget *, const ui::FileDialogOptions &) override
        {
            return m_station;
        }
        std::optional<QString> saveFile(QWidget *, const ui::FileDialogOptions &) override
        {
            return std::nullopt;
        }
        bool printerSetup(QWidget *, QPrinter &) override { return false; }

    private:
        QString m_station;
    };

    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // One application and one window for the whole run, in a folder of its own (the window reads
    // and writes its files in the working folder).
    struct Harness {
        Harness()
            : application(makeApplication())
            , station(folder.filePath(QStringLiteral("fuzz.zrd")))
            , dialogs(station)
        {
            QDir::setCurrent(folder.path());
            form.emplace();
            form->setDialogs(&dialogs);
            form->show();
            form->windowActivated();
            settle();
        }

        static QApplication *makeApplication()
        {
            if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "window-load-fuzzer";
            static char *argv[] = { name, nullptr };
            return new QApplication(argc, argv);
        }

        QApplication *application;
        QTemporaryDir folder;
        QString station;
        FuzzDialogs dialogs;
        std::optional<ui::MainWindow> form;
    };

    // Made on the first input and kept to the end of the process, as libFuzzer runs it.
    Harness *harness = nullptr;

} // namespace

void endWindowLoads()
{
    if (!harness)
        return;
    harness->form.reset();
    QApplication *application = harness->application;
    delete harness;
    harness = nullptr;
    delete application;
}

void loadThroughWindow(std::span<const std::uint8_t> fileBytes)
{
    if (!harness)
        harness = new Harness;
    {
        QFile file(harness->station);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(fileBytes.data()),
            static_cast<qint64>(fileBytes.size()));
    }
    ui::MainWindow &form = *harness->form;
    // Every input starts from the defaults (&Cancel), so that it replays alone as it ran.
    form.loadDefaults();
    form.getData();
    settle();
    const std::vector<std::string> broken = randomactions::brokenInvariants(form);
    if (!broken.empty()) {
        for (const std::string &b : broken)
            std::cerr << "window-load-fuzzer: " << b << '\n';
        std::abort();
    }
}

} // namespace fuzz
