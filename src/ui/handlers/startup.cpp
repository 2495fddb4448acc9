// Start-up and the window's lifecycle: placement on show, SetUp on the first
// activation (and from &Cancel), the quit confirmation, placement on close.

#include <algorithm>
#include <cfenv>
#include <climits>
#include <fpu_control.h>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "engine/defaultstation.h"
#include "files/versioninfo.h"
#include "files/windowplacement.h"
#include "files/windowslots.h"
#include "ui/controls/bitbtn.h"
#include "ui/controls/button.h"
#include "ui/controls/designfont.h"
#include "ui/controls/hintsettings.h"
#include "ui/controls/tcolorbutton.h"
#include "ui/dialogs.h"
#include "ui/layout/layoutbuilder.h"
#include "ui/mainwindow.h"
#include "ui/screenfit.h"
#include "ui/site/sitewindow.h"
#include "ui/unitbutton.h"

namespace ui
{

using engine::Control;
using engine::NamedColor;

namespace
{

    // Every floating-point exception masked, 64-bit mantissa, round to nearest:
    // a division by zero gives an infinity, never a trap.
    void maskFloatingPointExceptions()
    {
        std::feclearexcept(FE_ALL_EXCEPT);
        std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
        fpu_control_t word = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM
            | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
        _FPU_SETCW(word);
#endif
    }

    // How far a second window is placed right of and below the first: about a title bar.
    constexpr qint64 WindowOffsetPx = 30;

    int saturated(qint64 value)
    {
        return static_cast<int>(std::clamp<qint64>(value, INT_MIN, INT_MAX));
    }

    QString placementPath()
    {
        return QDir::current().filePath(QString::fromLatin1(files::PlacementFileName));
    }

} // namespace

void MainWindow::applyPlacement()
{
    refreshCurrentDirectory();
    // A second window open on the same placement file comes up off the first, a third off the
    // second, so that none hides another.
    m_windowSlot = std::make_unique<files::WindowSlot>(placementPath());
    const qint64 offset = qint64 { m_windowSlot->number() } * WindowOffsetPx;
    const files::WindowPlacement p = files::readWindowPlacement(placementPath());
    setOuterGeometry(saturated(p.left + offset), saturated(p.top + offset), p.width, p.height);
}

QSize MainWindow::expectedClientSize() const
{
    const files::WindowPlacement p = files::readWindowPlacement(placementPath());
    const QScreen *target = QGuiApplication::screenAt(QPoint(p.left, p.top));
    if (!target)
        target = screen();
    if (!target)
        target = QGuiApplication::primaryScreen();
    if (!target)
        return size();
    return fitOnScreen(p.left, p.top, p.width, p.height, target->availableGeometry()).size();
}

void MainWindow::keepPlacement()
{
    if (m_finished)
        return;
    m_finished = true;
    refreshCurrentDirectory();
    // The window that closes last writes the placement: the slot is given up first, so that of
    // two closing at once one writes at least.
    m_windowSlot.reset();
    if (files::windowsOpenOn(placementPath()))
        return;
    const QRect outer = outerGeometry();
    // A placement that cannot be written is not reported: nothing is lost.
    files::writeWindowPlacement(
        placementPath(), { outer.left(), outer.top(), outer.width(), outer.height() });
}

QString MainWindow::versionSourceFile() const
{
    return files::versionSourceFile(QDir::currentPath(), m_ownProgramFile);
}

void MainWindow::readVersionInfo()
{
    m_settings.VersionString = files::readFileVersion(versionSourceFile()).toStdString();
}

void MainWindow::SetUp()
{
    auto &s = m_settings;

    refreshCurrentDirectory();
    maskFloatingPointExceptions();

    readVersionInfo();
    // Four characters from the 8th: "2015.0.7.12" gives "7.12".
    const QString suffix = QString::fromStdString(s.VersionString).mid(7, 4);
    setCaption(Control::VersionPanel, QStringLiteral("Varsk Ver ") + suffix);
    setWindowTitle(QStringLiteral("Varsk Zonerad Ver ") + suffix);
    s.ExeFileAge = files::fileAge(versionSourceFile());

    m_station.setUpDefaults();

    // What the program was started with and does not open, said once (with the window behind
    // showing the station as far as it stands).
    if (!m_startNotes.isEmpty())
        applyState();
    for (const QString &note : std::exchange(m_startNotes, {}))
        m_dialogs->message(
            this, MessageKind::Information, note, MessageButtons::Ok, messageAt(250, 250));
    getData();

    s.TransmitterPowerW = static_cast<long double>(
        s.PowerThousandsW + s.PowerHundredsW + s.PowerTensW + s.PowerUnitsW);
    ApplyHintSettings();
    Recalculate();
    if (std::exchange(m_saveDefaultStation, false))
        saveStartupStation();
    // A site file the program was started with opens in the site window, once.
    if (const QString site = std::exchange(m_startSiteFile, QString()); !site.isEmpty())
        openSiteWindow(*this, site);
}

void MainWindow::ApplyHintSettings()
{
    auto &s = m_settings;
    switch (s.HintTimeIndex) {
    case 0:
        s.HintHidePauseMs = 8000;
        break;
    case 1:
        s.HintHidePauseMs = 4000;
        break;
    case 2:
        s.HintHidePauseMs = 2000;
        break;
    case 3:
        s.HintHidePauseMs = 0;
        break;
    default:
        break;
    }
    m_hints->setHidePauseMs(s.HintHidePauseMs);
    m_hints->setShowDelayMs(250);
    QFont font = designFont(QStringLiteral("Arial"), 13, true);
    font.setPointSize(10);
    m_hints->setLook(NamedColor::clYellow, NamedColor::clBlack, font);
}

void MainWindow::askToQuit()
{
    const MessageAnswer answer = m_dialogs->message(this, MessageKind::Confirmation,
        QStringLiteral("Are you sure you wish to Quit the Program?"), MessageButtons::YesNo,
        messageAt(250, 250));
    if (answer != MessageAnswer::Yes)
        return;
    close();
    QCoreApplication::quit();
}

} // namespace ui
