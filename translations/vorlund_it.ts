<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Feedback</name>
    <message>
        <source>Vorlund could not save its settings and best times.

File: %1
Reason: %2</source>
        <translation>Vorlund non è riuscito a salvare le impostazioni e i tempi migliori.

File: %1
Motivo: %2</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Esci senza salvare</translation>
    </message>
</context>
<context>
    <name>SettingsError</name>
    <message>
        <source>level</source>
        <translation>livello</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colonne</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>righe</translation>
    </message>
    <message>
        <source>mines</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>Marks option</source>
        <translation>opzione Segni</translation>
    </message>
    <message>
        <source>window left edge</source>
        <translation>bordo sinistro della finestra</translation>
    </message>
    <message>
        <source>window top edge</source>
        <translation>bordo superiore della finestra</translation>
    </message>
    <message>
        <source>Beginner best time</source>
        <translation>tempo migliore Principiante</translation>
    </message>
    <message>
        <source>Intermediate best time</source>
        <translation>tempo migliore Intermedio</translation>
    </message>
    <message>
        <source>Expert best time</source>
        <translation>tempo migliore Esperto</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>detentore del record Principiante</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>detentore del record Intermedio</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>detentore del record Esperto</translation>
    </message>
    <message>
        <source>Display all option</source>
        <translation>opzione Mostra tutto</translation>
    </message>
    <message>
        <source>Big Buttons option</source>
        <translation>opzione Caselle grandi</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un numero intero</translation>
    </message>
    <message>
        <source>#TRUE# or #FALSE#</source>
        <translation>#TRUE# o #FALSE#</translation>
    </message>
    <message>
        <source>a text in double quotes</source>
        <translation>un testo tra virgolette doppie</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>The settings file ends before item %1 (%2).</source>
        <translation>Il file delle impostazioni termina prima della voce %1 (%2).</translation>
    </message>
    <message>
        <source>The settings file&apos;s item %1 (%2) is not %3.</source>
        <translation>La voce %1 (%2) del file delle impostazioni non è valida: è atteso %3.</translation>
    </message>
    <message>
        <source>The number in the settings file&apos;s item %1 (%2) does not fit in %3 bits.</source>
        <translation>Il numero della voce %1 (%2) del file delle impostazioni non sta in %3 bit.</translation>
    </message>
    <message>
        <source>The settings file ends inside the text of item %1 (%2): its closing quote is missing.</source>
        <translation>Il file delle impostazioni termina dentro il testo della voce %1 (%2): manca la virgoletta di chiusura.</translation>
    </message>
    <message>
        <source>The settings file&apos;s line goes on after its last item (%1).</source>
        <translation>La riga del file delle impostazioni prosegue dopo l’ultima voce (%1).</translation>
    </message>
    <message>
        <source>The settings file cannot be opened: %1.</source>
        <translation>Impossibile aprire il file delle impostazioni: %1.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1.</source>
        <translation>Impossibile leggere il file delle impostazioni: %1.</translation>
    </message>
    <message>
        <source>The settings file is far too large to be a settings file.</source>
        <translation>Il file delle impostazioni è troppo grande per esserlo davvero.</translation>
    </message>
    <message>
        <source>Vorlund cannot read its settings file.

Error %1: %2

File: %3

Repair or remove the file, then start the game again.</source>
        <translation>Vorlund non riesce a leggere il file delle impostazioni.

Errore %1: %2

File: %3

Correggi o elimina il file, poi avvia di nuovo il gioco.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>a folder stands in the file&apos;s place</source>
        <translation>al posto del file c’è una cartella</translation>
    </message>
    <message>
        <source>another copy of Vorlund keeps the file locked (%1)</source>
        <translation>un’altra copia di Vorlund tiene il file bloccato (%1)</translation>
    </message>
