<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Feedback</name>
    <message>
        <source>Vorlund could not save its settings and best times.

File: %1
Reason: %2</source>
        <translation>Vorlund kon de instellingen en beste tijden niet opslaan.

Bestand: %1
Reden: %2</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Opnieuw proberen</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Afsluiten zonder opslaan</translation>
    </message>
</context>
<context>
    <name>SettingsError</name>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>kolommen</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rijen</translation>
    </message>
    <message>
        <source>mines</source>
        <translation>mijnen</translation>
    </message>
    <message>
        <source>Marks option</source>
        <translation>optie Markeringen</translation>
    </message>
    <message>
        <source>window left edge</source>
        <translation>linkerrand van het venster</translation>
    </message>
    <message>
        <source>window top edge</source>
        <translation>bovenrand van het venster</translation>
    </message>
    <message>
        <source>Beginner best time</source>
        <translation>beste tijd Beginner</translation>
    </message>
    <message>
        <source>Intermediate best time</source>
        <translation>beste tijd Gevorderd</translation>
    </message>
    <message>
        <source>Expert best time</source>
        <translation>beste tijd Expert</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>recordhouder Beginner</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>recordhouder Gevorderd</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>recordhouder Expert</translation>
    </message>
    <message>
        <source>Display all option</source>
        <translation>optie Alles tonen</translation>
    </message>
    <message>
        <source>Big Buttons option</source>
        <translation>optie Grote vakjes</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>een geheel getal</translation>
    </message>
    <message>
        <source>#TRUE# or #FALSE#</source>
        <translation>#TRUE# of #FALSE#</translation>
    </message>
    <message>
        <source>a text in double quotes</source>
        <translation>een tekst tussen dubbele aanhalingstekens</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>The settings file ends before item %1 (%2).</source>
        <translation>Het instellingenbestand houdt op vóór onderdeel %1 (%2).</translation>
    </message>
    <message>
        <source>The settings file&apos;s item %1 (%2) is not %3.</source>
        <translation>Onderdeel %1 (%2) van het instellingenbestand is ongeldig: verwacht wordt %3.</translation>
    </message>
    <message>
        <source>The number in the settings file&apos;s item %1 (%2) does not fit in %3 bits.</source>
        <translation>Het getal in onderdeel %1 (%2) van het instellingenbestand past niet in %3 bits.</translation>
    </message>
    <message>
        <source>The settings file ends inside the text of item %1 (%2): its closing quote is missing.</source>
        <translation>Het instellingenbestand houdt op midden in de tekst van onderdeel %1 (%2): het sluitende aanhalingsteken ontbreekt.</translation>
    </message>
    <message>
        <source>The settings file&apos;s line goes on after its last item (%1).</source>
        <translation>De regel van het instellingenbestand gaat door na het laatste onderdeel (%1).</translation>
    </message>
    <message>
        <source>The settings file cannot be opened: %1.</source>
        <translation>Het instellingenbestand kan niet worden geopend: %1.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1.</source>
        <translation>Het instellingenbestand kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The settings file is far too large to be a settings file.</source>
        <translation>Het instellingenbestand is veel te groot om een instellingenbestand te zijn.</translation>
    </message>
    <message>
        <source>Vorlund cannot read its settings file.

Error %1: %2

File: %3

Repair or remove the file, then start the game again.</source>
        <translation>Vorlund kan het instellingenbestand niet lezen.

Fout %1: %2

Bestand: %3

Herstel of verwijder het bestand en start het spel daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>de map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>a folder stands in the file&apos;s place</source>
        <translation>op de plaats van het bestand staat een map</translation>
    </message>
    <message>
        <source>another copy of Vorlund keeps the file locked (%1)</source>
        <translation>een andere kopie van Vorlund houdt het bestand vergrendeld (%1)</translation>
    </message>
