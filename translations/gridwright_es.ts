<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CheckOverlay</name>
    <message>
        <source>Stuck for good here, %1 s of play from the start. Level &gt; Play to Here plays to it</source>
        <translation>Aquí uno queda atrapado para siempre, a %1 s de juego desde el inicio. Nivel &gt; Jugar hasta aquí lleva hasta este punto</translation>
    </message>
    <message>
        <source>take away a sprite at %1, %2</source>
        <translation>quitar el personaje en %1, %2</translation>
    </message>
    <message>
        <source>remove the tile at %1, %2</source>
        <translation>quitar la baldosa en %1, %2</translation>
    </message>
    <message>
        <source>add a step at %1, %2</source>
        <translation>poner un escalón en %1, %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>The trap gets a way out.</source>
        <translation>La trampa gana una salida.</translation>
    </message>
    <message>
        <source>The level becomes finishable.</source>
        <translation>El nivel se puede terminar.</translation>
    </message>
    <message>
        <source>Repair %1: %2. %3 Level &gt; Apply Repair %1 makes the change.</source>
        <translation>Reparación %1: %2. %3 Nivel &gt; Aplicar reparación %1 hace el cambio.</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>the search ran out of time</source>
        <translation>la búsqueda se quedó sin tiempo</translation>
    </message>
    <message>
        <source>the search ran out of room</source>
        <translation>la búsqueda se quedó sin memoria</translation>
    </message>
    <message>
        <source>the search was stopped</source>
        <translation>la búsqueda se detuvo</translation>
    </message>
    <message>
        <source>Finishable: %1 s of play, no jumps</source>
        <translation>Superable: %1 s de juego, sin saltos</translation>
    </message>
    <message numerus="yes">
        <source>Finishable: %1 s of play, tightest jump %n frame(s)</source>
        <translation>
            <numerusform>Superable: %1 s de juego, salto más ajustado %n fotograma</numerusform>
            <numerusform>Superable: %1 s de juego, salto más ajustado %n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking… %1 %: %2</source>
        <translation>Comprobando… %1 %: %2</translation>
    </message>
    <message>
        <source>exploring the level, %1 states</source>
        <translation>explorando el nivel, %1 estados</translation>
    </message>
    <message>
        <source>playing the route</source>
        <translation>jugando la ruta</translation>
    </message>
    <message>
        <source>confirming the traps</source>
        <translation>confirmando las trampas</translation>
    </message>
    <message>
        <source>finding the most forgiving route</source>
        <translation>buscando la ruta más indulgente</translation>
    </message>
    <message>
        <source>Undecided: the game does not advance</source>
        <translation>Sin decidir: el juego no avanza</translation>
    </message>
    <message>
        <source>Not finishable: nothing reaches the right-hand end</source>
        <translation>No superable: nada llega al extremo derecho</translation>
    </message>
    <message>
        <source>Undecided: %1</source>
        <translation>Sin decidir: %1</translation>
    </message>
    <message>
        <source>; traps undecided: %1</source>
        <translation>; trampas sin decidir: %1</translation>
    </message>
    <message numerus="yes">
        <source>; %n place(s) where a player is stuck for good</source>
        <translation>
            <numerusform>; %n lugar donde el jugador queda atrapado para siempre</numerusform>
            <numerusform>; %n lugares donde el jugador queda atrapado para siempre</numerusform>
        </translation>
    </message>
    <message>
        <source>looking for repairs</source>
        <translation>buscando reparaciones</translation>
    </message>
    <message>
        <source>; no repair of one or two cells found</source>
        <translation>; no se encontró ninguna reparación de una o dos casillas</translation>
    </message>
    <message numerus="yes">
        <source>; %n repair(s) offered in the Level menu</source>
        <translation>
            <numerusform>; %n reparación ofrecida en el menú Nivel</numerusform>
            <numerusform>; %n reparaciones ofrecidas en el menú Nivel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>New Level</source>
        <translation>Nuevo nivel</translation>
    </message>
    <message>
        <source>Level Size</source>
        <translation>Tamaño del nivel</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>Import String</source>
        <translation>Importar código</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Erase Sprites</source>
        <translation>Borrar sprites</translation>
    </message>
    <message>
        <source>Place Sprites</source>
        <translation>Colocar sprites</translation>
    </message>
    <message>
        <source>Erase Tiles</source>
        <translation>Borrar bloques</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pintar</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Replace Tile</source>
        <translation>Reemplazar bloque</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Apply Repair</source>
        <translation>Aplicar reparación</translation>
    </message>
    <message>
        <source>Auto Grass</source>
        <translation>Hierba automática</translation>
    </message>
