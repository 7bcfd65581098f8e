<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Feedback</name>
    <message>
        <source>Vorlund could not save its settings and best times.

File: %1
Reason: %2</source>
        <translation>Vorlund n’a pas pu enregistrer ses réglages et ses meilleurs temps.

Fichier&#x202f;: %1
Raison&#x202f;: %2</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Quitter sans enregistrer</translation>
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
        <translation>colonnes</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>mines</source>
        <translation>mines</translation>
    </message>
    <message>
        <source>Marks option</source>
        <translation>option Marques</translation>
    </message>
    <message>
        <source>window left edge</source>
        <translation>bord gauche de la fenêtre</translation>
    </message>
    <message>
        <source>window top edge</source>
        <translation>bord supérieur de la fenêtre</translation>
    </message>
    <message>
        <source>Beginner best time</source>
        <translation>meilleur temps Débutant</translation>
    </message>
    <message>
        <source>Intermediate best time</source>
        <translation>meilleur temps Intermédiaire</translation>
    </message>
    <message>
        <source>Expert best time</source>
        <translation>meilleur temps Expert</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>détenteur du record Débutant</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>détenteur du record Intermédiaire</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>détenteur du record Expert</translation>
    </message>
    <message>
        <source>Display all option</source>
        <translation>option Tout révéler</translation>
    </message>
    <message>
        <source>Big Buttons option</source>
        <translation>option Grandes cases</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>#TRUE# or #FALSE#</source>
        <translation>#TRUE# ou #FALSE#</translation>
    </message>
    <message>
        <source>a text in double quotes</source>
        <translation>un texte entre guillemets droits</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The settings file ends before item %1 (%2).</source>
        <translation>Le fichier de réglages s’arrête avant l’élément %1 (%2).</translation>
    </message>
    <message>
        <source>The settings file&apos;s item %1 (%2) is not %3.</source>
        <translation>L’élément %1 (%2) du fichier de réglages est invalide&#x202f;: %3 est attendu.</translation>
    </message>
    <message>
        <source>The number in the settings file&apos;s item %1 (%2) does not fit in %3 bits.</source>
        <translation>Le nombre de l’élément %1 (%2) du fichier de réglages ne tient pas sur %3 bits.</translation>
    </message>
    <message>
        <source>The settings file ends inside the text of item %1 (%2): its closing quote is missing.</source>
        <translation>Le fichier de réglages s’arrête au milieu du texte de l’élément %1 (%2)&#x202f;: le guillemet fermant manque.</translation>
    </message>
    <message>
        <source>The settings file&apos;s line goes on after its last item (%1).</source>
        <translation>La ligne du fichier de réglages continue après son dernier élément (%1).</translation>
    </message>
    <message>
        <source>The settings file cannot be opened: %1.</source>
        <translation>Impossible d’ouvrir le fichier de réglages&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1.</source>
        <translation>Impossible de lire le fichier de réglages&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The settings file is far too large to be a settings file.</source>
        <translation>Le fichier de réglages est bien trop gros pour en être un.</translation>
    </message>
    <message>
        <source>Vorlund cannot read its settings file.

Error %1: %2

File: %3

Repair or remove the file, then start the game again.</source>
        <translation>Vorlund ne peut pas lire son fichier de réglages.

Erreur %1&#x202f;: %2

Fichier&#x202f;: %3

Réparez ou supprimez le fichier, puis relancez le jeu.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>a folder stands in the file&apos;s place</source>
        <translation>un dossier occupe la place du fichier</translation>
    </message>
    <message>
        <source>another copy of Vorlund keeps the file locked (%1)</source>
        <translation>une autre copie de Vorlund garde le fichier verrouillé (%1)</translation>
    </message>