</context>
<context>
    <name>vorlund::HelpViewer</name>
    <message>
        <source>Vorlund Help</source>
        <translation>Guida di Vorlund</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Indietro (Alt+Sinistra)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Avanti (Alt+Destra)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The help file could not be found</source>
        <translation>Impossibile trovare il file della guida</translation>
    </message>
    <message>
        <source>Vorlund looked for its help file, %1, in these places:</source>
        <translation>Vorlund ha cercato il file della guida, %1, in questi percorsi:</translation>
    </message>
    <message>
        <source>Put the file into one of them, or reinstall Vorlund, and choose Help Topics (F1) again.</source>
        <translation>Metti il file in uno di questi percorsi oppure reinstalla Vorlund, poi scegli di nuovo Argomenti della guida (F1).</translation>
    </message>
</context>
<context>
    <name>vorlund::ShownBoard</name>
    <message>
        <source>Mines left</source>
        <translation>Mine rimaste</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>con bandierina</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>punto interrogativo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <extracomment>The mine whose opening lost the game.</extracomment>
        <translation>mina esplosa</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <extracomment>A flag on a cell without a mine, shown when the game is lost.</extracomment>
        <translation>bandierina sbagliata</translation>
    </message>
    <message>
        <source>1 mine around</source>
        <extracomment>An opened cell and the number it shows.</extracomment>
        <translation>1 mina vicina</translation>
    </message>
    <message numerus="yes">
        <source>%n mines around</source>
        <translation>
            <numerusform>%n mina vicina</numerusform>
            <numerusform>%n mine vicine</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A cell of the field: what it shows, then where it lies, counted from 1 at the top left.</extracomment>
        <translation>%1, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>The face over the field, a button named for how the game goes.</extracomment>
        <translation>partita in corso</translation>
    </message>
    <message>
        <source>pressed</source>
        <extracomment>A mouse button is held down on the field.</extracomment>
        <translation>tasto premuto</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>partita persa</translation>
    </message>
    <message>
        <source>won</source>
        <translation>partita vinta</translation>
    </message>
</context>
<context>
    <name>vorlund::Vorlund2</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Start over</source>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermedio</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>E&amp;sperto</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Pers&amp;onalizzato</translation>
    </message>
    <message>
        <source>Big Buttons</source>
        <translation>Caselle grandi</translation>
    </message>
    <message>
        <source>Display all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>&amp;Marks(?)</source>
        <translation>Se&amp;gni (?)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Colori</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Tempi migliori</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>&amp;About Vorlund</source>
        <translation>&amp;Informazioni su Vorlund</translation>
    </message>
</context>
<context>
    <name>vorlund::frmBestTimes</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A best time. English keeps &quot;seconds&quot; even for 1.</extracomment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Tempi migliori</translation>
    </message>
    <message>
        <source>Best Vorlunds</source>
        <translation>I migliori giocatori di Vorlund</translation>
    </message>
    <message>
        <source>Beginner :</source>
        <extracomment>The row captions; in the dialog&apos;s font each fits 65 pixels, or widens its label up to the time beside it (96 pixels).</extracomment>
        <translation>Principiante:</translation>
    </message>
    <message>
        <source>Intermediate :</source>
        <translation>Intermedio:</translation>
    </message>
    <message>
        <source>Expert :</source>
        <translation>Esperto:</translation>
    </message>
    <message>
        <source>&amp;Reset Scores</source>
        <translation>&amp;Azzera tempi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Best Time Scores?</source>
        <translation>Vuoi davvero azzerare i tempi migliori?</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>detentore del record Principiante</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>detentore del record Intermedio</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>detentore del record Esperto</translation>
    </message>
    <message>
        <source>no time</source>
        <extracomment>What a screen reader says of a level without a best time.</extracomment>
        <translation>nessun tempo</translation>
    </message>
</context>
<context>
    <name>vorlund::frmCustom</name>
    <message>
        <source>Custom Fields Entry</source>
        <translation>Campo personalizzato</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <extracomment>The access letters also work without Alt, so the three must differ.</extracomment>
        <translation>&amp;Righe</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Colonne</translation>
    </message>
    <message>
        <source>&amp;Mines</source>
        <translation>&amp;Mine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
