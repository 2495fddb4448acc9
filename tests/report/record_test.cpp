// The report as a record to file: the identity the user gave at the head of every format, intact
// whatever it holds and acting on nothing; a CSV that says what it is; text that fits its
// line width; lines to sign on paper; the paper size.

#include <gtest/gtest.h>

#include <algorithm>

#include "readback.h"
#include "report/render.h"
#include "report/stationreport.h"
#include "reportstations.h"

namespace
{

using namespace reporttest;
using report::StationIdentity;

// The file name, version and time are fixed, so that tests can compare whole rows. A distance left
// out is the report's default, which the CSV test reads back as 3.00 m.
report::StationReport reportOf(const model::StationSettings &station, StationIdentity identity = {},
    report::ReportDistance distance = {})
{
    report::ReportRequest request;
    request.distance = distance;
    request.stationFile = "home.zrd";
    request.programVersion = "1.2.3.4";
    request.madeAt = "2026-05-03 12:00 CEST";
    request.separators = report::plainSeparators();
    request.identity = std::move(identity);
    return report::buildStationReport(station, request);
}

// The field is chosen by pointer to member, so a test names the one it is about and the other
// fields stay empty.
StationIdentity identityWith(std::string StationIdentity::*field, std::string text)
{
    StationIdentity identity;
    identity.*field = std::move(text);
    return identity;
}

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx: "m²" is
// the bytes 6D C2 B2, and B2 & C0 gives 80, so the count is 2, not 3.
std::size_t characters(const std::string &text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Wrapping a text to the line width adds line breaks and indents, so texts are compared with both
// taken out.
std::string withoutBlanks(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

// The HTML's escapes undone, and its line breaks.
std::string unescaped(std::string html)
{
    // The order matters. The ampersand comes last, because undoing it earlier would turn an entity
    // typed in the text into one that a later pass undoes again. The line break comes first, while
    // one typed as markup is still escaped.
    const std::pair<const char *, const char *> entities[] = { { "<br>", "\n" }, { "&lt;", "<" },
        { "&gt;", ">" }, { "&quot;", "\"" }, { "&amp;", "&" } };
    for (const auto &[entity, character] : entities) {
        // The search goes on behind the replaced character, so an ampersand just put back is not
        // taken as the start of another entity.
        for (std::size_t at = html.find(entity); at != std::string::npos;
             at = html.find(entity, at + 1))
            html.replace(at, std::string(entity).size(), character);
    }
    return html;
}

// The value cell of the HTML field with this label.
std::string htmlField(const std::string &html, const std::string &label)
{
    // The label has to run to the end of its heading cell, so a longer label that begins with the
    // same words is not taken.
    const std::size_t th = html.find(">" + label + "</th>");
    if (th == std::string::npos)
        return "(no field)";
    // Skips the cell's attributes. The value ends at the first closing cell tag, so one left
    // unescaped in the text would cut it short and fail the comparison.
    const std::size_t start = html.find('>', html.find("<td", th)) + 1;
    return unescaped(html.substr(start, html.find("</td>", start) - start));
}

TEST(ReportIdentity, IntactAndInertInEveryFormat)
{
    const std::string longText = [] {
        std::string text;
        for (int i = 0; i < 400; ++i)
            text += "word" + std::to_string(i) + (i % 7 == 0 ? ", \"quoted\" " : " ");
        return text + std::string(250, 'x'); // a word longer than a line
    }();
    // Each text strains something else: quotes and commas, line breaks with an empty line, markup
    // with an entity in it, right-to-left letters with direction controls, a spreadsheet formula,
    // and length.
    const std::string texts[] = {
        "G4ABC",
        "Smith, \"Jo\" & Partners",
        "first line\nsecond line, with a comma\n\nafter an empty line",
        "<script>alert('x')</script><b>bold</b> &amp; </td></tr></table>",
        "\u05EA\u05D7\u05E0\u05EA \u05E8\u05D3\u05D9\u05D5 \u202Eevil\u202C 73 "
        "\u0645\u062D\u0637\u0629",
        "=HYPERLINK(\"http://x\"),@SUM(A1)",
        longText,
    };
    for (const std::string &text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        const report::StationReport r
            = reportOf(firstScreen(), { text, text, text, text, text, text });
        // Stops here on a wrong count, since the loops over r.identity below would pass without a
        // check if it were empty.
        ASSERT_EQ(r.identity.size(), 6u);
        for (const report::ReportField &f : r.identity)
            EXPECT_EQ(f.value, text) << f.key;

        // CSV: each identity row reads back as the text, every row before the empty one a
        // label and its value.
        const std::vector<std::vector<std::string>> rows = csvRows(report::renderCsv(r));
        // csvRows gives a blank line as a row of one empty field. The blank line inside the third
        // text is quoted, so it stays in its field and does not end the head.
        const auto empty = std::find(rows.begin(), rows.end(), std::vector<std::string>(1));
        ASSERT_NE(empty, rows.end());
        for (const report::ReportField &f : r.identity)
            EXPECT_NE(
                std::find(rows.begin(), empty, std::vector<std::string> { f.label, text }), empty)
                << f.label;

        // HTML: each field's cell holds the text escaped, and no markup of it is left.
        for (report::HtmlStyle style : { report::HtmlStyle::Browser, report::HtmlStyle::Paper }) {
            const std::string html = report::renderHtml(r, style);
            for (const report::ReportField &f : r.identity)
                EXPECT_EQ(htmlField(html, f.label), text) << f.label;
            // Escaped, these tags begin with an entity and are not found. The search covers the
            // whole page, so the renderer's own markup has to do without them too.
            EXPECT_EQ(html.find("<script"), std::string::npos);
            EXPECT_EQ(html.find("<b>"), std::string::npos);
        }

        // Text: no line wider than the page, every character kept, each of the text's lines
        // starting a line of the report.
        const std::string plain = report::renderText(r);
        for (const std::string &line : lines(plain))
            EXPECT_LE(characters(line), report::TextLineWidth) << line;
        // Needs the text in one run, so nothing but blanks and line breaks may be put into it
        // where it wraps.
        EXPECT_NE(withoutBlanks(plain).find(withoutBlanks(text)), std::string::npos);
        const std::vector<std::string> out = lines(plain);
        for (const std::string &part : lines(text)) {
            // A part over 60 bytes may itself be wrapped, so it is left to the comparison above.
            if (part.empty() || part.size() > 60)
                continue;
            EXPECT_TRUE(std::any_of(out.begin(), out.end(), [&](const std::string &l) {
                return l.find_first_not_of(' ') == l.find(part) || l.ends_with("  " + part);
            })) << part;
        }
    }
}

TEST(ReportIdentity, OnlyWhatIsGivenAtTheHeadOfEachFormat)
{
    StationIdentity identity;
    identity.callsign = "G4ABC";
    identity.assessor = "  \t ";
    // Holds an escape character, a CR LF pair, a lone CR and a tab. Of the colour codes only the
    // escape character goes: the "[31m" after it is plain text and stays.
    identity.notes = "\x1b[31mred\x1b[0m\r\nnext\rlast\ttabbed";
    const report::StationReport r = reportOf(firstScreen(), identity);
    // Three fields were set, but the assessor is only blanks and counts as not given.
    ASSERT_EQ(r.identity.size(), 2u);
    EXPECT_EQ(r.identity[0].label, "Callsign");
    // Control characters are left out, line ends made one, a tab a blank.
    EXPECT_EQ(r.identity[1].value, "[31mred[0m\nnext\nlast tabbed");

    const std::string text = report::renderText(r);
    EXPECT_LT(text.find("Callsign  "), text.find("Program  "));
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    const std::string html = report::renderHtml(r);
    EXPECT_LT(html.find(">Callsign</th>"), html.find(">Program</th>"));
    for (const std::string &out : { text, html, report::renderCsv(r) }) {
        // Searched in the whole output, so these words may not turn up in another part of the
        // report either.
        for (const char *absent : { "Licensee", "Site", "Antenna (make", "Assessed by" })
            EXPECT_EQ(out.find(absent), std::string::npos) << absent;
    }
    // Nothing given, nothing shown.
    EXPECT_TRUE(reportOf(firstScreen()).identity.empty());
}

TEST(ReportCsv, SaysWhatItIsBeforeTheTable)
{
    const std::vector<std::vector<std::string>> rows = csvRows(
        report::renderCsv(reportOf(firstScreen(), identityWith(&StationIdentity::callsign, "G4ABC"),
            { 10.0L, report::LengthUnit::Feet })));
    // The seven head rows and the empty one that ends them; the table's header follows as rows[8].
    const std::vector<std::vector<std::string>> head(rows.begin(), rows.begin() + 8);
    EXPECT_EQ(head,
        (std::vector<std::vector<std::string>> { { "Callsign", "G4ABC" },
            { "Program", "Varsk Zonerad 1.2.3.4" }, { "Made", "2026-05-03 12:00 CEST" },
            { "Station file", "home.zrd" },
            { "Standard", "ARPANSA RPS 3 (2002), superseded: replaced by ARPANSA RPS S-1 (2021)" },
            { "Categories", "General public", "Occupational" }, { "Distance", "10.00 ft" },
            { "" } }));
    EXPECT_EQ(rows[8][0], "Frequency (MHz)");
    // With no callsign the rows move up by one, so the distance is at 5 instead of 6.
    EXPECT_EQ(csvRows(report::renderCsv(reportOf(firstScreen())))[5],
        (std::vector<std::string> { "Distance", "3.00 m" }));
}

// Every line fits, and every figure of every table is still there, in a line led by its row's
// frequency (remarks are set out beneath the table, as sentences).
TEST(ReportText, FitsItsLineWidthWithEveryCell)
{
    model::StationSettings fcc = fccExample();
    for (const model::StationSettings &station :
        { firstScreen(), hfStation(), fcc, enginetest::yagiStation() }) {
        const report::StationReport r = reportOf(station);
        const std::vector<std::string> out = lines(report::renderText(r));
        for (const std::string &line : out)
            EXPECT_LE(characters(line), report::TextLineWidth) << line;
        for (const report::ReportTable &t : r.tables) {
            for (const report::ReportRow &row : t.rows) {
                const std::string &key = row.cells[0].text;
                for (std::size_t c = 0; c < row.cells.size(); ++c) {
                    const report::ReportCell &cell = row.cells[c];
                    if (t.columns[c].remark)
                        continue;
                    EXPECT_TRUE(std::any_of(out.begin(), out.end(),
                        [&](const std::string &l) {
                            // The frequency has to be the first thing on the line and be followed
                            // by two blanks, so a key of 7 does not match a line that starts with
                            // 7.2.
                            return l.find_first_not_of(' ') == l.find(key + "  ")
                                && l.find("  " + cell.text) != std::string::npos;
                        }))
                        << t.key << " " << key << ": " << cell.text;
                }
            }
        }
    }
}

TEST(ReportHtml, SignatureLinesOnPaperOnly)
{
    const report::StationReport r
        = reportOf(firstScreen(), identityWith(&StationIdentity::assessor, "A. N. Assessor"));
    const std::string paper = report::renderHtml(r, report::HtmlStyle::Paper);
    const std::size_t signature = paper.find("Signature: ____");
    ASSERT_NE(signature, std::string::npos);
    // If the disclaimer were missing, npos, the largest value, would make this fail too.
    EXPECT_GT(signature, paper.find("Disclaimer"));
    EXPECT_NE(paper.find("Date: ____"), std::string::npos);
    EXPECT_NE(paper.find("Assessed by: A. N. Assessor</p>"), std::string::npos);
    EXPECT_NE(report::renderHtml(reportOf(firstScreen()), report::HtmlStyle::Paper)
                  .find("Assessed by: ____"),
        std::string::npos);
    for (report::HtmlStyle screen : { report::HtmlStyle::Browser, report::HtmlStyle::RichText })
        EXPECT_EQ(report::renderHtml(r, screen).find("Signature:"), std::string::npos);
}

TEST(ReportPaper, NamedAndOfTheTerritory)
{
    EXPECT_EQ(report::parsePaperSize("a4"), report::PaperSize::A4);
    EXPECT_EQ(report::parsePaperSize("letter"), report::PaperSize::Letter);
    // Names are matched exactly: a capital, a trailing blank, an unknown size and an empty name
    // each give nullopt.
    for (const char *wrong : { "A4", "legal", "", "a4 " })
        EXPECT_EQ(report::parsePaperSize(wrong), std::nullopt) << wrong;
    EXPECT_EQ(report::paperForTerritory("US"), report::PaperSize::Letter);
    EXPECT_EQ(report::paperForTerritory("CA"), report::PaperSize::Letter);
    // An empty territory gives A4 as well, so a caller that knows none still gets a size.
    for (const char *a4 : { "GB", "DE", "AU", "MX", "" })
        EXPECT_EQ(report::paperForTerritory(a4), report::PaperSize::A4) << a4;
}

} // namespace
