/*
 * Builds a copy of a text, one byte at a time, with the characters its target format reads as
 * syntax replaced or doubled. Bytes of multi-byte UTF-8 characters pass through unchanged.
 */
#include "report/escaping.h"

namespace report
{

std::string htmlEscaped(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string csvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    // With the outer quotes, a "b" comes out as "a ""b""".
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace report