</context>
<context>
    <name>Gestures</name>
    <message numerus="yes">
        <source>%n sprite(s) replaced</source>
        <translation>
            <numerusform>%n sprite sustituido</numerusform>
            <numerusform>%n sprites sustituidos</numerusform>
        </translation>
    </message>
    <message>
        <source>the player&apos;s marker stays where it was</source>
        <translation>la marca del jugador se queda donde estaba</translation>
    </message>
    <message numerus="yes">
        <source>%n sprite(s) outside the level dropped</source>
        <translation>
            <numerusform>%n sprite fuera del nivel descartado</numerusform>
            <numerusform>%n sprites fuera del nivel descartados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %1 × %2 cells, %n sprite(s)</source>
        <translation>
            <numerusform>%1 × %2 celdas cortadas, %n sprite</numerusform>
            <numerusform>%1 × %2 celdas cortadas, %n sprites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %1 × %2 cells, %n sprite(s)</source>
        <translation>
            <numerusform>%1 × %2 celdas copiadas, %n sprite</numerusform>
            <numerusform>%1 × %2 celdas copiadas, %n sprites</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing pasted: %1</source>
        <translation>No se pegó nada: %1</translation>
    </message>
    <message>
        <source>Click to place the piece, Escape to drop it</source>
        <translation>Haz clic para colocar la pieza, Escape para descartarla</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n casilla</numerusform>
            <numerusform>%n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>No hay nada seleccionado</translation>
    </message>
</context>
<context>
    <name>LevelFiles</name>
    <message>
        <source>The backup copy %1 could not be written: %2</source>
        <translation>No se pudo escribir la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>there is no level yet: make one with New or open one</source>
        <translation>todavía no hay ningún nivel: crea uno con Nuevo o abre uno</translation>
    </message>
    <message>
        <source>This level cannot be written as a level string: %1</source>
        <translation>Este nivel no se puede escribir como código de nivel: %1</translation>
    </message>
    <message>
        <source>What %1 held could not be kept: %2</source>
        <translation>No se pudo guardar lo que contenía %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>This level can be edited but not saved as it is: %1</source>
        <translation>Este nivel se puede editar, pero no guardar tal como está: %1</translation>
    </message>
</context>
<context>
    <name>LevelGuard</name>
    <message>
        <source>Level Files</source>
        <translation>Archivos de nivel</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>¿Reemplazar el archivo?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Load?</source>
        <translation>¿Cargar?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Seguro?</translation>
    </message>
    <message>
        <source>Close Level</source>
        <translation>Cerrar nivel</translation>
    </message>
    <message>
        <source>This level has not been saved to a file.</source>
        <translation>Este nivel no se ha guardado en ningún archivo.</translation>
    </message>
    <message>
        <source>This level was not written to %1.</source>
        <translation>Este nivel no se escribió en %1.</translation>
    </message>
    <message>
        <source>Save it to a file before closing it?</source>
        <translation>¿Guardarlo en un archivo antes de cerrarlo?</translation>
    </message>
    <message>
        <source>Save it under another name before closing it?</source>
        <translation>¿Guardarlo con otro nombre antes de cerrarlo?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving</source>
        <translation>Cerrar &amp;sin guardar</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Archivo cambiado en el disco</translation>
    </message>
    <message>
        <source>%1 was changed by another program since this editor last read or wrote it.</source>
        <translation>Otro programa cambió %1 desde la última vez que este editor lo leyó o escribió.</translation>
    </message>
    <message>
        <source>Replace it with the level being edited?</source>
        <translation>¿Reemplazarlo por el nivel que se está editando?</translation>
    </message>
    <message>
        <source>Restore Level?</source>
        <translation>¿Restaurar el nivel?</translation>
    </message>
    <message>
        <source>The level editor ended at %1 without saving a level (%2).</source>
        <translation>El editor de niveles se cerró el %1 sin guardar un nivel (%2).</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Restore it as it was then? Kept for later, it is offered again at the next start.</source>
        <translation>¿Restaurarlo tal como estaba? Si se guarda para más tarde, se ofrecerá de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Keep for Later</source>
        <translation>&amp;Guardar para más tarde</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
