<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Window</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Daten</translation>
    </message>
    <message>
        <source>Default File</source>
        <translation>Standarddatei</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source> Get Data      </source>
        <translation> Daten laden     </translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> Metric</source>
        <translation> Metrisch</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Multiplier x10</source>
        <translation>Faktor x10</translation>
    </message>
    <message>
        <source>On screen Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Tx Pwr Definitions</source>
        <translation>Sendeleistungen</translation>
    </message>
    <message>
        <source>Are you sure you wish to Quit the Program?</source>
        <translation>Wollen Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Do you wish to exit now ?</source>
        <translation>Wollen Sie jetzt beenden?</translation>
    </message>
    <message>
        <source>                            FCC Evaluation is NOT required</source>
        <translation>                            FCC-Bewertung ist NICHT erforderlich</translation>
    </message>
    <message>
        <source>FCC Evaluation is required</source>
        <translation>FCC-Bewertung ist erforderlich</translation>
    </message>
    <message>
        <source>                           +++++++++++++ Controlled Exposure +++++++++++++</source>
        <translation>                           +++++++++++++ Beruflich exponiert +++++++++++++</translation>
    </message>
    <message>
        <source>                          +++++++++++++ Instantaneous Exposure +++++++++++++</source>
        <translation>                          +++++++++++++ Momentanexposition +++++++++++++</translation>
    </message>
    <message>
        <source>+++++++++++++ Controlled Exposure +++++++++++++</source>
        <translation>+++++++++++++ Beruflich exponiert +++++++++++++</translation>
    </message>
    <message>
        <source>+++++++++++++ Instantaneous Exposure +++++++++++++</source>
        <translation>+++++++++++++ Momentanexposition +++++++++++++</translation>
    </message>
    <message>
        <source> Controlled Environment        Instantaneous RMS </source>
        <translation> Beruflich exponiert        Momentan-Effektivwert </translation>
    </message>
    <message>
        <source> Controlled environment        Instantaneous RMS </source>
        <translation> Beruflich exponiert        Momentan-Effektivwert </translation>
    </message>
    <message>
        <source> General Public                Instantaneous RMS </source>
        <translation> Allgemeinbevölkerung        Momentan-Effektivwert </translation>
    </message>
    <message>
        <source> Six Minute Period Average               Controlled </source>
        <translation> Mittelung über 6 Minuten        Beruflich </translation>
    </message>
    <message>
        <source> Six Minute Period Average         General Public </source>
        <translation> Mittelung über 6 Minuten        Allgemeinbevölkerung </translation>
    </message>
    <message>
        <source> Six Minute Period Average         General Public  </source>
        <translation> Mittelung über 6 Minuten        Allgemeinbevölkerung  </translation>
    </message>
    <message>
        <source> Six Minute Period Average        General  Public  </source>
        <translation> Mittelung über 6 Minuten        Allgemeinbevölkerung  </translation>
    </message>
    <message>
        <source> %1 Minute Period Average         General Public </source>
        <translation> Mittelung über %1 Minuten        Allgemeinbevölkerung </translation>
    </message>
    <message>
        <source> %1 Minute Period Average</source>
        <translation> Mittelung über %1 Minuten</translation>
    </message>
    <message>
        <source>%1 Minute Average</source>
        <translation>Mittelwert über %1 Minuten</translation>
    </message>
    <message>
        <source> Disclaimer</source>
        <translation> Haftungsausschluss</translation>
    </message>
    <message>
        <source> Nil</source>
        <translation> Keine</translation>
    </message>
    <message>
        <source> No restriction</source>
        <translation> Keine Einschränkung</translation>
    </message>
    <message>
        <source> S Designator</source>
        <translation> S-Angabe</translation>
    </message>
    <message>
        <source>S Designator</source>
        <translation>S-Angabe</translation>
    </message>
    <message>
        <source> Transmission Mode Form Factor </source>
        <translation> Formfaktor der Betriebsart </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Accessibile</source>
        <translation>Zugänglich</translation>
    </message>
    <message>
        <source>Accessible</source>
        <translation>Zugänglich</translation>
    </message>
    <message>
        <source>Inaccessible</source>
        <translation>Unzugänglich</translation>
    </message>
    <message>
        <source>Adjustable Tower Height </source>
        <translation>Einstellbare Masthöhe </translation>
    </message>
    <message>
        <source>Analog TV</source>
        <translation>Analog-TV</translation>
    </message>
    <message>
        <source>Antennae is inaccessible to a member of the general public (green)</source>
        <translation>Antenne ist für die Allgemeinbevölkerung unzugänglich (grün)</translation>
    </message>
    <message>
        <source>Array Gain</source>
        <translation>Gruppengewinn</translation>
    </message>
    <message>
        <source>As per ICNIRP Guidelines </source>
        <translation>Nach ICNIRP-Richtlinien </translation>
    </message>
    <message>
        <source>Australian Radiation Protection &amp; Nuclear Safety Agency</source>
        <translation>Australische Behörde für Strahlenschutz und nukleare Sicherheit</translation>
    </message>
    <message>
        <source>Australian and ICNIRP (ECU) Standards</source>
        <translation>Australische und ICNIRP-Normen (EU)</translation>
    </message>
    <message>
        <source>Average EIRP</source>
        <translation>Mittlere EIRP</translation>
    </message>
    <message>
        <source>Average EIRP = Average Tx power * Linear Antennae Gain</source>
        <translation>Mittlere EIRP = mittlere Sendeleistung * linearer Antennengewinn</translation>
    </message>
    <message>
        <source>Average Tx Power at Feed</source>
        <translation>Mittlere Leistung am Speisepunkt</translation>
    </message>
    <message>
        <source>Average Tx Power at feed in dBW</source>
        <translation>Mittlere Leistung am Speisepunkt in dBW</translation>
    </message>
    <message>
        <source>Average Tx power at feed (pX) = Tx Power - Transmission Loss * Transmission Form Factor</source>
        <translation>Mittlere Leistung am Speisepunkt (pX) = Sendeleistung - Kabeldämpfung * Formfaktor</translation>
    </message>
    <message>
        <source>Average Tx power at feed = Tx Power - Transmission Loss * Transmission Form Factor</source>
        <translation>Mittlere Leistung am Speisepunkt = Sendeleistung - Kabeldämpfung * Formfaktor</translation>
    </message>
    <message>
        <source>Average over Time Period</source>
        <translation>Mittelungszeit</translation>
    </message>
    <message>
        <source>Beam Width</source>
        <translation>Halbwertsbreite</translation>
    </message>
    <message>
        <source>Binds: peak on PEP, E</source>
        <translation>Maßgebend: Spitzenwert bei PEP, E</translation>
    </message>
    <message>
        <source>Binds: %1 min average, S</source>
        <translation>Maßgebend: Mittel über %1 min, S</translation>
    </message>
    <message>
        <source>Binds: whole body, %1 min, E</source>
        <translation>Maßgebend: Ganzkörper, %1 min, E</translation>
    </message>
    <message>
        <source>Binds: whole body, %1 min, S</source>
        <translation>Maßgebend: Ganzkörper, %1 min, S</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Träger</translation>
    </message>
    <message>
        <source>Change Radiation Limit</source>
        <translation>Grenzwert ändern</translation>
    </message>
    <message>
        <source>Change S designator</source>
        <translation>S-Angabe ändern</translation>
    </message>
    <message>
        <source>Change from Metric/Imperial</source>
        <translation>Metrisch/Imperial umschalten</translation>
    </message>
    <message>
        <source>Circular Aperature</source>
        <translation>Kreisapertur</translation>
    </message>
    <message>
        <source>Circular Aperture</source>
        <translation>Kreisapertur</translation>
    </message>
    <message>
        <source>Click to input user specific frequency.</source>
        <translation>Klicken, um eine eigene Frequenz einzugeben.</translation>
    </message>
    <message>
        <source>Click to select a vertical</source>
        <translation>Klicken, um einen Vertikalstrahler zu wählen</translation>
    </message>
    <message>
        <source>Click to select beam</source>
        <translation>Klicken, um einen Beam zu wählen</translation>
    </message>
    <message>
        <source>Click to select half wave dipole</source>
        <translation>Klicken, um einen Halbwellendipol zu wählen</translation>
    </message>
    <message>
        <source>Commercial Yagi Types</source>
        <translation>Handelsübliche Yagis</translation>
    </message>
    <message>
        <source>Complete entry with a CR</source>
        <translation>Eingabe mit Enter abschließen</translation>
    </message>
    <message>
        <source>Controlled Exclusion Zone</source>
        <translation>Sicherheitsabstand beruflich</translation>
    </message>
    <message>
        <source>Conversational</source>
        <translation>Wechselbetrieb</translation>
    </message>
    <message>
        <source>Council of European Union adoption of the ICNIRP Guidelines</source>
        <translation>Übernahme der ICNIRP-Richtlinien durch den Rat der Europäischen Union</translation>
    </message>
    <message>
        <source>Current file is %1</source>
        <translation>Aktuelle Datei: %1</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Dipole</source>
        <translation>Dipol</translation>
    </message>
    <message>
        <source>Disable Hints</source>
        <translation>Hinweise aus</translation>
    </message>
    <message>
        <source>Dish Diam</source>
        <translation>Spiegel-Ø</translation>
    </message>
    <message>
        <source>Distance to the far-field (Fraunhofer) region</source>
        <translation>Abstand zum Fernfeld (Fraunhofer-Bereich)</translation>
    </message>
    <message>
        <source>E Field Strength V/m rms</source>
        <translation>E-Feldstärke V/m eff.</translation>
    </message>
    <message>
        <source>H Field Strength A/m rms</source>
        <translation>H-Feldstärke A/m eff.</translation>
    </message>
    <message>
        <source>Efficiency %</source>
        <translation>Wirkungsgrad %</translation>
    </message>
    <message>
        <source>Enter Frequency in MHz</source>
        <translation>Frequenz in MHz eingeben</translation>
    </message>
    <message>
        <source>Enter %1 to %2 MHz</source>
        <translation>%1 bis %2 MHz eingeben</translation>
    </message>
    <message>
        <source>Exclusion Zone</source>
        <translation>Sicherheitsabstand</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>FSK, RTTY or AM</source>
        <translation>FSK, RTTY oder AM</translation>
    </message>
    <message>
        <source>Far Field Distance</source>
        <translation>Fernfeldabstand</translation>
    </message>
    <message>
        <source>Far Field Radiation in W/sq M</source>
        <translation>Fernfeld-Leistungsdichte in W/m²</translation>
    </message>
    <message>
        <source>Far field Boundry</source>
        <translation>Fernfeldgrenze</translation>
    </message>
    <message>
        <source>Federal Communications Commission (USA)</source>
        <translation>Federal Communications Commission (USA)</translation>
    </message>
    <message>
        <source>Feed and other losses</source>
        <translation>Kabel- und sonstige Verluste</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <source>Gain Correction Factor</source>
        <translation>Gewinnkorrektur</translation>
    </message>
    <message>
        <source>General Public (un controlled)</source>
        <translation>Allgemeinbevölkerung</translation>
    </message>
    <message>
        <source>General Public Radiation Limit at chosen Frequency (General Public)</source>
        <translation>Grenzwert für die Allgemeinbevölkerung bei der gewählten Frequenz</translation>
    </message>
    <message>
        <source>Ground Refl.</source>
        <translation>Bodenrefl.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Hight of antennae from ground to be safe</source>
        <translation>Sichere Höhe der Antenne über Grund</translation>
    </message>
    <message>
        <source>Hundred</source>
        <translation>Hunderter</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>Thousand</source>
        <translation>Tausender</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Include ground reflection</source>
        <translation>Bodenreflexion einbeziehen</translation>
    </message>
    <message>
        <source>Input a specific Frequency</source>
        <translation>Eigene Frequenz eingeben</translation>
    </message>
    <message>
        <source>Instantaneous Exclusion Zone</source>
        <translation>Sicherheitsabstand momentan</translation>
    </message>
    <message>
        <source>Known also as bore site. Center of dish, boom line or center of yagi array.</source>
        <translation>Hauptstrahlrichtung: Mitte des Spiegels, Boomachse oder Mitte der Yagi-Gruppe.</translation>
    </message>
    <message>
        <source>Linear Gain</source>
        <translation>Linearer Gewinn</translation>
    </message>
    <message>
        <source>Low Gain Antennae</source>
        <translation>Antennen mit geringem Gewinn</translation>
    </message>
    <message>
        <source>Max EIRP </source>
        <translation>Max. EIRP </translation>
    </message>
    <message>
        <source>Near field: E, H estimate only</source>
        <translation>Nahfeld: E, H nur geschätzt</translation>
    </message>
    <message>
        <source>Number of Yagis</source>
        <translation>Anzahl Yagis</translation>
    </message>
    <message>
        <source>Number of stacked yagis</source>
        <translation>Anzahl gestockter Yagis</translation>
    </message>
    <message>
        <source>On Axis Exclusion Zone</source>
        <translation>Sicherheitsabstand in Hauptstrahlrichtung</translation>
    </message>
    <message>
        <source>On Screen Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Overall Transmission</source>
        <translation>Gesamtübertragung</translation>
    </message>
    <message>
        <source>Overall Transmission Factor</source>
        <translation>Gesamtübertragungsfaktor</translation>
    </message>
    <message>
        <source>Parabolic Reflector</source>
        <translation>Parabolspiegel</translation>
    </message>
    <message>
        <source>Parabolic Reflector Diameter</source>
        <translation>Durchmesser des Parabolspiegels</translation>
    </message>
    <message>
        <source>Parabolic reflector gain in dBd</source>
        <translation>Gewinn des Parabolspiegels in dBd</translation>
    </message>
    <message>
        <source>Parabolic reflector gain in dBi</source>
        <translation>Gewinn des Parabolspiegels in dBi</translation>
    </message>
    <message>
        <source>Power at Far Field</source>
        <translation>Leistungsdichte im Fernfeld</translation>
    </message>
    <message>
        <source>Radiation Limits</source>
        <translation>Grenzwerte</translation>
    </message>
    <message>
        <source>Radiation above limit between these values</source>
        <translation>Grenzwert zwischen diesen Abständen überschritten</translation>
    </message>
    <message>
        <source>Rated Tx Output Power</source>
        <translation>Nenn-Sendeleistung</translation>
    </message>
    <message>
        <source>Rectangular Aperature</source>
        <translation>Rechteckapertur</translation>
    </message>
    <message>
        <source>Reload default data file</source>
        <translation>Standarddatei neu laden</translation>
    </message>
    <message>
        <source>Reset Screen size to default setting</source>
        <translation>Fenstergröße zurücksetzen</translation>
    </message>
    <message>
        <source>Safe Head height</source>
        <translation>Sichere Kopfhöhe</translation>
    </message>
    <message>
        <source>Un-safe Head height</source>
        <translation>Unsichere Kopfhöhe</translation>
    </message>
    <message>
        <source>See Display</source>
        <translation>Siehe Anzeige</translation>
    </message>
    <message>
        <source>Select Band of operation</source>
        <translation>Band wählen</translation>
    </message>
    <message>
        <source>Select General Public [default] or Controlled Exposure Limits.</source>
        <translation>Grenzwerte für die Allgemeinbevölkerung [Standard] oder beruflich Exponierte wählen.</translation>
    </message>
    <message>
        <source>Select Low Gain Antennae</source>
        <translation>Antenne mit geringem Gewinn wählen</translation>
    </message>
    <message>
        <source>Select Parabolic Reflector</source>
        <translation>Parabolspiegel wählen</translation>
    </message>
    <message>
        <source>Select Yagi</source>
        <translation>Yagi wählen</translation>
    </message>
    <message>
        <source>Select a dipole</source>
        <translation>Dipol wählen</translation>
    </message>
    <message>
        <source>Select a vertical</source>
        <translation>Vertikalstrahler wählen</translation>
    </message>
    <message>
        <source>Select dBi or dBd</source>
        <translation>dBi oder dBd wählen</translation>
    </message>
    <message>
        <source>Select frequency of Triband beam</source>
        <translation>Frequenz des Tribanders wählen</translation>
    </message>
    <message>
        <source>Select transmitter power out put</source>
        <translation>Sendeleistung wählen</translation>
    </message>
    <message>
        <source>Select vertical wave length</source>
        <translation>Länge des Vertikalstrahlers wählen</translation>
    </message>
    <message>
        <source>Set show hint time to display</source>
        <translation>Anzeigedauer der Hinweise einstellen</translation>
    </message>
    <message>
        <source>Single Yagi-Uda Gain in dBd</source>
        <translation>Gewinn einer Yagi-Uda in dBd</translation>
    </message>
    <message>
        <source>Single Yagi-Uda Gain in dBi</source>
        <translation>Gewinn einer Yagi-Uda in dBi</translation>
    </message>
    <message>
        <source>Six Minute Average</source>
        <translation>Mittel über 6 Minuten</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Stacked yagis</source>
        <translation>Gestockte Yagis</translation>
    </message>
    <message>
        <source>Standard Information</source>
        <translation>Zu den Normen</translation>
    </message>
    <message>
        <source>The check that needs the largest distance: it decides the exclusion zone</source>
        <translation>Die Prüfung mit dem größten Abstand: sie bestimmt den Sicherheitsabstand</translation>
    </message>
    <message>
        <source>The exclusion distance lies inside the reactive near field</source>
        <translation>Der Sicherheitsabstand liegt im reaktiven Nahfeld</translation>
    </message>
    <message>
        <source>The standard and edition in force</source>
        <translation>Die geltende Norm und Ausgabe</translation>
    </message>
    <message>
        <source>Tower Height</source>
        <translation>Masthöhe</translation>
    </message>
    <message>
        <source>Transmission Loss</source>
        <translation>Kabeldämpfung</translation>
    </message>
    <message>
        <source>Transmit pattern: minutes on / minutes off</source>
        <translation>Sendemuster: Minuten an / Minuten aus</translation>
    </message>
    <message>
        <source>Transmitter Power</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>Tx Power Output</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>Tx output power</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>Units </source>
        <translation>Einer </translation>
    </message>
    <message>
        <source>VHF - SHF</source>
        <translation>VHF - SHF</translation>
    </message>
    <message>
        <source>VHF and SHF Range</source>
        <translation>VHF- und SHF-Bereich</translation>
    </message>
    <message>
        <source>HF Range</source>
        <translation>KW-Bereich</translation>
    </message>
    <message>
        <source>HF</source>
        <translation>KW</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Variable limit</source>
        <translation>Variabler Grenzwert</translation>
    </message>
    <message>
        <source>Vary Parabolic Reflector Diameter</source>
        <translation>Spiegeldurchmesser ändern</translation>
    </message>
    <message>
        <source>Vary Radiation Limit </source>
        <translation>Grenzwert ändern </translation>
    </message>
    <message>
        <source>Vary Transmission Loss</source>
        <translation>Kabeldämpfung ändern</translation>
    </message>
    <message>
        <source>Vary the gain of any antennae</source>
        <translation>Gewinn einer beliebigen Antenne ändern</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Vertical selection</source>
        <translation>Vertikalstrahler</translation>
    </message>
    <message>
        <source>Voice FM .. DVB-T</source>
        <translation>Sprache FM .. DVB-T</translation>
    </message>
    <message>
        <source>Your lowest point of your antennae above the ground. Used only for ACMA compliance.</source>
        <translation>Tiefster Punkt Ihrer Antenne über Grund. Nur für die ACMA-Prüfung.</translation>
    </message>
    <message>
        <source>Zonerad project: questions and reports through the project's issue tracker</source>
        <translation>Zonerad-Projekt: Fragen und Fehlermeldungen über den Issue-Tracker des Projekts</translation>
    </message>
    <message>
        <source>change # of yagis</source>
        <translation>Anzahl Yagis ändern</translation>
    </message>
    <message>
        <source>dB Dish Gain</source>
        <translation>dB Spiegelgewinn</translation>
    </message>
    <message>
        <source>min on/off</source>
        <translation>min an/aus</translation>
    </message>
    <message>
        <source>vary gain up/down</source>
        <translation>Gewinn ändern</translation>
    </message>
    <message>
        <source>vary yagi gain</source>
        <translation>Yagi-Gewinn ändern</translation>
    </message>
    <message>
        <source>¼ w vertical</source>
        <translation>¼ λ Vertikal</translation>
    </message>
    <message>
        <source>½ w vertical</source>
        <translation>½ λ Vertikal</translation>
    </message>
    <message>
        <source>¾ w vertical</source>
        <translation>¾ λ Vertikal</translation>
    </message>
    <message>
        <source>½ w Dipole</source>
        <translation>½ λ Dipol</translation>
    </message>
    <message>
        <source>¼ wave</source>
        <translation>¼ λ</translation>
    </message>
    <message>
        <source>½ wave</source>
        <translation>½ λ</translation>
    </message>
    <message>
        <source>¾ wave</source>
        <translation>¾ λ</translation>
    </message>
    <message>
        <source>%1 w vertical</source>
        <translation>%1 λ Vertikal</translation>
    </message>
    <message>
        <source>%1  wave</source>
        <translation>%1  λ</translation>
    </message>
    <message>
        <source> Safe Tower Height = %1 Feet</source>
        <translation> Sichere Masthöhe = %1 Fuß</translation>
    </message>
    <message>
        <source>Safe Tower Height = %1 Feet</source>
        <translation>Sichere Masthöhe = %1 Fuß</translation>
    </message>
    <message>
        <source>Safe Tower Height = %1 m</source>
        <translation>Sichere Masthöhe = %1 m</translation>
    </message>
    <message>
        <source>Safe distance from Tower = %1 Feet</source>
        <translation>Sicherheitsabstand vom Mast = %1 Fuß</translation>
    </message>
    <message>
        <source>Safe distance from tower = %1 m</source>
        <translation>Sicherheitsabstand vom Mast = %1 m</translation>
    </message>
    <message>
        <source>Safe Head Height = Tower Height %1 m</source>
        <translation>Sichere Kopfhöhe = Masthöhe %1 m</translation>
    </message>
    <message>
        <source>On Axis Exclusion Zone = %1 Feet</source>
        <translation>Sicherheitsabstand in Hauptstrahlrichtung = %1 Fuß</translation>
    </message>
    <message>
        <source>On Axis Exclusion Zone = %1 m</source>
        <translation>Sicherheitsabstand in Hauptstrahlrichtung = %1 m</translation>
    </message>
    <message>
        <source>Safe Antennae elevation angle is %1° at current tower height</source>
        <translation>Sicherer Erhebungswinkel der Antenne bei der aktuellen Masthöhe: %1°</translation>
    </message>
    <message>
        <source>%1 - %2 Feet</source>
        <translation>%1 - %2 Fuß</translation>
    </message>
    <message>
        <source>%1 - %2 Metres</source>
        <translation>%1 - %2 Meter</translation>
    </message>
    <message>
        <source>%1 Feet</source>
        <translation>%1 Fuß</translation>
    </message>
    <message>
        <source>%1 Metres</source>
        <translation>%1 Meter</translation>
    </message>
    <message>
        <source>%1 Watts</source>
        <translation>%1 Watt</translation>
    </message>
    <message>
        <source>%1 to %2 Feet</source>
        <translation>%1 bis %2 Fuß</translation>
    </message>
    <message>
        <source>%1 to %2 Metres</source>
        <translation>%1 bis %2 Meter</translation>
    </message>
    <message>
        <source>&gt; than %1 Metres</source>
        <translation>&gt; %1 Meter</translation>
    </message>
    <message>
        <source>%1 W/sq m</source>
        <translation>%1 W/m²</translation>
    </message>
    <message>
        <source>%1 W/sqM</source>
        <translation>%1 W/m²</translation>
    </message>
    <message>
        <source>%1E%2 W/sq m</source>
        <translation>%1E%2 W/m²</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>     %1 Ghz</source>
        <translation>     %1 GHz</translation>
    </message>
    <message>
        <source>                     ACMA Level %1 compliance is NOT required.</source>
        <translation>                     ACMA-Stufe %1 ist NICHT erforderlich.</translation>
    </message>
    <message>
        <source>                     ACMA Level %1 compliance is required as the EIRP exceeds %2 W</source>
        <translation>                     ACMA-Stufe %1 ist erforderlich, da die EIRP %2 W übersteigt</translation>
    </message>
    <message>
        <source>                  ACMA Level %1 compliance is NOT required</source>
        <translation>                  ACMA-Stufe %1 ist NICHT erforderlich</translation>
    </message>
    <message>
        <source>ACMA Level %1 compliance is required as the Ant height is less than %2 meters.</source>
        <translation>ACMA-Stufe %1 ist erforderlich, da die Antenne niedriger als %2 m ist.</translation>
    </message>
    <message>
        <source>ACMA Level %1 compliance is required. Antennae must be inaccessible to the general public.</source>
        <translation>ACMA-Stufe %1 ist erforderlich. Die Antenne muss für die Allgemeinbevölkerung unzugänglich sein.</translation>
    </message>
    <message>
        <source>ARPANSA RPS %1 (%2), superseded</source>
        <translation>ARPANSA RPS %1 (%2), ersetzt</translation>
    </message>
    <message>
        <source>ARPANSA edition: RPS %1 (%2 superseded) or RPS S%3 (%4); click to change</source>
        <translation>ARPANSA-Ausgabe: RPS %1 (%2 ersetzt) oder RPS S%3 (%4); zum Ändern klicken</translation>
    </message>
    <message>
        <source>ICNIRP %1 (EU), superseded</source>
        <translation>ICNIRP %1 (EU), ersetzt</translation>
    </message>
    <message>
        <source>ICNIRP edition: %1 (as in EU %2/%3/EC, superseded) or %4; click to change</source>
        <translation>ICNIRP-Ausgabe: %1 (wie in EU %2/%3/EG, ersetzt) oder %4; zum Ändern klicken</translation>
    </message>
    <message>
        <source>EME %1 minute</source>
        <translation>EME %1 Minute</translation>
    </message>
    <message>
        <source>EME %1 minutes</source>
        <translation>EME %1 Minuten</translation>
    </message>
    <message>
        <source>EME %1 secs</source>
        <translation>EME %1 s</translation>
    </message>
    <message>
        <source>EME %1½ minutes</source>
        <translation>EME %1½ Minuten</translation>
    </message>
    <message>
        <source>FCC Supplement B OET Bulletin %1 ... General Public and %2% Period Average</source>
        <translation>FCC Supplement B OET Bulletin %1 ... Allgemeinbevölkerung, %2% Mittelungszeit</translation>
    </message>
    <message>
        <source>Health Canada Safety Code %1 (%2)</source>
        <translation>Health Canada Safety Code %1 (%2)</translation>
    </message>
    <message>
        <source>Instantaneous RMS %1uS period</source>
        <translation>Momentan-Effektivwert über %1 µs</translation>
    </message>
    <message>
        <source>Max %1 W PEP</source>
        <translation>Max. %1 W PEP</translation>
    </message>
    <message>
        <source>Minutes on / minutes off, repeating (%1/%2; FT%3 %4/%5), then Enter: the worst-case share of any %6 and any %7 minutes</source>
        <translation>Minuten an / Minuten aus, wiederholt (%1/%2; FT%3 %4/%5), dann Enter: der ungünstigste Anteil an beliebigen %6 und %7 Minuten</translation>
    </message>
    <message>
        <source>Modification factor for defined transmission sequences over a %1 minute period</source>
        <translation>Korrekturfaktor für festgelegte Sendefolgen über %1 Minuten</translation>
    </message>
    <message>
        <source>Note.. FCC min freq is %1 kHz</source>
        <translation>Hinweis: FCC-Mindestfrequenz ist %1 kHz</translation>
    </message>
    <message>
        <source>Refer ACMA Licensing Conditions Section %1 (page %2) Average EIRP must be below %3 watts if antennae is below %4 meters.</source>
        <translation>Siehe ACMA-Lizenzbedingungen Abschnitt %1 (Seite %2): Mittlere EIRP muss unter %3 W liegen, wenn die Antenne niedriger als %4 m ist.</translation>
    </message>
    <message>
        <source>Select Instantaneous %1us RMS Electric field.</source>
        <translation>Momentanes elektrisches Feld (%1 µs Effektivwert) wählen.</translation>
    </message>
    <message>
        <source>Set to %1% for FCC Controlled Exposure</source>
        <translation>Auf %1 % für FCC beruflich exponiert stellen</translation>
    </message>
    <message>
        <source>Varsk Ver %1</source>
        <translation>Varsk Version %1</translation>
    </message>
    <message>
        <source>x%1 multiplier</source>
        <translation>Faktor x%1</translation>
    </message>
    <message>
        <source>%1el Tri Band %2 MHz</source>
        <translation>%1-Element-Tribander %2 MHz</translation>
    </message>
    <message>
        <source>Click to select G%1RV</source>
        <translation>Klicken, um eine G%1RV zu wählen</translation>
    </message>
    <message>
        <source>Select frequency of G%1RV</source>
        <translation>Frequenz der G%1RV wählen</translation>
    </message>
    <message>
        <source>SSB (non proc)</source>
        <translation>SSB (ohne Kompr.)</translation>
    </message>
    <message>
        <source>SSB (processed)</source>
        <translation>SSB (mit Kompr.)</translation>
    </message>
    <message>
        <source>Circular Aperture Radiation Exclusion Zone</source>
        <translation>Sicherheitsbereich einer Kreisapertur</translation>
    </message>
    <message>
        <source>Normalised on-axis Distance ... Far Field = 1.0 =   </source>
        <translation>Normierter Abstand in Hauptstrahlrichtung ... Fernfeld = 1,0 =   </translation>
    </message>
    <message>
        <source>Normalised on-axis Power Density Gain Correction</source>
        <translation>Normierte Gewinnkorrektur der Leistungsdichte</translation>
    </message>
    <message>
        <source>File %1 could not be read:</source>
        <translation>Datei %1 konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>A link to a file that does not exist</source>
        <translation>Ein Verweis auf eine nicht vorhandene Datei</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Verzeichnis</translation>
    </message>
    <message>
        <source>Nothing was loaded.</source>
        <translation>Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The window starts with the default station.</source>
        <translation>Das Fenster startet mit der Standardstation.</translation>
    </message>
    <message>
        <source>File %1 is not a station file: it is empty.</source>
        <translation>Datei %1 ist keine Stationsdatei: sie ist leer.</translation>
    </message>
    <message>
        <source>File %1 is not a station file: its length, %2 bytes, is not a whole number of %3-byte records.</source>
        <translation>Datei %1 ist keine Stationsdatei: ihre Länge von %2 Byte ist kein Vielfaches der Satzlänge von %3 Byte.</translation>
    </message>
    <message>
        <source>File %1 not found, create one first with Save Data!</source>
        <translation>Datei %1 nicht gefunden, legen Sie sie zuerst mit „Daten speichern“ an!</translation>
    </message>
    <message>
        <source>File %1 was not opened: the site window opens one site at a time.</source>
        <translation>Datei %1 wurde nicht geöffnet: das Lageplanfenster öffnet nur einen Lageplan auf einmal.</translation>
    </message>
    <message>
        <source>File %1 was not opened: the window opens one station at a time.</source>
        <translation>Datei %1 wurde nicht geöffnet: das Fenster öffnet nur eine Station auf einmal.</translation>
    </message>
    <message>
        <source>Instantaneous RMS calculations are only provided for ARPANSA RPS %1 (%2).</source>
        <translation>Momentan-Effektivwerte werden nur für ARPANSA RPS %1 (%2) berechnet.</translation>
    </message>
    <message>
        <source>Instantaneous RMS calculations are only provided for the ARPNSA Standard.</source>
        <translation>Momentan-Effektivwerte werden nur für die ARPNSA-Norm berechnet.</translation>
    </message>
    <message>
        <source>The Circular Aperature Graph is only valid for a Parabolic Reflector.</source>
        <translation>Das Kreisapertur-Diagramm gilt nur für einen Parabolspiegel.</translation>
    </message>
    <message>
        <source> Please select the Parabolic Reflector option first from VHF-UHF.</source>
        <translation> Bitte wählen Sie zuerst den Parabolspiegel unter VHF-UHF.</translation>
    </message>
    <message>
        <source>The Hint delay setting has been changed </source>
        <translation>Die Anzeigedauer der Hinweise wurde geändert </translation>
    </message>
    <message>
        <source>Do you wish to save this setting as your default (default.zrd)?</source>
        <translation>Wollen Sie diese Einstellung als Standard speichern (default.zrd)?</translation>
    </message>
    <message>
        <source>You have changed the S designator display.</source>
        <translation>Sie haben die Anzeige der S-Angabe geändert.</translation>
    </message>
    <message>
        <source>The station was not saved to %1:</source>
        <translation>Die Station wurde nicht in %1 gespeichert:</translation>
    </message>
    <message>
        <source>Any earlier file of that name is unchanged.</source>
        <translation>Eine frühere Datei dieses Namens bleibt unverändert.</translation>
    </message>
    <message>
        <source>Zonerad, written by the Zonerad developers</source>
        <translation>Zonerad, geschrieben von den Zonerad-Entwicklern</translation>
    </message>
    <message>
        <source>Contact: through the project's issue tracker</source>
        <translation>Kontakt: über den Issue-Tracker des Projekts</translation>
    </message>
    <message>
        <source>Web: the Zonerad project's repository and its help file</source>
        <translation>Web: das Repository des Zonerad-Projekts und seine Hilfedatei</translation>
    </message>
    <message>
        <source>Zonerad is made by the Zonerad developers for radio amateurs. It is free software under the GNU General Public License, version %1 or later.</source>
        <translation>Zonerad wird von den Zonerad-Entwicklern für Funkamateure entwickelt. Es ist freie Software unter der GNU General Public License, Version %1 oder später.</translation>
    </message>
    <message>
        <source>ARPANSA edition: RPS %1 (%2, superseded) or RPS S%3 (%4); click to change</source>
        <translation>ARPANSA-Ausgabe: RPS %1 (%2, ersetzt) oder RPS S%3 (%4); zum Ändern klicken</translation>
    </message>
    <message>
        <source>Mode factors as defined by ACA  %1 May %2 Ver %3.</source>
        <translation>Betriebsartfaktoren nach ACA  %1 Mai %2 Version %3.</translation>
    </message>
    <message>
        <source>Mode factors as defined by ACA  %1 May %2 Ver %3</source>
        <translation>Betriebsartfaktoren nach ACA  %1 Mai %2 Version %3</translation>
    </message>
    <message>
        <source>Safe Head Height = Tower Height +%1 m</source>
        <translation>Sichere Kopfhöhe = Masthöhe +%1 m</translation>
    </message>
    <message>
        <source>uW / cm²</source>
        <translation>µW / cm²</translation>
    </message>
    <message>
        <source>                                         ++++ WARNING +++

