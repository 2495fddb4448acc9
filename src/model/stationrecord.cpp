/*
 * Translates between the station settings with their power digits and the fixed-size record of the
 * station file, by way of one buffer that the codec keeps. Four tables pair each byte offset with
 * a member, and encode and decode both walk them, so the two directions share one layout. read
 * replaces the buffer with a file's last record, decode takes the settings from it, and load joins
 * the two. Because encode writes only the bytes named in the tables, the remaining bytes of a
 * record read earlier stay in the buffer.
 */
#include "model/stationrecord.h"

#include <algorithm>

#include "model/extended80.h"
#include "model/stationsettings.h"

namespace model
{

namespace
{

    // Pairs an offset with a pointer to member, so that one loop can serve every real in either
    // direction.
    struct RealSlot {
        std::size_t offset;
        Real StationSettings::*field;
    };

    struct IntSlot {
        std::size_t offset;
        std::int32_t StationSettings::*field;
    };

    // A type of its own because the digits live in PowerDigitItems, not in StationSettings,
    // although they share the integer block of the record.
    struct DigitSlot {
        std::size_t offset;
        int PowerDigitItems::*item;
    };

    struct BoolSlot {
        std::size_t offset;
        bool StationSettings::*field;
    };

    using S = StationSettings;

    constexpr std::size_t kRealBlockStart = 0;
    // The reals end at byte 250, so bytes 250 and 251 lie between the two blocks and belong to no
    // table.
    constexpr std::size_t kIntBlockStart = 252;
    constexpr std::size_t kBoolBlockStart = 304;
    constexpr std::size_t kIntSize = 4;

    constexpr std::array<RealSlot, 25> kRealSlots = { {
        { 0, &S::FrequencyMHz },
        { 10, &S::ApertureDiameterCm },
        { 20, &S::DishDiameterCm },
        { 30, &S::DishEfficiency },
        { 40, &S::AntennaHeightM },
        { 50, &S::SDesignatorIndex },
        { 60, &S::TransmissionLossDefaultDb },
        { 70, &S::TransmissionLossVhfDb },
        { 80, &S::TransmissionLossHfDb },
        { 90, &S::SingleYagiGain },
        { 100, &S::YagiCount },
        { 110, &S::TowerHeightPosition },
        { 120, &S::HfTowerHeightPosition },
        { 130, &S::SpareValue1 },
        { 140, &S::SpareValue2 },
        { 150, &S::SpareValue3 },
        { 160, &S::SpareValue4 },
        { 170, &S::SpareValue5 },
        { 180, &S::SpareValue6 },
        { 190, &S::SpareValue7 },
        { 200, &S::SpareValue8 },
        { 210, &S::SpareValue9 },
        { 220, &S::SpareValue10 },
        { 230, &S::SpareValue11 },
        { 240, &S::SpareValue12 },
    } };

    // The jump from 276 to 296 leaves room for the four power digits of kDigitSlots, at 280 to
    // 295.
    constexpr std::array<IntSlot, 9> kIntSlots = { {
        { 252, &S::ModeIndex },
        { 256, &S::AveragingOptionIndex },
        { 260, &S::TriBandIndex },
        { 264, &S::YagiStackIndex },
        { 268, &S::LimitStepOffset },
        { 272, &S::G5rvBandIndex },
        { 276, &S::HfBandIndex },
        { 296, &S::VhfBandIndex },
        { 300, &S::HintTimeIndex },
    } };

    constexpr std::array<DigitSlot, 4> kDigitSlots = { {
        { 280, &PowerDigitItems::thousands },
        { 284, &PowerDigitItems::hundreds },
        { 288, &PowerDigitItems::tens },
        { 292, &PowerDigitItems::units },
    } };

    constexpr std::array<BoolSlot, 25> kBoolSlots = { {
        { 304, &S::IsMetric },
        { 305, &S::UseGroundReflection },
        { 306, &S::ParabolicSelected },
        { 307, &S::DipoleSelected },
        { 308, &S::VerticalSelected },
        { 309, &S::G5rvSelected },
        { 310, &S::TriBandSelected },
        { 311, &S::VariableGainSelected },
        { 312, &S::VhfRangeSelected },
        { 313, &S::HfRangeSelected },
        { 314, &S::StandardCeu },
        { 315, &S::StandardArpansa },
        { 316, &S::StandardFcc },
        { 317, &S::StandardVariable },
        { 318, &S::UseMultiplierX10 },
        { 319, &S::InstantaneousSelected },
        { 320, &S::SpareFlag1 },
        { 321, &S::SpareFlag2 },
        { 322, &S::SpareFlag3 },
        { 323, &S::SpareFlag4 },
        { 324, &S::LowGainSelected },
        { 325, &S::YagiSelected },
        { 326, &S::ShowTowerChart },
        { 327, &S::UseSafeHeadHeight },
        { 328, &S::AntennaInaccessible },
    } };

