#pragma once

// The 336-byte station data record and the one record buffer that saving and loading share.
//
// Layout, all little-endian: 25 extended reals at bytes 0-249 (10 bytes each, see
// extended80.h), 13 int32 at 252-303 and 25 one-byte bools at 304-328. Bytes 250-251 and
// 329-335 belong to no field: writing leaves them as the last record read put them (zero before
// any read), so a file loaded and saved again keeps them. A station data file is a sequence of
// such records with nothing between them; the last one holds the station. The spare reals may
// hold the extension block of stationextension.h, which the codec copies as any other field.
//
// The four power-digit ints hold the selected item (0-9) of each power-digit group, not the
// watts of PowerThousandsW ... PowerUnitsW, so they travel separately as PowerDigitItems.
// Every other field is copied as it is, without validation.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace model
{

struct StationSettings;

inline constexpr std::size_t kStationRecordSize = 336;

using StationDataRecord = std::array<std::uint8_t, kStationRecordSize>;

// Selected items (0-9) of the thousands, hundreds, tens and units power groups.
struct PowerDigitItems {
    int thousands = 0;
    int hundreds = 0;
    int tens = 0;
    int units = 0;
};

enum class RecordReadStatus {
    // The file holds one or more whole records; the last of them is now in the buffer.
    Ok,
    // The file has no bytes and so no station: not a station file. The buffer is unchanged.
    Empty,
    // The file length is not a whole number of records: an input/output error. The buffer is
    // unchanged, even when whole records precede the partial one.
    PartialRecord,
};

struct RecordReadResult {
    RecordReadStatus status = RecordReadStatus::Empty;
    std::size_t recordCount = 0; // whole records in the file
};

class StationRecordCodec
{
public:
    // Writes every stored field into the buffer; the bytes of no field are left as they are.
    void encode(const StationSettings &settings, const PowerDigitItems &powerDigits);

    // Takes the whole content of a station data file.
    RecordReadResult read(std::span<const std::uint8_t> fileBytes);

    // Copies every stored field of the buffer into the settings and the power-digit items;
    // fields the record does not store are left alone.
    void decode(StationSettings &settings, PowerDigitItems &powerDigits) const;

    // read, then decode only when the read succeeded: on any other status neither the buffer,
    // the settings nor the items change.
    RecordReadResult load(std::span<const std::uint8_t> fileBytes, StationSettings &settings,
        PowerDigitItems &powerDigits);

    const StationDataRecord &buffer() const { return m_buffer; }

private:
    StationDataRecord m_buffer {};
};

} // namespace model
