/*
 * Checks the station record codec byte by byte and then as a whole. One table of field offsets,
 * written out by hand, serves as the yardstick: the layout tests compare encoded bytes with it,
 * and the load tests use it to decide which fields must come from the file and which must keep
 * their old value. The settings are walked with the ZR_STATION_FIELDS macro, so a field added to
 * that list is filled and checked without further code here. The remaining tests cover several
 * records in one file, files of a wrong length, the bytes no field owns, and bool bytes other than
 * 0 and 1.
 */
#include "model/stationrecord.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/stationsettings.h"

namespace
{

using model::kStationRecordSize;
using model::PowerDigitItems;
using model::RecordReadStatus;
using model::StationDataRecord;
using model::StationRecordCodec;
using model::StationSettings;

using Limits = std::numeric_limits<long double>;
using Bytes = std::vector<std::uint8_t>;

// Offset of every field the record stores, from the documented layout: reals take 10 bytes
// below 250, ints 4 bytes from 252, bools 1 byte from 304. The power-digit items at 280-292
// travel apart from the settings.
const std::map<std::string, std::size_t> kStoredOffsets = {
    { "FrequencyMHz", 0 },
    { "ApertureDiameterCm", 10 },
    { "DishDiameterCm", 20 },
    { "DishEfficiency", 30 },
    { "AntennaHeightM", 40 },
    { "SDesignatorIndex", 50 },
    { "TransmissionLossDefaultDb", 60 },
    { "TransmissionLossVhfDb", 70 },
    { "TransmissionLossHfDb", 80 },
    { "SingleYagiGain", 90 },
    { "YagiCount", 100 },
    { "TowerHeightPosition", 110 },
    { "HfTowerHeightPosition", 120 },
    { "SpareValue1", 130 },
    { "SpareValue2", 140 },
    { "SpareValue3", 150 },
    { "SpareValue4", 160 },
    { "SpareValue5", 170 },
    { "SpareValue6", 180 },
    { "SpareValue7", 190 },
    { "SpareValue8", 200 },
    { "SpareValue9", 210 },
    { "SpareValue10", 220 },
    { "SpareValue11", 230 },
    { "SpareValue12", 240 },
    { "ModeIndex", 252 },
    { "AveragingOptionIndex", 256 },
    { "TriBandIndex", 260 },
    { "YagiStackIndex", 264 },
    { "LimitStepOffset", 268 },
    { "G5rvBandIndex", 272 },
    { "HfBandIndex", 276 },
    { "VhfBandIndex", 296 },
    { "HintTimeIndex", 300 },
    { "IsMetric", 304 },
    { "UseGroundReflection", 305 },
    { "ParabolicSelected", 306 },
    { "DipoleSelected", 307 },
    { "VerticalSelected", 308 },
    { "G5rvSelected", 309 },
    { "TriBandSelected", 310 },
    { "VariableGainSelected", 311 },
    { "VhfRangeSelected", 312 },
    { "HfRangeSelected", 313 },
    { "StandardCeu", 314 },
    { "StandardArpansa", 315 },
    { "StandardFcc", 316 },
    { "StandardVariable", 317 },
    { "UseMultiplierX10", 318 },
    { "InstantaneousSelected", 319 },
    { "SpareFlag1", 320 },
    { "SpareFlag2", 321 },
    { "SpareFlag3", 322 },
    { "SpareFlag4", 323 },
    { "LowGainSelected", 324 },
    { "YagiSelected", 325 },
    { "ShowTowerChart", 326 },
    { "UseSafeHeadHeight", 327 },
    { "AntennaInaccessible", 328 },
};

// The size follows from the offset alone because the record groups its fields by type: 240 gives
// 10, 252 gives 4 and 304 gives 1. It is meant for offsets where a field starts; 250 and 251 would
// also give 4 though no field lies there.
std::size_t storedSize(std::size_t offset)
{
    return offset < 250 ? 10 : offset < 304 ? 4 : 1;
}

// True where a long double in memory begins with the same ten bytes as the record's real: a 64-bit
// significand, the 15-bit exponent range and the low byte first. Only then may two values be
// compared as raw bytes.
constexpr bool kHostIsX87 = Limits::digits == 64 && Limits::max_exponent == 16384
    && std::endian::native == std::endian::little;

// On an x87 host just ten bytes are compared, since the padding that fills a long double up to 12
// or 16 bytes has no defined content. A byte comparison also tells -0.0 from 0.0 and lets a NaN
// equal itself, neither of which == does. The other branch gets the same effect by testing the
// sign bit and NaN on their own.
void expectSame(long double actual, long double expected)
{
    if constexpr (kHostIsX87) {
        EXPECT_EQ(std::memcmp(&actual, &expected, 10), 0)
            << static_cast<double>(actual) << " vs " << static_cast<double>(expected);
    } else {
        EXPECT_EQ(std::signbit(actual), std::signbit(expected));
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(actual));
        } else {
            EXPECT_EQ(actual, expected);
        }
    }
}

