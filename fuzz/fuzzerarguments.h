#pragma once

// The window-load fuzzer's harness works in a folder of its own, entered at its first input (the
// window reads and writes its files in the working folder). libFuzzer reads its corpus folders
// and writes its crash files after that, so every path on its command line is made absolute
// first, against the folder the fuzzer was started in, and crash files are kept there unless
// the command line says where they go.

#include <filesystem>
#include <string>
#include <vector>

namespace fuzz
{

// The command line with every corpus folder and path-valued flag made absolute against
// `startFolder`, and -artifact_prefix= added when it was not given. The program's name
// (the first argument) and the other flags are kept as they are.
std::vector<std::string> absoluteFuzzerArguments(
    const std::vector<std::string> &arguments, const std::filesystem::path &startFolder);

} // namespace fuzz
