// The window-load fuzzer's command line, made independent of the folder its harness enters.

#include "fuzzerarguments.h"

#include <gtest/gtest.h>

namespace
{

using Arguments = std::vector<std::string>;

TEST(FuzzerArguments, PathsAreTakenFromTheStartFolder)
{
    struct Case {
        const char *name;
        Arguments given;
        Arguments expected;
    };
    // Relative paths are joined to the start folder and ".." is resolved, so "../more" from
    // /home/op becomes /home/more. The program name, plain flags and an empty "-dict=" pass
    // through. An artifact prefix is appended last only when none was given. Its closing slash
    // must survive, because libFuzzer puts the prefix directly before the file name: without it,
    // "crashes" would become part of that name.
    const Case cases[] = {
        { "relative corpus folders; crash files where the fuzzer started",
            { "fuzzer", "corpus", "../more", "-max_len=1400" },
            { "fuzzer", "/home/op/corpus", "/home/more", "-max_len=1400",
                "-artifact_prefix=/home/op/" } },
        { "absolute paths and flags without a path stay",
            { "fuzzer", "/tmp/corpus", "-runs=10", "-dict=" },
            { "fuzzer", "/tmp/corpus", "-runs=10", "-dict=", "-artifact_prefix=/home/op/" } },
        { "an artifact prefix given is made absolute and kept a folder",
            { "fuzzer", "-artifact_prefix=crashes/", "-exact_artifact_path=out/one", "c" },
            { "fuzzer", "-artifact_prefix=/home/op/crashes/",
                "-exact_artifact_path=/home/op/out/one", "/home/op/c" } },
        { "a merge names its control file and folders",
            { "fuzzer", "-merge=1", "-merge_control_file=m.txt", "new", "old" },
            { "fuzzer", "-merge=1", "-merge_control_file=/home/op/m.txt", "/home/op/new",
                "/home/op/old", "-artifact_prefix=/home/op/" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing whole vectors also checks the order and number of arguments, so a dropped,
        // doubled or moved one fails.
        EXPECT_EQ(fuzz::absoluteFuzzerArguments(c.given, "/home/op"), c.expected);
    }
}

} // namespace