// Serves ints, bools and strings. For a long double the plain function above is preferred to the
// template, so the check macros can call expectSame without knowing the field's type.
template <typename T> void expectSame(const T &actual, const T &expected)
{
    EXPECT_EQ(actual, expected);
}

// Every field gets a value of its own. Reals carry 1/3 so that any loss below the full 64-bit
// significand shows; bool i takes bit boolBit of i, so that over boolBit 0..4 every pair of the
// bools differs at least once and a swap between two of them cannot hide.
StationSettings distinctSettings(int salt, int boolBit)
{
    StationSettings s;
    // Counts through all fields of the list, stored or not, so a field's value depends on its
    // place in the list as well as on the salt.
    int i = 0;
// With salt 1 the field at i = 3 becomes -1003.333…: odd places are negative, so a lost sign shows
// as well. Salts lie 1000 apart, which keeps the values of two settings separate as long as the
// list is shorter than that.
#define ZR_FILL_REAL(name)                                                                         \
    s.name = static_cast<long double>(salt * 1000 + i) + 1.0L / 3.0L;                              \
    s.name = i % 2 != 0 ? -s.name : s.name;                                                        \
    ++i;
// With salt 1, i = 10 gives 100000 + 70 - 60 = 100010. The value needs more than 16 bits, so a
// copy through a short would change it.
#define ZR_FILL_INT(name)                                                                          \
    s.name = salt * 100000 + i * 7 - 60;                                                           \
    ++i;
// An odd salt inverts the bit: with boolBit 0 and i = 2, salt 1 gives true and salt 2 gives false.
// Two settings made with the same boolBit but salts of different parity therefore differ in each
// bool, and a bool that a load skips cannot match by luck.
#define ZR_FILL_BOOL(name)                                                                         \
    s.name = (((i >> boolBit) & 1) != 0) != (salt % 2 != 0);                                       \
    ++i;
#define ZR_FILL_TEXT(name)                                                                         \
    s.name = std::to_string(salt) + #name;                                                         \
    ++i;
    ZR_STATION_FIELDS(ZR_FILL_REAL, ZR_FILL_INT, ZR_FILL_BOOL, ZR_FILL_TEXT)
#undef ZR_FILL_REAL
#undef ZR_FILL_INT
#undef ZR_FILL_BOOL
#undef ZR_FILL_TEXT
    return s;
}

