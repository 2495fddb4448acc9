/*
 * Packs the settings that have no record field of their own into ten spare reals plus a check
 * value, and unpacks them again. On a save, placeStationExtension rebuilds the spare part of the
 * record in a copy, has readSpareContent classify it, and only then overwrites the spare fields of
 * the settings. On a load, readSpareContent classifies the raw record and returns the unpacked
 * block, which applyStationExtension bounds and copies into the settings; the edition travels
 * apart, through loadedStandardEdition. blockValues and blockOf must agree on the order of the
 * reals, and packedChoices and blockOf on the bit positions and widths.
 */
#include "model/stationextension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "model/extended80.h"

namespace model
{

namespace
{

    using S = StationSettings;

    constexpr std::size_t BlockStart = 130; // SpareValue1
    constexpr std::size_t BlockEnd = 230; // SpareValue10 is the last value of the block
    constexpr std::size_t SkippedStart = 230; // SpareValue11, which a family choice clears
    constexpr std::size_t CheckOffset = 240; // SpareValue12
    constexpr std::size_t CheckEnd = 250;
    constexpr std::size_t MagicOffset = BlockStart;
    constexpr std::size_t VersionOffset = 140;

    constexpr std::uint64_t Magic = 0x5A52'4458'4254'4C4BULL;
    constexpr std::size_t SpareFlagsStart = 320;
    constexpr std::size_t StartUpFlagOffset = 321; // SpareFlag2, set by start-up

    // The spare reals in record order, and the bytes of no field.
    constexpr std::array<Real S::*, 12> SpareValues = { &S::SpareValue1, &S::SpareValue2,
        &S::SpareValue3, &S::SpareValue4, &S::SpareValue5, &S::SpareValue6, &S::SpareValue7,
        &S::SpareValue8, &S::SpareValue9, &S::SpareValue10, &S::SpareValue11, &S::SpareValue12 };
    constexpr std::array<bool S::*, 4> SpareFlags
        = { &S::SpareFlag1, &S::SpareFlag2, &S::SpareFlag3, &S::SpareFlag4 };
    // Half-open: end is the first byte past the range, so { 250, 252 } covers bytes 250 and 251.
    struct ByteRange {
        std::size_t start;
        std::size_t end;
    };
    constexpr std::array<ByteRange, 2> Unused = { { { 250, 252 }, { 329, kStationRecordSize } } };

    // The small choices of SpareValue3.
    constexpr unsigned VerticalShift = 0;
    // The decimals take four bits, 8 to 11, ending just below DbdBit. The widths are given where
    // the fields are packed and again where they are unpacked, so a change to one needs the other.
    constexpr unsigned DecimalsShift = 8;
    constexpr unsigned DbdBit = 12;
    constexpr unsigned PublicBit = 13;
    constexpr unsigned EditionShift = 16;

    bool allZero(std::span<const std::uint8_t> bytes)
    {
        return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
    }

    // Bitwise CRC that shifts the low bit out first. 0U - (crc & 1U) is all ones when that bit is
    // set and zero otherwise, so the polynomial is mixed in without a branch. Changing the start
    // value, the polynomial or the final inversion would make every block already saved fail its
    // check.
    std::uint32_t crc32(std::span<const std::uint8_t> bytes)
    {
        std::uint32_t crc = 0xFFFF'FFFFU;
        for (std::uint8_t byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB8'8320U & (0U - (crc & 1U)));
        }
        return ~crc;
    }

    // The caller must leave ten bytes from offset to the end of the record, since subspan and
    // first do not report an overrun.
    Real realAt(const StationDataRecord &record, std::size_t offset)
    {
        return decodeExtended80(
            std::span<const std::uint8_t>(record).subspan(offset).first<kExtended80Size>());
    }

    void putReal(StationDataRecord &record, std::size_t offset, Real value)
    {
        const Extended80Bytes bytes = encodeExtended80(value);
        std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
    }

    // A whole number 0 … 2^64 − 1 held exactly, or nothing.
    std::optional<std::uint64_t> wholeNumber(Real value)
    {
        // The range test is written as a negation so that a NaN, for which both comparisons are
        // false, also gives nothing. 2^64 itself is excluded because the cast below could not
        // represent it.
        if (!(value >= 0.0L && value < 0x1p64L) || std::floor(value) != value)
            return std::nullopt;
        return static_cast<std::uint64_t>(value);
    }

