#pragma once

// One fuzz input: the whole content of a station data file, loaded as the window loads it
// (record codec, then every engine routine a load leads to). Shared by the libFuzzer target
// and the corpus replay that runs in the normal test suite.

#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzz
{

void runStationFile(std::span<const std::uint8_t> fileBytes);

} // namespace fuzz
