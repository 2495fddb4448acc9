// libFuzzer entry: each input is the whole content of a station data file, loaded by the window.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzzerarguments.h"
#include "windowloadfuzz.h"

// Before libFuzzer reads its command line: the harness leaves the folder it was started in.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static std::vector<std::string> arguments;
    static std::vector<char *> pointers;
    arguments = fuzz::absoluteFuzzerArguments(
        std::vector<std::string>(*argv, *argv + *argc), std::filesystem::current_path());
    for (std::string &argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = pointers.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::loadThroughWindow({ data, size });
    return 0;
}
