// libFuzzer entry: each input is the whole content of a station data file, loaded by the window.

#include <cstddef>
#include <cstdint>

#include "windowloadfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::loadThroughWindow({data, size});
    return 0;
}
