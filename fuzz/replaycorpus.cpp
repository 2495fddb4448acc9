// Runs every file of the committed fuzz corpus through the fuzzer's entry function, so that the
// normal test suite (and its sanitizer build) replays every input the fuzzer kept.
// Usage: fuzz-corpus-replay CORPUS_DIR

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "stationrecordfuzz.h"

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: fuzz-corpus-replay CORPUS_DIR\n";
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(argv[1], error)) {
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    }
    if (error || inputs.empty()) {
        std::cerr << "no corpus in " << argv[1] << '\n';
        return 1;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const auto &path : inputs) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                              std::istreambuf_iterator<char>()};
        if (!file.good() && !file.eof()) {
            std::cerr << "cannot read " << path << '\n';
            return 1;
        }
        fuzz::runStationFile(bytes);
    }
    std::cout << inputs.size() << " corpus inputs replayed\n";
    return 0;
}