<context>
    <name>LevelView</name>
    <message>
        <source>No level yet.
File &gt; New (Ctrl+N) makes an empty level,
File &gt; Open (Ctrl+O) or dropping a .lxt file here opens one.</source>
        <translation>Todavía no hay nivel.
Archivo &gt; Nuevo (Ctrl+N) crea un nivel vacío;
Archivo &gt; Abrir (Ctrl+O) o soltar aquí un archivo .lxt abre uno.</translation>
    </message>
</context>
<context>
    <name>PlayLink</name>
    <message>
        <source>Check Level has not finished with this level.</source>
        <translation>La comprobación del nivel no ha terminado con este nivel.</translation>
    </message>
    <message>
        <source>The level changed since Check Level finished.</source>
        <translation>El nivel cambió desde que terminó la comprobación.</translation>
    </message>
    <message>
        <source>Check Level found no way to finish it keeping every life.</source>
        <translation>La comprobación no encontró forma de terminarlo sin perder ninguna vida.</translation>
    </message>
    <message>
        <source>Check Level stopped before it could tell whether it can be finished.</source>
        <translation>La comprobación se detuvo antes de saber si se puede terminar.</translation>
    </message>
</context>
<context>
    <name>PlayTest</name>
    <message>
        <source>There is no level to play yet.</source>
        <translation>Todavía no hay ningún nivel que jugar.</translation>
    </message>
    <message>
        <source>This level cannot be played: %1</source>
        <translation>Este nivel no se puede jugar: %1</translation>
    </message>
    <message>
        <source>The game (%1) was not found beside the editor in %2.</source>
        <translation>No se encontró el juego (%1) junto al editor en %2.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>The level could not be written for the game: %1</source>
        <translation>No se pudo escribir el nivel para el juego: %1</translation>
    </message>
    <message>
        <source>The game %1 did not start.</source>
        <translation>El juego %1 no se inició.</translation>
    </message>
</context>
<context>
    <name>ReplaceTileDialog</name>
    <message>
        <source>Replace Tile</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>with</source>
        <translation>por</translation>
    </message>
    <message>
        <source>In the selection</source>
        <translation>En la selección</translation>
    </message>
    <message>
        <source>In the whole level</source>
        <translation>En todo el nivel</translation>
    </message>
