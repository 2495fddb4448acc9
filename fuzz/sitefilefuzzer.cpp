// libFuzzer entry: each input is the whole content of a site file.

#include <cstddef>
#include <cstdint>

#include "sitefilefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::runSiteFile({ data, size });
    return 0;
}
