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
</context>
</TS>
