/*
 * Supplies the longer texts of the window as Qt strings, in two forms. The memos receive a list
 * with one entry for each line, while the information boxes receive a single string whose lines
 * are joined by line breaks. Nothing is cached or shared: a call builds its result afresh, so the
 * functions can be called in any order. The disclaimer is the exception in its source, since its
 * wording comes from the report's table and is converted here, which keeps window and report on
 * the same words.
 */
#include "ui/layout/texts.h"

#include "report/disclaimer.h"

namespace ui
{

// The memo that shows these lines is set to centred in buildWindowLayout, yet the first line also
// carries leading spaces, so its position depends on both. The line breaks are fixed by hand to
// suit the memo's width.
QStringList warningLines()
{
    // An empty QString is a line of its own and makes the gap between paragraphs.
    return {
        QStringLiteral("                                         ++++ WARNING +++"),
        QString(),
        QStringLiteral("The Controlled Exposure and Instantaneous RMS options are only provided"),
        QStringLiteral("for specific situations that are legally applicable to designated"),
        QStringLiteral("RF workers in controlled situations."),
        QString(),
        QStringLiteral("These conditions are normally NOT applicable for the Amateur Service."),
    };
}

// Keeps the order and number of the lines in report::DisclaimerLines, so a change of wording
// belongs there.
QStringList disclaimerLines()
{
    QStringList lines;
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer. The cast is there because size() is unsigned and Qt counts in the signed qsizetype.
    for (std::string_view line : report::DisclaimerLines)
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    return lines;
}

// The editions named here also appear in the hints of buildLimitsPanel, for example RPS S-1 (2021)
// and ICNIRP 2020. When an edition changes, both places need the new text.
QString standardInformationText()
{
    // join puts a break between entries and none after the last, so "a", an empty entry and "b"
    // become a, a blank line and b. The first entry is two adjacent literals that the compiler
    // merges, hence one long line. The signs ² and λ need the source to be read as UTF-8.
    return QStringList {
        QStringLiteral("Guidelines for limiting exposure to time-varying Electric, Magnetic,and "
                       "Electromagnetic fields."),
        QString(),
        QStringLiteral("ARPNSA: the limits are those of the ARPNSA guideline, Table 7, page 12."),
        QStringLiteral("ICNIRP: the limits are those of the ICNIRP guideline, Table 7, page 511."),
        QStringLiteral("The two guidelines are virtually the same. The CEU has adopted the ICNIRP"),
        QStringLiteral("guidelines, which are now applicable in many EU countries."),
        QString(),
        QStringLiteral("FCC: the limits are those of the FCC standard in Supplement B"),
        QStringLiteral("(Edition 97-01) of OET Bulletin 65, page 47. The on-axis exclusion zone"),
        QStringLiteral("values relate to the General Public with a thirty minute averaging period"),
        QStringLiteral("(Tables 4 A/B, pages 23/24)."),
        QString(),
        QStringLiteral("All calculations relate to General Public exposure (uncontrolled"),
        QStringLiteral("environment). Occupational (controlled) values are generally taken as"),
        QStringLiteral("5 times the General Public values."),
        QString(),
        QStringLiteral("* The values are for time-averaged exposure to RMS electric and magnetic"),
        QStringLiteral("fields (unperturbed). Peak RMS values and instantaneous incident power"),
        QStringLiteral("flux density values are not provided."),
        QString(),
        QStringLiteral("Editions: the year beside ARPNSA and CEU is the edition in use (click it"),
        QStringLiteral(
            "to change). RPS 3 (2002) is superseded by RPS S-1 (2021), ICNIRP 1998 (as in"),
        QStringLiteral("EU 1999/519/EC) by ICNIRP 2020; RPS S-1 uses the ICNIRP 2020 reference"),
        QStringLiteral("levels. SC6: Health Canada Safety Code 6 (2015), 6-minute averaging below"),
        QStringLiteral("15 GHz."),
        QString(),
        QStringLiteral(
            "ICNIRP 2020 and RPS S-1 check the whole body over 30 minutes (Table 5), local"),
        QStringLiteral(
            "exposure over 6 minutes (Table 6) and, from 100 kHz to 10 MHz, the peak levels"),
        QStringLiteral(
            "on the peak envelope power (83 V/m and 21 A/m for the public). Below 30 MHz E"),
        QStringLiteral(
            "and H are limits of their own; the S shown is the lower of E²/377 and 377·H²."),
        QStringLiteral(
            "The exclusion zone is the largest distance over the checks: the line below it"),
        QStringLiteral("names the check that binds, the line above it says when the distance lies"),
        QStringLiteral("within the reactive near field (λ/2π of a small antenna)."),
        QString(),
        QStringLiteral("Transmit pattern (Variable averaging): minutes on / minutes off give the"),
        QStringLiteral("worst-case share of any 6 and of any 30 minutes."),
    }
        .join(QLatin1Char('\n'));
}

// Built in the same way, with a heading line, its definition and an empty entry for each kind of
// power.
QString transmitterPowerDefinitionsText()
{
    // The comma after an entry matters: without it two neighbouring QStringLiteral calls do not
    // compile, whereas two bare literals inside one call silently become one line.
    return QStringList {
        QStringLiteral("The ITU Radio Regulations define the terms Peak Envelope Power, Mean Power "
                       "and Carrier Power with regard to a radio transmitter."),
        QString(),
        QStringLiteral("Peak Envelope Power (pX) of a radio transmitter (s1.157):"),
        QStringLiteral("the average power supplied to the antenna transmission line by a"),
        QStringLiteral("transmitter during one radio frequency cycle at the crest of the"),
        QStringLiteral("modulation envelope, taken under normal operating conditions."),
        QString(),
        QStringLiteral("Mean Power (pY) of a radio transmitter (s1.158):"),
        QStringLiteral("the average power supplied to the antenna transmission line by a"),
        QStringLiteral("transmitter during an interval of time sufficiently long compared with"),
        QStringLiteral("the lowest frequency encountered in the modulation, taken under normal"),
        QStringLiteral("operating conditions."),
        QString(),
        QStringLiteral("Carrier Power (pZ) of a radio transmitter (s1.159):"),
        QStringLiteral("the average power supplied to the antenna transmission line by a"),
        QStringLiteral("transmitter during one radio frequency cycle taken under the condition"),
        QStringLiteral("of no modulation, under normal operating conditions."),
    }
        .join(QLatin1Char('\n'));
}

} // namespace ui