</context>
<context>
    <name>vorlund::HelpViewer</name>
    <message>
        <source>Vorlund Help</source>
        <translation>Vorlund-help</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Terug (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Vooruit (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The help file could not be found</source>
        <translation>Het helpbestand is niet gevonden</translation>
    </message>
    <message>
        <source>Vorlund looked for its help file, %1, in these places:</source>
        <translation>Vorlund heeft het helpbestand %1 op deze plaatsen gezocht:</translation>
    </message>
    <message>
        <source>Put the file into one of them, or reinstall Vorlund, and choose Help Topics (F1) again.</source>
        <translation>Zet het bestand op een van deze plaatsen of installeer Vorlund opnieuw, en kies daarna nogmaals Helponderwerpen (F1).</translation>
    </message>
</context>
<context>
    <name>vorlund::ShownBoard</name>
    <message>
        <source>Mines left</source>
        <translation>Resterende mijnen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>dicht</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>met vlag</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>vraagteken</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mijn</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <extracomment>The mine whose opening lost the game.</extracomment>
        <translation>ontplofte mijn</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <extracomment>A flag on a cell without a mine, shown when the game is lost.</extracomment>
        <translation>verkeerde vlag</translation>
    </message>
    <message>
        <source>1 mine around</source>
        <extracomment>An opened cell and the number it shows.</extracomment>
        <translation>1 aangrenzende mijn</translation>
    </message>
    <message numerus="yes">
        <source>%n mines around</source>
        <translation>
            <numerusform>%n aangrenzende mijn</numerusform>
            <numerusform>%n aangrenzende mijnen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A cell of the field: what it shows, then where it lies, counted from 1 at the top left.</extracomment>
        <translation>%1, rij %2, kolom %3</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>The face over the field, a button named for how the game goes.</extracomment>
        <translation>spel bezig</translation>
    </message>
    <message>
        <source>pressed</source>
        <extracomment>A mouse button is held down on the field.</extracomment>
        <translation>ingedrukt</translation>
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
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Start over</source>
        <translation>Opnieuw s&amp;pelen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Beginner</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Gevorderd</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Aangepast</translation>
    </message>
    <message>
        <source>Big Buttons</source>
        <translation>Grote vakjes</translation>
    </message>
    <message>
        <source>Display all</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>&amp;Marks(?)</source>
        <translation>&amp;Markeringen (?)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Kleur</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Helponderwerpen</translation>
    </message>
    <message>
        <source>&amp;About Vorlund</source>
        <translation>&amp;Over Vorlund</translation>
    </message>
</context>
<context>
    <name>vorlund::frmBestTimes</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A best time. English keeps &quot;seconds&quot; even for 1.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Best Vorlunds</source>
        <translation>De snelste Vorlund-spelers</translation>
    </message>
    <message>
        <source>Beginner :</source>
        <extracomment>The row captions; in the dialog&apos;s font each fits 65 pixels, or widens its label up to the time beside it (96 pixels).</extracomment>
        <translation>Beginner:</translation>
    </message>
    <message>
        <source>Intermediate :</source>
        <translation>Gevorderd:</translation>
    </message>
    <message>
        <source>Expert :</source>
        <translation>Expert:</translation>
    </message>
    <message>
        <source>&amp;Reset Scores</source>
        <translation>Tijden &amp;wissen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Best Time Scores?</source>
        <translation>Weet je zeker dat je de beste tijden wilt wissen?</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>recordhouder Beginner</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>recordhouder Gevorderd</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>recordhouder Expert</translation>
    </message>
    <message>
        <source>no time</source>
        <extracomment>What a screen reader says of a level without a best time.</extracomment>
        <translation>geen tijd</translation>
    </message>
</context>
<context>
    <name>vorlund::frmCustom</name>
    <message>
        <source>Custom Fields Entry</source>
        <translation>Aangepast veld</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <extracomment>The access letters also work without Alt, so the three must differ.</extracomment>
        <translation>&amp;Hoogte</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breedte</translation>
    </message>
    <message>
        <source>&amp;Mines</source>
        <translation>&amp;Mijnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
