#include "model/stationextension.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "model/stationrecord.h"
#include "model/stationsettings.h"

namespace
{

using model::SpareContent;
using model::StationDataRecord;
using model::StationRecordCodec;
using model::StationSettings;

// A station whose settings outside the record's own fields are all away from the first screen.
StationSettings stationWithEveryChoice()
{
    StationSettings s;
    s.VerticalTypeIndex = 3;
    s.LimitDisplayDecimals = 3;
    s.YagiGainInDbd = false;
    s.IsGeneralPublic = false;
    s.StandardEdition = 2;
    s.TransmitMinutesOn = 2.0L;
    s.TransmitMinutesOff = 0.25L;
    s.LowGainGainDbi = 3.07L;
    s.AveragePeriodPercent = 87.0L;
    s.RadiationLimitWm2 = 2.007L;
    s.LimitEFieldVm = 27.5L;
    s.LimitHFieldAm = 0.0729L;
    s.SpareFlag2 = true; // as start-up sets it
    return s;
}

// Saved through the record buffer as the window saves: the block placed, then encoded.
StationDataRecord saved(StationSettings &s, StationRecordCodec &codec)
{
    EXPECT_TRUE(model::placeStationExtension(s, codec.buffer()));
    codec.encode(s, {});
    return codec.buffer();
}

// The check value as the file format documents it: the CRC-32 of IEEE 802.3 (reflected,
// polynomial 0xEDB88320) over bytes 130–229.
std::uint32_t crc32(const StationDataRecord &record)
{
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t i = 130; i < 230; ++i) {
        crc ^= record[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1U) ? (crc >> 1) ^ 0xEDB88320U : crc >> 1;
    }
    return ~crc;
}

bool sameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(StationExtension, SavedAndLoadedBitForBit)
{
    StationSettings s = stationWithEveryChoice();
    // Values a conversion through a narrower type or a rounding would change.
    s.LowGainGainDbi = std::nextafter(3.07L, 4.0L);
    s.RadiationLimitWm2 = std::nextafter(2.007L, 3.0L);
    s.LimitHFieldAm = -0.0L;
    StationRecordCodec codec;
    const StationDataRecord record = saved(s, codec);

    const model::SpareRead read = model::readSpareContent(record);
    ASSERT_EQ(read.content, SpareContent::Extension);
    StationSettings loaded;
    model::applyStationExtension(loaded, *read.extension);
    EXPECT_EQ(loaded.VerticalTypeIndex, 3);
    EXPECT_EQ(loaded.LimitDisplayDecimals, 3);
    EXPECT_FALSE(loaded.YagiGainInDbd);
    EXPECT_FALSE(loaded.IsGeneralPublic);
    // The edition is settled with the standard flags, before the rest of the block applies.
    EXPECT_EQ(model::loadedStandardEdition(read), 2);
    EXPECT_EQ(model::loadedStandardEdition(model::SpareRead {}), 0);
    for (const auto field : { &StationSettings::LowGainGainDbi,
             &StationSettings::AveragePeriodPercent, &StationSettings::RadiationLimitWm2,
             &StationSettings::LimitEFieldVm, &StationSettings::LimitHFieldAm,
             &StationSettings::TransmitMinutesOn, &StationSettings::TransmitMinutesOff })
        EXPECT_TRUE(sameBits(loaded.*field, s.*field));

    // Get Data then Save Data writes the same 336 bytes, and the spare reals in memory are the
    // block as the file holds it.
    StationRecordCodec again;
    StationSettings reloaded;
    model::PowerDigitItems digits;
    ASSERT_EQ(again.load(record, reloaded, digits).status, model::RecordReadStatus::Ok);
    EXPECT_EQ(reloaded.SpareValue12, static_cast<long double>(crc32(record)));
    reloaded.StandardEdition = model::loadedStandardEdition(read);
    model::applyStationExtension(reloaded, *read.extension);
    EXPECT_EQ(saved(reloaded, again), record);
}

