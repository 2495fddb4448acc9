#pragma once

// Runs every file of a committed fuzz corpus through a fuzzer's entry function, so that the
// normal test suite (and its sanitizer build) replays every input the fuzzer kept.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <vector>

namespace fuzz
{

template <typename Entry> int replayCorpus(const char *corpusDir, Entry entry)
{
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    for (const auto &file : std::filesystem::directory_iterator(corpusDir, error)) {
        // Absolute: an entry may change the working folder (the window's harness does).
        if (file.is_regular_file())
            inputs.push_back(std::filesystem::absolute(file.path()));
    }
    if (error || inputs.empty()) {
        std::cerr << "no corpus in " << corpusDir << '\n';
        return 1;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const auto &path : inputs) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes { std::istreambuf_iterator<char>(file),
            std::istreambuf_iterator<char>() };
        if (!file.is_open() || file.bad()) {
            std::cerr << "cannot read " << path << '\n';
            return 1;
        }
        entry(std::span<const std::uint8_t>(bytes));
    }
    std::cout << inputs.size() << " corpus inputs replayed\n";
    return 0;
}

} // namespace fuzz
