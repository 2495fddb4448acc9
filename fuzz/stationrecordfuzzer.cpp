// libFuzzer entry: each input is the whole content of a station data file.

#include <cstddef>
#include <cstdint>

#include "stationrecordfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::runStationFile({ data, size });
    return 0;
}
