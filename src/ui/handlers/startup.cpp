// Start-up and the window's lifecycle: placement on show, SetUp on the first
// activation (and from &Cancel), the quit confirmation, placement on close.

#include <algorithm>
#include <cfenv>
#include <climits>
#include <fpu_control.h>
#include <utility>

#include <QApplication>
#include <QDir>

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
#include "ui/site/sitewindow.h"
#include "ui/mainwindow.h"
#include "ui/unitbutton.h"

namespace ui {

using engine::Control;
using engine::NamedColor;

namespace {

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
    const qint64 offset = qint64{m_windowSlot->number()} * WindowOffsetPx;
    const files::WindowPlacement p = files::readWindowPlacement(placementPath());
    setOuterGeometry(saturated(p.left + offset), saturated(p.top + offset), p.width, p.height);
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
    files::writeWindowPlacement(placementPath(),
                                {outer.left(), outer.top(), outer.width(), outer.height()});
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

    // The defaults, with the controls they go with, in order: selecting an item runs its
    // handler, which recalculates with the settings as far as they are set.
    const model::StationSettings &d = engine::defaultStation();
    s.FrequencyMHz = d.FrequencyMHz;
    s.DishEfficiency = d.DishEfficiency;
    s.TransmitterPowerW = d.TransmitterPowerW;

    s.PowerThousandsW = d.PowerThousandsW;
    s.PowerHundredsW = d.PowerHundredsW;
    s.PowerTensW = d.PowerTensW;
    s.PowerUnitsW = d.PowerUnitsW;
    setItemIndex(Control::PowerThousands, 1);
    setItemIndex(Control::PowerHundreds, 5);
    setItemIndex(Control::PowerTens, 0);
    setItemIndex(Control::PowerUnits, 0);

    s.DishDiameterCm = d.DishDiameterCm;
    s.TransmissionLossDefaultDb = d.TransmissionLossDefaultDb;
    s.TransmissionLossVhfDb = d.TransmissionLossVhfDb;
    s.TransmissionLossHfDb = d.TransmissionLossHfDb;
    s.WavelengthM = d.WavelengthM;

    s.VerticalTypeIndex = d.VerticalTypeIndex;
    s.TriBandIndex = d.TriBandIndex;
    s.G5rvBandIndex = d.G5rvBandIndex;
    s.UseGroundReflection = d.UseGroundReflection;
    s.GroundReflectionFactor = d.GroundReflectionFactor;
    setColor(Control::GroundReflectionToggle, NamedColor::clBtnFace);

    s.ParabolicSelected = d.ParabolicSelected;
    s.YagiGainInDbd = d.YagiGainInDbd;
    setVisible(Control::LowGainPanel, false);
    setVisible(Control::LowGainSelector, false);

    for (Control name :
         {Control::YagiPanel, Control::YagiApertureCaption, Control::YagiSelector,
          Control::LowGainSelector, Control::LowGainPanel, Control::LowGainApertureCaption})
        setColor(name, NamedColor::clBtnFace);
    setColor(Control::DishSelector, NamedColor::clSkyBlue);
    for (Control name :
         {Control::DishPanel, Control::DishApertureCaption, Control::PowerReadoutsPanel,
          Control::FormFactorCaption, Control::AveragingPeriodCaption,
          Control::OverallFactorCaption, Control::LimitsPanel})
        setColor(name, NamedColor::clInfoBk);
    setVisible(Control::HfChartPanel, false);

    s.IsMetric = d.IsMetric;
    // The caption alone: the button keeps the colours it has.
    setCaption(Control::UnitButton, unitButtonCaption(s.IsMetric));

    s.DipoleSelected = d.DipoleSelected;
    s.VerticalSelected = d.VerticalSelected;
    s.TriBandSelected = d.TriBandSelected;
    s.G5rvSelected = d.G5rvSelected;
    s.VariableGainSelected = d.VariableGainSelected;

    setVisible(Control::VhfShfBands, true);
    setVisible(Control::HfBands, false);

    s.StandardCeu = d.StandardCeu;
    setColor(Control::CeuIndicator, NamedColor::clBtnFace);
    s.StandardArpansa = d.StandardArpansa;
    setColor(Control::ArpansaIndicator, NamedColor::clGreen);
    s.StandardFcc = d.StandardFcc;
    setColor(Control::FccIndicator, NamedColor::clBtnFace);
    s.StandardVariable = d.StandardVariable;
    setColor(Control::VariableLimitIndicator, NamedColor::clBtnFace);
    s.StandardEdition = d.StandardEdition;
    setColor(Control::SafetyCode6Indicator, NamedColor::clBtnFace);
    setCaption(Control::ArpansaEditionToggle, QStringLiteral("2002"));
    setCaption(Control::CeuEditionToggle, QStringLiteral("1998"));

