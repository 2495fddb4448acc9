#pragma once

// Reads a scenario script: one command per line, words separated by blanks,
// a word in double quotes may hold blanks (\" and \\ escape), blank lines and
// lines starting with # ignored.

#include <optional>
#include <string>
#include <vector>

namespace scenario
{

struct ScriptLine {
    int number = 0; // 1-based line number in the script
    std::vector<std::string> words;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<ScriptLine> lines;
    std::optional<ScriptError> error; // the first malformed line, if any
};

Script readScript(const std::string &text);

} // namespace scenario