</context>
<context>
    <name>RevertDialog</name>
    <message>
        <source>Revert to a Backup</source>
        <translation>Revertir a una copia de seguridad</translation>
    </message>
    <message>
        <source>Backups of this level, newest first:</source>
        <translation>Copias de seguridad de este nivel, la más reciente primero:</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Revertir</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>This level has no file yet, so it has no backups.</source>
        <translation>Este nivel aún no tiene archivo, así que no tiene copias de seguridad.</translation>
    </message>
    <message>
        <source>There is no backup of %1.</source>
        <translation>No hay ninguna copia de seguridad de %1.</translation>
    </message>
    <message>
        <source>Level not reverted</source>
        <translation>Nivel no revertido</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Crate</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Muelle</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Césped</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Hydrant</source>
        <translation>Boca de incendios</translation>
    </message>
    <message>
        <source>Smart gremlin</source>
        <translation>Gremlin listo</translation>
    </message>
    <message>
        <source>Dumb gremlin</source>
        <translation>Gremlin tonto</translation>
    </message>
    <message>
        <source>Extra life</source>
        <translation>Vida extra</translation>
    </message>
    <message numerus="yes">
        <source>%n sprite(s)</source>
        <translation>
            <numerusform>%n sprite</numerusform>
            <numerusform>%n sprites</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>bloque %1</translation>
    </message>
    <message>
        <source>sprite %1</source>
        <translation>sprite %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Erase sprites</source>
        <translation>Borrar sprites</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Colocar %1</translation>
    </message>
    <message>
        <source>Fill with %1</source>
        <translation>Rellenar con %1</translation>
    </message>
    <message>
        <source>Erase tiles</source>
        <translation>Borrar bloques</translation>
    </message>
    <message>
        <source>Paint %1</source>
        <translation>Pintar %1</translation>
    </message>
    <message>
        <source>Selection %1 x %2</source>
        <translation>Selección %1 x %2</translation>
    </message>
    <message>
        <source>No level: File &gt; New or File &gt; Open to begin</source>
        <translation>Sin nivel: Archivo &gt; Nuevo o Archivo &gt; Abrir para empezar</translation>
    </message>
    <message>
        <source>Cell %1, %2: %3, %4</source>
        <translation>Casilla %1, %2: %3, %4</translation>
    </message>
    <message>
        <source>Level %1 x %2</source>
        <translation>Nivel %1 x %2</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Sprite T&amp;ypes</source>
        <translation>T&amp;ipos de sprite</translation>
    </message>
    <message>
        <source>%1 (key %2): the player passes through it</source>
        <translation>%1 (tecla %2): el jugador la atraviesa</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (tecla %2)</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Erase tiles (X)</source>
        <translation>Borrar bloques (X)</translation>
    </message>
    <message>
        <source>Sprites</source>
        <translation>Sprites</translation>
    </message>
    <message>
        <source>Erase sprites (X)</source>
        <translation>Borrar sprites (X)</translation>
    </message>
    <message>
        <source>Camera position:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>New Level</source>
        <translation>Nuevo nivel</translation>
    </message>
    <message>
        <source>Export String</source>
        <translation>Exportar código</translation>
    </message>
    <message>
        <source>Import String</source>
        <translation>Importar código</translation>
    </message>
    <message>
        <source>width</source>
        <translation>ancho</translation>
    </message>
    <message>
        <source>height</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>The width New Level starts from</source>
        <translation>El ancho con el que empieza «Nuevo nivel»</translation>
    </message>
    <message>
        <source>The height New Level starts from</source>
        <translation>El alto con el que empieza «Nuevo nivel»</translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Select, move and copy a rectangle (S)</source>
        <translation>Seleccionar, mover y copiar un rectángulo (S)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Nuevo…</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Re&amp;vert…</source>
        <translation>Re&amp;vertir…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Level &amp;Size…</source>
        <translation>&amp;Tamaño del nivel…</translation>
    </message>
    <message>
        <source>&amp;Flood Fill</source>
        <translation>Re&amp;llenar</translation>
    </message>
    <message>
        <source>Til&amp;es</source>
        <translation>&amp;Bloques</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Fit Level</source>
        <translation>Ajustar al &amp;nivel</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>Show &amp;Passable</source>
        <translation>Mostrar lo a&amp;travesable</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>Copy Play &amp;Link</source>
        <translation>Copiar en&amp;lace de juego</translation>
    </message>
    <message>
        <source>Se&amp;lect Tool</source>
        <translation>Herramienta de &amp;selección</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Quitar selección</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Pe&amp;gar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Replace T&amp;ile…</source>
        <translation>Reempla&amp;zar bloque…</translation>
    </message>
    <message>
        <source>Auto &amp;Grass</source>
        <translation>&amp;Hierba automática</translation>
    </message>
    <message>
        <source>Apply Auto &amp;Grass</source>
        <translation>Aplicar hierba a&amp;utomática</translation>
    </message>
    <message>
        <source>&amp;Minimap</source>
        <translation>Minima&amp;pa</translation>
    </message>
    <message>
        <source>Add Selecti&amp;on to Pieces…</source>
        <translation>A&amp;ñadir la selección a las piezas…</translation>
    </message>
</context>
<context>
    <name>editor::CheckPanel</name>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;Comprobar nivel</translation>
    </message>
    <message>
        <source>Check &amp;While Editing</source>
        <translation>Comprobar al &amp;editar</translation>
    </message>
    <message>
        <source>Play &amp;From Here</source>
        <translation>Jugar &amp;desde aquí</translation>
    </message>
    <message>
        <source>Play to &amp;Here</source>
        <translation>Jugar &amp;hasta aquí</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Check Overlay</source>
        <translation>&amp;Mostrar comprobación</translation>
    </message>
    <message>
        <source>Play From Here: point at a cell of the level first</source>
        <translation>Jugar desde aquí: primero señala una casilla del nivel</translation>
    </message>
    <message>
        <source>Apply Repair &amp;%1</source>
        <translation>Aplicar reparación &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Fastest Route</source>
        <translation>Ruta más &amp;rápida</translation>
    </message>
