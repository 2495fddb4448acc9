#include "ui/layout/texts.h"

#include "report/disclaimer.h"

namespace ui {

QStringList warningLines()
{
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

QStringList disclaimerLines()
{
    QStringList lines;
    for (std::string_view line : report::DisclaimerLines)
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    return lines;
}

QString standardInformationText()
{
    return QStringList{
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
        QStringLiteral("Editions. The year beside ARPNSA and CEU is the edition in use; click it to"),
        QStringLiteral("change. ARPANSA RPS 3 (2002) is superseded by RPS S-1 (2021), in force in"),
        QStringLiteral("Australia. The EU recommendation 1999/519/EC adopts ICNIRP 1998, superseded"),
        QStringLiteral("by the ICNIRP 2020 guidelines. RPS S-1 uses the ICNIRP 2020 reference levels."),
        QString(),
        QStringLiteral("ICNIRP 2020 and RPS S-1: whole body averaged over 30 minutes (Table 5), local"),
        QStringLiteral("averaged over 6 minutes (Table 6), and from 100 kHz to 10 MHz the peak levels"),
        QStringLiteral("for nerve stimulation (83 V/m and 21 A/m for the public, 170 V/m and 80 A/m"),
        QStringLiteral("occupational) on the peak envelope power, with no form factor or averaging."),
        QStringLiteral("Below 30 MHz there is no S level: E and H are limits of their own, and the"),
        QStringLiteral("S shown is the lower of E²/377 and 377·H². The exclusion zone is the largest"),
        QStringLiteral("distance over the checks; the line below it names the check that binds."),
        QString(),
        QStringLiteral("SC6: Health Canada Safety Code 6 (2015), uncontrolled and controlled"),
        QStringLiteral("environments, averaged over 6 minutes below 15 GHz (616000/f^1.2 minutes"),
        QStringLiteral("above, f in MHz)."),
        QString(),
        QStringLiteral("Near field: within λ/2π of an antenna small against the wavelength the"),
        QStringLiteral("far-field figures are an estimate only below 30 MHz, and above 30 MHz E and"),
        QStringLiteral("H must be assessed; the window says so above the exclusion zone."),
        QString(),
        QStringLiteral("Transmit pattern: with the Variable averaging choice, minutes on / minutes"),
        QStringLiteral("off (2/2, FT8 0.25/0.25) give the worst-case share of any 6 minutes (shown)"),
        QStringLiteral("and of any 30 minutes, which the 30-minute checks use."),
    }
        .join(QLatin1Char('\n'));
}

QString transmitterPowerDefinitionsText()
{
    return QStringList{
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