    // Each block must tile its byte range with no gap and no overlap, or files written elsewhere
    // would be read into the wrong fields.
    constexpr bool layoutIsContiguous()
    {
        for (std::size_t i = 0; i < kRealSlots.size(); ++i) {
            if (kRealSlots[i].offset != kRealBlockStart + i * kExtended80Size)
                return false;
        }
        // Integers and digits interleave, so their places are ticked off instead of compared in
        // order. The 9 + 4 slots have 13 places to fill: if two slots shared one, another would
        // stay empty and fail the test below. Offset 296, for instance, is place (296 - 252) / 4 =
        // 11.
        std::array<bool, 13> intTaken {};
        for (const IntSlot &slot : kIntSlots)
            intTaken[(slot.offset - kIntBlockStart) / kIntSize] = true;
        for (const DigitSlot &slot : kDigitSlots)
            intTaken[(slot.offset - kIntBlockStart) / kIntSize] = true;
        for (bool taken : intTaken) {
            if (!taken)
                return false;
        }
        // Flags take one byte each, so the index alone gives the expected offset.
        for (std::size_t i = 0; i < kBoolSlots.size(); ++i) {
            if (kBoolSlots[i].offset != kBoolBlockStart + i)
                return false;
        }
        return true;
    }
    // Evaluated while compiling: a mistyped offset stops the build instead of misreading files.
    static_assert(layoutIsContiguous());
    static_assert(kBoolBlockStart + kBoolSlots.size() <= kStationRecordSize);

    // Lowest byte first, whatever the byte order of the host: 513 is written as 1, 2, 0, 0.
    void writeInt32(StationDataRecord &record, std::size_t offset, std::int32_t value)
    {
        // Shifting the unsigned form keeps the two's complement pattern of a negative number, so
        // -2 is written as FE FF FF FF.
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < kIntSize; ++i)
            record[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }

    std::int32_t readInt32(const StationDataRecord &record, std::size_t offset)
    {
        std::uint32_t bits = 0;
        // Runs from the highest byte down to the lowest. The test comes before the decrement, so
        // the unsigned index goes 3, 2, 1, 0 and stops without being used after it wraps.
        for (std::size_t i = kIntSize; i-- > 0;)
            bits = (bits << 8) | record[offset + i];
        return static_cast<std::int32_t>(bits);
    }

} // namespace

// Overwrites the table fields in the buffer and touches nothing else. Spare fields are written
// from the settings like any other, so an extension block has to be in them before this call.
void StationRecordCodec::encode(const StationSettings &settings, const PowerDigitItems &powerDigits)
{
    for (const RealSlot &slot : kRealSlots) {
        const Extended80Bytes bytes = encodeExtended80(settings.*slot.field);
        std::copy(bytes.begin(), bytes.end(), m_buffer.begin() + slot.offset);
    }
    for (const IntSlot &slot : kIntSlots)
        writeInt32(m_buffer, slot.offset, settings.*slot.field);
    for (const DigitSlot &slot : kDigitSlots)
        writeInt32(m_buffer, slot.offset, static_cast<std::int32_t>(powerDigits.*slot.item));
    for (const BoolSlot &slot : kBoolSlots)
        m_buffer[slot.offset] = settings.*slot.field ? 1 : 0;
}

// Fills the buffer only; the settings do not change until decode. On failure the buffer keeps the
// record it held before.
RecordReadResult StationRecordCodec::read(std::span<const std::uint8_t> fileBytes)
{
    RecordReadResult result;
    // Whole records only, and set for a failed read as well, so a partial file can report a count
    // above zero. The status is what tells whether the buffer was filled.
    result.recordCount = fileBytes.size() / kStationRecordSize;
    // The length is checked before anything is taken, so that a partial record never leaves
    // the buffer half way between two stations.
    if (fileBytes.empty()) {
        result.status = RecordReadStatus::Empty;
        return result;
    }
    if (fileBytes.size() % kStationRecordSize != 0) {
        result.status = RecordReadStatus::PartialRecord;
        return result;
    }
    // Records are read one after another into the one buffer, so the last one wins.
    const auto last = fileBytes.last(kStationRecordSize);
    std::copy(last.begin(), last.end(), m_buffer.begin());
    result.status = RecordReadStatus::Ok;
    return result;
}

// Takes whatever the buffer holds and reports no error, so a successful read should come first.
// Values arrive unbounded and exclusive flags may conflict; settling them is left to the caller.
void StationRecordCodec::decode(StationSettings &settings, PowerDigitItems &powerDigits) const
{
    for (const RealSlot &slot : kRealSlots) {
        // The subspan runs to the end of the record; first then cuts it to the ten bytes that the
        // decoder's fixed-size parameter requires.
        const auto bytes = std::span<const std::uint8_t>(m_buffer).subspan(slot.offset);
        settings.*slot.field = decodeExtended80(bytes.first<kExtended80Size>());
    }
    for (const IntSlot &slot : kIntSlots)
        settings.*slot.field = readInt32(m_buffer, slot.offset);
    for (const DigitSlot &slot : kDigitSlots)
        powerDigits.*slot.item = readInt32(m_buffer, slot.offset);
    // Only 0 and 1 are ever written, but a record from elsewhere may hold any byte: read every
    // nonzero byte as true rather than reject the file.
    for (const BoolSlot &slot : kBoolSlots)
        settings.*slot.field = m_buffer[slot.offset] != 0;
}

// Decodes only after a successful read, so a refused file leaves both the settings and the power
// digits as they were.
RecordReadResult StationRecordCodec::load(std::span<const std::uint8_t> fileBytes,
    StationSettings &settings, PowerDigitItems &powerDigits)
{
    const RecordReadResult result = read(fileBytes);
    if (result.status == RecordReadStatus::Ok)
        decode(settings, powerDigits);
    return result;
}

} // namespace model
