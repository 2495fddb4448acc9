/*
 * Makes one pass over the arguments, keeping their order: bare paths and the values of the listed
 * flags go through one helper that joins them to the start folder, and a missing artifact prefix
 * is appended last.
 */
#include "fuzzerarguments.h"

#include <array>
#include <string_view>

namespace fuzz
{

namespace
{

    constexpr std::string_view ArtifactPrefixFlag = "-artifact_prefix=";

    // libFuzzer's flags whose value is a file or folder.
    constexpr std::array<std::string_view, 5> PathFlags = {
        ArtifactPrefixFlag,
        "-exact_artifact_path=",
        "-dict=",
        "-merge_control_file=",
        "-features_dir=",
    };

    // An artifact prefix that ends in '/' names a folder; lexically_normal keeps that ending.
    std::string absolute(std::string_view path, const std::filesystem::path &startFolder)
    {
        // A path that is already absolute replaces the start folder in the join, so it is only
        // normalised.
        return (startFolder / std::filesystem::path(path)).lexically_normal().string();
    }

} // namespace

std::vector<std::string> absoluteFuzzerArguments(
    const std::vector<std::string> &arguments, const std::filesystem::path &startFolder)
{
    std::vector<std::string> result;
    bool artifactPrefixGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::string rewritten(argument);
        if (i > 0 && !argument.empty() && !argument.starts_with('-')) {
            rewritten = absolute(argument, startFolder);
        } else if (i > 0) {
            for (const std::string_view flag : PathFlags) {
                // A flag with an empty value stays as it is, and an empty artifact prefix counts
                // as not given. From /work, "-dict=a.dict" becomes "-dict=/work/a.dict".
                if (argument.starts_with(flag) && argument.size() > flag.size()) {
                    rewritten
                        = std::string(flag) + absolute(argument.substr(flag.size()), startFolder);
                    artifactPrefixGiven = artifactPrefixGiven || flag == ArtifactPrefixFlag;
                }
            }
        }
        result.push_back(std::move(rewritten));
    }
    // From /work this gives "/work/"; without the final slash, "work" would become the start of
    // the crash file's name.
    if (!artifactPrefixGiven)
        result.push_back(std::string(ArtifactPrefixFlag) + absolute("./", startFolder));
    return result;
}

} // namespace fuzz