// A block is checked, not trusted: what no stepper reaches is brought within bounds.
TEST(StationExtension, ValuesBeyondTheSteppersAreBounded)
{
    StationSettings s = stationWithEveryChoice();
    s.LowGainGainDbi = std::numeric_limits<long double>::infinity();
    s.AveragePeriodPercent = 0.0L;
    s.RadiationLimitWm2 = -5.0L;
    s.LimitEFieldVm = std::numeric_limits<long double>::quiet_NaN();
    s.LimitHFieldAm = 1.0e300L;
    s.LimitDisplayDecimals = 9;
    StationRecordCodec codec;
    const model::SpareRead read = model::readSpareContent(saved(s, codec));
    ASSERT_TRUE(read.extension);
    StationSettings loaded = stationWithEveryChoice();
    model::applyStationExtension(loaded, *read.extension);
    EXPECT_EQ(loaded.LowGainGainDbi, 3.07L); // kept: no number
    EXPECT_EQ(loaded.AveragePeriodPercent, 1.0L);
    EXPECT_EQ(loaded.RadiationLimitWm2, 0.001L);
    EXPECT_EQ(loaded.LimitEFieldVm, 27.5L);
    EXPECT_EQ(loaded.LimitHFieldAm, 1.0e6L);
    EXPECT_EQ(loaded.LimitDisplayDecimals, 2);
}

TEST(StationExtension, BlankRecordAndTheFirstScreensEdition)
{
    StationDataRecord record {};
    EXPECT_EQ(model::readSpareContent(record).content, SpareContent::Blank);
    record[321] = 1; // SpareFlag2, as start-up leaves it
    EXPECT_EQ(model::readSpareContent(record).content, SpareContent::Blank);

    StationSettings s;
    s.LimitDisplayDecimals = 2;
    StationRecordCodec codec;
    const model::SpareRead read = model::readSpareContent(saved(s, codec));
    ASSERT_TRUE(read.extension);
    EXPECT_EQ(read.extension->standardEdition, 0);
    EXPECT_FALSE(model::spareContentNote(read.content));
}

// The family choices write 0 into SpareValue11, which the block leaves out.
TEST(StationExtension, SpareValue11ClearedKeepsTheBlock)
{
    StationSettings s = stationWithEveryChoice();
    StationRecordCodec codec;
    saved(s, codec);
    s.SpareValue11 = 0.0L;
    codec.encode(s, {});
    EXPECT_EQ(model::readSpareContent(codec.buffer()).content, SpareContent::Extension);
    EXPECT_TRUE(model::placeStationExtension(s, codec.buffer()));
}

TEST(StationExtension, WhatIsNotAWholeBlockOfThisVersion)
{
    StationSettings s = stationWithEveryChoice();
    StationRecordCodec codec;
    const StationDataRecord good = saved(s, codec);

    struct Case {
        const char *name;
        std::size_t offset;
        std::uint8_t value;
        SpareContent content;
    };
    const Case cases[] = {
        { "a bit of the gain", 161, 0x10, SpareContent::FailedCheck },
        { "a bit of the transmit pattern", 215, 0x01, SpareContent::FailedCheck },
        { "a bit of the check", 240, 0x01, SpareContent::FailedCheck },
        { "a bit of the magic", 131, 0x01, SpareContent::Foreign },
        { "SpareValue11 beside the block", 235, 0x40, SpareContent::Foreign },
        { "the gap before the integers", 251, 0x01, SpareContent::Foreign },
        { "the record's tail", 335, 0x80, SpareContent::Foreign },
        { "SpareFlag1", 320, 0x01, SpareContent::Foreign },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StationDataRecord record = good;
        record[c.offset] ^= c.value;
        const model::SpareRead read = model::readSpareContent(record);
        EXPECT_EQ(read.content, c.content);
        EXPECT_FALSE(read.extension);
        EXPECT_TRUE(model::spareContentNote(read.content));

        // Loaded and saved again: carried through, nothing placed over it.
        StationRecordCodec loading;
        StationSettings loaded;
        model::PowerDigitItems digits;
        loading.load(record, loaded, digits);
        const StationSettings before = loaded;
        EXPECT_FALSE(model::placeStationExtension(loaded, loading.buffer()));
        EXPECT_EQ(std::memcmp(&before.SpareValue1, &loaded.SpareValue1, 10), 0);
        loading.encode(loaded, digits);
        EXPECT_EQ(loading.buffer(), record);
    }

    // A later version's block, whole and checked, is not this version's to read or replace.
    StationSettings later = s;
    later.SpareValue2 = 2.0L;
    StationRecordCodec writer;
    writer.encode(later, {});
    later.SpareValue12 = static_cast<long double>(crc32(writer.buffer()));
    writer.encode(later, {});
    EXPECT_EQ(model::readSpareContent(writer.buffer()).content, SpareContent::Foreign);
    EXPECT_FALSE(model::placeStationExtension(later, writer.buffer()));
}

} // namespace
