/*
 * Turns the typed identity texts into report fields in a fixed order. Each text goes through
 * cleaned() first, and whether it counts as given is judged on the result.
 */
#include "report/identity.h"

namespace report
{

namespace
{

    std::string cleaned(const std::string &text)
    {
        std::string out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Where char is signed, UTF-8 bytes from 0x80 up would be negative, fail the test
            // against 0x20 and be dropped.
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == '\r') {
                out += '\n';
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            } else if (c == '\t') {
                out += ' ';
            } else if (c == '\n' || (c >= 0x20 && c != 0x7F)) {
                out += static_cast<char>(c);
            }
        }
        // Tabs are blanks by now, so these two characters cover them too: "\tBob \r\n" ends as
        // "Bob".
        const std::size_t first = out.find_first_not_of(" \n");
        if (first == std::string::npos)
            return {};
        return out.substr(first, out.find_last_not_of(" \n") + 1 - first);
    }

} // namespace

std::vector<ReportField> identityFields(const StationIdentity &identity)
{
    // The HTML signature finds the assessor by the key "assessor".
    const ReportField all[] = {
        { "callsign", "Callsign", identity.callsign },
        { "licensee", "Licensee", identity.licensee },
        { "site", "Site", identity.site },
        { "antenna", "Antenna (make, model, mounting)", identity.antenna },
        { "assessor", "Assessed by", identity.assessor },
        { "notes", "Notes", identity.notes },
    };
    std::vector<ReportField> given;
    for (const ReportField &field : all) {
        std::string text = cleaned(field.value);
        if (!text.empty())
            given.push_back({ field.key, field.label, std::move(text) });
    }
    return given;
}

} // namespace report