    // Blank outside the block: SpareValue11, the spare flags but SpareFlag2 (which start-up
    // sets) and the bytes of no field.
    bool restIsBlank(const StationDataRecord &record)
    {
        const auto bytes = std::span<const std::uint8_t>(record);
        // Bytes are tested here, not decoded values: a negative zero has its sign bit set and so
        // does not count as blank.
        if (!allZero(bytes.subspan(SkippedStart, CheckOffset - SkippedStart)))
            return false;
        for (const ByteRange &range : Unused) {
            if (!allZero(bytes.subspan(range.start, range.end - range.start)))
                return false;
        }
        for (std::size_t offset = SpareFlagsStart; offset < SpareFlagsStart + SpareFlags.size();
             ++offset) {
            if (record[offset] != 0 && offset != StartUpFlagOffset)
                return false;
        }
        return true;
    }

    // With variant 0, 2 decimals, both flags true and edition 0 this gives 512 + 4096 + 8192 =
    // 12800; edition 1 adds 65536, making 78336. The result stays below 2^24, so a Real holds it
    // exactly.
    std::uint64_t packedChoices(const StationExtension &e)
    {
        // Clamping keeps an out-of-range value from spilling into its neighbour's bits: with 8
        // bits, 300 becomes 255 and -1 becomes 0.
        const auto field = [](std::int32_t value, unsigned bits) {
            return static_cast<std::uint64_t>(
                std::clamp<std::int32_t>(value, 0, static_cast<std::int32_t>((1U << bits) - 1)));
        };
        return field(e.verticalTypeIndex, 8) << VerticalShift
            | field(e.limitDisplayDecimals, 4) << DecimalsShift
            | static_cast<std::uint64_t>(e.yagiGainInDbd) << DbdBit
            | static_cast<std::uint64_t>(e.generalPublic) << PublicBit
            | field(e.standardEdition, 8) << EditionShift;
    }

    // The block's reals, SpareValue1 … SpareValue10 in record order; the check follows in
    // SpareValue12.
    std::array<Real, 10> blockValues(const StationExtension &e)
    {
        // Position i lands at byte 130 + 10 * i, so lowGainGainDbi, at index 3, is what blockOf
        // reads back from byte 160. Reordering these values would change the meaning of saved
        // files.
        return { static_cast<Real>(Magic), static_cast<Real>(kStationExtensionVersion),
            static_cast<Real>(packedChoices(e)), e.lowGainGainDbi, e.averagePeriodPercent,
            e.radiationLimitWm2, e.limitEFieldVm, e.limitHFieldAm, e.transmitMinutesOn,
            e.transmitMinutesOff };
    }

    // The check covers the encoded bytes, not the values, so the block's reals must already be in
    // the record when this is called. SpareValue12 lies outside the range and does not affect its
    // own check.
    std::uint32_t checkOf(const StationDataRecord &record)
    {
        return crc32(
            std::span<const std::uint8_t>(record).subspan(BlockStart, BlockEnd - BlockStart));
    }