// after must hold source's value in every stored field and before's in every other one.
void expectStoredFromSourceOthersKept(
    const StationSettings &after, const StationSettings &source, const StationSettings &before) {
// The stringized field name is the key into kStoredOffsets, so the table must spell the names
// exactly as the struct does. A field missing from the table is taken as not stored and must keep
// its value from before.
#define ZR_CHECK(name)                                                                             \
    {                                                                                              \
        SCOPED_TRACE(#name);                                                                       \
        expectSame(after.name, kStoredOffsets.contains(#name) ? source.name : before.name);        \
    }
    ZR_STATION_FIELDS(ZR_CHECK, ZR_CHECK, ZR_CHECK, ZR_CHECK)
#undef ZR_CHECK
}

// Uses a new codec for each call, so the unused bytes are those of a codec that has read nothing.
// The bytes are copied out because the codec ends with the function.
Bytes recordOf(const StationSettings &settings, const PowerDigitItems &digits = {})
{
    StationRecordCodec codec;
    codec.encode(settings, digits);
    return Bytes(codec.buffer().begin(), codec.buffer().end());
}

// Two gaps: 250 and 251 lie between the last real, which ends at 249, and the first int at 252;
// from 329 on the last bool at 328 is past.
bool inUnusedBytes(std::size_t offset)
{
    return offset == 250 || offset == 251 || offset >= 329;
}

// Pins the absolute layout with bytes worked out by hand, mostly at the first and last field of
// each type group, where a shifted group would show first.
TEST(StationRecord, FieldsLandAtTheirOffsets)
{
    struct Case {
        const char *name;
        std::size_t offset;
        Bytes bytes;
    };
    StationSettings settings;
    // 432 is 1.6875 × 2^8. The significand keeps its leading 1 and starts with 0xD8, and the
    // exponent is 16383 + 8 = 0x4007, stored as 0x07, 0x40.
    settings.FrequencyMHz = 432.0L;
    // 0.55 is 1.1 × 2^-1, so the exponent is 0x3FFE. The significand repeats without end and is
    // rounded up in the last byte to 0xCD; passing through a double would zero the lowest bits and
    // change that byte.
    settings.DishEfficiency = 0.55L;
    settings.SpareValue12 = -1.0L;
    // Four different bytes, so a wrong byte order cannot give the same result.
    settings.ModeIndex = 0x01020304;
    settings.HfBandIndex = 13;
    settings.VhfBandIndex = 21;
    settings.HintTimeIndex = -2;
    settings.IsMetric = true;
    settings.VhfRangeSelected = true;
    settings.SpareFlag2 = true;
    settings.AntennaInaccessible = true;
    // Four different digits, so that two items written in each other's place are noticed.
    const PowerDigitItems digits { 7, 5, 3, 9 };
    // Each row's bytes follow from the value's encoding: extended reals as sign/exponent/
    // significand, int32 as two's complement, least significant byte first.
    const Case cases[] = {
        { "FrequencyMHz 432", 0, { 0, 0, 0, 0, 0, 0, 0, 0xD8, 0x07, 0x40 } },
        { "DishEfficiency 0.55", 30,
            { 0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x8C, 0xFE, 0x3F } },
        { "SpareValue12 -1, last real", 240, { 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xBF } },
        { "ModeIndex, first int", 252, { 0x04, 0x03, 0x02, 0x01 } },
        { "HfBandIndex", 276, { 13, 0, 0, 0 } },
        { "thousands item", 280, { 7, 0, 0, 0 } },
        { "hundreds item", 284, { 5, 0, 0, 0 } },
        { "tens item", 288, { 3, 0, 0, 0 } },
        { "units item", 292, { 9, 0, 0, 0 } },
        { "VhfBandIndex", 296, { 21, 0, 0, 0 } },
        { "HintTimeIndex -2, last int", 300, { 0xFE, 0xFF, 0xFF, 0xFF } },
        { "IsMetric, first bool", 304, { 1 } },
        { "VhfRangeSelected", 312, { 1 } },
        { "SpareFlag2", 321, { 1 } },
        { "AntennaInaccessible, last bool", 328, { 1 } },
    };
    // Starts as all zeros and receives just the bytes of the rows, which makes it a full picture
    // of the record rather than a list of spots to check.
    StationDataRecord expected {};
    for (const Case &c : cases)
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + c.offset);

    StationRecordCodec codec;
    codec.encode(settings, digits);
    // Every other field is zero and encodes as zero bytes, so a field written anywhere but its
    // own offset shows up as a stray byte.
    for (std::size_t offset = 0; offset < kStationRecordSize; ++offset)
        EXPECT_EQ(codec.buffer()[offset], expected[offset]) << "byte " << offset;
}

// One overload per field type lets ZR_PROBE set any field with the same call. Each value must
// encode to at least one nonzero byte if the field is stored, as the probe looks for nonzero
// bytes.
void setNonzero(long double &value)
{
    value = -1.0L; // significand top byte, exponent and sign: bytes 7-9 of the field
}

void setNonzero(std::int32_t &value)
{
    value = -1; // all four bytes
}

void setNonzero(bool &value)
{
    value = true;
}

void setNonzero(std::string &value)
{
    value = "set";
}

// With every other field zero, a field set alone may only change the bytes it owns, and a field
// the record does not store changes none: this catches two fields swapped in the layout, which
// a save-then-load round trip cannot see.
void expectOnlyOwnBytes(const char *name, const StationSettings &settings)
{
    SCOPED_TRACE(name);
    StationRecordCodec codec;
    codec.encode(settings, {});
    const auto stored = kStoredOffsets.find(name);
    // Both ends stay 0 for a field that is not stored. The owned range is then empty and any
    // nonzero byte fails.
    std::size_t first = 0;
    std::size_t end = 0;
    if (stored != kStoredOffsets.end()) {
        first = stored->second;
        end = first + storedSize(first);
    }
    bool anySet = false;
    for (std::size_t offset = 0; offset < kStationRecordSize; ++offset) {
        const bool owned = offset >= first && offset < end;
        if (codec.buffer()[offset] != 0) {
            EXPECT_TRUE(owned) << "byte " << offset;
            anySet = true;
        }
    }
    // The loop alone would pass a stored field that writes nothing at all; this demands at least
    // one nonzero byte for a stored field and none for the others.
    EXPECT_EQ(anySet, stored != kStoredOffsets.end());
}

TEST(StationRecord, EachFieldWritesOnlyItsOwnBytes) {
#define ZR_PROBE(name)                                                                             \
    {                                                                                              \
        StationSettings settings;                                                                  \
        setNonzero(settings.name);                                                                 \
        expectOnlyOwnBytes(#name, settings);                                                       \
    }
    ZR_STATION_FIELDS(ZR_PROBE, ZR_PROBE, ZR_PROBE, ZR_PROBE)
#undef ZR_PROBE
}

TEST(StationRecord, SaveThenLoadKeepsStoredFieldsOnly)
{
    for (int boolBit = 0; boolBit < 5; ++boolBit) {
        SCOPED_TRACE(boolBit);
        StationSettings saved = distinctSettings(1, boolBit);
        // Values that a narrower copy or a sign slip would lose.
        saved.SpareValue1 = -0.0L;
        // The smallest and largest extended values lie far outside the range of a double, which
        // would turn them into 0 and infinity.
        saved.SpareValue2 = Limits::denorm_min();
        saved.SpareValue3 = -Limits::infinity();
        saved.SpareValue4 = Limits::max();
        // The next value above 1 differs in the last bit of the significand alone, which a double
        // has no room for.
        saved.SpareValue5 = std::nextafter(1.0L, 2.0L);
        saved.SpareValue6 = Limits::quiet_NaN();
        saved.ModeIndex = std::numeric_limits<std::int32_t>::min();
        saved.HintTimeIndex = std::numeric_limits<std::int32_t>::max();
        // Out-of-range items are the load command's business, not the record's.
        const PowerDigitItems savedDigits { 9, 0, -1, 12 };

        const Bytes file = recordOf(saved, savedDigits);
        // Salt 2 against salt 1 with the same boolBit gives each bool the opposite value, so both
        // a stored field left unloaded and an unstored field overwritten are seen.
        const StationSettings before = distinctSettings(2, boolBit);
        StationSettings loaded = before;
        // Starts at 5, a value no saved digit has, so each of the four must really have been
        // replaced.
        PowerDigitItems loadedDigits { 5, 5, 5, 5 };
        StationRecordCodec codec;
        const auto result = codec.load(file, loaded, loadedDigits);

        // The comparisons below mean nothing after a failed load, so the test ends here in that
        // case.
        ASSERT_EQ(result.status, RecordReadStatus::Ok);
        EXPECT_EQ(result.recordCount, 1U);
        expectStoredFromSourceOthersKept(loaded, saved, before);
        EXPECT_EQ(loadedDigits.thousands, 9);
        EXPECT_EQ(loadedDigits.hundreds, 0);
        EXPECT_EQ(loadedDigits.tens, -1);
        EXPECT_EQ(loadedDigits.units, 12);
    }
}

// The two records are simply joined end to end, with no header or separator between them.
TEST(StationRecord, LastRecordOfSeveralWins)
{
    const StationSettings first = distinctSettings(1, 0);
    const StationSettings second = distinctSettings(2, 1);
    Bytes file = recordOf(first, { 1, 2, 3, 4 });
    const Bytes secondRecord = recordOf(second, { 5, 6, 7, 8 });
    file.insert(file.end(), secondRecord.begin(), secondRecord.end());

    // A third salt keeps the three possible sources of a number apart: a value near 1000 comes
    // from the first record, near 2000 from the second, and near 3000 was never loaded.
    const StationSettings before = distinctSettings(3, 2);
    StationSettings loaded = before;
    PowerDigitItems digits;
    StationRecordCodec codec;
    const auto result = codec.load(file, loaded, digits);

    ASSERT_EQ(result.status, RecordReadStatus::Ok);
    EXPECT_EQ(result.recordCount, 2U);
    EXPECT_EQ(Bytes(codec.buffer().begin(), codec.buffer().end()), secondRecord);
    expectStoredFromSourceOthersKept(loaded, second, before);
    EXPECT_EQ(digits.thousands, 5);
    EXPECT_EQ(digits.units, 8);
}

// A record read earlier sits in the buffer, unused bytes and all; a bad file must leave both
// it and the settings exactly as they were.
TEST(StationRecord, EmptyOrPartialFileChangesNothing)
{
    struct Case {
        const char *name;
        std::size_t length;
        RecordReadStatus status;
    };
    // The lengths sit on both sides of a whole record. The last row holds one complete record
    // followed by a short one, and even that complete record must not be taken over.
    const Case cases[] = {
        { "empty file", 0, RecordReadStatus::Empty },
        { "one byte", 1, RecordReadStatus::PartialRecord },
        { "one byte short of a record", kStationRecordSize - 1, RecordReadStatus::PartialRecord },
        { "one byte over a record", kStationRecordSize + 1, RecordReadStatus::PartialRecord },
        { "second record cut short", 2 * kStationRecordSize - 1, RecordReadStatus::PartialRecord },
    };
    // The unused bytes get nonzero marks, 0xAA at 250 and 0xAB at 251, because a codec that
    // cleared them would otherwise go unnoticed.
    Bytes earlier = recordOf(distinctSettings(1, 0));
    for (std::size_t offset = 0; offset < kStationRecordSize; ++offset) {
        if (inUnusedBytes(offset))
            earlier[offset] = static_cast<std::uint8_t>(0xA0 + offset % 16);
    }
    Bytes other = recordOf(distinctSettings(2, 1));
    other.insert(other.end(), other.begin(), other.end());

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StationRecordCodec codec;
        // Each row gets its own codec with the earlier record read into it, so that one row cannot
        // affect the next.
        ASSERT_EQ(codec.read(earlier).status, RecordReadStatus::Ok);
        const StationSettings before = distinctSettings(3, 2);
        StationSettings settings = before;
        PowerDigitItems digits { 1, 2, 3, 4 };

        const Bytes file(other.begin(), other.begin() + static_cast<std::ptrdiff_t>(c.length));
        EXPECT_EQ(codec.load(file, settings, digits).status, c.status);

        EXPECT_EQ(Bytes(codec.buffer().begin(), codec.buffer().end()), earlier);
        // With before passed as the source too, stored and unstored fields alike must be
        // unchanged.
        expectStoredFromSourceOthersKept(settings, before, before);
        EXPECT_EQ(digits.thousands, 1);
        EXPECT_EQ(digits.units, 4);
    }
}

// Follows one codec through encode, read and encode again: the buffer outlives each call, and
// encoding overwrites the fields but leaves the bytes between and after them.
TEST(StationRecord, UnusedBytesAreZeroUntilReadThenCarriedIntoTheNextWrite)
{
    const StationSettings settings = distinctSettings(4, 3);
    const PowerDigitItems digits { 1, 5, 0, 0 };

    StationRecordCodec codec;
    codec.encode(settings, digits);
    for (std::size_t offset = 0; offset < kStationRecordSize; ++offset) {
        if (inUnusedBytes(offset)) {
            EXPECT_EQ(codec.buffer()[offset], 0) << "byte " << offset;
        }
    }

    // A record from elsewhere with every byte set, unused ones included.
    Bytes foreign(kStationRecordSize);
    // Neighbouring bytes differ, so a shifted copy shows too. The two gap bytes come out as 0x8C
    // at 250 and 0x87 at 251, neither of them zero.
    for (std::size_t offset = 0; offset < kStationRecordSize; ++offset)
        foreign[offset] = static_cast<std::uint8_t>(0x5A ^ (offset * 7));
    ASSERT_EQ(codec.read(foreign).status, RecordReadStatus::Ok);
    codec.encode(settings, digits);

    // Comes from a codec that never saw the foreign record, so it supplies the right bytes for the
    // fields, while foreign supplies those for the gaps.
    const Bytes fresh = recordOf(settings, digits);
    for (std::size_t offset = 0; offset < kStationRecordSize; ++offset) {
        const std::uint8_t expected = inUnusedBytes(offset) ? foreign[offset] : fresh[offset];
        EXPECT_EQ(codec.buffer()[offset], expected) << "byte " << offset;
    }
}

TEST(StationRecord, AnyNonzeroBoolByteReadsTrueAndWritesBackAsOne)
{
    Bytes file = recordOf(StationSettings {});
    const std::uint8_t boolBytes[] = { 0x00, 0x01, 0x02, 0x80, 0xFF };
    // The 25 bools fill 304 to 328 and the five patterns repeat along them: byte 309 has i = 5 and
    // gets 0x00 again, byte 328 has i = 24 and gets 0xFF.
    for (std::size_t i = 0; i < 25; ++i)
        file[304 + i] = boolBytes[i % std::size(boolBytes)];

    StationSettings settings;
    PowerDigitItems digits;
    StationRecordCodec codec;
    ASSERT_EQ(codec.load(file, settings, digits).status, RecordReadStatus::Ok);
    EXPECT_FALSE(settings.IsMetric); // 304: 0x00
    EXPECT_TRUE(settings.UseGroundReflection); // 305: 0x01
    EXPECT_TRUE(settings.ParabolicSelected); // 306: 0x02
    EXPECT_TRUE(settings.DipoleSelected); // 307: 0x80
    EXPECT_TRUE(settings.VerticalSelected); // 308: 0xFF
    EXPECT_FALSE(settings.G5rvSelected); // 309: 0x00
    EXPECT_TRUE(settings.AntennaInaccessible); // 328: 0xFF

    // The same codec still holds the file's bytes, so finding 1 where 0x02, 0x80 or 0xFF stood
    // proves that each bool is written anew and not carried over.
    codec.encode(settings, digits);
    for (std::size_t i = 0; i < 25; ++i)
        EXPECT_EQ(codec.buffer()[304 + i], file[304 + i] != 0 ? 1 : 0) << "byte " << 304 + i;
}

} // namespace
