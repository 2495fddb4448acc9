// The shell of the window: About, Help, Exit, the information panels, the
// hint option and printing.

#include <algorithm>
#include <array>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QTimer>

#include "files/versioninfo.h"
#include "ui/controls/bitbtn.h"
#include "ui/controls/focuswatch.h"
#include "ui/controls/hintsettings.h"
#include "ui/controls/memo.h"
#include "ui/controls/panel.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/speedbutton.h"
#include "ui/controls/tabset.h"
#include "ui/controls/userinput.h"
#include "ui/dialogfolder.h"
#include "ui/dialogs.h"
#include "ui/helpviewer.h"
#include "ui/layout/texts.h"
#include "ui/mainwindow.h"
#include "ui/printtofile.h"

namespace ui
{

using engine::Control;

namespace
{

    // The tabs of ShellTabs.
    constexpr int HelpTab = 0;
    constexpr int AboutTab = 1;
    constexpr int ExitTab = 2;

    // The items of the On Screen Hints group: how long a hint stays up, and how
    // long the mouse must rest on a control before it shows. A hide pause of 0
    // keeps every hint away, whatever the delay.
    struct HintOption {
        int hidePauseMs;
        int showDelayMs;
    };
    constexpr std::array<HintOption, 4> HintOptions { {
        { 8000, 250 }, // "8 seconds"
        { 4000, 250 }, // "4 seconds"
        { 2000, 250 }, // "2 seconds"
        { 0, 10000 }, // "Disable Hints"
    } };

    // The build date: the program file's date in the short date format of the
    // user's locale; empty when the program file was not found at start-up.
    QString buildDateText(std::int32_t exeFileAge)
    {
        if (exeFileAge == -1)
            return {};
        const QDateTime stamp = files::fileAgeToDateTime(exeFileAge);
        return stamp.isValid() ? QLocale::system().toString(stamp.date(), QLocale::ShortFormat)
                               : QString();
    }

