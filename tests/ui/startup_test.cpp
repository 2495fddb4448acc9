// Start-up without a station file leaves the first screen's station: the one start-up takes its
// defaults from is the one the engine's tests and benchmarks start from. The first paint already
// shows it.

#include <gtest/gtest.h>

#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

#include "engine/defaultstation.h"
#include "silentdialogs.h"
#include "ui/mainwindow.h"

namespace
{

// The window starts in an empty folder of its own, with dialogs that answer at once.
class StartUp : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(folder.path())); }
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    uitest::SilentDialogs dialogs;
};

TEST_F(StartUp, WithoutAStationFileLeavesTheDefaultStation)
{
    {
        ui::MainWindow form;
        form.setDialogs(&dialogs);
        form.show();
        form.windowActivated();

        const model::StationSettings &expected = engine::defaultStation();
        const model::StationSettings &s = form.settings();
        // Every input the station file or the window's controls set; the derived figures are
        // the calculation's.
#define ZR_SAME(field) EXPECT_EQ(s.field, expected.field) << #field;
        ZR_SAME(FrequencyMHz)
        ZR_SAME(VhfRangeSelected)
        ZR_SAME(HfRangeSelected)
        ZR_SAME(VhfBandIndex)
        ZR_SAME(HfBandIndex)
        ZR_SAME(UserFrequencyEntered)
        ZR_SAME(TransmitterPowerW)
        ZR_SAME(PowerThousandsW)
        ZR_SAME(PowerHundredsW)
        ZR_SAME(PowerTensW)
        ZR_SAME(PowerUnitsW)
        ZR_SAME(TransmissionLossVhfDb)
        ZR_SAME(TransmissionLossHfDb)
        ZR_SAME(TransmissionLossDefaultDb)
        ZR_SAME(AntennaHeightM)
        ZR_SAME(ModeIndex)
        ZR_SAME(ModeFormFactor)
        ZR_SAME(AveragingOptionIndex)
        ZR_SAME(AveragePeriodPercent)
        ZR_SAME(OverallTransmissionFactor)
        ZR_SAME(InstantaneousSelected)
        ZR_SAME(IsGeneralPublic)
        ZR_SAME(ParabolicSelected)
        ZR_SAME(YagiSelected)
        ZR_SAME(LowGainSelected)
        ZR_SAME(DishDiameterCm)
        ZR_SAME(DishEfficiency)
        ZR_SAME(SingleYagiGain)
        ZR_SAME(YagiGainInDbd)
        ZR_SAME(YagiStackIndex)
        ZR_SAME(YagiCount)
        ZR_SAME(DipoleSelected)
        ZR_SAME(LowGainGainDbi)
        ZR_SAME(StandardArpansa)
        ZR_SAME(StandardCeu)
        ZR_SAME(StandardFcc)
        ZR_SAME(StandardVariable)
        ZR_SAME(UseGroundReflection)
        ZR_SAME(GroundReflectionFactor)
        ZR_SAME(LimitDisplayDecimals)
        ZR_SAME(IsMetric)
        ZR_SAME(SpareFlag2)
#undef ZR_SAME
        form.close();
    }
    // The missing station file was reported.
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The first frame the window paints is the started window, not the layout's placeholders: the
// exclusion zone shows a distance and a power digit is selected when the first paint comes.
TEST_F(StartUp, TheFirstPaintShowsTheStartedWindow)
{
    {
        ui::MainWindow form;
        form.setDialogs(&dialogs);
        struct FirstPaint : QObject {
            explicit FirstPaint(ui::MainWindow &f)
                : form(f)
            {
            }
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint && !painted) {
                    painted = true;
                    zone = form.controls().at(engine::Control::ExclusionZoneReadout).caption();
                    thousands = form.controls().at(engine::Control::PowerThousands).itemIndex();
                }
                return false;
            }
            ui::MainWindow &form;
            bool painted = false;
            QString zone;
            int thousands = -1;
        } firstPaint(form);
        form.installEventFilter(&firstPaint);
        // Shown, and painted before any activation (a window manager may activate the window
        // only after its first frame).
        form.setAttribute(Qt::WA_DontShowOnScreen);
        form.show();
        form.grab();
        ASSERT_TRUE(firstPaint.painted);
        EXPECT_NE(firstPaint.zone, QStringLiteral("Panel 64"));
        EXPECT_EQ(firstPaint.thousands, 1);
        form.removeEventFilter(&firstPaint);
        form.close();
    }
}

} // namespace