The Controlled Exposure and Instantaneous RMS options are only provided
for specific situations that are legally applicable to designated
RF workers in controlled situations.

These conditions are normally NOT applicable for the Amateur Service.</source>
        <translation>                                         ++++ WARNUNG +++

Die Optionen Kontrollierte Exposition und Momentanwert RMS gelten nur
für besondere, rechtlich geregelte Fälle von ausgewiesenen
HF-Fachkräften in kontrollierten Bereichen.

Diese Bedingungen gelten im Amateurfunk normalerweise NICHT.</translation>
    </message>
    <message>
        <source>Guidelines for limiting exposure to time-varying Electric, Magnetic,and Electromagnetic fields.

ARPNSA: the limits are those of the ARPNSA guideline, Table 7, page 12.
ICNIRP: the limits are those of the ICNIRP guideline, Table 7, page 511.
The two guidelines are virtually the same. The CEU has adopted the ICNIRP
guidelines, which are now applicable in many EU countries.

FCC: the limits are those of the FCC standard in Supplement B
(Edition 97-01) of OET Bulletin 65, page 47. The on-axis exclusion zone
values relate to the General Public with a thirty minute averaging period
(Tables 4 A/B, pages 23/24).

All calculations relate to General Public exposure (uncontrolled
environment). Occupational (controlled) values are generally taken as
5 times the General Public values.