</context>
<context>
    <name>editor::EditorWindow</name>
    <message>
        <source>This level cannot be written as a level string: %1</source>
        <translation>Este nivel no se puede escribir como código de nivel: %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Level not exported</source>
        <translation>Nivel no exportado</translation>
    </message>
    <message>
        <source>Copy Play Link</source>
        <translation>Copiar enlace de juego</translation>
    </message>
    <message>
        <source>The address of Brindlemark&apos;s web page (asked once):</source>
        <translation>Dirección de la página web de Brindlemark (se pregunta una sola vez):</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1[*] - Level Editor</source>
        <translation>%1[*] - Editor de niveles</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Level Size</source>
        <translation>Tamaño del nivel</translation>
    </message>
    <message>
        <source>There is no level yet.</source>
        <translation>Todavía no hay ningún nivel.</translation>
    </message>
    <message>
        <source>Level not saved</source>
        <translation>Nivel no guardado</translation>
    </message>
    <message>
        <source>Backup not written</source>
        <translation>Copia de seguridad no escrita</translation>
    </message>
    <message>
        <source>Level not imported</source>
        <translation>Nivel no importado</translation>
    </message>
    <message>
        <source>Level cannot be saved</source>
        <translation>El nivel no se puede guardar</translation>
    </message>
    <message>
        <source>Level not opened</source>
        <translation>Nivel no abierto</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off Recent Files.</source>
        <translation>%1 ya no existe; se quita de Archivos recientes.</translation>
    </message>
    <message>
        <source>Level not restored</source>
        <translation>Nivel no restaurado</translation>
    </message>
    <message>
        <source>The link cannot be made: %1.</source>
        <translation>No se puede crear el enlace: %1.</translation>
    </message>
    <message>
        <source>This level is not proved finishable. %1

Copy a link without proof?</source>
        <translation>No está demostrado que este nivel se pueda terminar. %1

¿Copiar un enlace sin prueba?</translation>
    </message>
    <message>
        <source>Play link copied with its proof: par %1 s</source>
        <translation>Enlace de juego copiado con su prueba: tiempo de referencia %1 s</translation>
    </message>
    <message>
        <source>Play link copied without proof</source>
        <translation>Enlace de juego copiado sin prueba</translation>
    </message>
    <message>
        <source>Pi&amp;eces</source>
        <translation>Pie&amp;zas</translation>
    </message>
    <message>
        <source>Nothing is selected</source>
        <translation>No hay nada seleccionado</translation>
    </message>
</context>
<context>
    <name>editor::LevelCheck</name>
    <message>
        <source>Cannot be checked: %1</source>
        <translation>No se puede comprobar: %1</translation>
    </message>
    <message>
        <source>Changed since checked. %1</source>
        <translation>Cambiado desde la comprobación. %1</translation>
    </message>
