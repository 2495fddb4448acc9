// Start-up without a station file leaves the first screen's station: the one start-up takes its
// defaults from is the one the engine's tests and benchmarks start from.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/defaultstation.h"
#include "silentdialogs.h"
#include "ui/tform1.h"

namespace {

TEST(StartUp, WithoutAStationFileLeavesTheDefaultStation)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    uitest::SilentDialogs dialogs;
    {
        ui::TForm1 form;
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
    QDir::setCurrent(previous);
}

} // namespace
