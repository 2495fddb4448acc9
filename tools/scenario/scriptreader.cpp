/*
 * Turns script text into numbered lists of words in one pass. readScript drops blank and comment
 * lines and hands every other line to splitWords, which fills in its words or gives a reason. The
 * first reason ends the reading and goes back inside the returned Script.
 */
#include "scriptreader.h"

#include <sstream>

namespace scenario {

namespace {

// Splits one line into words; returns false with a reason for a malformed line.
bool splitWords(const std::string &line, std::vector<std::string> &words, std::string &reason)
{
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        // A carriage return counts as a blank, so scripts with CRLF line ends read like those with
        // LF.
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= n)
            break;
        std::string word;
        // Only quotes can give an empty word: "" pushes one. Inside quotes "a\"b" becomes a"b,
        // while an escape such as \n is refused.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= n || (line[i] != '"' && line[i] != '\\')) {
                        reason = "unknown escape in quoted word";
                        return false;
                    }
                    word += line[i++];
                } else {
                    word += c;
                }
            }
            if (!closed) {
                reason = "unterminated quoted word";
                return false;
            }
            if (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                reason = "quoted word runs into the next word";
                return false;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') {
                    reason = "quote inside a word";
                    return false;
                }
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

} // namespace

Script readScript(const std::string &text)
{
    Script script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        // A # after the first word is ordinary text. Lines that pass here yield at least one word.
        if (first == std::string::npos || line[first] == '#')
            continue;
        ScriptLine parsed{number, {}};
        std::string reason;
        if (!splitWords(line, parsed.words, reason)) {
            // Lines before the bad one stay in script.lines, so callers must look at error first.
            script.error = ScriptError{number, reason};
            return script;
        }
        script.lines.push_back(std::move(parsed));
    }
    return script;
}

} // namespace scenario