</context>
<context>
    <name>editor::LevelSizeDialog</name>
    <message>
        <source>Level is too small.</source>
        <translation>El nivel es demasiado pequeño.</translation>
    </message>
    <message>
        <source>The width and height of the level must both be at least %1</source>
        <translation>El ancho y el alto del nivel deben ser ambos de al menos %1</translation>
    </message>
    <message>
        <source>Level is too big.</source>
        <translation>El nivel es demasiado grande.</translation>
    </message>
    <message>
        <source>The width and height of the level can be at most %1, or the level cannot be saved</source>
        <translation>El ancho y el alto del nivel pueden ser como mucho %1; si no, el nivel no se puede guardar</translation>
    </message>
    <message>
        <source>A level of %1 x %2 = %3 tiles cannot be saved; a level holds at most %4 tiles</source>
        <translation>Un nivel de %1 x %2 = %3 bloques no se puede guardar; un nivel admite como mucho %4 bloques</translation>
    </message>
    <message>
        <source>Level Size</source>
        <translation>Tamaño del nivel</translation>
    </message>
    <message>
        <source>How big (in tiles) should the level be?</source>
        <translation>¿Qué tamaño (en bloques) tendrá el nivel?</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>gives %1 × %2 cells</source>
        <translation>da %1 × %2 casillas</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Level view</source>
        <translation>Vista del nivel</translation>
    </message>
    <message>
        <source>The level being edited. 1 to 6 choose a tile, Ctrl+1 to Ctrl+5 a sprite, X the eraser; the arrow keys, Page Up, Page Down, Home and End scroll; Shift and the arrow keys move the cell cursor, and Space uses the tool on its cell.</source>
        <translation>El nivel que se edita. 1 a 6 eligen un bloque, Ctrl+1 a Ctrl+5 un sprite, X el borrador; las flechas, Re Pág, Av Pág, Inicio y Fin desplazan. Mayús y las flechas mueven el cursor de casilla, y Espacio usa la herramienta en su casilla.</translation>
    </message>
    <message>
        <source>Scroll across</source>
        <translation>Desplazar a lo ancho</translation>
    </message>
    <message>
        <source>Moves the view along the level</source>
        <translation>Mueve la vista a lo largo del nivel</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Desplazar arriba y abajo</translation>
    </message>
    <message>
        <source>Moves the view up and down the level</source>
        <translation>Mueve la vista arriba y abajo del nivel</translation>
    </message>
    <message>
        <source>Erase tiles</source>
        <translation>Borrar bloques</translation>
    </message>
    <message>
        <source>Erase sprites</source>
        <translation>Borrar sprites</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>New Level</source>
        <translation>Nuevo nivel</translation>
    </message>
    <message>
        <source>Makes a new level of the width and height given</source>
        <translation>Crea un nivel nuevo del ancho y alto indicados</translation>
    </message>
    <message>
        <source>Export String</source>
        <translation>Exportar texto</translation>
    </message>
    <message>
        <source>Writes the level as text into the level string box</source>
        <translation>Escribe el nivel como texto en el cuadro de texto</translation>
    </message>
    <message>
        <source>Import String</source>
        <translation>Importar texto</translation>
    </message>
    <message>
        <source>Reads the level from the level string box</source>
        <translation>Lee el nivel del cuadro de texto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the level string to the clipboard</source>
        <translation>Copia el texto del nivel al portapapeles</translation>
    </message>
    <message>
        <source>Width of a new level</source>
        <translation>Ancho de un nivel nuevo</translation>
    </message>
    <message>
        <source>Height of a new level</source>
        <translation>Alto de un nivel nuevo</translation>
    </message>
    <message>
        <source>Level string</source>
        <translation>Texto del nivel</translation>
    </message>
    <message>
        <source>The level as text: Export String writes it here, Import String reads it</source>
        <translation>El nivel como texto: Exportar texto lo escribe aquí, Importar texto lo lee</translation>
    </message>
</context>
<context>
    <name>PieceFolder</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>a link leading out of the library's folder</source>
        <translation>un enlace que sale de la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>not a level string: %1</source>
        <translation>no es una cadena de nivel: %1</translation>
    </message>
    <message>
        <source>A piece needs a name.</source>
        <translation>Una pieza necesita un nombre.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed.</source>
        <translation>No se puede cambiar el nombre de %1.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>No se puede eliminar %1.</translation>
    </message>
</context>
<context>
    <name>editor::PiecesPanel</name>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>The library cannot be made: %1</source>
        <translation>No se puede crear la biblioteca: %1</translation>
    </message>
    <message>
        <source>%1: %2 × %3 cells</source>
        <translation>%1: %2 × %3 celdas</translation>
    </message>
    <message>
        <source>%1 (skipped: %2)</source>
        <translation>%1 (omitido: %2)</translation>
    </message>
    <message>
        <source>Add Selection to Pieces</source>
        <translation>Añadir la selección a las piezas</translation>
    </message>
    <message>
        <source>Name of the piece:</source>
        <translation>Nombre de la pieza:</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Piece not added</source>
        <translation>Pieza no añadida</translation>
    </message>
    <message>
        <source>Rename Piece</source>
        <translation>Cambiar el nombre de la pieza</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <translation>Nuevo nombre de %1:</translation>
    </message>
    <message>
        <source>Piece not renamed</source>
        <translation>Pieza sin cambiar de nombre</translation>
    </message>
    <message>
        <source>Delete Piece</source>
        <translation>Eliminar pieza</translation>
    </message>
    <message>
        <source>Delete the piece %1 from the library?</source>
        <translation>¿Eliminar la pieza %1 de la biblioteca?</translation>
    </message>
    <message>
        <source>Piece not deleted</source>
        <translation>Pieza no eliminada</translation>
    </message>
    <message>
        <source>Order not kept</source>
        <translation>Orden no guardado</translation>
    </message>
