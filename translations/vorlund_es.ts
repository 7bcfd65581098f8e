<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Feedback</name>
    <message>
        <source>Vorlund could not save its settings and best times.

File: %1
Reason: %2</source>
        <translation>Vorlund no ha podido guardar su configuración ni sus mejores tiempos.

Archivo: %1
Motivo: %2</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Salir sin guardar</translation>
    </message>
</context>
<context>
    <name>SettingsError</name>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>columnas</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>mines</source>
        <translation>minas</translation>
    </message>
    <message>
        <source>Marks option</source>
        <translation>opción Marcas</translation>
    </message>
    <message>
        <source>window left edge</source>
        <translation>borde izquierdo de la ventana</translation>
    </message>
    <message>
        <source>window top edge</source>
        <translation>borde superior de la ventana</translation>
    </message>
    <message>
        <source>Beginner best time</source>
        <translation>mejor tiempo de Principiante</translation>
    </message>
    <message>
        <source>Intermediate best time</source>
        <translation>mejor tiempo de Intermedio</translation>
    </message>
    <message>
        <source>Expert best time</source>
        <translation>mejor tiempo de Experto</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>plusmarquista de Principiante</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>plusmarquista de Intermedio</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>plusmarquista de Experto</translation>
    </message>
    <message>
        <source>Display all option</source>
        <translation>opción Mostrar todo</translation>
    </message>
    <message>
        <source>Big Buttons option</source>
        <translation>opción Casillas grandes</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>#TRUE# or #FALSE#</source>
        <translation>#TRUE# o #FALSE#</translation>
    </message>
    <message>
        <source>a text in double quotes</source>
        <translation>un texto entre comillas dobles</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>The settings file ends before item %1 (%2).</source>
        <translation>El archivo de configuración termina antes del elemento %1 (%2).</translation>
    </message>
    <message>
        <source>The settings file&apos;s item %1 (%2) is not %3.</source>
        <translation>El elemento %1 (%2) del archivo de configuración no es válido: se esperaba %3.</translation>
    </message>
    <message>
        <source>The number in the settings file&apos;s item %1 (%2) does not fit in %3 bits.</source>
        <translation>El número del elemento %1 (%2) del archivo de configuración no cabe en %3 bits.</translation>
    </message>
    <message>
        <source>The settings file ends inside the text of item %1 (%2): its closing quote is missing.</source>
        <translation>El archivo de configuración termina dentro del texto del elemento %1 (%2): falta la comilla de cierre.</translation>
    </message>
    <message>
        <source>The settings file&apos;s line goes on after its last item (%1).</source>
        <translation>La línea del archivo de configuración continúa después de su último elemento (%1).</translation>
    </message>
    <message>
        <source>The settings file cannot be opened: %1.</source>
        <translation>No se puede abrir el archivo de configuración: %1.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1.</source>
        <translation>No se puede leer el archivo de configuración: %1.</translation>
    </message>
    <message>
        <source>The settings file is far too large to be a settings file.</source>
        <translation>El archivo de configuración es demasiado grande para serlo.</translation>
    </message>
    <message>
        <source>Vorlund cannot read its settings file.

Error %1: %2

File: %3

Repair or remove the file, then start the game again.</source>
        <translation>Vorlund no puede leer su archivo de configuración.

Error %1: %2

Archivo: %3

Repara o elimina el archivo y vuelve a iniciar el juego.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>a folder stands in the file&apos;s place</source>
        <translation>hay una carpeta en lugar del archivo</translation>
    </message>
    <message>
        <source>another copy of Vorlund keeps the file locked (%1)</source>
        <translation>otra copia de Vorlund mantiene el archivo bloqueado (%1)</translation>
    </message>
</context>
<context>
    <name>vorlund::HelpViewer</name>
    <message>
        <source>Vorlund Help</source>
        <translation>Ayuda de Vorlund</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Atrás (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Adelante (Alt+Derecha)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The help file could not be found</source>
        <translation>No se encuentra el archivo de ayuda</translation>
    </message>
    <message>
        <source>Vorlund looked for its help file, %1, in these places:</source>
        <translation>Vorlund ha buscado su archivo de ayuda, %1, en estos lugares:</translation>
    </message>
    <message>
        <source>Put the file into one of them, or reinstall Vorlund, and choose Help Topics (F1) again.</source>
        <translation>Coloca el archivo en uno de ellos o reinstala Vorlund, y vuelve a elegir Temas de ayuda (F1).</translation>
    </message>
</context>
<context>
    <name>vorlund::ShownBoard</name>
    <message>
        <source>Mines left</source>
        <translation>Minas restantes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrada</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>con bandera</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>signo de interrogación</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <extracomment>The mine whose opening lost the game.</extracomment>
        <translation>mina explotada</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <extracomment>A flag on a cell without a mine, shown when the game is lost.</extracomment>
        <translation>bandera errónea</translation>
    </message>
    <message>
        <source>1 mine around</source>
        <extracomment>An opened cell and the number it shows.</extracomment>
        <translation>1 mina alrededor</translation>
    </message>
    <message numerus="yes">
        <source>%n mines around</source>
        <translation>
            <numerusform>%n mina alrededor</numerusform>
            <numerusform>%n minas alrededor</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A cell of the field: what it shows, then where it lies, counted from 1 at the top left.</extracomment>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>The face over the field, a button named for how the game goes.</extracomment>
        <translation>en juego</translation>
    </message>
    <message>
        <source>pressed</source>
        <extracomment>A mouse button is held down on the field.</extracomment>
        <translation>botón pulsado</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>partida perdida</translation>
    </message>
    <message>
        <source>won</source>
        <translation>partida ganada</translation>
    </message>
</context>
<context>
    <name>vorlund::Vorlund2</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Start over</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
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
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Pers&amp;onalizado</translation>
    </message>
    <message>
        <source>Big Buttons</source>
        <translation>Casillas grandes</translation>
    </message>
    <message>
        <source>Display all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>&amp;Marks(?)</source>
        <translation>&amp;Marcas (?)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About Vorlund</source>
        <translation>&amp;Acerca de Vorlund</translation>
    </message>
</context>
<context>
    <name>vorlund::frmBestTimes</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A best time. English keeps &quot;seconds&quot; even for 1.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Best Vorlunds</source>
        <translation>Los mejores jugadores de Vorlund</translation>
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
        <translation>Experto:</translation>
    </message>
    <message>
        <source>&amp;Reset Scores</source>
        <translation>&amp;Borrar tiempos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Best Time Scores?</source>
        <translation>¿Seguro que quieres borrar los mejores tiempos?</translation>
    </message>
    <message>
        <source>Beginner record holder</source>
        <translation>plusmarquista de Principiante</translation>
    </message>
    <message>
        <source>Intermediate record holder</source>
        <translation>plusmarquista de Intermedio</translation>
    </message>
    <message>
        <source>Expert record holder</source>
        <translation>plusmarquista de Experto</translation>
    </message>
    <message>
        <source>no time</source>
        <extracomment>What a screen reader says of a level without a best time.</extracomment>
        <translation>sin tiempo</translation>
    </message>
</context>
<context>
    <name>vorlund::frmCustom</name>
    <message>
        <source>Custom Fields Entry</source>
        <translation>Tablero personalizado</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <extracomment>The access letters also work without Alt, so the three must differ.</extracomment>
        <translation>Al&amp;to</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Ancho</translation>
    </message>
    <message>
        <source>&amp;Mines</source>
        <translation>&amp;Minas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