    QString aboutText(const QString &version, const QString &date)
    {
        return QStringList { QString::fromUtf8(AboutAuthorLine),
            QString::fromUtf8(AboutContactLine), QString::fromUtf8(AboutWebLine), QString(),
            QStringLiteral("Build .. ") + version, QStringLiteral("Date ..  ") + date, QString(),
            QString::fromUtf8(AboutClosingLine) }
            .join(QLatin1Char('\n'));
    }

} // namespace

void MainWindow::chooseShellTab()
{
    refreshCurrentDirectory();
    switch (itemIndex(Control::ShellTabs)) {
    case HelpTab:
        if (!m_helpViewer)
            m_helpViewer = new HelpViewer(this);
        m_helpViewer->showContents(
            helpFileCandidates(QString::fromStdString(m_settings.CurrentDirectory)));
        break;
    case AboutTab:
        readVersionInfo();
        m_dialogs->message(this, MessageKind::Information,
            aboutText(QString::fromStdString(m_settings.VersionString),
                buildDateText(m_settings.ExeFileAge)),
            MessageButtons::Ok, messageAt(275, 175));
        break;
    case ExitTab:
        if (m_dialogs->message(this, MessageKind::Confirmation,
                QStringLiteral("Do you wish to exit now ?"), MessageButtons::YesNo,
                messageAt(300, 250))
            == MessageAnswer::Yes) {
            close();
            QCoreApplication::quit();
        }
        break;
    default:
        break;
    }
    // No tab stays selected, so that the same tab can be clicked again.
    setItemIndex(Control::ShellTabs, -1);
}

void MainWindow::toggleDisclaimer()
{
    if (!isVisible(Control::DisclaimerMemo)) {
        setVisible(Control::DisclaimerMemo, true);
        bringToFront(Control::DisclaimerMemo);
        sendToBack(Control::FrequencyEntryButton);
    } else {
        setVisible(Control::DisclaimerMemo, false);
        bringToFront(Control::FrequencyEntryButton);
    }
}

void MainWindow::closeExposureWarning()
{
    setVisible(Control::ExposureWarningMemo, false);
}

void MainWindow::closeDisclaimer()
{
    setVisible(Control::DisclaimerMemo, false);
}

void MainWindow::showStandardInformation()
{
    m_dialogs->message(this, MessageKind::Information, standardInformationText(),
        MessageButtons::Ok, messageAt(125, 125));
}

void MainWindow::showPowerDefinitions()
{
    m_dialogs->message(this, MessageKind::Information, transmitterPowerDefinitionsText(),
        MessageButtons::Ok, messageAt(75, 125));
}

void MainWindow::toggleHints()
{
    // Each of the two flips its own state.
    setVisible(Control::HintsPanel, !isVisible(Control::HintsPanel));
    setVisible(Control::HintChoices, !isVisible(Control::HintChoices));
}

void MainWindow::applyHintChoice()
{
    auto &s = m_settings;
    const int item = itemIndex(Control::HintChoices);
    if (item >= 0 && item < static_cast<int>(HintOptions.size())) {
        const HintOption &option = HintOptions[static_cast<std::size_t>(item)];
        s.HintHidePauseMs = option.hidePauseMs;
        s.HintTimeIndex = item;
        m_hints->setShowDelayMs(option.showDelayMs);
    }
    m_hints->setHidePauseMs(s.HintHidePauseMs);
    m_hints->applyStandardLook();
    setVisible(Control::HintChoices, false);
    setVisible(Control::HintsPanel, false);
    Recalculate();
}

void MainWindow::closeHints()
{
    setVisible(Control::HintChoices, false);
    setVisible(Control::HintsPanel, false);
}

void MainWindow::printWindow()
{
    if (!m_printer)
        m_printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // The answer is not looked at: a cancelled dialog leaves the printer as
    // it was, and the window is printed with those settings.
    m_dialogs->printerSetup(this, *m_printer);

    const auto warn = [this](const QString &text) {
        m_dialogs->message(
            this, MessageKind::Warning, text, MessageButtons::Ok, messageAt(250, 250));
    };
    const auto paint = [this](QPainter &painter, QPagedPaintDevice &device) {
        return paintPrintout(painter, device);
    };
    if (const std::optional<QString> file = printerOutputFile(*m_printer)) {
        dialogFolderUsed(*file);
        const PrintToFile printed = printToFile(*m_printer, m_stationFilePath, paint);
        if (printed.pages == 0) {
            warn(printToFileFailure(QStringLiteral("The window"), *file, printed.saved.reason));
            return;
        }
        m_dialogs->pagesPrinted(printed.pages);
        return;
    }
    QPainter painter;
    int pages = 0;
    if (painter.begin(m_printer.get()))
        pages = paintPrintout(painter, *m_printer);
    if (pages == 0 || !painter.end()) {
        warn(QStringLiteral("The window could not be printed: the printer did not accept the "
                            "job."));
        return;
    }
    m_dialogs->pagesPrinted(pages);
}

int MainWindow::paintPrintout(QPainter &painter, QPagedPaintDevice &device)
{
    // Page 1: the whole window, as large as the printable area allows
    // without changing its proportions. The image keeps the layout on screen
    // but is drawn at up to three times its pixel density, so that the text
    // stays legible on paper.
    const QRect page = painter.viewport();
    QSize printed = size();
    printed.scale(page.size(), Qt::KeepAspectRatio);
    const qreal density
        = std::clamp(static_cast<qreal>(printed.width()) / std::max(1, width()), 1.0, 3.0);
    QPixmap image(size() * density);
    image.setDevicePixelRatio(density);
    image.fill(Qt::white);
    render(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(page.topLeft(), printed), image);
    // Then the station report, so that every printout is a dated record with text.
    return 1 + printReportPages(painter, device);
}

void MainWindow::closeYagiCatalogue()
{
    setVisible(Control::YagiCatalogueList, false);
}

void MainWindow::focusVhfTowerHeightOnEntry()
{
    if (!isVisible(Control::VhfChartPanel))
        return;
    // A user who moves the focus with the keyboard (Tab, Shift+Tab, an Alt
    // letter) keeps it where he moved it: a keyboard user could otherwise
    // reach nothing in the main area but the bar, nor choose in the hint
    // chooser, which closes when the focus leaves it.
    const Qt::FocusReason reason = lastFocusReason();
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return;
    default:
        break;
    }
    // The focus moves once the change that brought it into MainPanel is over, so
    // that the control the user clicked still takes its click first. Moved
    // there by other means than a click (assistive technology moves it as code
    // does), it stays in the hint chooser: leaving would close it.
    QTimer::singleShot(0, this, [this, reason] {
        QWidget *towerHeight = m_controls.at(Control::VhfTowerHeightBar).widget();
        const QWidget *hintChooser = m_controls.at(Control::HintsPanel).widget();
        if (reason != Qt::MouseFocusReason
            && hintChooser->isAncestorOf(QApplication::focusWidget()))
            return;
        if (isVisible(Control::VhfChartPanel) && isReachable(towerHeight))
            towerHeight->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace ui
