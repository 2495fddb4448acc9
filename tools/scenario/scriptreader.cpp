/*
 * Turns script text into numbered word lists in one pass, ending at the first malformed line.
 * readScript drops the ignored lines and hands the others to splitWords, which picks the quoted or
 * the plain reader by a word's first character. Both readers move a shared index forward and
 * append to the word they are given. A failure travels back as a reason, which readScript pairs
 * with the line number.
 */
#include "scriptreader.h"

#include <sstream>

namespace scenario
{

namespace
{

    // Carriage return counts as a blank, so a script with CRLF line ends does not get one glued to
    // its last word.
    bool isBlank(char c)
    {
        return c == ' ' || c == '\t' || c == '\r';
    }

    // Reads the quoted word that starts at line[i], and moves i past its closing quote.
    bool readQuotedWord(
        const std::string &line, std::size_t &i, std::string &word, std::string &reason)
    {
        const std::size_t n = line.size();
        ++i;
        while (i < n) {
            const char c = line[i++];
            if (c == '"') {
                // The closing quote must end the word: "a"b is an error, not two words. A bare
                // pair of quotes gives an empty word.
                if (i < n && !isBlank(line[i])) {
                    reason = "quoted word runs into the next word";
                    return false;
                }
                return true;
            }
            if (c == '\\') {
                // A backslash that ends the line fails here too. Plain words keep their
                // backslashes as they are.
                if (i >= n || (line[i] != '"' && line[i] != '\\')) {
                    reason = "unknown escape in quoted word";
                    return false;
                }
                word += line[i++];
            } else {
                word += c;
            }
        }
        reason = "unterminated quoted word";
        return false;
    }

    // Reads the unquoted word that starts at line[i], and moves i past it.
    bool readPlainWord(
        const std::string &line, std::size_t &i, std::string &word, std::string &reason)
    {
        while (i < line.size() && !isBlank(line[i])) {
            if (line[i] == '"') {
                reason = "quote inside a word";
                return false;
            }
            word += line[i++];
        }
        return true;
    }

    // Splits one line into words; returns false with a reason for a malformed line.
    bool splitWords(const std::string &line, std::vector<std::string> &words, std::string &reason)
    {
        std::size_t i = 0;
        const std::size_t n = line.size();
        while (i < n) {
            while (i < n && isBlank(line[i]))
                ++i;
            if (i >= n)
                break;
            std::string word;
            const bool read = line[i] == '"' ? readQuotedWord(line, i, word, reason)
                                             : readPlainWord(line, i, word, reason);
            if (!read)
                return false;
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
        // Skipped lines are counted as well, so the number matches the script as an editor shows
        // it.
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        // Only a # that is the first non-blank character starts a comment; later in a line it is
        // part of a word.
        if (first == std::string::npos || line[first] == '#')
            continue;
        ScriptLine parsed { number, {} };
        std::string reason;
        if (!splitWords(line, parsed.words, reason)) {
            // Lines read before the bad one stay in the result, so a caller has to look at error
            // before running them.
            script.error = ScriptError { number, reason };
            return script;
        }
        script.lines.push_back(std::move(parsed));
    }
    return script;
}

} // namespace scenario