* The values are for time-averaged exposure to RMS electric and magnetic
fields (unperturbed). Peak RMS values and instantaneous incident power
flux density values are not provided.

Editions: the year beside ARPNSA and CEU is the edition in use (click it
to change). RPS 3 (2002) is superseded by RPS S-1 (2021), ICNIRP 1998 (as in
EU 1999/519/EC) by ICNIRP 2020; RPS S-1 uses the ICNIRP 2020 reference
levels. SC6: Health Canada Safety Code 6 (2015), 6-minute averaging below
15 GHz.

ICNIRP 2020 and RPS S-1 check the whole body over 30 minutes (Table 5), local
exposure over 6 minutes (Table 6) and, from 100 kHz to 10 MHz, the peak levels
on the peak envelope power (83 V/m and 21 A/m for the public). Below 30 MHz E
and H are limits of their own; the S shown is the lower of E²/377 and 377·H².
The exclusion zone is the largest distance over the checks: the line below it
names the check that binds, the line above it says when the distance lies
within the reactive near field (λ/2π of a small antenna).

Transmit pattern (Variable averaging): minutes on / minutes off give the
worst-case share of any 6 and of any 30 minutes.</source>
        <translation>Richtlinien zur Begrenzung der Exposition durch zeitlich veränderliche elektrische, magnetische und elektromagnetische Felder.

ARPNSA: die Grenzwerte der ARPNSA-Richtlinie, Tabelle 7, Seite 12. ICNIRP: die Grenzwerte der ICNIRP-Richtlinie, Tabelle 7, Seite 511. Die beiden Richtlinien sind nahezu gleich. Die CEU hat die ICNIRP-Richtlinien übernommen, die heute in vielen EU-Ländern gelten.

FCC: die Grenzwerte der FCC-Norm in Supplement B (Ausgabe 97-01) des OET Bulletin 65, Seite 47. Die Werte des Sicherheitsabstands in Hauptstrahlrichtung gelten für die Allgemeinbevölkerung mit einer Mittelungszeit von dreißig Minuten (Tabellen 4 A/B, Seiten 23/24).

Alle Berechnungen beziehen sich auf die Exposition der Allgemeinbevölkerung (unkontrollierter Bereich). Berufliche (kontrollierte) Werte werden im Allgemeinen mit dem 5-fachen der Werte für die Allgemeinbevölkerung angesetzt.

* Die Werte gelten für die zeitlich gemittelte Exposition durch elektrische und magnetische Effektivwertfelder (ungestört). Spitzen-Effektivwerte und momentane Leistungsflussdichten werden nicht angegeben.

Ausgaben: das Jahr neben ARPNSA und CEU ist die verwendete Ausgabe (zum Ändern anklicken). RPS 3 (2002) ist durch RPS S-1 (2021) ersetzt, ICNIRP 1998 (wie in EU 1999/519/EG) durch ICNIRP 2020; RPS S-1 verwendet die Referenzwerte von ICNIRP 2020. SC6: Health Canada Safety Code 6 (2015), Mittelung über 6 Minuten unterhalb von 15 GHz.

ICNIRP 2020 und RPS S-1 prüfen den ganzen Körper über 30 Minuten (Tabelle 5), die lokale Exposition über 6 Minuten (Tabelle 6) und, von 100 kHz bis 10 MHz, die Spitzenwerte bei der Spitzenleistung (83 V/m und 21 A/m für die Allgemeinbevölkerung). Unter 30 MHz sind E und H eigene Grenzwerte; das angezeigte S ist der kleinere Wert von E²/377 und 377·H². Der Sicherheitsabstand ist der größte Abstand über alle Prüfungen: die Zeile darunter nennt die maßgebliche Prüfung, die Zeile darüber sagt, wann der Abstand im reaktiven Nahfeld liegt (λ/2π einer kleinen Antenne).

Sendemuster (Variable Mittelung): Minuten an / Minuten aus ergeben den ungünstigsten Anteil beliebiger 6 und beliebiger 30 Minuten.</translation>
    </message>
    <message>
        <source>The ITU Radio Regulations define the terms Peak Envelope Power, Mean Power and Carrier Power with regard to a radio transmitter.

Peak Envelope Power (pX) of a radio transmitter (s1.157):
the average power supplied to the antenna transmission line by a
transmitter during one radio frequency cycle at the crest of the
modulation envelope, taken under normal operating conditions.

Mean Power (pY) of a radio transmitter (s1.158):
the average power supplied to the antenna transmission line by a
transmitter during an interval of time sufficiently long compared with
the lowest frequency encountered in the modulation, taken under normal
operating conditions.

Carrier Power (pZ) of a radio transmitter (s1.159):
the average power supplied to the antenna transmission line by a
transmitter during one radio frequency cycle taken under the condition
of no modulation, under normal operating conditions.</source>
        <translation>Die ITU-Vollzugsordnung für den Funkdienst definiert die Begriffe Spitzenleistung, mittlere Leistung und Trägerleistung eines Funksenders.

Spitzenleistung (pX) eines Funksenders (Nr. 1.157):
die mittlere Leistung, die ein Sender unter normalen Betriebsbedingungen während einer Hochfrequenzperiode beim höchsten Wert der Modulationshüllkurve an die Speiseleitung der Antenne abgibt.

Mittlere Leistung (pY) eines Funksenders (Nr. 1.158):
die mittlere Leistung, die ein Sender unter normalen Betriebsbedingungen während einer Zeitspanne an die Speiseleitung der Antenne abgibt, die im Vergleich zur niedrigsten in der Modulation vorkommenden Frequenz ausreichend lang ist.

Trägerleistung (pZ) eines Funksenders (Nr. 1.159):
die mittlere Leistung, die ein Sender unter normalen Betriebsbedingungen während einer Hochfrequenzperiode ohne Modulation an die Speiseleitung der Antenne abgibt.</translation>
    </message>
    <message>
        <source>
The accuracy of this software is in accordance with the calculation
methods of the selected standard.

The safety exclusion zone is the limit for the general public
(uncontrolled environment).

The calculated exclusion zone is only a guide and must not be
relied upon as safe for human exposure.

External influences can cause significant variations that
software cannot predict.

The exclusion zone should be measured in the prescribed manner
and the measured readings treated as absolute for all
safety matters.
</source>
        <translation>
Die Genauigkeit dieser Software entspricht den Berechnungsverfahren
der gewählten Norm.

Der Sicherheitsabstand ist der Grenzwert für die Allgemeinbevölkerung
(unkontrollierter Bereich).

Der berechnete Sicherheitsabstand ist nur ein Richtwert; man darf sich
nicht darauf verlassen, dass er für Menschen sicher ist.

Äußere Einflüsse können erhebliche Abweichungen verursachen, die
keine Software vorhersagen kann.

Der Sicherheitsabstand sollte auf die vorgeschriebene Weise gemessen
und die Messwerte in allen Sicherheitsfragen als maßgeblich
behandelt werden.
</translation>
    </message>
    <message>
        <source>Station report</source>
        <translation>Stationsbericht</translation>
    </message>
    <message>
        <source>Site plan…</source>
        <translation>Lageplan…</translation>
    </message>
    <message>
        <source>Station report…</source>
        <translation>Stationsbericht…</translation>
    </message>
    <message>
        <source>Station commands</source>
        <translation>Stationsbefehle</translation>
    </message>
    <message>
        <source>&amp;Distance from the antenna:</source>
        <translation>&amp;Abstand von der Antenne:</translation>
    </message>
    <message>
        <source>Distance from the antenna</source>
        <translation>Abstand von der Antenne</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Einheit:</translation>
    </message>
    <message>
        <source>Distance unit</source>
        <translation>Abstandseinheit</translation>
    </message>
    <message>
        <source>Call&amp;sign:</source>
        <translation>&amp;Rufzeichen:</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>L&amp;icensee:</source>
        <translation>&amp;Inhaber:</translation>
    </message>
    <message>
        <source>Licensee</source>
        <translation>Inhaber</translation>
    </message>
    <message>
        <source>Assessed &amp;by:</source>
        <translation>&amp;Bewertet von:</translation>
    </message>
    <message>
        <source>Assessed by</source>
        <translation>Bewertet von</translation>
    </message>
    <message>
        <source>Si&amp;te:</source>
        <translation>Stand&amp;ort:</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>address or Maidenhead locator</source>
        <translation>Anschrift oder Maidenhead-Locator</translation>
    </message>
    <message>
        <source>&amp;Antenna:</source>
        <translation>An&amp;tenne:</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>make, model, where it is mounted</source>
        <translation>Hersteller, Modell, Montageort</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save as PD&amp;F…</source>
        <translation>Als PD&amp;F speichern…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Als &amp;CSV speichern…</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Save as &amp;HTML…</source>
        <translation>Als &amp;HTML speichern…</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Als HTML speichern</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>The report was not saved to %1:</source>
        <translation>Der Bericht wurde nicht unter %1 gespeichert:</translation>
    </message>
    <message>
        <source>The report was not printed to %1:</source>
        <translation>Der Bericht wurde nicht in %1 gedruckt:</translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation>Der Bericht konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>The pages could not be laid out.</source>
        <translation>Die Seiten konnten nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer did not accept the job.</source>
        <translation>Der Bericht konnte nicht gedruckt werden: der Drucker hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>It is the station file in use, which it would replace. Choose another name.</source>
        <translation>Es ist die verwendete Stationsdatei, die ersetzt würde. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Zonerad Help</source>
        <translation>Zonerad-Hilfe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; was not found. It was looked for here, in this order:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden. Sie wurde hier gesucht, in dieser Reihenfolge:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source> (there, but not shown: %1)</source>
        <translation> (vorhanden, aber nicht gezeigt: %1)</translation>
    </message>
    <message>
        <source>&lt;/ul&gt;&lt;p&gt;Copy %1 into one of these folders, or start the program from the folder that holds it.&lt;/p&gt;</source>
        <translation>&lt;/ul&gt;&lt;p&gt;Kopieren Sie %1 in einen dieser Ordner, oder starten Sie das Programm aus dem Ordner, der sie enthält.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation>Größer als %1 Byte</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>its length, %1 bytes, is not a whole number of %2-byte records</source>
        <translation>ihre Länge von %1 Byte ist kein Vielfaches der Satzlänge von %2 Byte</translation>
    </message>
    <message>
        <source>it is not a station file</source>
        <translation>sie ist keine Stationsdatei</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>has %1 corners; a boundary has three or more</source>
        <translation>hat %1 Ecken; eine Grenze hat drei oder mehr</translation>
    </message>
    <message>
        <source>is missing; a site file says %1</source>
        <translation>fehlt; eine Standortdatei sagt %1</translation>
    </message>
    <message>
        <source>%1 is newer than this program reads (%2); open the site with the newer program that wrote it</source>
        <translation>%1 ist neuer, als dieses Programm liest (%2); öffnen Sie den Standort mit dem neueren Programm, das ihn geschrieben hat</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>kein JSON</translation>
    </message>
    <message>
        <source>The drawing was not printed to %1:</source>
        <translation>Die Zeichnung wurde nicht in %1 gedruckt:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes the station report of STATION.zrd: every band of its range, both exposure
