// A station file as the program holds it once loaded: bytes that are no station, and the
// choices a load makes through the window's controls.

#include <gtest/gtest.h>

#include <vector>

#include "model/stationrecord.h"
#include "report/stationfromfile.h"
#include "reportstations.h"

namespace
{

using namespace reporttest;

// Encodes the station with the real codec, so the tests read a record in the layout the program
// writes. The bytes are copied into a vector because the codec, which holds the buffer, is gone
// when this returns.
std::vector<std::uint8_t> fileOf(const model::StationSettings &s, model::PowerDigitItems digits)
{
    model::StationRecordCodec codec;
    codec.encode(s, digits);
    return { codec.buffer().begin(), codec.buffer().end() };
}

// Saves and reads back in memory. A failed read is reported with its problem but does not stop the
// test: a default station comes back, so the caller's own comparisons may then fail as well.
model::StationSettings loaded(const model::StationSettings &s, model::PowerDigitItems digits)
{
    const report::StationFromFile read = report::stationFromFile(fileOf(s, digits));
    EXPECT_TRUE(read.station) << read.problem;
    return read.station.value_or(model::StationSettings {});
}

TEST(StationFromFile, BytesThatHoldNoStation)
{
    EXPECT_EQ(report::stationFromFile({}).problem, "it is empty");
    // 100 bytes is neither empty nor a multiple of 336, so the message concerns the length alone.
    const std::vector<std::uint8_t> partial(100);
    EXPECT_EQ(report::stationFromFile(partial).problem,
        "its length, 100 bytes, is not a whole number of 336-byte records");
    EXPECT_FALSE(report::stationFromFile(partial).station);
}

TEST(StationFromFile, StationAsSavedComesBack)
{
    model::StationSettings s = hfStation();
    chooseFcc(s);
    chooseMode(s, 5); // CW: 40 %
    // The power digits run from thousands to units: 0, 4, 0, 0 is 400 W.
    const model::StationSettings back = loaded(s, { 0, 4, 0, 0 });
    EXPECT_TRUE(back.HfRangeSelected);
    EXPECT_FALSE(back.VhfRangeSelected);
    EXPECT_TRUE(back.LowGainSelected);
    EXPECT_TRUE(back.StandardFcc);
    EXPECT_EQ(back.FrequencyMHz, 14.2L);
    EXPECT_EQ(back.TransmitterPowerW, 400.0L);
    EXPECT_EQ(back.OverallTransmissionFactor, 0.4L);
    EXPECT_EQ(back.GroundReflectionFactor, 2.56L);
}

TEST(StationFromFile, FrequencyAsTheBandListsAndRangeLeaveIt)
{
    // An item of -1 means that nothing is selected in that band list. Both items are stored for
    // either range, since the HF item can decide the frequency of a VHF-SHF station too.
    struct Case {
        const char *name;
        bool vhf;
        int vhfItem;
        int hfItem;
        long double storedMHz;
        long double expectedMHz;
    };
    // In the VHF-SHF cases without a band item, HF item 4 (14.2 MHz) leaves the stored frequency
    // to count, while item 2 replaces 433.5 MHz with 7.2 MHz.
    const Case cases[] = {
        { "VHF-SHF band item applies its band", true, 5, 4, 432.0L, 1296.0L },
        { "a frequency typed with the 432 MHz item still selected", true, 3, -1, 14.2L, 432.0L },
        { "no VHF-SHF item keeps the stored frequency", true, -1, 4, 433.5L, 433.5L },
        { "10^400 MHz, finite but no double: the highest frequency", true, -1, 4, 1e400L,
            300000.0L },
        { "below 1 kHz: the lowest frequency", true, -1, 4, 1e-9L, 0.001L },
        { "no positive number keeps the frequency in force", true, -1, 4, -5.0L, 432.0L },
        { "no VHF-SHF item, another HF item applies the HF band", true, -1, 2, 433.5L, 7.2L },
        { "HF band item", false, 3, 6, 432.0L, 21.2L },
        { "HF item beyond the list: the last", false, 3, 40, 432.0L, 28.5L },
        { "no HF item above 30 MHz: the HF tab selects 14.2 MHz", false, 3, -1, 432.0L, 14.2L },
        { "no HF item at a typed 3.6 MHz", false, 3, -1, 3.6L, 3.6L },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::StationSettings s = c.vhf ? firstScreen() : hfStation();
        s.VhfBandIndex = c.vhfItem;
        s.HfBandIndex = c.hfItem;
        s.FrequencyMHz = c.storedMHz;
        EXPECT_EQ(loaded(s, { 1, 5, 0, 0 }).FrequencyMHz, c.expectedMHz);
    }
}

TEST(StationFromFile, ChoicesTheWindowMakes)
{
    // A G5RV holds its band; the instantaneous option exists under ARPANSA only.
    model::StationSettings g5rv = hfStation();
    // The G5RV has a band list of its own: its item 2 is 10.3 MHz, where item 2 of the HF list is
    // 7.2 MHz. The stored 14.2 MHz gives way to it.
    g5rv.DipoleSelected = false;
    g5rv.G5rvSelected = true;
    g5rv.G5rvBandIndex = 2;
    EXPECT_EQ(loaded(g5rv, { 0, 4, 0, 0 }).FrequencyMHz, 10.3L);

    model::StationSettings instantaneous = firstScreen();
    instantaneous.InstantaneousSelected = true;
    EXPECT_EQ(loaded(instantaneous, { 1, 5, 0, 0 }).OverallTransmissionFactor, 1.0L);
    // The instantaneous flag is still set when the standard changes, so it is the load that must
    // drop it, and the factor returns from 1 to the averaged 0.2.
    chooseFcc(instantaneous);
    const model::StationSettings fcc = loaded(instantaneous, { 1, 5, 0, 0 });
    EXPECT_FALSE(fcc.InstantaneousSelected);
    EXPECT_EQ(fcc.OverallTransmissionFactor, 0.2L);

    // Digits beyond 9 count as 9; a family the range does not offer gives way.
    model::StationSettings odd = firstScreen();
    odd.ParabolicSelected = false;
    odd.LowGainSelected = true;
    // 12 is held to 9 and -5 to 0, giving 9, 0, 0, 3: 9003 W. The power comes from these digits,
    // not from the station's own figure.
    const model::StationSettings settled = loaded(odd, { 12, -5, 0, 3 });
    EXPECT_EQ(settled.TransmitterPowerW, 9003.0L);
    EXPECT_TRUE(settled.ParabolicSelected);
    EXPECT_FALSE(settled.LowGainSelected);
}

} // namespace
