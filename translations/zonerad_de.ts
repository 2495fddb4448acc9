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
</context>
</TS>
