#pragma once

// One fuzz input: the whole content of a station data file, loaded by the real window's Get
// Data (offscreen), so that the restore after a load, the cascade of handlers it runs and the
// charts it draws are fuzzed with the record. After the load the window must hold together as
// the random-action test demands of it (no read-out that is no number, exactly one family,
// range, standard and low-gain type …); a break aborts, so that libFuzzer keeps the input.
// Shared by the libFuzzer target and the corpus replay that runs in the normal test suite.

#include <cstdint>
#include <span>

namespace fuzz
{

void loadThroughWindow(std::span<const std::uint8_t> fileBytes);
// Closes the window and the application of the loads (a replay ends with it; libFuzzer never
// returns to do so).
void endWindowLoads();

} // namespace fuzz