</context>
<context>
    <name>vorlund::HelpViewer</name>
    <message>
        <source>Vorlund Help</source>
        <translation>Aide de Vorlund</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Précédent (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Suivant (Alt+Droite)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The help file could not be found</source>
        <translation>Le fichier d’aide est introuvable</translation>
    </message>
    <message>
        <source>Vorlund looked for its help file, %1, in these places:</source>
        <translation>Vorlund a cherché son fichier d’aide, %1, aux emplacements suivants&#x202f;:</translation>
    </message>
    <message>
        <source>Put the file into one of them, or reinstall Vorlund, and choose Help Topics (F1) again.</source>
        <translation>Placez le fichier dans l’un d’eux ou réinstallez Vorlund, puis choisissez à nouveau Rubriques d’aide (F1).</translation>
    </message>
</context>
<context>
    <name>vorlund::ShownBoard</name>
    <message>
        <source>Mines left</source>
        <translation>Mines restantes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fermée</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>drapeau</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>point d’interrogation</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <extracomment>The mine whose opening lost the game.</extracomment>
        <translation>mine explosée</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <extracomment>A flag on a cell without a mine, shown when the game is lost.</extracomment>
        <translation>drapeau erroné</translation>
    </message>
    <message>
        <source>1 mine around</source>
        <extracomment>An opened cell and the number it shows.</extracomment>
        <translation>1 mine voisine</translation>
    </message>
    <message numerus="yes">
        <source>%n mines around</source>
        <translation>
            <numerusform>%n mine voisine</numerusform>
            <numerusform>%n mines voisines</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A cell of the field: what it shows, then where it lies, counted from 1 at the top left.</extracomment>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>The face over the field, a button named for how the game goes.</extracomment>
        <translation>partie en cours</translation>
    </message>
    <message>
        <source>pressed</source>
        <extracomment>A mouse button is held down on the field.</extracomment>
        <translation>bouton enfoncé</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>partie perdue</translation>
    </message>
    <message>
        <source>won</source>
        <translation>partie gagnée</translation>
    </message>
</context>
<context>
    <name>vorlund::Vorlund2</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Start over</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermédiaire</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personnalisé</translation>
    </message>
    <message>
        <source>Big Buttons</source>
        <translation>Grandes cases</translation>
    </message>
    <message>
        <source>Display all</source>
        <translation>Tout révéler</translation>
    </message>
    <message>
        <source>&amp;Marks(?)</source>
        <translation>&amp;Marques (?)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d’aide</translation>
    </message>
    <message>
        <source>&amp;About Vorlund</source>
        <translation>À &amp;propos de Vorlund</translation>
    </message>
</context>
<context>
    <name>vorlund::frmBestTimes</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A best time. English keeps &quot;seconds&quot; even for 1.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Best Vorlunds</source>
        <translation>Les meilleurs joueurs de Vorlund</translation>
    </message>
    <message>
        <source>Beginner :</source>
        <extracomment>The row captions; in the dialog&apos;s font each fits 65 pixels, or widens its label up to the time beside it (96 pixels).</extracomment>
        <translation>Débutant&#x202f;:</translation>
    </message>
    <message>
        <source>Intermediate :</source>
        <translation>Intermédiaire&#x202f;:</translation>
    </message>
    <message>
        <source>Expert :</source>
        <translation>Expert&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Reset Scores</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Best Time Scores?</source>
        <translation>Voulez-vous vraiment réinitialiser les meilleurs temps&#x202f;?</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>détenteur du record Débutant</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>détenteur du record Intermédiaire</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>détenteur du record Expert</translation>
    </message>
    <message>
        <source>no time</source>
        <extracomment>What a screen reader says of a level without a best time.</extracomment>
        <translation>aucun temps</translation>
    </message>
</context>
<context>
    <name>vorlund::frmCustom</name>
    <message>
        <source>Custom Fields Entry</source>
        <translation>Grille personnalisée</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <extracomment>The access letters also work without Alt, so the three must differ.</extracomment>
        <translation>&amp;Hauteur</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>&amp;Mines</source>
        <translation>&amp;Mines</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