categories, the exposure at the distance named and, under FCC, the exemption test.
Text goes to standard output unless -o names a file; no window is opened.</source>
        <translation>Schreibt den Stationsbericht von STATION.zrd: jedes Band seines Bereichs, beide
Expositionskategorien, die Exposition im genannten Abstand und nach FCC die Befreiungsprüfung.
Text geht auf die Standardausgabe, wenn -o keine Datei nennt; es wird kein Fenster geöffnet.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>The distance from the antenna, in m or ft (3m, 10ft). Default: 3m.</source>
        <translation>Der Abstand von der Antenne, in m oder ft (3m, 10ft). Vorgabe: 3m.</translation>
    </message>
    <message>
        <source>text (default), csv, html or pdf.</source>
        <translation>text (Vorgabe), csv, html oder pdf.</translation>
    </message>
    <message>
        <source>Write the report to FILE.</source>
        <translation>Den Bericht in FILE schreiben.</translation>
    </message>
    <message>
        <source>The paper of a PDF: a4 or letter. Default: the locale&apos;s (letter in the US and Canada, a4 elsewhere).</source>
        <translation>Das Papier eines PDF: a4 oder letter. Vorgabe: das des Gebietsschemas (letter in den USA und Kanada, sonst a4).</translation>
    </message>
    <message>
        <source>Evaluate the station under another standard, without changing the file: %1. Default: the standard the station is set to.</source>
        <translation>Die Station nach einer anderen Norm bewerten, ohne die Datei zu ändern: %1. Vorgabe: die Norm, auf die die Station eingestellt ist.</translation>
    </message>
    <message>
        <source>Write the report of the station data file.</source>
        <translation>Den Bericht der Stationsdatei schreiben.</translation>
    </message>
    <message>
        <source>usage: %1 %2</source>
        <translation>Aufruf: %1 %2</translation>
    </message>
    <message>
        <source>--distance: &apos;%1&apos; is no positive distance in m or ft (3m, 10ft).</source>
        <translation>--distance: &apos;%1&apos; ist kein positiver Abstand in m oder ft (3m, 10ft).</translation>
    </message>
    <message>
        <source>--format: &apos;%1&apos; is not text, csv, html or pdf.</source>
        <translation>--format: &apos;%1&apos; ist nicht text, csv, html oder pdf.</translation>
    </message>
    <message>
        <source>--paper: &apos;%1&apos; is not a4 or letter.</source>
        <translation>--paper: &apos;%1&apos; ist nicht a4 oder letter.</translation>
    </message>
    <message>
        <source>--standard: &apos;%1&apos; is not one of %2.</source>
        <translation>--standard: &apos;%1&apos; ist keine von %2.</translation>
    </message>
    <message>
        <source>-o needs the name of a file.</source>
        <translation>-o braucht den Namen einer Datei.</translation>
    </message>
    <message>
        <source>Varsk Zonerad: radio-frequency exposure around an amateur station.

The program keeps the default station file (Default.zrd) and the window placement
(VIZE.ini) in its working folder, looks for its help file there first and opens its
file dialogs there. Without options the working folder is the current folder.

zonerad STATION.zrd opens the station file in the window.

zonerad report STATION.zrd [--distance 3m|10ft] [--format text|csv|html|pdf] [-o FILE]
[--paper a4|letter] [--standard NAME] [--callsign TEXT] [--licensee TEXT] [--site TEXT]
[--antenna TEXT] [--assessor TEXT] [--notes TEXT] writes the station report of a station
file without a window (zonerad report --help).

zonerad site FILE.zsite [--height 2m] [--standard NAME] [--format text|csv|html|pdf|png]
[-o FILE] writes the site report of a site file of several antennas without a window
(zonerad site --help).</source>
        <translation>Varsk Zonerad: Hochfrequenzexposition rund um eine Amateurfunkstation.

Das Programm hält die Standard-Stationsdatei (Default.zrd) und die Fensterposition
(VIZE.ini) in seinem Arbeitsordner, sucht seine Hilfedatei zuerst dort und öffnet seine
Dateidialoge dort. Ohne Optionen ist der Arbeitsordner der aktuelle Ordner.

zonerad STATION.zrd öffnet die Stationsdatei im Fenster.

zonerad report STATION.zrd [--distance 3m|10ft] [--format text|csv|html|pdf] [-o FILE]
[--paper a4|letter] [--standard NAME] [--callsign TEXT] [--licensee TEXT] [--site TEXT]
[--antenna TEXT] [--assessor TEXT] [--notes TEXT] schreibt den Stationsbericht einer
Stationsdatei ohne Fenster (zonerad report --help).

zonerad site FILE.zsite [--height 2m] [--standard NAME] [--format text|csv|html|pdf|png]
[-o FILE] schreibt den Standortbericht einer Standortdatei mehrerer Antennen ohne Fenster
(zonerad site --help).</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Use DIR as the working folder.</source>
        <translation>DIR als Arbeitsordner verwenden.</translation>
    </message>
    <message>
        <source>Use the per-user data folder as the working folder: zonerad in $XDG_DATA_HOME (~/.local/share/zonerad), created on first use with a default station. The file dialogs then open in the folder last used, at first the documents folder. The desktop menu entry starts the program this way.</source>
        <translation>Den benutzereigenen Datenordner als Arbeitsordner verwenden: zonerad in $XDG_DATA_HOME (~/.local/share/zonerad), beim ersten Gebrauch mit einer Standardstation angelegt. Die Dateidialoge öffnen dann im zuletzt benutzten Ordner, zuerst im Dokumentenordner. Der Eintrag im Desktop-Menü startet das Programm so.</translation>
    </message>
    <message>
        <source>A station file (.zrd) to open in the window, or a site file (.zsite) to open in the site window.</source>
        <translation>Eine Stationsdatei (.zrd), die im Fenster geöffnet wird, oder eine Standortdatei (.zsite), die im Standortfenster geöffnet wird.</translation>
    </message>
    <message>
        <source>An empty argument names no file.</source>
        <translation>Ein leeres Argument nennt keine Datei.</translation>
    </message>
    <message>
        <source>--directory and --user-data name two working folders; give one of them.</source>
        <translation>--directory und --user-data nennen zwei Arbeitsordner; geben Sie einen davon an.</translation>
    </message>
    <message>
        <source>--directory needs the name of a folder.</source>
        <translation>--directory braucht den Namen eines Ordners.</translation>
    </message>
    <message>
        <source>Writes the site report of FILE.zsite: its antennas with their stations, the exposure
quotient at each of its points, the largest quotient on or outside its boundary and
the notes the figures rest on. Text goes to standard output unless -o names a file;
no window is opened. Exit status 0 when written, 1 when it could not be written, 2
for a site file that cannot be read or a wrong option.</source>
        <translation>Schreibt den Standortbericht von FILE.zsite: seine Antennen mit ihren Stationen, den
Expositionsquotienten an jedem seiner Punkte, den größten Quotienten auf oder außerhalb
seiner Grenze und die Anmerkungen, auf denen die Werte beruhen. Text geht auf die
Standardausgabe, wenn -o keine Datei nennt; es wird kein Fenster geöffnet. Rückgabewert 0,
wenn geschrieben, 1, wenn nicht geschrieben werden konnte, 2 bei einer Standortdatei, die
nicht gelesen werden kann, oder einer falschen Option.</translation>
    </message>
    <message>
        <source>The evaluation height above ground, in m or ft (2m, 6ft). Default: the site&apos;s.</source>
        <translation>Die Bewertungshöhe über dem Boden, in m oder ft (2m, 6ft). Vorgabe: die des Standorts.</translation>
    </message>
    <message>
        <source>The exposure standard: %1. Default: the site&apos;s.</source>
        <translation>Die Expositionsnorm: %1. Vorgabe: die des Standorts.</translation>
    </message>
    <message>
        <source>text (default), csv, html, pdf (the plan picture, then the report, on the locale&apos;s paper) or png (the plan picture).</source>
        <translation>text (Vorgabe), csv, html, pdf (das Planbild, dann der Bericht, auf dem Papier des Gebietsschemas) oder png (das Planbild).</translation>
    </message>
    <message>
        <source>Write the report of the site file.</source>
        <translation>Den Bericht der Standortdatei schreiben.</translation>
    </message>
    <message>
        <source>--height: &apos;%1&apos; is no positive height in m or ft (2m, 6ft).</source>
        <translation>--height: &apos;%1&apos; ist keine positive Höhe in m oder ft (2m, 6ft).</translation>
    </message>
    <message>
        <source>--format: &apos;%1&apos; is not text, csv, html, pdf or png.</source>
        <translation>--format: &apos;%1&apos; ist nicht text, csv, html, pdf oder png.</translation>
    </message>
    <message>
        <source>a PDF is not written to a terminal; name a file with -o FILE.</source>
        <translation>ein PDF wird nicht auf ein Terminal geschrieben; nennen Sie eine Datei mit -o FILE.</translation>
    </message>
    <message>
        <source>-o %1 names the station file itself; the report would replace it. Name another file.</source>
        <translation>-o %1 nennt die Stationsdatei selbst; der Bericht würde sie ersetzen. Nennen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a station file: %2.</source>
        <translation>%1 ist keine Stationsdatei: %2.</translation>
    </message>
    <message>
        <source>the report could not be laid out.</source>
        <translation>der Bericht konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>the report was not saved to %1: %2. Any earlier file of that name is unchanged.</source>
        <translation>der Bericht wurde nicht unter %1 gespeichert: %2. Eine frühere Datei dieses Namens bleibt unverändert.</translation>
    </message>
    <message>
        <source>the report could not be written to standard output.</source>
        <translation>der Bericht konnte nicht auf die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <source>a PDF or PNG is not written to a terminal; name a file with -o FILE.</source>
        <translation>ein PDF oder PNG wird nicht auf ein Terminal geschrieben; nennen Sie eine Datei mit -o FILE.</translation>
    </message>
    <message>
        <source>-o %1 names the site file itself; the report would replace it. Name another file.</source>
        <translation>-o %1 nennt die Standortdatei selbst; der Bericht würde sie ersetzen. Nennen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is not a site file this program reads: %2.</source>
        <translation>%1 ist keine Standortdatei, die dieses Programm liest: %2.</translation>
    </message>
    <message>
        <source>-o %1 names the station file of %2; the report would replace it. Name another file.</source>
        <translation>-o %1 nennt die Stationsdatei von %2; der Bericht würde sie ersetzen. Nennen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>er existiert nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>er kann nicht betreten werden</translation>
    </message>
    <message>
        <source>%1: cannot use %2 as the working folder: %3.</source>
        <translation>%1: %2 kann nicht als Arbeitsordner verwendet werden: %3.</translation>
    </message>
    <message>
        <source>no data location is known for this user</source>
        <translation>für diesen Benutzer ist kein Datenort bekannt</translation>
    </message>
    <message>
        <source>The folder for your stations, %1, cannot be used: %2.

Stations and the window placement are kept in the current folder, %3, instead.</source>
        <translation>Der Ordner für Ihre Stationen, %1, kann nicht verwendet werden: %2.

