#pragma once

// One fuzz input: the whole content of a site file, read as `zonerad site` reads it, and when it
// holds a site, the site worked out (its points, a small plan grid, the boundary maximum, the
// report in every format) and saved and read again, which must give the same file. Station files
// it names are looked for in a folder that does not exist. Shared by the libFuzzer target and
// the corpus replay that runs in the normal test suite.

#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzz
{

void runSiteFile(std::span<const std::uint8_t> fileBytes);

} // namespace fuzz