    s.DefaultFileMissing = d.DefaultFileMissing;
    s.SingleYagiGain = d.SingleYagiGain;
    s.YagiCount = d.YagiCount;
    s.YagiStackIndex = d.YagiStackIndex;
    s.LowGainGainDbi = d.LowGainGainDbi;
    s.LimitStepOffset = d.LimitStepOffset;
    s.ScanAboveLimit = d.ScanAboveLimit;
    s.InstantaneousSelected = d.InstantaneousSelected;
    s.UseMultiplierX10 = d.UseMultiplierX10;
    s.HfRangeSelected = d.HfRangeSelected;
    s.SpareFlag2 = d.SpareFlag2;
    s.SpareFlag1 = d.SpareFlag1;
    s.SpareFlag3 = d.SpareFlag3;
    s.SpareFlag4 = d.SpareFlag4;

    setColor(Control::DishSelector, NamedColor::clSkyBlue);
    s.IsGeneralPublic = d.IsGeneralPublic;
    setVisible(Control::DensityUnitPanel, false);

    s.UseSafeHeadHeight = d.UseSafeHeadHeight;
    setCaption(Control::VhfHeadCaption, QStringLiteral("Un-safe Head height"));

    vhfTowerBarMoved();
    hfTowerBarMoved();
    // Worked out once with the defaults as far as they are set (no transmission mode yet): the
    // notes this run leaves stand where the station's own runs write none.
    runDue();

    s.ApertureChartShown = d.ApertureChartShown;
    s.LoadDefaultFileNext = d.LoadDefaultFileNext;
    setVisible(Control::DishSelector, true);
    setVisible(Control::LowGainSelector, false);
    s.LimitDisplayDecimals = d.LimitDisplayDecimals;
    s.UserFrequencyEntered = d.UserFrequencyEntered;

    // Without a range, band, mode and averaging choice a first start with no
    // station file would switch to the HF range and read 0 W average power:
    // start in the VHF-SHF range at 432 MHz with SSB (non proc), Conversational.
    s.VhfRangeSelected = d.VhfRangeSelected;
    s.HfRangeSelected = d.HfRangeSelected;
    s.VhfBandIndex = d.VhfBandIndex;
    s.HfBandIndex = d.HfBandIndex;
    s.ModeIndex = d.ModeIndex;
    s.AveragingOptionIndex = d.AveragingOptionIndex;
    // Cleared first, so that each selection runs its handler even when the
    // item was already selected (as after &Cancel).
    for (Control group :
         {Control::HfBands, Control::VhfShfBands, Control::ModeChoices, Control::AveragingChoices})
        setItemIndex(group, -1);
    setItemIndex(Control::HfBands, s.HfBandIndex);
    setItemIndex(Control::VhfShfBands, s.VhfBandIndex);
    setItemIndex(Control::ModeChoices, s.ModeIndex);
    setItemIndex(Control::AveragingChoices, s.AveragingOptionIndex);

    // What the program was started with and does not open, said once.
    for (const QString &note : std::exchange(m_startNotes, {}))
        m_dialogs->message(
            this, MessageKind::Information, note, MessageButtons::Ok, messageAt(250, 250));
    getData();

    s.TransmitterPowerW =
        static_cast<long double>(s.PowerThousandsW + s.PowerHundredsW + s.PowerTensW + s.PowerUnitsW);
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
    const MessageAnswer answer =
        m_dialogs->message(this, MessageKind::Confirmation,
                           QStringLiteral("Are you sure you wish to Quit the Program?"),
                           MessageButtons::YesNo, messageAt(250, 250));
    if (answer != MessageAnswer::Yes)
        return;
    close();
    QCoreApplication::quit();
}

void MainWindow::wireStartupHandlers()
{
    auto &c = m_controls;
    c.as<BitBtn>(Control::CloseButton).onClick = [this] { askToQuit(); };
    c.as<Button>(Control::CalculateButton).onClick = [this] { SetUp(); };
    c.as<TColorButton>(Control::UnitButton).onClick = [this] { toggleUnits(); };
    c.as<TColorButton>(Control::ResetSizeButton).onClick = [this] { resetWindowSize(); };
}

} // namespace ui