Stationen und die Fensterposition werden stattdessen im aktuellen Ordner, %3, gehalten.</translation>
    </message>
    <message>
        <source>The station&apos;s callsign.</source>
        <translation>Das Rufzeichen der Station.</translation>
    </message>
    <message>
        <source>The licensee&apos;s name.</source>
        <translation>Der Name des Lizenzinhabers.</translation>
    </message>
    <message>
        <source>The site: an address or a Maidenhead locator.</source>
        <translation>Der Standort: eine Adresse oder ein Maidenhead-Locator.</translation>
    </message>
    <message>
        <source>The antenna: make, model, where it is mounted.</source>
        <translation>Die Antenne: Hersteller, Modell, wo sie montiert ist.</translation>
    </message>
    <message>
        <source>Who assessed the station.</source>
        <translation>Wer die Station bewertet hat.</translation>
    </message>
    <message>
        <source>Free notes.</source>
        <translation>Freie Anmerkungen.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The figures are still being worked out.</source>
        <translation>Die Werte werden noch berechnet.</translation>
    </message>
    <message>
        <source>Station report</source>
        <translation>Stationsbericht</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Normen</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Assessed by:</source>
        <translation>Bewertet von:</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Unterschrift:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Station file</source>
        <translation>Stationsdatei</translation>
    </message>
    <message>
        <source>unsaved</source>
        <translation>nicht gespeichert</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Licensee</source>
        <translation>Lizenzinhaber</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Antenna (make, model, mounting)</source>
        <translation>Antenne (Hersteller, Modell, Montage)</translation>
    </message>
    <message>
        <source>Assessed by</source>
        <translation>Bewertet von</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Frequency in use</source>
        <translation>Benutzte Frequenz</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>Rated power</source>
        <translation>Nennleistung</translation>
    </message>
    <message>
        <source>Feed and other losses</source>
        <translation>Speise- und andere Verluste</translation>
    </message>
    <message>
        <source>Transmission mode</source>
        <translation>Sendeart</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Mittelung</translation>
    </message>
    <message>
        <source>Overall transmission factor</source>
        <translation>Gesamter Sendefaktor</translation>
    </message>
    <message>
        <source>Average power at the feed</source>
        <translation>Mittlere Leistung am Speisepunkt</translation>
    </message>
    <message>
        <source>Ground reflection factor</source>
        <translation>Bodenreflexionsfaktor</translation>
    </message>
    <message>
        <source>Checks and averaging</source>
        <translation>Prüfungen und Mittelung</translation>
    </message>
    <message>
        <source>Antenna height</source>
        <translation>Antennenhöhe</translation>
    </message>
    <message>
        <source>Distance named</source>
        <translation>Genannter Abstand</translation>
    </message>
    <message>
        <source>Limits and exclusion distances on the main axis</source>
        <translation>Grenzwerte und Sicherheitsabstände auf der Hauptachse</translation>
    </message>
    <message>
        <source>Far-field boundary and near-field zones above the limit</source>
        <translation>Fernfeldgrenze und Nahfeldzonen über dem Grenzwert</translation>
    </message>
    <message>
        <source>At %1 m (%2 ft) on the main axis</source>
        <translation>In %1 m (%2 ft) auf der Hauptachse</translation>
    </message>
    <message>
        <source>At %1 ft (%2 m) on the main axis</source>
        <translation>In %1 ft (%2 m) auf der Hauptachse</translation>
    </message>
    <message>
        <source>FCC exemption from evaluation at %1 m (%2 ft), %3 CFR %4(b)(%5)(i)(C)</source>
        <translation>FCC-Befreiung von der Bewertung in %1 m (%2 ft), %3 CFR %4(b)(%5)(i)(C)</translation>
    </message>
    <message>
        <source>FCC exemption from evaluation at %1 ft (%2 m), %3 CFR %4(b)(%5)(i)(C)</source>
        <translation>FCC-Befreiung von der Bewertung in %1 ft (%2 m), %3 CFR %4(b)(%5)(i)(C)</translation>
    </message>
    <message>
        <source>levels, averaging and distance on the main axis</source>
        <translation>Werte, Mittelung und Abstand auf der Hauptachse</translation>
    </message>
    <message>
        <source>Under each standard</source>
        <translation>Nach jeder Norm</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Average EIRP</source>
        <translation>Mittlere EIRP</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Sicherheitsabstand</translation>
    </message>
    <message>
        <source>Near field</source>
        <translation>Nahfeld</translation>
    </message>
    <message>
        <source>General public</source>
        <translation>Allgemeinbevölkerung</translation>
    </message>
    <message>
        <source>general public</source>
        <translation>Allgemeinbevölkerung</translation>
    </message>
    <message>
        <source>Occupational</source>
        <translation>Beruflich</translation>
    </message>
    <message>
        <source>occupational</source>
        <translation>beruflich</translation>
    </message>
    <message>
        <source>Occupational (EU recommendation: general public only)</source>
        <translation>Beruflich (EU-Empfehlung: nur Allgemeinbevölkerung)</translation>
    </message>
    <message>
        <source>occupational (EU recommendation: general public only)</source>
        <translation>beruflich (EU-Empfehlung: nur Allgemeinbevölkerung)</translation>
    </message>
    <message>
        <source>Far-field boundary</source>
        <translation>Fernfeldgrenze</translation>
    </message>
    <message>
        <source>Density there</source>
        <translation>Dichte dort</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Power density at %1 m</source>
        <translation>Leistungsdichte in %1 m</translation>
    </message>
    <message>
        <source>Power density at %1 ft</source>
        <translation>Leistungsdichte in %1 ft</translation>
    </message>
    <message>
        <source>E field at %1 m</source>
        <translation>E-Feld in %1 m</translation>
    </message>
    <message>
        <source>E field at %1 ft</source>
        <translation>E-Feld in %1 ft</translation>
    </message>
    <message>
        <source>H field at %1 m</source>
        <translation>H-Feld in %1 m</translation>
    </message>
    <message>
        <source>H field at %1 ft</source>
        <translation>H-Feld in %1 ft</translation>
    </message>
    <message>
        <source>Compliant at %1 m</source>
        <translation>Eingehalten in %1 m</translation>
    </message>
    <message>
        <source>Compliant at %1 ft</source>
        <translation>Eingehalten in %1 ft</translation>
    </message>
    <message>
        <source>Near field at %1 m</source>
        <translation>Nahfeld in %1 m</translation>
    </message>
    <message>
        <source>Near field at %1 ft</source>
        <translation>Nahfeld in %1 ft</translation>
    </message>
    <message>
        <source>Threshold ERP at %1 m</source>
        <translation>Schwellen-ERP in %1 m</translation>
    </message>
    <message>
        <source>Threshold ERP at %1 ft</source>
        <translation>Schwellen-ERP in %1 ft</translation>
    </message>
    <message>
        <source>Station ERP or power</source>
        <translation>ERP oder Leistung der Station</translation>
    </message>
    <message>
        <source>Exempt at %1 m</source>
        <translation>Befreit in %1 m</translation>
    </message>
    <message>
        <source>Exempt at %1 ft</source>
        <translation>Befreit in %1 ft</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>S binding</source>
        <translation>S maßgeblich</translation>
    </message>
    <message>
        <source>Binds</source>
        <translation>Maßgeblich</translation>
    </message>
    <message>
        <source>Field region</source>
        <translation>Feldbereich</translation>
    </message>
    <message>
        <source>This report</source>
        <translation>Dieser Bericht</translation>
    </message>
    <message>
        <source>Binding check</source>
        <translation>Maßgebliche Prüfung</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>No restriction</source>
        <translation>Keine Einschränkung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>not evaluated</source>
        <translation>nicht bewertet</translation>
    </message>
    <message>
        <source>in use (band button)</source>
        <translation>in Gebrauch (Bandtaste)</translation>
    </message>
    <message>
        <source>in use (typed)</source>
        <translation>in Gebrauch (eingegeben)</translation>
    </message>
    <message>
        <source>%1–%2 MHz, lower edge</source>
        <translation>%1–%2 MHz, untere Bandgrenze</translation>
    </message>
    <message>
        <source>%1–%2 MHz, upper edge</source>
        <translation>%1–%2 MHz, obere Bandgrenze</translation>
    </message>
    <message>
        <source>closer than λ/%1π: outside the formula&apos;s range</source>
        <translation>näher als λ/%1π: außerhalb des Bereichs der Formel</translation>
    </message>
    <message>
        <source>no threshold at this frequency</source>
        <translation>keine Schwelle bei dieser Frequenz</translation>
    </message>
    <message>
        <source>above the limit from the aperture to %1 m</source>
        <translation>über dem Grenzwert von der Apertur bis %1 m</translation>
    </message>
    <message>
        <source>above the limit from the aperture to %1 ft</source>
        <translation>über dem Grenzwert von der Apertur bis %1 ft</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>time-averaged</source>
        <translation>zeitgemittelt</translation>
    </message>
    <message>
        <source>whole body</source>
        <translation>Ganzkörper</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>brief exposure</source>
        <translation>kurze Exposition</translation>
    </message>
    <message>
        <source>limit set by hand</source>
        <translation>von Hand gesetzter Grenzwert</translation>
    </message>
    <message>
        <source>instantaneous, %1 µs RMS</source>
        <translation>momentan, %1 µs RMS</translation>
    </message>
    <message>
        <source>none: PEP</source>
        <translation>keine: PEP</translation>
    </message>
    <message>
        <source>not evaluated: the formula of the energy density of a brief exposure could not be confirmed against the published text, so the report gives no figure for it.</source>
        <translation>nicht bewertet: Die Formel der Energiedichte einer kurzen Exposition konnte nicht am veröffentlichten Text bestätigt werden, daher nennt der Bericht keinen Wert dafür.</translation>
    </message>
    <message>
        <source>(not evaluated)</source>
        <translation>(nicht bewertet)</translation>
    </message>
    <message>
        <source>%1 MHz (typed)</source>
        <translation>%1 MHz (eingegeben)</translation>
    </message>
    <message>
        <source>form factor %1 %</source>
        <translation>Formfaktor %1 %</translation>
    </message>
    <message>
        <source>%1 % of a six-minute period</source>
        <translation>%1 % eines Zeitraums von sechs Minuten</translation>
    </message>
    <message>
        <source>none: instantaneous %1 µs RMS</source>
        <translation>keine: momentan %1 µs RMS</translation>
    </message>
    <message>
        <source>not included</source>
        <translation>nicht berücksichtigt</translation>
    </message>
    <message>
        <source>× %1, applied to the power densities (and so to the exclusion distances), not to the power or the EIRP</source>
        <translation>× %1, angewandt auf die Leistungsdichten (und damit auf die Sicherheitsabstände), nicht auf die Leistung oder die EIRP</translation>
    </message>
    <message>
        <source>accessible</source>
        <translation>zugänglich</translation>
    </message>
    <message>
        <source>inaccessible</source>
        <translation>unzugänglich</translation>
    </message>
    <message>
        <source>Half-wave dipole</source>
        <translation>Halbwellendipol</translation>
    </message>
    <message>
        <source>Low-gain antenna</source>
        <translation>Antenne mit geringem Gewinn</translation>
    </message>
    <message>
        <source>Low-gain antenna of a gain set by hand</source>
        <translation>Antenne mit geringem Gewinn, Gewinn von Hand gesetzt</translation>
    </message>
    <message>
        <source>Parabolic reflector, diameter %1 m (%2 ft), efficiency %3 %</source>
        <translation>Parabolreflektor, Durchmesser %1 m (%2 ft), Wirkungsgrad %3 %</translation>
    </message>
    <message>
        <source>Yagi-Uda array of %1 × %2 dBi</source>
        <translation>Yagi-Uda-Gruppe aus %1 × %2 dBi</translation>
    </message>
    <message>
        <source>Yagi-Uda array of %1 × %2 dBd</source>
        <translation>Yagi-Uda-Gruppe aus %1 × %2 dBd</translation>
    </message>
    <message>
        <source>array gain %1 dBi (%2 dBd)</source>
        <translation>Gruppengewinn %1 dBi (%2 dBd)</translation>
    </message>
    <message>
        <source>general public: uncontrolled environments; occupational: controlled environments</source>
        <translation>Allgemeinbevölkerung: unkontrollierte Umgebungen; beruflich: kontrollierte Umgebungen</translation>
    </message>
    <message>
        <source>general population/uncontrolled exposure; occupational/controlled exposure</source>
        <translation>Allgemeinbevölkerung/unkontrollierte Exposition; beruflich/kontrollierte Exposition</translation>
    </message>
    <message>
        <source>one limit, set by hand, for both</source>
        <translation>ein von Hand gesetzter Grenzwert für beide</translation>
    </message>
    <message>
        <source>general public; occupational</source>
        <translation>Allgemeinbevölkerung; beruflich</translation>
    </message>
    <message>
        <source>chosen for this report</source>
        <translation>für diesen Bericht gewählt</translation>
    </message>
    <message>
        <source>instantaneous %1 µs RMS levels</source>
        <translation>momentane %1-µs-RMS-Werte</translation>
    </message>
    <message>
        <source>user-stepped limit</source>
        <translation>vom Benutzer gestufter Grenzwert</translation>
    </message>
    <message>
        <source>superseded</source>
        <translation>ersetzt</translation>
    </message>
    <message>
        <source>replaced by ARPANSA RPS S%1 (%2)</source>
        <translation>abgelöst durch ARPANSA RPS S%1 (%2)</translation>
    </message>
    <message>
        <source>ICNIRP %1 as in EU recommendation %2/%3/EC</source>
        <translation>ICNIRP %1 wie in EU-Empfehlung %2/%3/EG</translation>
    </message>
    <message>
        <source>ICNIRP guidelines %1</source>
        <translation>ICNIRP-Richtlinien %1</translation>
    </message>
    <message>
        <source>the ICNIRP %1 reference levels</source>
        <translation>die Referenzwerte von ICNIRP %1</translation>
    </message>
    <message>
        <source>FCC %1 CFR %2(b)(%3)(i)(C), exemption by distance, in force since %4 May %5</source>
        <translation>FCC %1 CFR %2(b)(%3)(i)(C), Befreiung nach Abstand, in Kraft seit %4. Mai %5</translation>
    </message>
    <message>
        <source>Exclusion distances of both categories</source>
        <translation>Sicherheitsabstände beider Kategorien</translation>
    </message>
    <message>
        <source>General public exclusion distance</source>
        <translation>Sicherheitsabstand Allgemeinbevölkerung</translation>
    </message>
    <message>
        <source>Occupational exclusion distance</source>
        <translation>Sicherheitsabstand beruflich</translation>
    </message>
    <message>
        <source>in the reactive near field, closer than λ/%1π = %2 m</source>
        <translation>im reaktiven Nahfeld, näher als λ/%1π = %2 m</translation>
    </message>
    <message>
        <source>the far-field figures are only an estimate here; E and H must be assessed separately, by measurement or a near-field model</source>
        <translation>die Fernfeldwerte sind hier nur eine Schätzung; E und H sind gesondert zu bewerten, durch Messung oder ein Nahfeldmodell</translation>
    </message>
    <message>
        <source>inside the Yagi array&apos;s far-field boundary, closer than %1 m, where the report has no near-field model for it</source>
        <translation>innerhalb der Fernfeldgrenze der Yagi-Gruppe, näher als %1 m, wofür der Bericht kein Nahfeldmodell hat</translation>
    </message>
    <message>
        <source>inside the dish&apos;s far-field boundary, closer than %1 m</source>
        <translation>innerhalb der Fernfeldgrenze des Spiegels, näher als %1 m</translation>
    </message>
    <message>
        <source>the density follows the near-field model of a circular aperture, but E and H are plane-wave estimates; they must be assessed separately, by measurement or a near-field model</source>
        <translation>die Dichte folgt dem Nahfeldmodell einer kreisförmigen Apertur, E und H sind aber Schätzungen für eine ebene Welle; sie sind gesondert zu bewerten, durch Messung oder ein Nahfeldmodell</translation>
    </message>
    <message>
        <source>where this distance comes from the far-field formula, not from the near-field model</source>
        <translation>wo dieser Abstand aus der Fernfeldformel stammt, nicht aus dem Nahfeldmodell</translation>
    </message>
    <message>
        <source>it is only an estimate here</source>
        <translation>er ist hier nur eine Schätzung</translation>
    </message>
    <message>
        <source>both categories inside the far-field boundary (%1 m)</source>
        <translation>beide Kategorien innerhalb der Fernfeldgrenze (%1 m)</translation>
    </message>
    <message>
        <source>general public inside the far-field boundary (%1 m)</source>
        <translation>Allgemeinbevölkerung innerhalb der Fernfeldgrenze (%1 m)</translation>
    </message>
    <message>
        <source>occupational inside the far-field boundary (%1 m)</source>
        <translation>beruflich innerhalb der Fernfeldgrenze (%1 m)</translation>
    </message>
    <message>
        <source>Occupational inside the far-field boundary (%1 m)</source>
        <translation>Beruflich innerhalb der Fernfeldgrenze (%1 m)</translation>
    </message>
    <message>
        <source>both categories within the reactive near field (closer than %1 m)</source>
        <translation>beide Kategorien im reaktiven Nahfeld (näher als %1 m)</translation>
    </message>
    <message>
        <source>general public within the reactive near field (closer than %1 m)</source>
        <translation>Allgemeinbevölkerung im reaktiven Nahfeld (näher als %1 m)</translation>
    </message>
    <message>
        <source>occupational within the reactive near field (closer than %1 m)</source>
        <translation>beruflich im reaktiven Nahfeld (näher als %1 m)</translation>
    </message>
    <message>
        <source>Occupational within the reactive near field (closer than %1 m)</source>
        <translation>Beruflich im reaktiven Nahfeld (näher als %1 m)</translation>
    </message>
    <message>
        <source>the far-field figure is only an estimate here</source>
        <translation>der Fernfeldwert ist hier nur eine Schätzung</translation>
    </message>
    <message>
        <source>E and H from the far-field relation are an estimate only</source>
        <translation>E und H aus der Fernfeldbeziehung sind nur eine Schätzung</translation>
    </message>
    <message>
        <source>the S-based figure may not be used here</source>
        <translation>der auf S beruhende Wert darf hier nicht verwendet werden</translation>
    </message>
    <message>
        <source>E and H must be assessed</source>
        <translation>E und H sind zu bewerten</translation>
    </message>
    <message>
        <source>the reference levels do not apply here</source>
        <translation>die Referenzwerte gelten hier nicht</translation>
    </message>
    <message>
        <source>the basic restrictions must be assessed</source>
        <translation>die Basisgrenzwerte sind zu bewerten</translation>
    </message>
    <message>
        <source>The first row is the frequency in use, with the main window&apos;s figures. A dish&apos;s gain follows from its size at each frequency, so a row follows for every band of the range, worked out at the edge of the band&apos;s amateur allocation (the widest of the three ITU regions) where the exclusion distance is largest; the Band column says which edge, the Frequency column which frequency.</source>
        <translation>Die erste Zeile ist die benutzte Frequenz mit den Werten des Hauptfensters. Der Gewinn eines Spiegels folgt bei jeder Frequenz aus seiner Größe, daher folgt eine Zeile für jedes Band des Bereichs, berechnet an der Grenze der Amateurfunkzuweisung des Bandes (der breitesten der drei ITU-Regionen), an der der Sicherheitsabstand am größten ist; die Spalte Band nennt die Grenze, die Spalte Frequenz die Frequenz.</translation>
    </message>
    <message>
        <source>The first row is the frequency in use, with the main window&apos;s figures. The dipole and the verticals are made for each band, so a row follows for every band of the range, worked out at the edge of the band&apos;s amateur allocation (the widest of the three ITU regions) where the exclusion distance is largest; the Band column says which edge, the Frequency column which frequency.</source>
        <translation>Die erste Zeile ist die benutzte Frequenz mit den Werten des Hauptfensters. Der Dipol und die Vertikalstrahler werden für jedes Band gebaut, daher folgt eine Zeile für jedes Band des Bereichs, berechnet an der Grenze der Amateurfunkzuweisung des Bandes (der breitesten der drei ITU-Regionen), an der der Sicherheitsabstand am größten ist; die Spalte Band nennt die Grenze, die Spalte Frequenz die Frequenz.</translation>
    </message>
    <message>
        <source>The first row is the frequency in use, with the main window&apos;s figures. The antenna is made for given bands: a row follows for each of them, worked out at the edge of the band&apos;s amateur allocation (the widest of the three ITU regions) where the exclusion distance is largest; dashes mark the bands it is not made for.</source>
        <translation>Die erste Zeile ist die benutzte Frequenz mit den Werten des Hauptfensters. Die Antenne ist für bestimmte Bänder gebaut: Für jedes davon folgt eine Zeile, berechnet an der Grenze der Amateurfunkzuweisung des Bandes (der breitesten der drei ITU-Regionen), an der der Sicherheitsabstand am größten ist; Striche kennzeichnen die Bänder, für die sie nicht gebaut ist.</translation>
    </message>
    <message>
        <source>The antenna&apos;s gain is given for the frequency in use only, so the report has no rows for the other bands.</source>
        <translation>Der Gewinn der Antenne ist nur für die benutzte Frequenz angegeben, daher hat der Bericht keine Zeilen für die anderen Bänder.</translation>
    </message>
    <message>
        <source>Distances are on the antenna&apos;s main axis. Feet are exact (%1 ft = %2 m); the main window shows feet as metres × %3. The exclusion distance is where the average power density falls to the limit; %4 means there is nothing to keep clear.</source>
        <translation>Abstände gelten in der Hauptstrahlrichtung der Antenne. Fuß sind exakt (1 ft = 0,3048 m); das Hauptfenster zeigt Fuß als Meter × 3,28. Der Sicherheitsabstand ist der Abstand, an dem die mittlere Leistungsdichte auf den Grenzwert fällt; &quot;Keine Einschränkung&quot; bedeutet, dass nichts freizuhalten ist.</translation>
    </message>
    <message>
        <source>The far-field figures hold from λ/%1π (the reactive near field of an antenna small against the wavelength) and, for a Yagi array or a dish, from its far-field boundary outwards; the remarks beneath the tables (the Near field columns of the CSV) mark each figure closer than that.</source>
        <translation>Die Fernfeldwerte gelten ab λ/%1π (dem reaktiven Nahfeld einer gegenüber der Wellenlänge kleinen Antenne) und für eine Yagi-Gruppe oder einen Spiegel ab dessen Fernfeldgrenze nach außen; die Anmerkungen unter den Tabellen (die Nahfeld-Spalten der CSV-Datei) kennzeichnen jeden näher liegenden Wert.</translation>
    </message>
    <message>
        <source>Occupational (controlled) limits apply to RF workers in controlled situations; they are normally not applicable to the amateur service.</source>
        <translation>Berufliche (kontrollierte) Grenzwerte gelten für HF-Beschäftigte in kontrollierten Situationen; für den Amateurfunkdienst gelten sie normalerweise nicht.</translation>
    </message>
    <message>
        <source>EU recommendation %1/%2/EC covers the general public only: the occupational columns show the limits the main window applies, ICNIRP&apos;s occupational reference levels of %3.</source>
        <translation>Die EU-Empfehlung %1/%2/EG gilt nur für die Allgemeinbevölkerung: Die beruflichen Spalten zeigen die Grenzwerte, die das Hauptfenster anwendet, die beruflichen Referenzwerte der ICNIRP von %3.</translation>
    </message>
    <message>
        <source>The power at the feed and the EIRP are as transmitted; the ground reflection factor raises the power densities, the exclusion distances and the fields at the distance named.</source>
        <translation>Die Leistung am Speisepunkt und die EIRP sind wie gesendet; der Bodenreflexionsfaktor erhöht die Leistungsdichten, die Sicherheitsabstände und die Felder im genannten Abstand.</translation>
    </message>
    <message>
        <source>Inside its far-field boundary a dish&apos;s density follows the near-field model of a circular aperture; its zones are the stretches of the axis where that density is above the limit, nearest first.</source>
        <translation>Innerhalb seiner Fernfeldgrenze folgt die Dichte eines Spiegels dem Nahfeldmodell einer kreisförmigen Apertur; seine Zonen sind die Abschnitte der Achse, in denen diese Dichte über dem Grenzwert liegt, die nächsten zuerst.</translation>
    </message>
    <message>
        <source>The limit is the one set by hand; it applies to both categories.</source>
        <translation>Der Grenzwert ist der von Hand gesetzte; er gilt für beide Kategorien.</translation>
    </message>
    <message>
        <source>Under ICNIRP %1 each check compares its own power with its own levels: the averaged ones the share of their averaging period, the peak check the peak envelope power as it is (no form factor, no averaging). The exclusion distance is the largest over the checks; the Limit columns show the S-equivalent of the check that binds, and the checks table every check with its distance.</source>
        <translation>Nach ICNIRP %1 vergleicht jede Prüfung ihre eigene Leistung mit ihren eigenen Werten: die gemittelten den Anteil ihres Mittelungszeitraums, die Spitzenprüfung die Spitzenhüllkurvenleistung, wie sie ist (kein Formfaktor, keine Mittelung). Der Sicherheitsabstand ist der größte über die Prüfungen; die Spalten Grenzwert zeigen das S-Äquivalent der maßgeblichen Prüfung, die Tabelle der Prüfungen jede Prüfung mit ihrem Abstand.</translation>
    </message>
    <message>
        <source>The station&apos;s instantaneous (%1 µs RMS) setting belongs to ARPANSA RPS %2 (%3); under ICNIRP %4 the report applies the averaged and peak checks.</source>
        <translation>Die Einstellung der Station auf momentane Werte (%1 µs RMS) gehört zu ARPANSA RPS %2 (%3); nach ICNIRP %4 wendet der Bericht die gemittelten und die Spitzenprüfungen an.</translation>
    </message>
    <message>
        <source>Under ARPANSA RPS S%1 (%2) each check compares its own power with its own levels: the averaged ones the share of their averaging period, the peak check the peak envelope power as it is (no form factor, no averaging). The exclusion distance is the largest over the checks; the Limit columns show the S-equivalent of the check that binds, and the checks table every check with its distance.</source>
        <translation>Nach ARPANSA RPS S%1 (%2) vergleicht jede Prüfung ihre eigene Leistung mit ihren eigenen Werten: die gemittelten den Anteil ihres Mittelungszeitraums, die Spitzenprüfung die Spitzenhüllkurvenleistung, wie sie ist (kein Formfaktor, keine Mittelung). Der Sicherheitsabstand ist der größte über die Prüfungen; die Spalten Grenzwert zeigen das S-Äquivalent der maßgeblichen Prüfung, die Tabelle der Prüfungen jede Prüfung mit ihrem Abstand.</translation>
    </message>
    <message>
        <source>The station&apos;s instantaneous (%1 µs RMS) setting belongs to ARPANSA RPS %2 (%3); under ARPANSA RPS S%4 (%5) the report applies the averaged and peak checks.</source>
        <translation>Die Einstellung der Station auf momentane Werte (%1 µs RMS) gehört zu ARPANSA RPS %2 (%3); nach ARPANSA RPS S%4 (%5) wendet der Bericht die gemittelten und die Spitzenprüfungen an.</translation>
    </message>
    <message>
        <source>Under Safety Code %1 (%2) each check compares its own power with its own levels: the averaged ones the share of their averaging period, the peak check the peak envelope power as it is (no form factor, no averaging). The exclusion distance is the largest over the checks; the Limit columns show the S-equivalent of the check that binds, and the checks table every check with its distance.</source>
        <translation>Nach Safety Code %1 (%2) vergleicht jede Prüfung ihre eigene Leistung mit ihren eigenen Werten: die gemittelten den Anteil ihres Mittelungszeitraums, die Spitzenprüfung die Spitzenhüllkurvenleistung, wie sie ist (kein Formfaktor, keine Mittelung). Der Sicherheitsabstand ist der größte über die Prüfungen; die Spalten Grenzwert zeigen das S-Äquivalent der maßgeblichen Prüfung, die Tabelle der Prüfungen jede Prüfung mit ihrem Abstand.</translation>
    </message>
    <message>
        <source>The station&apos;s instantaneous (%1 µs RMS) setting belongs to ARPANSA RPS %2 (%3); under Safety Code %4 (%5) the report applies the averaged and peak checks.</source>
        <translation>Die Einstellung der Station auf momentane Werte (%1 µs RMS) gehört zu ARPANSA RPS %2 (%3); nach Safety Code %4 (%5) wendet der Bericht die gemittelten und die Spitzenprüfungen an.</translation>
    </message>
    <message>
        <source>At %1 MHz and below the standard gives E and H only: both must be met, the S binding column is the lower of E²/%2 and %3·H². The peak check for nerve stimulation applies from %4 kHz to %5 MHz.</source>
        <translation>Bei %1 MHz und darunter nennt die Norm nur E und H: Beide müssen eingehalten werden, die Spalte S maßgeblich ist der kleinere Wert von E²/%2 und %3·H². Die Spitzenprüfung für die Nervenstimulation gilt von %4 kHz bis %5 MHz.</translation>
    </message>
    <message>
        <source>The table Under each standard gives the exclusion distances at the frequency in use under every standard the program knows, the station otherwise as it is.</source>
        <translation>Die Tabelle Nach jeder Norm nennt die Sicherheitsabstände bei der benutzten Frequenz nach jeder Norm, die das Programm kennt, die Station sonst unverändert.</translation>
    </message>
    <message>
        <source>The limits are ARPANSA&apos;s instantaneous %1 µs RMS reference levels, compared with the power as transmitted (no averaging).</source>
        <translation>Die Grenzwerte sind die momentanen %1-µs-RMS-Referenzwerte der ARPANSA, verglichen mit der Leistung wie gesendet (keine Mittelung).</translation>
    </message>
    <message>
        <source>Since %1 May %2 an amateur station is exempt from routine RF exposure evaluation when, at the distance named, its ERP (or its time-averaged power at the feed, whichever is greater) is at most the threshold of %3 CFR %4(b)(%5)(i)(C). The ERP here leaves out ground reflection, which the thresholds already allow for.</source>
        <translation>Seit dem %1. Mai %2 ist eine Amateurfunkstation von der routinemäßigen Bewertung der HF-Exposition befreit, wenn ihre ERP (oder ihre zeitgemittelte Leistung am Speisepunkt, je nachdem, welche größer ist) im genannten Abstand höchstens die Schwelle von %3 CFR %4(b)(%5)(i)(C) beträgt. Die ERP lässt hier die Bodenreflexion aus, die die Schwellen bereits berücksichtigen.</translation>
    </message>
    <message>
        <source>The main window&apos;s FCC note (%1) follows the former amateur-service power table, which that rule replaced; the report leaves it out.</source>
        <translation>Der FCC-Hinweis des Hauptfensters (&quot;FCC-Bewertung ist erforderlich&quot;) folgt der früheren Leistungstabelle des Amateurfunkdienstes, die diese Regel ersetzt hat; der Bericht lässt ihn aus.</translation>
    </message>
    <message>
        <source>The accuracy of this software is in accordance with the calculation methods of the selected standard.</source>
        <translation>Die Genauigkeit dieser Software entspricht den Berechnungsverfahren der gewählten Norm.</translation>
    </message>
    <message>
        <source>External influences can cause significant variations that software cannot predict.</source>
        <translation>Äußere Einflüsse können erhebliche Abweichungen verursachen, die Software nicht vorhersagen kann.</translation>
    </message>
    <message>
        <source>The calculated exclusion zone is only a guide and must not be relied upon as safe for human exposure.</source>
        <translation>Die berechnete Sicherheitszone ist nur ein Anhaltspunkt und darf nicht als sicher für die Exposition von Menschen angesehen werden.</translation>
    </message>
    <message>
        <source>The exclusion zone should be measured in the prescribed manner and the measured readings treated as absolute for all safety matters.</source>
        <translation>Die Sicherheitszone sollte auf die vorgeschriebene Weise gemessen und die Messwerte in allen Sicherheitsfragen als maßgeblich behandelt werden.</translation>
    </message>
    <message>
        <source>The safety exclusion zone is the limit for the general public (uncontrolled environment).</source>
        <translation>Die Sicherheitszone ist der Grenzwert für die Allgemeinbevölkerung (unkontrollierte Umgebung).</translation>
    </message>
    <message>
        <source>%1 min (occupational %2 min)</source>
        <translation>%1 min (beruflich %2 min)</translation>
    </message>
    <message>
        <source>PEP (not evaluated)</source>
        <translation>PEP (nicht bewertet)</translation>
    </message>
    <message>
        <source>inside the dish&apos;s far-field boundary</source>
        <translation>innerhalb der Fernfeldgrenze des Spiegels</translation>
    </message>
    <message>
        <source>closer than %1 m</source>
        <translation>näher als %1 m</translation>
    </message>
    <message>
        <source>where this distance comes from the far-field formula</source>
        <translation>wo dieser Abstand aus der Fernfeldformel stammt</translation>
    </message>
    <message>
        <source>not from the near-field model</source>
        <translation>nicht aus dem Nahfeldmodell</translation>
    </message>
    <message>
        <source>the density follows the near-field model of a circular aperture</source>
        <translation>die Dichte folgt dem Nahfeldmodell einer kreisförmigen Apertur</translation>
    </message>
    <message>
        <source>but E and H are plane-wave estimates</source>
        <translation>E und H sind aber Schätzungen für eine ebene Welle</translation>
    </message>
    <message>
        <source>they must be assessed separately</source>
        <translation>sie sind gesondert zu bewerten</translation>
    </message>
    <message>
        <source>by measurement or a near-field model</source>
        <translation>durch Messung oder ein Nahfeldmodell</translation>
    </message>
    <message>
        <source>the far-field figures are only an estimate here</source>
        <translation>die Fernfeldwerte sind hier nur eine Schätzung</translation>
    </message>
    <message>
        <source>E and H must be assessed separately</source>
        <translation>E und H sind gesondert zu bewerten</translation>
    </message>
    <message>
        <source>instantaneous</source>
        <translation>momentan</translation>
    </message>
    <message>
        <source>Parabolic reflector</source>
        <translation>Parabolreflektor</translation>
    </message>
    <message>
        <source>diameter %1 m (%2 ft)</source>
        <translation>Durchmesser %1 m (%2 ft)</translation>
    </message>
    <message>
        <source>efficiency %1 %</source>
        <translation>Wirkungsgrad %1 %</translation>
    </message>
    <message>
        <source>CW, form factor %1 %</source>
        <translation>CW, Formfaktor %1 %</translation>
    </message>
    <message>
        <source>Conversational, %1 % of a six-minute period</source>
        <translation>Wechselbetrieb, %1 % eines Zeitraums von sechs Minuten</translation>
    </message>
    <message>
        <source>EME %1 minutes, %2 % of a six-minute period</source>
        <translation>EME %1 Minuten, %2 % eines Zeitraums von sechs Minuten</translation>
    </message>
    <message>
        <source>EME %1½ minutes, %2 % of a six-minute period</source>
        <translation>EME %1½ Minuten, %2 % eines Zeitraums von sechs Minuten</translation>
    </message>
    <message>
        <source>FSK, RTTY or AM, form factor %1 %</source>
        <translation>FSK, RTTY oder AM, Formfaktor %1 %</translation>
    </message>
    <message>
        <source>JT%1, form factor %2 %</source>
        <translation>JT%1, Formfaktor %2 %</translation>
    </message>
    <message>
        <source>SSB (non proc), form factor %1 %</source>
        <translation>SSB (ohne Kompr.), Formfaktor %1 %</translation>
    </message>
    <message>
        <source>SSB (processed), form factor %1 %</source>
        <translation>SSB (mit Kompr.), Formfaktor %1 %</translation>
    </message>
    <message>
        <source>Variable, %1 % of a six-minute period</source>
        <translation>Variabel, %1 % eines Zeitraums von sechs Minuten</translation>
    </message>
    <message>
        <source>Voice FM .. DVB-T, form factor %1 %</source>
        <translation>Sprache FM .. DVB-T, Formfaktor %1 %</translation>
    </message>
    <message>
        <source>—, %1 % of a six-minute period</source>
        <translation>—, %1 % eines Zeitraums von sechs Minuten</translation>
    </message>
    <message>
        <source>—, form factor %1 %</source>
        <translation>—, Formfaktor %1 %</translation>
    </message>
    <message>
        <source>Checks of ICNIRP %1: levels, averaging and distance on the main axis</source>
        <translation>Prüfungen nach ICNIRP %1: Werte, Mittelung und Abstand auf der Hauptachse</translation>
    </message>
    <message>
        <source>Checks of ARPANSA RPS S%1 (%2): levels, averaging and distance on the main axis</source>
        <translation>Prüfungen nach ARPANSA RPS S%1 (%2): Werte, Mittelung und Abstand auf der Hauptachse</translation>
    </message>
    <message>
        <source>Checks of FCC %1 CFR %2: levels, averaging and distance on the main axis</source>
        <translation>Prüfungen nach FCC %1 CFR %2: Werte, Mittelung und Abstand auf der Hauptachse</translation>
    </message>
    <message>
        <source>Checks of ICNIRP %1 (EU %2/%3/EC): levels, averaging and distance on the main axis</source>
        <translation>Prüfungen nach ICNIRP %1 (EU %2/%3/EG): Werte, Mittelung und Abstand auf der Hauptachse</translation>
    </message>
    <message>
        <source>Checks of Safety Code %1 (%2): levels, averaging and distance on the main axis</source>
        <translation>Prüfungen nach Safety Code %1 (%2): Werte, Mittelung und Abstand auf der Hauptachse</translation>
    </message>
    <message>
        <source>Checks of user-stepped limit: levels, averaging and distance on the main axis</source>
        <translation>Prüfungen nach vom Benutzer gestuftem Grenzwert: Werte, Mittelung und Abstand auf der Hauptachse</translation>
    </message>
    <message>
        <source>Checks of ARPANSA RPS %1 (%2), superseded: levels, averaging and distance on the main axis</source>
        <translation>Prüfungen nach ARPANSA RPS %1 (%2), ersetzt: Werte, Mittelung und Abstand auf der Hauptachse</translation>
    </message>
    <message>
        <source>the station is set to ARPANSA RPS %1 (%2)</source>
        <translation>die Station ist eingestellt auf ARPANSA RPS %1 (%2)</translation>
    </message>
    <message>
        <source>the station is set to ICNIRP %1 as in EU recommendation %2/%3/EC</source>
        <translation>die Station ist eingestellt auf ICNIRP %1 wie in EU-Empfehlung %2/%3/EG</translation>
    </message>
    <message>
        <source>the station is set to FCC %1 CFR %2 (%3)</source>
        <translation>die Station ist eingestellt auf FCC %1 CFR %2 (%3)</translation>
    </message>
    <message>
        <source>the station is set to user-stepped limit</source>
        <translation>die Station ist eingestellt auf vom Benutzer gestuften Grenzwert</translation>
    </message>
    <message>
        <source>the station is set to ICNIRP guidelines %1</source>
        <translation>die Station ist eingestellt auf die ICNIRP-Richtlinien %1</translation>
    </message>
    <message>
        <source>the station is set to ARPANSA RPS S%1 (%2)</source>
        <translation>die Station ist eingestellt auf ARPANSA RPS S%1 (%2)</translation>
    </message>
    <message>
        <source>the station is set to Health Canada Safety Code %1 (%2)</source>
        <translation>die Station ist eingestellt auf Health Canada Safety Code %1 (%2)</translation>
    </message>
    <message>
        <source>ICNIRP guidelines %1, Health Physics %2(%3):%4–%5</source>
        <translation>ICNIRP-Richtlinien %1, Health Physics %2(%3):%4–%5</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Standortbericht</translation>
    </message>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Site file</source>
        <translation>Standortdatei</translation>
    </message>
    <message>
        <source>Evaluation height</source>
        <translation>Bewertungshöhe</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Richtdiagramme</translation>
    </message>
    <message>
        <source>Plan grid</source>
        <translation>Planraster</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off: main beam toward every point</source>
        <translation>aus: Hauptkeule zu jedem Punkt</translation>
    </message>
    <message>
        <source>%1 × %2 cells, x %3 … %4 m, y %5 … %6 m; largest quotient %7 (general public), %8 (occupational)</source>
        <translation>%1 × %2 Zellen, x %3 … %4 m, y %5 … %6 m; größter Quotient %7 (Allgemeinbevölkerung), %8 (beruflich)</translation>
    </message>
    <message>
        <source>Every point and the boundary are within the general-public levels.</source>
        <translation>Jeder Punkt und die Grenze liegen innerhalb der Werte für die Allgemeinbevölkerung.</translation>
    </message>
    <message>
        <source>The general-public levels are exceeded at a point or on or outside the boundary.</source>
        <translation>Die Werte für die Allgemeinbevölkerung werden an einem Punkt oder auf oder außerhalb der Grenze überschritten.</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennen</translation>
    </message>
    <message>
        <source>Frequency (MHz)</source>
        <translation>Frequenz (MHz)</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Richtdiagramm</translation>
    </message>
    <message>
        <source>Gain (dBi)</source>
        <translation>Gewinn (dBi)</translation>
    </message>
    <message>
        <source>Peak EIRP (W)</source>
        <translation>Spitzen-EIRP (W)</translation>
    </message>
    <message>
        <source>Average EIRP (W)</source>
        <translation>Mittlere EIRP (W)</translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>Azimuth (°)</source>
        <translation>Azimut (°)</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Neigung (°)</translation>
    </message>
    <message>
        <source>Transmitter</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Far field from (m)</source>
        <translation>Fernfeld ab (m)</translation>
    </message>
    <message>
        <source>embedded</source>
        <translation>eingebettet</translation>
    </message>
    <message>
        <source>own</source>
        <translation>eigener</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>nicht gezählt</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Quotient, general public</source>
        <translation>Quotient, Allgemeinbevölkerung</translation>
    </message>
    <message>
        <source>Quotient, occupational</source>
        <translation>Quotient, beruflich</translation>
    </message>
    <message>
        <source>Dominant antenna</source>
        <translation>Vorherrschende Antenne</translation>
    </message>
    <message>
        <source>Within the general-public levels</source>
        <translation>Innerhalb der Werte für die Allgemeinbevölkerung</translation>
    </message>
    <message>
        <source>On or outside the boundary</source>
        <translation>Auf oder außerhalb der Grenze</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Largest quotient</source>
        <translation>Größter Quotient</translation>
    </message>
    <message>
        <source>averaged</source>
        <translation>gemittelt</translation>
    </message>
    <message>
        <source>half-wave dipole pattern</source>
        <translation>Diagramm eines Halbwellendipols</translation>
    </message>
    <message>
        <source>vertical, %1 λ</source>
        <translation>vertikal, %1 λ</translation>
    </message>
    <message>
        <source>beam, E %1° H %2°, F/B %3 dB</source>
        <translation>Richtantenne, E %1° H %2°, V/R %3 dB</translation>
    </message>
    <message>
        <source>dish, D/λ %1</source>
        <translation>Spiegel, D/λ %1</translation>
    </message>
    <message>
        <source>main beam</source>
        <translation>Hauptkeule</translation>
    </message>
    <message>
        <source>The EIRPs include each station&apos;s ground-reflection factor; the average EIRP is also after its mode&apos;s form factor and averaging share.</source>
        <translation>Die EIRP-Werte enthalten den Bodenreflexionsfaktor jeder Station; die mittlere EIRP ist zudem nach dem Formfaktor ihrer Betriebsart und ihrem Mittelungsanteil.</translation>
    </message>
    <message>
        <source>The boundary maximum is searched along the boundary every %1 m and over the plan grid&apos;s cells outside it.</source>
        <translation>Das Maximum an der Grenze wird entlang der Grenze alle %1 m und über die Zellen des Planrasters außerhalb davon gesucht.</translation>
    </message>
    <message>
        <source>A quotient is the density over the binding level of the check at each antenna&apos;s frequency, summed over the transmitters (of one transmitter&apos;s antennas the largest); at most %1 is within the levels.</source>
        <translation>Ein Quotient ist die Dichte geteilt durch den maßgeblichen Wert der Prüfung bei der Frequenz jeder Antenne, summiert über die Sender (von den Antennen eines Senders der größte); höchstens %1 liegt innerhalb der Werte.</translation>
    </message>
    <message>
        <source>its station could not be calculated (no positive frequency); it is left out of the sums.</source>
        <translation>ihre Station konnte nicht berechnet werden (keine positive Frequenz); sie bleibt bei den Summen außen vor.</translation>
    </message>
    <message>
        <source>%1 MHz lies outside the standard&apos;s tables; it is left out of the sums.</source>
        <translation>%1 MHz liegt außerhalb der Tabellen der Norm; sie bleibt bei den Summen außen vor.</translation>
    </message>
    <message>
        <source>Closer to an antenna than its far-field distance (the larger of λ/%1π and its far-field boundary), the main-beam figure is taken in every direction.</source>
        <translation>Näher an einer Antenne als ihr Fernfeldabstand (der größere Wert von λ/%1π und ihrer Fernfeldgrenze) wird der Wert der Hauptkeule in jeder Richtung genommen.</translation>
    </message>
    <message>
        <source>Patterns are off: every antenna&apos;s main beam is taken toward every point.</source>
        <translation>Richtdiagramme sind aus: Die Hauptkeule jeder Antenne wird zu jedem Punkt hin genommen.</translation>
    </message>
    <message>
        <source>Dipoles and G%1RVs: the half-wave pattern around a horizontal wire across the azimuth; the tilt is not applied.</source>
        <translation>Dipole und G%1RVs: das Halbwellendiagramm um einen waagerechten Draht quer zum Azimut; die Neigung wird nicht angewandt.</translation>
    </message>
    <message>
        <source>Verticals: omnidirectional, in elevation a monopole of its length over perfect ground; the azimuth and tilt are not applied.</source>
        <translation>Vertikalstrahler: rundstrahlend, in der Elevation ein Monopol seiner Länge über idealem Boden; Azimut und Neigung werden nicht angewandt.</translation>
    </message>
    <message>
        <source>Yagis and the tri-band beam: a Gaussian main lobe, %1 dB at the E-plane (horizontal) and H-plane (vertical) beam widths, never below the front-to-back floor.</source>
        <translation>Yagis und der Dreibandbeam: eine gaußförmige Hauptkeule, %1 dB bei den Öffnungswinkeln der E-Ebene (waagerecht) und der H-Ebene (senkrecht), nie unter dem Vor-Rück-Boden.</translation>
    </message>
    <message>
        <source>Dishes: the ITU-R F.%1 reference envelope from the gain and D/λ; inside the far-field boundary the on-axis near-field density in every direction.</source>
        <translation>Spiegel: die Referenzhüllkurve nach ITU-R F.%1 aus dem Gewinn und D/λ; innerhalb der Fernfeldgrenze die Nahfelddichte der Hauptachse in jeder Richtung.</translation>
    </message>
    <message>
        <source>Each averaged check takes the station&apos;s overall transmission factor (form factor × averaging share), as the main window does.</source>
        <translation>Jede gemittelte Prüfung nimmt den gesamten Sendefaktor der Station (Formfaktor × Mittelungsanteil), wie das Hauptfenster.</translation>
    </message>
    <message>
        <source>Each averaged check takes the mode&apos;s form factor and the worst-case share of its own averaging period, from the station&apos;s minutes on and off where it has them.</source>
        <translation>Jede gemittelte Prüfung nimmt den Formfaktor der Betriebsart und den ungünstigsten Anteil ihres eigenen Mittelungszeitraums, aus den Sende- und Pausenminuten der Station, wo sie diese hat.</translation>
    </message>
    <message>
        <source>Each station&apos;s ground-reflection factor applies in every direction.</source>
        <translation>Der Bodenreflexionsfaktor jeder Station gilt in jeder Richtung.</translation>
    </message>
    <message>
        <source>Closer than %1 m to an antenna&apos;s centre, the density is taken at %2 m.</source>
        <translation>Näher als %1 m an der Mitte einer Antenne wird die Dichte bei %2 m genommen.</translation>
    </message>
    <message>
        <source>Above %1 MHz the brief-exposure (&lt; %2 min) check of ICNIRP %3 is not evaluated.</source>
        <translation>Über %1 MHz wird die Prüfung der kurzen Exposition (&lt; %2 min) nach ICNIRP %3 nicht bewertet.</translation>
    </message>
    <message>
        <source>Varsk Zonerad station report, %1 - page %2 of %3</source>
        <translation>Varsk Zonerad Stationsbericht, %1 - Seite %2 von %3</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>Working out the figures…</source>
        <translation>Die Werte werden berechnet…</translation>
    </message>
    <message>
        <source>The site&apos;s %1 antennas and %2 points are listed with their figures in the Antennas and Points tabs, and in the saved or printed drawing.</source>
        <translation>Die %1 Antennen und %2 Punkte des Standorts stehen mit ihren Werten auf den Reitern Antennen und Punkte und in der gespeicherten oder gedruckten Zeichnung.</translation>
    </message>
    <message>
        <source>Site (*.zsite)</source>
        <translation>Standort (*.zsite)</translation>
    </message>
    <message>
        <source>Turn beam</source>
        <translation>Strahlrichtung drehen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>x (m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>y (m)</source>
        <translation>y (m)</translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>Azimuth (°)</source>
        <translation>Azimut (°)</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Neigung (°)</translation>
    </message>
    <message>
        <source>Transmitter</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Front-to-back (dB)</source>
        <translation>Vor-Rück (dB)</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennen</translation>
    </message>
    <message>
        <source>General public</source>
        <translation>Allgemeinbevölkerung</translation>
    </message>
    <message>
        <source>Occupational</source>
        <translation>Beruflich</translation>
    </message>
    <message>
        <source>Dominant antenna</source>
        <translation>Vorherrschende Antenne</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Boundary corners</source>
        <translation>Eckpunkte der Grenze</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>Standortbericht</translation>
    </message>
    <message>
        <source>&amp;Antennas</source>
        <translation>An&amp;tennen</translation>
    </message>
    <message>
        <source>P&amp;oints</source>
        <translation>P&amp;unkte</translation>
    </message>
    <message>
        <source>Bo&amp;undary</source>
        <translation>&amp;Grenze</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Patterns</source>
        <translation>&amp;Richtdiagramme</translation>
    </message>
    <message>
        <source>Antenna patterns</source>
        <translation>Richtdiagramme der Antennen</translation>
    </message>
    <message>
        <source>Evaluation &amp;height</source>
        <translation>Bewertungs&amp;höhe</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Norm</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>Evaluation height</source>
        <translation>Bewertungshöhe</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Richtdiagramme</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the drawing as P&amp;DF…</source>
        <translation>Zeichnung als P&amp;DF speichern…</translation>
    </message>
    <message>
        <source>Save the drawing as PN&amp;G…</source>
        <translation>Zeichnung als PN&amp;G speichern…</translation>
    </message>
    <message>
        <source>&amp;Print the drawing…</source>
        <translation>Zeichnung d&amp;rucken…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Add the main window&apos;s &amp;station</source>
        <translation>&amp;Station des Hauptfensters hinzufügen</translation>
    </message>
    <message>
        <source>Add a &amp;point</source>
        <translation>&amp;Punkt hinzufügen</translation>
    </message>
    <message>
        <source>Point %1</source>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>Add a boundary &amp;corner</source>
        <translation>&amp;Eckpunkt der Grenze hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete the selection</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Take the main window&apos;s station</source>
        <translation>Station des Hauptfensters ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Choose a station &amp;file…</source>
        <translation>Stations&amp;datei wählen…</translation>
    </message>
    <message>
        <source>Select the antenna to choose a station file for.</source>
        <translation>Wählen Sie die Antenne, für die eine Stationsdatei gewählt werden soll.</translation>
    </message>
    <message>
        <source>&amp;Background picture…</source>
        <translation>&amp;Hintergrundbild…</translation>
    </message>
    <message>
        <source>Remove the back&amp;ground picture</source>
        <translation>Hintergrundbild ent&amp;fernen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Whole site</source>
        <translation>&amp;Ganzer Standort</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Side view through antenna</source>
        <translation>Seitenansicht durch Antenne</translation>
    </message>
    <message>
        <source>Side view bearing</source>
        <translation>Richtung der Seitenansicht</translation>
    </message>
    <message>
        <source>Through a&amp;ntenna</source>
        <translation>S&amp;chnitt durch Antenne</translation>
    </message>
    <message>
        <source>&amp;Bearing</source>
        <translation>Richtungs&amp;winkel</translation>
    </message>
    <message>
        <source>P&amp;lan</source>
        <translation>Lage&amp;plan</translation>
    </message>
    <message>
        <source>Si&amp;de view</source>
        <translation>&amp;Seitenansicht</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture: %2</source>
        <translation>%1 kann nicht als Bild gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a PNG or JPEG picture%2.</source>
        <translation>%1 ist kein PNG- oder JPEG-Bild%2.</translation>
    </message>
    <message>
        <source>The picture is placed by two different points and their distance in metres, above 0.</source>
        <translation>Das Bild wird durch zwei verschiedene Punkte und ihren Abstand in Metern, größer als 0, platziert.</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Remove background picture</source>
        <translation>Hintergrundbild entfernen</translation>
    </message>
    <message>
        <source>.

The site keeps it, but the plan is drawn without it.</source>
        <translation>.

Der Standort behält es, aber der Plan wird ohne es gezeichnet.</translation>
    </message>
    <message>
        <source>the new site</source>
        <translation>den neuen Standort</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 wurde nicht geöffnet: %2.</translation>
    </message>
    <message>
        <source>A station file is missing:
%1

Each of these antennas is kept as it stands, marked as missing, and left out of the sums; saving keeps it unchanged. Choose a station file from its row to count it again.</source>
        <translation>Eine Stationsdatei fehlt:
%1

Jede dieser Antennen bleibt, wie sie ist, als fehlend gekennzeichnet, und bleibt bei den Summen außen vor; Speichern lässt sie unverändert. Wählen Sie in ihrer Zeile eine Stationsdatei, um sie wieder mitzuzählen.</translation>
    </message>
    <message>
        <source>The site has %1 antennas: the plan, the side view and the search for the boundary maximum use coarser grids (the report&apos;s %2 × %2 cells) to keep the window responsive. The figures at the points are exact.</source>
        <translation>Der Standort hat %1 Antennen: Der Plan, die Seitenansicht und die Suche nach dem Maximum an der Grenze verwenden gröbere Raster (die %2 × %2 Zellen des Berichts), damit das Fenster flüssig bleibt. Die Werte an den Punkten sind genau.</translation>
    </message>
    <message>
        <source>The site was not saved to %1:
%2

Any earlier file of that name is unchanged.</source>
        <translation>Der Standort wurde nicht unter %1 gespeichert:
%2

Eine frühere Datei dieses Namens bleibt unverändert.</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>die Zeichnung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The drawing was not saved to %1:
%2

Any earlier file of that name is unchanged.</source>
        <translation>Die Zeichnung wurde nicht unter %1 gespeichert:
%2

Eine frühere Datei dieses Namens bleibt unverändert.</translation>
    </message>
    <message>
        <source>Side view through %1, along %2°</source>
        <translation>Seitenansicht durch %1, entlang %2°</translation>
    </message>
    <message>
        <source>The drawing could not be printed: the printer did not accept the job.</source>
        <translation>Die Zeichnung konnte nicht gedruckt werden: Der Drucker hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>Add antenna</source>
        <translation>Antenne hinzufügen</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Punkt hinzufügen</translation>
    </message>
    <message>
        <source>Delete antenna</source>
        <translation>Antenne löschen</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Punkt löschen</translation>
    </message>
    <message>
        <source>%1 is open in the main window; Edit &gt; Take the main window&apos;s station brings its changes back here.</source>
        <translation>%1 ist im Hauptfenster geöffnet; Bearbeiten &gt; Station des Hauptfensters übernehmen holt seine Änderungen hierher zurück.</translation>
    </message>
    <message>
        <source>Select the antenna to take the main window&apos;s station for.</source>
        <translation>Wählen Sie die Antenne, für die die Station des Hauptfensters übernommen werden soll.</translation>
    </message>
    <message>
        <source>Take the main window&apos;s station</source>
        <translation>Station des Hauptfensters übernehmen</translation>
    </message>
    <message>
        <source>Station (*.zrd)</source>
        <translation>Station (*.zrd)</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 wurde nicht gelesen: %2</translation>
    </message>
    <message>
        <source>%1 holds no station: %2.</source>
        <translation>%1 enthält keine Station: %2.</translation>
    </message>
    <message>
        <source>Station file</source>
        <translation>Stationsdatei</translation>
    </message>
    <message>
        <source>Move antenna</source>
        <translation>Antenne verschieben</translation>
    </message>
    <message>
        <source>Move point</source>
        <translation>Punkt verschieben</translation>
    </message>
    <message>
        <source>Move boundary corner</source>
        <translation>Eckpunkt verschieben</translation>
    </message>
    <message>
        <source>The boundary keeps at least three corners.</source>
        <translation>Die Grenze behält mindestens drei Eckpunkte.</translation>
    </message>
    <message>
        <source>Remove boundary corner</source>
        <translation>Eckpunkt entfernen</translation>
    </message>
    <message>
        <source>Add boundary corner</source>
        <translation>Eckpunkt hinzufügen</translation>
    </message>
    <message>
        <source>%1 is not a finite number.</source>
        <translation>%1 ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>embedded</source>
        <translation>eingebettet</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <translation>fehlt: %1</translation>
    </message>
    <message>
        <source>%1 is not a %2 number.</source>
        <translation>%1 ist keine %2 Zahl.</translation>
    </message>
    <message>
        <source>finite</source>
        <translation>endliche</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>Edit antenna</source>
        <translation>Antenne bearbeiten</translation>
    </message>
    <message>
        <source>Edit point</source>
        <translation>Punkt bearbeiten</translation>
    </message>
    <message>
        <source>New site</source>
        <translation>Neuer Standort</translation>
    </message>
    <message>
        <source>%1[*] – Site plan</source>
        <translation>%1[*] – Lageplan</translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation>Lageplan</translation>
    </message>
    <message>
        <source>Every figure of the plan is also in the tables of antennas and points and in the results</source>
        <translation>Jeder Wert des Plans steht auch in den Tabellen der Antennen und Punkte und in den Ergebnissen</translation>
    </message>
    <message>
        <source>Side view</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>The quotient over distance along the bearing and height; the figures are also in the tables and the results</source>
        <translation>Der Quotient über dem Abstand entlang der Richtung und der Höhe; die Werte stehen auch in den Tabellen und den Ergebnissen</translation>
    </message>
    <message>
        <source>standing person, 2 m</source>
        <translation>stehende Person, 2 m</translation>
    </message>
    <message>
        <source>Height (m) over distance along %1° (m)</source>
        <translation>Höhe (m) über dem Abstand entlang %1° (m)</translation>
    </message>
    <message>
        <source>Place the background picture</source>
        <translation>Hintergrundbild platzieren</translation>
    </message>
    <message>
        <source>Distance between the two points</source>
        <translation>Abstand zwischen den beiden Punkten</translation>
    </message>
    <message>
        <source>First point, x</source>
        <translation>Erster Punkt, x</translation>
    </message>
    <message>
        <source>First point, y</source>
        <translation>Erster Punkt, y</translation>
    </message>
    <message>
        <source>&amp;Distance between the points</source>
        <translation>&amp;Abstand zwischen den Punkten</translation>
    </message>
    <message>
        <source>First point on the plan, &amp;x (east)</source>
        <translation>Erster Punkt im Plan, &amp;x (Ost)</translation>
    </message>
    <message>
        <source>First point on the plan, &amp;y (north)</source>
        <translation>Erster Punkt im Plan, &amp;y (Nord)</translation>
    </message>
    <message>
        <source>Click the first of two points whose distance you know.</source>
        <translation>Klicken Sie auf den ersten von zwei Punkten, deren Abstand Sie kennen.</translation>
    </message>
    <message>
        <source>Click the second point.</source>
        <translation>Klicken Sie auf den zweiten Punkt.</translation>
    </message>
    <message>
        <source>Type the distance between the two points on the ground; a click starts the points again.</source>
        <translation>Geben Sie den Abstand der beiden Punkte am Boden ein; ein Klick beginnt die Punkte von vorn.</translation>
    </message>
    <message>
        <source> (station file missing)</source>
        <translation> (Stationsdatei fehlt)</translation>
    </message>
    <message>
        <source>%1, %2 m above ground</source>
        <translation>%1, %2 m über dem Boden</translation>
    </message>
    <message>
        <source>Exposure quotient</source>
        <translation>Expositionsquotient</translation>
    </message>
    <message>
        <source>quotient 1</source>
        <translation>Quotient 1</translation>
    </message>
    <message>
        <source>quotient 0.5</source>
        <translation>Quotient 0.5</translation>
    </message>
    <message>
        <source>boundary</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Largest on or outside: %1</source>
        <translation>Größter auf oder außerhalb: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Erstellt %1</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>the site has no antenna</source>
        <translation>der Standort hat keine Antenne</translation>
    </message>
    <message>
        <source>not a site: the JSON is no object</source>
        <translation>kein Standort: das JSON ist kein Objekt</translation>
    </message>
    <message>
        <source>names no picture file</source>
        <translation>nennt keine Bilddatei</translation>
    </message>
    <message>
        <source>names no file</source>
        <translation>nennt keine Datei</translation>
    </message>
    <message>
        <source>is not two points [[x, y], [x, y]] of the picture</source>
        <translation>sind nicht zwei Punkte [[x, y], [x, y]] des Bildes</translation>
    </message>
    <message>
        <source>is not base64</source>
        <translation>ist kein Base64</translation>
    </message>
    <message>
        <source>is not above 0 m</source>
        <translation>ist nicht größer als 0 m</translation>
    </message>
    <message>
        <source>is not a pair [x, y]</source>
        <translation>ist kein Paar [x, y]</translation>
    </message>
    <message>
        <source>is not a finite number</source>
        <translation>ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>is not a corner [x, y]</source>
        <translation>ist keine Ecke [x, y]</translation>
    </message>
    <message>
        <source>are one point</source>
        <translation>sind ein und derselbe Punkt</translation>
    </message>
    <message>
        <source>holds no station</source>
        <translation>enthält keine Station</translation>
    </message>
</context>
</TS>
