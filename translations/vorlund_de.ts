<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Feedback</name>
    <message>
        <source>Vorlund could not save its settings and best times.

File: %1
Reason: %2</source>
        <translation>Vorlund konnte seine Einstellungen und Bestzeiten nicht speichern.

Datei: %1
Grund: %2</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>Ohne Speichern &amp;beenden</translation>
    </message>
</context>
<context>
    <name>SettingsError</name>
    <message>
        <source>level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>mines</source>
        <translation>Minen</translation>
    </message>
    <message>
        <source>Marks option</source>
        <translation>Option Markierungen</translation>
    </message>
    <message>
        <source>window left edge</source>
        <translation>linker Fensterrand</translation>
    </message>
    <message>
        <source>window top edge</source>
        <translation>oberer Fensterrand</translation>
    </message>
    <message>
        <source>Beginner best time</source>
        <translation>Bestzeit Anfänger</translation>
    </message>
    <message>
        <source>Intermediate best time</source>
        <translation>Bestzeit Fortgeschrittene</translation>
    </message>
    <message>
        <source>Expert best time</source>
        <translation>Bestzeit Profis</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>Rekordhalter Anfänger</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>Rekordhalter Fortgeschrittene</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>Rekordhalter Profis</translation>
    </message>
    <message>
        <source>Display all option</source>
        <translation>Option Alles aufdecken</translation>
    </message>
    <message>
        <source>Big Buttons option</source>
        <translation>Option Große Felder</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>#TRUE# or #FALSE#</source>
        <translation>#TRUE# oder #FALSE#</translation>
    </message>
    <message>
        <source>a text in double quotes</source>
        <translation>ein Text in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>The settings file ends before item %1 (%2).</source>
        <translation>Die Einstellungsdatei endet vor Eintrag %1 (%2).</translation>
    </message>
    <message>
        <source>The settings file&apos;s item %1 (%2) is not %3.</source>
        <translation>Eintrag %1 (%2) der Einstellungsdatei ist ungültig: erwartet wird %3.</translation>
    </message>
    <message>
        <source>The number in the settings file&apos;s item %1 (%2) does not fit in %3 bits.</source>
        <translation>Die Zahl in Eintrag %1 (%2) der Einstellungsdatei passt nicht in %3 Bit.</translation>
    </message>
    <message>
        <source>The settings file ends inside the text of item %1 (%2): its closing quote is missing.</source>
        <translation>Die Einstellungsdatei endet im Text von Eintrag %1 (%2): Das schließende Anführungszeichen fehlt.</translation>
    </message>
    <message>
        <source>The settings file&apos;s line goes on after its last item (%1).</source>
        <translation>Die Zeile der Einstellungsdatei geht nach ihrem letzten Eintrag (%1) weiter.</translation>
    </message>
    <message>
        <source>The settings file cannot be opened: %1.</source>
        <translation>Die Einstellungsdatei kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1.</source>
        <translation>Die Einstellungsdatei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The settings file is far too large to be a settings file.</source>
        <translation>Die Einstellungsdatei ist viel zu groß, um eine Einstellungsdatei zu sein.</translation>
    </message>
    <message>
        <source>Vorlund cannot read its settings file.

Error %1: %2

File: %3

Repair or remove the file, then start the game again.</source>
        <translation>Vorlund kann seine Einstellungsdatei nicht lesen.

Fehler %1: %2

Datei: %3

Reparieren oder entfernen Sie die Datei, und starten Sie das Spiel dann erneut.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>a folder stands in the file&apos;s place</source>
        <translation>an Stelle der Datei steht ein Ordner</translation>
    </message>
    <message>
        <source>another copy of Vorlund keeps the file locked (%1)</source>
        <translation>eine andere Kopie von Vorlund hält die Datei gesperrt (%1)</translation>
    </message>
</context>
<context>
    <name>vorlund::HelpViewer</name>
    <message>
        <source>Vorlund Help</source>
        <translation>Vorlund-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Zurück (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Vor (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The help file could not be found</source>
        <translation>Die Hilfedatei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Vorlund looked for its help file, %1, in these places:</source>
        <translation>Vorlund hat seine Hilfedatei %1 an diesen Orten gesucht:</translation>
    </message>
    <message>
        <source>Put the file into one of them, or reinstall Vorlund, and choose Help Topics (F1) again.</source>
        <translation>Legen Sie die Datei an einen dieser Orte oder installieren Sie Vorlund neu, und wählen Sie dann erneut Hilfethemen (F1).</translation>
    </message>
</context>
<context>
    <name>vorlund::ShownBoard</name>
    <message>
        <source>Mines left</source>
        <translation>Verbleibende Minen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>mit Flagge</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <extracomment>The mine whose opening lost the game.</extracomment>
        <translation>explodierte Mine</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <extracomment>A flag on a cell without a mine, shown when the game is lost.</extracomment>
        <translation>falsche Flagge</translation>
    </message>
    <message>
        <source>1 mine around</source>
        <extracomment>An opened cell and the number it shows.</extracomment>
        <translation>1 angrenzende Mine</translation>
    </message>
    <message numerus="yes">
        <source>%n mines around</source>
        <translation>
            <numerusform>%n angrenzende Mine</numerusform>
            <numerusform>%n angrenzende Minen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A cell of the field: what it shows, then where it lies, counted from 1 at the top left.</extracomment>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>The face over the field, a button named for how the game goes.</extracomment>
        <translation>Spiel läuft</translation>
    </message>
    <message>
        <source>pressed</source>
        <extracomment>A mouse button is held down on the field.</extracomment>
        <translation>gedrückt</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
</context>
<context>
    <name>vorlund::Vorlund2</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Start over</source>
        <translation>&amp;Von vorn</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Fortgeschrittene</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Profis</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Ben&amp;utzerdefiniert</translation>
    </message>
    <message>
        <source>Big Buttons</source>
        <translation>Große Felder</translation>
    </message>
    <message>
        <source>Display all</source>
        <translation>Alles aufdecken</translation>
    </message>
    <message>
        <source>&amp;Marks(?)</source>
        <translation>&amp;Markierungen (?)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>Farb&amp;e</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About Vorlund</source>
        <translation>Über &amp;Vorlund</translation>
    </message>
</context>
<context>
    <name>vorlund::frmBestTimes</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A best time. English keeps &quot;seconds&quot; even for 1.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Best Vorlunds</source>
        <translation>Die schnellsten Vorlund-Spieler</translation>
    </message>
    <message>
        <source>Beginner :</source>
        <extracomment>The row captions; in the dialog&apos;s font each fits 65 pixels, or widens its label up to the time beside it (96 pixels).</extracomment>
        <translation>Anfänger:</translation>
    </message>
    <message>
        <source>Intermediate :</source>
        <translation>Fortgeschr.:</translation>
    </message>
    <message>
        <source>Expert :</source>
        <translation>Profis:</translation>
    </message>
    <message>
        <source>&amp;Reset Scores</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Best Time Scores?</source>
        <translation>Sollen die Bestzeiten wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>Rekordhalter Anfänger</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>Rekordhalter Fortgeschrittene</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>Rekordhalter Profis</translation>
    </message>
    <message>
        <source>no time</source>
        <extracomment>What a screen reader says of a level without a best time.</extracomment>
        <translation>keine Zeit</translation>
    </message>
</context>
<context>
    <name>vorlund::frmCustom</name>
    <message>
        <source>Custom Fields Entry</source>
        <translation>Benutzerdefiniertes Spielfeld</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <extracomment>The access letters also work without Alt, so the three must differ.</extracomment>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Mines</source>
        <translation>&amp;Minen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