    // Expects a record whose magic, check and version have already been accepted. The one thing
    // that can still fail here is the packed choices not being a whole number; the other reals are
    // taken as they come, even a NaN, and are bounded later by settledStationExtension.
    std::optional<StationExtension> blockOf(const StationDataRecord &record)
    {
        const std::optional<std::uint64_t> choices = wholeNumber(realAt(record, 150));
        if (!choices)
            return std::nullopt;
        // Undoes packedChoices: shift the field down, then mask it to its width. From 78336,
        // bits(8, 4) gives 2 and bits(16, 8) gives 1. Bits that belong to no field are ignored.
        const auto bits = [&](unsigned shift, unsigned width) {
            return static_cast<std::int32_t>((*choices >> shift) & ((1U << width) - 1));
        };
        StationExtension e;
        e.verticalTypeIndex = bits(VerticalShift, 8);
        e.limitDisplayDecimals = bits(DecimalsShift, 4);
        e.yagiGainInDbd = bits(DbdBit, 1) != 0;
        e.generalPublic = bits(PublicBit, 1) != 0;
        e.standardEdition = bits(EditionShift, 8);
        e.lowGainGainDbi = realAt(record, 160);
        e.averagePeriodPercent = realAt(record, 170);
        e.radiationLimitWm2 = realAt(record, 180);
        e.limitEFieldVm = realAt(record, 190);
        e.limitHFieldAm = realAt(record, 200);
        e.transmitMinutesOn = realAt(record, 210);
        e.transmitMinutesOff = realAt(record, 220);
        return e;
    }

} // namespace

// The order of the tests decides the answer. Magic comes before the check, so that data without it
// is Foreign rather than a damaged block; the check comes before the version, so that a damaged
// version number is reported as FailedCheck and not taken for a later version.
SpareRead readSpareContent(const StationDataRecord &record)
{
    const auto bytes = std::span<const std::uint8_t>(record);
    const bool restBlank = restIsBlank(record);
    // Every byte outside SpareFlag2 has to be zero here, the check value included; a lone nonzero
    // check with an empty block falls through to Foreign.
    if (restBlank && allZero(bytes.subspan(BlockStart, BlockEnd - BlockStart))
        && allZero(bytes.subspan(CheckOffset, CheckEnd - CheckOffset)))
        return { SpareContent::Blank, std::nullopt };
    // A value that is not a whole number gives an empty optional, which compares unequal to Magic
    // and so is Foreign too.
    if (wholeNumber(realAt(record, MagicOffset)) != Magic)
        return { SpareContent::Foreign, std::nullopt };
    const std::optional<std::uint64_t> check = wholeNumber(realAt(record, CheckOffset));
    // In the same way, a stored check that is negative, fractional or NaN counts as a mismatch.
    if (check != checkOf(record))
        return { SpareContent::FailedCheck, std::nullopt };
    // A later version's block, or a block beside data of another program, is not this
    // version's to read or to replace.
    if (realAt(record, VersionOffset) != static_cast<Real>(kStationExtensionVersion) || !restBlank)
        return { SpareContent::Foreign, std::nullopt };
    if (const std::optional<StationExtension> e = blockOf(record))
        return { SpareContent::Extension, e };
    return { SpareContent::Foreign, std::nullopt };
}

// Takes the values in force without bounding them. The spare fields are not looked at, so an older
// block held there has no influence on the new one.
StationExtension stationExtension(const StationSettings &s)
{
    StationExtension e;
    e.verticalTypeIndex = s.VerticalTypeIndex;
    e.limitDisplayDecimals = s.LimitDisplayDecimals;
    e.yagiGainInDbd = s.YagiGainInDbd;
    e.generalPublic = s.IsGeneralPublic;
    e.standardEdition = s.StandardEdition;
    e.transmitMinutesOn = s.TransmitMinutesOn;
    e.transmitMinutesOff = s.TransmitMinutesOff;
    e.lowGainGainDbi = s.LowGainGainDbi;
    e.averagePeriodPercent = s.AveragePeriodPercent;
    e.radiationLimitWm2 = s.RadiationLimitWm2;
    e.limitEFieldVm = s.LimitEFieldVm;
    e.limitHFieldAm = s.LimitHFieldAm;
    return e;
}

// Works on its own copy of the block and only reads s, for the fallback values. The variant and
// the edition pass through unchanged.
StationExtension settledStationExtension(StationExtension e, const StationSettings &s)
{
    // A block is checked, not trusted: each real within what the window's steppers reach (a
    // ceiling far beyond any station where they have none), and one that is no number keeps the
    // value in force, so that every read-out and report stays a number.
    struct Bounded {
        Real StationExtension::*value;
        Real StationSettings::*inForce;
        Real lowest;
        Real highest;
    };
    static constexpr std::array<Bounded, 7> reals = { {
        { &StationExtension::lowGainGainDbi, &S::LowGainGainDbi, 0.0L, 100.0L },
        { &StationExtension::averagePeriodPercent, &S::AveragePeriodPercent, 1.0L, 100.0L },
        { &StationExtension::radiationLimitWm2, &S::RadiationLimitWm2, 0.001L, 1.0e6L },
        { &StationExtension::limitEFieldVm, &S::LimitEFieldVm, 0.0L, 1.0e6L },
        { &StationExtension::limitHFieldAm, &S::LimitHFieldAm, 0.0L, 1.0e6L },
        // The transmit pattern's entry takes up to sixteen digits a side; 0 minutes on: none.
        { &StationExtension::transmitMinutesOn, &S::TransmitMinutesOn, 0.0L, 1.0e16L },
        { &StationExtension::transmitMinutesOff, &S::TransmitMinutesOff, 0.0L, 1.0e16L },
    } };
    for (const Bounded &b : reals) {
        Real &value = e.*b.value;
        // An infinity falls back to the value in force as a NaN does, rather than going to the
        // ceiling. A finite averaging share of 0 becomes 1, and one of 250 becomes 100.
        value = std::isfinite(value) ? std::clamp(value, b.lowest, b.highest) : s.*b.inForce;
    }
    // The limit is shown to 2 or 3 decimals and stepped by 0.01 or 0.001 W/m².
    e.limitDisplayDecimals = e.limitDisplayDecimals == 3 ? 3 : 2;
    return e;
}

void applyStationExtension(StationSettings &s, const StationExtension &block)
{
    // Settled before the first assignment, because the fallbacks are read from the same s that is
    // written below.
    const StationExtension e = settledStationExtension(block, s);
    s.VerticalTypeIndex = e.verticalTypeIndex;
    s.LimitDisplayDecimals = e.limitDisplayDecimals;
    s.YagiGainInDbd = e.yagiGainInDbd;
    s.IsGeneralPublic = e.generalPublic;
    s.TransmitMinutesOn = e.transmitMinutesOn;
    s.TransmitMinutesOff = e.transmitMinutesOff;
    s.LowGainGainDbi = e.lowGainGainDbi;
    s.AveragePeriodPercent = e.averagePeriodPercent;
    s.RadiationLimitWm2 = e.radiationLimitWm2;
    s.LimitEFieldVm = e.limitEFieldVm;
    s.LimitHFieldAm = e.limitHFieldAm;
}

std::int32_t loadedStandardEdition(const SpareRead &spare)
{
    // Blank, Foreign and FailedCheck results carry no extension, so each of them gives 0, the
    // value of StandardEdition::AsFlags.
    return spare.extension ? spare.extension->standardEdition : 0;
}

// Works on a copy of the record; s is written only after the content has been accepted, so a false
// return leaves it as it was. Saving twice works because the block placed the first time reads
// back as Extension and is replaced.
bool placeStationExtension(StationSettings &s, const StationDataRecord &lastRecord)
{
    // The spare part of the record as this save would write it.
    StationDataRecord record = lastRecord;
    // The spare fields in s take precedence over the old record's bytes. The bytes of no field
    // exist only in lastRecord, which is why the copy starts from it. Index 11 lands at 130 + 110
    // = 240, the check's place.
    for (std::size_t i = 0; i < SpareValues.size(); ++i)
        putReal(record, BlockStart + i * kExtended80Size, s.*SpareValues[i]);
    for (std::size_t i = 0; i < SpareFlags.size(); ++i)
        record[SpareFlagsStart + i] = s.*SpareFlags[i] ? 1 : 0;
    // A block that failed its check is left alone too, not just foreign data.
    const SpareContent content = readSpareContent(record).content;
    if (content != SpareContent::Blank && content != SpareContent::Extension)
        return false;

    // The values go into the copy first, because checkOf needs their encoded bytes.
    const std::array<Real, 10> values = blockValues(stationExtension(s));
    for (std::size_t i = 0; i < values.size(); ++i)
        putReal(record, BlockStart + i * kExtended80Size, values[i]);
    const std::uint32_t check = checkOf(record);
    // Ten values fill SpareValue1 to SpareValue10. SpareValue11 is passed over; it is already zero
    // here, or the content would have been Foreign.
    for (std::size_t i = 0; i < values.size(); ++i)
        s.*SpareValues[i] = values[i];
    s.SpareValue12 = static_cast<Real>(check);
    return true;
}

// FailedCheck and Foreign share the list of settings but differ in the reason. A setting added to
// the block belongs in this list as well, or the report would leave it out.
std::optional<std::string> spareContentNote(SpareContent content)
{
    static const std::string notKept = "the vertical's variant, the gain of the variable "
                                       "antenna, the unit of the Yagi gain, the limit's "
                                       "decimals and a limit set by hand, the averaging share "
                                       "set by hand, the exposure category, the edition "
                                       "of the standard and the transmit pattern";
    switch (content) {
    case SpareContent::Blank:
    case SpareContent::Extension:
        return std::nullopt;
    case SpareContent::FailedCheck:
        return "The station file's extension block failed its check and was not read: the file "
               "does not give "
            + notKept + ".";
    case SpareContent::Foreign:
        return "The station file holds another program's data in its spare fields, kept as it "
               "is: the file does not keep "
            + notKept + ".";
    }
    // Reached only by a value outside the enumeration; the switch has no default.
    return std::nullopt;
}

} // namespace model