</context>
<context>
    <name>SetBadge</name>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Finishable: %1 s, no jumps</source>
        <translation>Superable: %1 s, sin saltos</translation>
    </message>
    <message numerus="yes">
        <source>Finishable: %1 s, jump %n frame(s)</source>
        <translation>
            <numerusform>Superable: %1 s, salto %n fotograma</numerusform>
            <numerusform>Superable: %1 s, salto %n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>Not finishable</source>
        <translation>No superable</translation>
    </message>
    <message numerus="yes">
        <source>Traps: %n place(s)</source>
        <translation>
            <numerusform>Trampas: %n lugar</numerusform>
            <numerusform>Trampas: %n lugares</numerusform>
        </translation>
    </message>
    <message>
        <source>Undecided</source>
        <translation>Sin decidir</translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Ilegible: %1</translation>
    </message>
</context>
<context>
    <name>editor::SetPanel</name>
    <message>
        <source>Level Set</source>
        <translation>Serie de niveles</translation>
    </message>
    <message>
        <source>Level Se&amp;t</source>
        <translation>Serie de ni&amp;veles</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>Open S&amp;et…</source>
        <translation>Abrir s&amp;erie…</translation>
    </message>
    <message>
        <source>New Level &amp;in Set…</source>
        <translation>Nuevo nivel en &amp;la serie…</translation>
    </message>
    <message>
        <source>Play &amp;Set</source>
        <translation>Jugar la &amp;serie</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Undo Reorder</source>
        <translation>Deshacer reordenación</translation>
    </message>
    <message>
        <source>Redo Reorder</source>
        <translation>Rehacer reordenación</translation>
    </message>
    <message>
        <source>Open Set</source>
        <translation>Abrir serie</translation>
    </message>
    <message>
        <source>The folder cannot be opened as a set: %1</source>
        <translation>La carpeta no se puede abrir como serie: %1</translation>
    </message>
    <message>
        <source>Reorder Set</source>
        <translation>Reordenar serie</translation>
    </message>
    <message numerus="yes">
        <source>Put the levels in this order by renaming %n file(s) with a number in front?</source>
        <translation>
            <numerusform>¿Poner los niveles en este orden renombrando %n archivo con un número delante?</numerusform>
            <numerusform>¿Poner los niveles en este orden renombrando %n archivos con un número delante?</numerusform>
        </translation>
    </message>
    <message>
        <source>The set keeps its order: %1</source>
        <translation>La serie conserva su orden: %1</translation>
    </message>
    <message>
        <source>New Level in Set</source>
        <translation>Nuevo nivel en la serie</translation>
    </message>
    <message>
        <source>A set holds at most %1 levels.</source>
        <translation>Una serie contiene como mucho %1 niveles.</translation>
    </message>
    <message>
        <source>Name of the new level:</source>
        <translation>Nombre del nuevo nivel:</translation>
    </message>
    <message>
        <source>A level&apos;s name cannot hold a slash.</source>
        <translation>El nombre de un nivel no puede contener una barra.</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>No se pudo crear %1: %2</translation>
    </message>
    <message>
        <source>Play Set</source>
        <translation>Jugar la serie</translation>
    </message>
    <message>
        <source>This level cannot be played: %1</source>
        <translation>Este nivel no se puede jugar: %1</translation>
    </message>
</context>
<context>
    <name>editor::DifficultyLine</name>
    <message>
        <source>tightest jump (higher: narrower)</source>
        <translation>salto más ajustado (más alto: más estrecho)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>duración</translation>
    </message>
</context>
</TS>
