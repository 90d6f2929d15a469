<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AssistsDialog</name>
    <message>
        <source>Assists</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>&amp;No hurt: gremlins and drops cost no life</source>
        <translation>&amp;Sin daño: los gremlins y las gotas no quitan vidas</translation>
    </message>
    <message>
        <source>Game &amp;speed:</source>
        <translation>&amp;Velocidad del juego:</translation>
    </message>
    <message>
        <source>&amp;Jump forgiveness (frames):</source>
        <translation>&amp;Tolerancia de salto (fotogramas):</translation>
    </message>
    <message>
        <source>They take effect when a level starts. Times played with any assist are kept apart from the others.</source>
        <translation>Se aplican al empezar un nivel. Los tiempos jugados con alguna ayuda se guardan aparte de los demás.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Walk left</source>
        <translation>Ir a la izquierda</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>Ir a la derecha</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Restart level</source>
        <translation>Reiniciar nivel</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Sonido sí/no</translation>
    </message>
    <message>
        <source>leaving full screen</source>
        <translation>salir de pantalla completa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Mostrar el tiempo</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Cargar nivel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left Stick</source>
        <translation>Stick izquierdo</translation>
    </message>
    <message>
        <source>Right Stick</source>
        <translation>Stick derecho</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Botón superior izquierdo</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Botón superior derecho</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Cruceta abajo</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Cruceta izquierda</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Cruceta derecha</translation>
    </message>
    <message>
        <source>Walk right needs a key: without one the levels cannot be played</source>
        <translation>ir a la derecha necesita una tecla: sin ella no se pueden jugar los niveles</translation>
    </message>
    <message>
        <source>Jump needs a key: without one the levels cannot be played</source>
        <translation>saltar necesita una tecla: sin ella no se pueden jugar los niveles</translation>
    </message>
    <message>
        <source>no such control</source>
        <translation>ese control no existe</translation>
    </message>
    <message>
        <source>no such controller button</source>
        <translation>ese botón del mando no existe</translation>
    </message>
    <message>
        <source>the key is kept for %1</source>
        <translation>la tecla está reservada para %1</translation>
    </message>
    <message>
        <source>already used for %1</source>
        <translation>ya se usa para %1</translation>
    </message>
</context>
<context>
    <name>FrameView</name>
    <message>
        <source>Game view</source>
        <translation>Vista del juego</translation>
    </message>
    <message>
        <source>The level being played. The game says here what happens: the level, a life lost, the pause, the finish and the end of the game.</source>
        <translation>El nivel que se juega. El juego dice aquí lo que pasa: el nivel, una vida perdida, la pausa, la llegada y el final de la partida.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused · %1 to go on</source>
        <translation>Pausa · %1 para seguir</translation>
    </message>
    <message>
        <source>%1: new game</source>
        <translation>%1: nueva partida</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Infinite Lives...</source>
        <translation>Vidas infinitas...</translation>
    </message>
    <message>
        <source>L&amp;oad Level...</source>
        <translation>&amp;Cargar nivel…</translation>
    </message>
    <message>
        <source>Play Level &amp;Folder...</source>
        <translation>&amp;Jugar carpeta de niveles…</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>Nueva p&amp;artida</translation>
    </message>
    <message>
        <source>Restart Level</source>
        <translation>Reiniciar nivel</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>C&amp;ontinuar</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>Nive&amp;les…</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Pause &amp;When Inactive</source>
        <translation>Pausa en segundo &amp;plano</translation>
    </message>
    <message>
        <source>Con&amp;trols...</source>
        <translation>Con&amp;troles…</translation>
    </message>
    <message>
        <source>Assists...</source>
        <translation>Ayudas…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Infinite Lives</source>
        <translation>Vidas infinitas</translation>
    </message>
    <message>
        <source>Turn on infinite lives? They stay on until the game ends, and levels finished with them keep no best time or best run.</source>
        <translation>¿Activar las vidas infinitas? Siguen activas hasta que termina la partida, y los niveles terminados con ellas no guardan récord ni mejor partida.</translation>
    </message>
    <message>
        <source>Play Level Folder</source>
        <translation>Jugar carpeta de niveles</translation>
    </message>
    <message>
        <source>Level Files</source>
        <translation>Archivos de nivel</translation>
    </message>
    <message>
        <source>Select File to Load</source>
        <translation>Elegir el archivo que cargar</translation>
    </message>
    <message>
        <source>Open Play Lin&amp;k...</source>
        <translation>A&amp;brir enlace de juego…</translation>
    </message>
    <message>
        <source>Open Play Link</source>
        <translation>Abrir enlace de juego</translation>
    </message>
    <message>
        <source>A play link, or its part after #:</source>
        <translation>Un enlace de juego, o su parte tras #:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>walk left</source>
        <translation>ir a la izquierda</translation>
    </message>
    <message>
        <source>walk right</source>
        <translation>ir a la derecha</translation>
    </message>
    <message>
        <source>jump</source>
        <translation>saltar</translation>
    </message>
    <message>
        <source>pause and go on</source>
        <translation>pausa y seguir</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nueva partida</translation>
    </message>
    <message>
        <source>restart the level (costs a life)</source>
        <translation>reiniciar el nivel (cuesta una vida)</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>pantalla completa</translation>
    </message>
    <message>
        <source>sound on or off</source>
        <translation>sonido sí o no</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Stick izquierdo</translation>
    </message>
    <message>
        <source>walk</source>
        <translation>andar</translation>
    </message>
    <message>
        <source>continue at the furthest level reached</source>
        <translation>continuar en el nivel más lejano alcanzado</translation>
    </message>
    <message>
        <source>show the level&apos;s time</source>
        <translation>mostrar el tiempo del nivel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+O&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+O&lt;/b&gt;</translation>
    </message>
    <message>
        <source>load a level file</source>
        <translation>cargar un archivo de nivel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl++&lt;/b&gt;, &lt;b&gt;Ctrl+-&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl++&lt;/b&gt;, &lt;b&gt;Ctrl+-&lt;/b&gt;</translation>
    </message>
    <message>
        <source>zoom in and out</source>
        <translation>acercar y alejar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>leave full screen</source>
        <translation>salir de pantalla completa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the menus</source>
        <translation>los menús</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Controles…</translation>
    </message>
    <message>
        <source>&amp;About Brindlemark...</source>
        <translation>&amp;Acerca de Brindlemark…</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>mando %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Game &amp;gt; Controls... changes the keys and pad buttons.</source>
        <translation>Juego &amp;gt; Controles… cambia las teclas y los botones del mando.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>About Brindlemark</source>
        <translation>Acerca de Brindlemark</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brindlemark %1&lt;/b&gt;&lt;p&gt;A side-scrolling platform game.&lt;/p&gt;&lt;p&gt;Texts are drawn in the DejaVu Sans fonts, bundled under their own free licence (Show Details).&lt;/p&gt;</source>
        <translation>&lt;b&gt;Brindlemark %1&lt;/b&gt;&lt;p&gt;Un juego de plataformas de desplazamiento lateral.&lt;/p&gt;&lt;p&gt;Los textos usan las fuentes DejaVu Sans, incluidas bajo su propia licencia libre (Mostrar detalles).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LevelsDialog</name>
    <message>
        <source>The arrow keys choose a level, Enter plays it.</source>
        <translation>Las flechas eligen un nivel, Intro lo juega.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>The levels reached, with their best times:</source>
        <translation>Los niveles alcanzados, con sus mejores tiempos:</translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Welcome to the 
Brindlemark v%1

Walk right to start
the game!</source>
        <translation>¡Bienvenido a 
Brindlemark v%1!

Anda hacia la derecha
para empezar.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin del juego</translation>
    </message>
    <message>
        <source>Congratulations!
    You have completed 
    your quest, and saved 
    the Brindlemark 
    from the tyranny of 
    the Gremlins.
        Well Done!</source>
        <translation>¡Enhorabuena!
    Has completado 
    tu misión y has 
    librado a Brindlemark 
    de la tiranía de 
    los Gremlins.
        ¡Bien hecho!</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinitas</translation>
    </message>
</context>
<context>
    <name>PlayLink</name>
    <message>
        <source>This link&apos;s proof does not hold</source>
        <translation>La prueba de este enlace no se sostiene</translation>
    </message>
    <message>
        <source>Proved finishable · par %1 s</source>
        <translation>Demostrado superable · par %1 s</translation>
    </message>
    <message>
        <source>Play link: Not proved</source>
        <translation>Enlace de juego: no demostrado</translation>
    </message>
    <message numerus="yes">
        <source>Tightest jump %n frame(s)</source>
        <translation>
            <numerusform>Salto más justo: %n fotograma</numerusform>
            <numerusform>Salto más justo: %n fotogramas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 · assisted</source>
        <translation>%1 · asistido</translation>
    </message>
    <message>
        <source>%1 · assisted best %2</source>
        <translation>%1 · mejor tiempo asistido %2</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Level %1: %2 (play-test: no best time)</source>
        <translation>Nivel %1: %2 (prueba: sin récord)</translation>
    </message>
    <message>
        <source>Level %1: %2 (infinite lives: no best time)</source>
        <translation>Nivel %1: %2 (vidas infinitas: sin récord)</translation>
    </message>
    <message>
        <source>Level %1: %2 (new best)</source>
        <translation>Nivel %1: %2 (nuevo récord)</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Nivel %1: %2</translation>
    </message>
    <message>
        <source>Level %1: %2 (best %3)</source>
        <translation>Nivel %1: %2 (récord %3)</translation>
    </message>
    <message>
        <source>Level %1    best %2</source>
        <translation>Nivel %1    récord %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 · lives lost: %n · F2: play again</source>
        <translation>
            <numerusform>%1 · %n vida perdida · F2: jugar otra vez</numerusform>
            <numerusform>%1 · %n vidas perdidas · F2: jugar otra vez</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplayMenu</name>
    <message>
        <source>S&amp;ave Replay...</source>
        <translation>&amp;Guardar repetición…</translation>
    </message>
    <message>
        <source>Save W&amp;hole Run...</source>
        <translation>Guardar partida co&amp;mpleta…</translation>
    </message>
    <message>
        <source>Watch R&amp;eplay...</source>
        <translation>Ver r&amp;epetición…</translation>
    </message>
    <message>
        <source>Replay Spee&amp;d</source>
        <translation>Velocida&amp;d de repetición</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Show &amp;Best Run</source>
        <translation>Mostrar la &amp;mejor partida</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Guardar repetición</translation>
    </message>
    <message>
        <source>Watch Replay</source>
        <translation>Ver repetición</translation>
    </message>
</context>
<context>
    <name>SoundMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>Son&amp;ido</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Volume&amp;n</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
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
        <source>Show &amp;Timer</source>
        <translation>Mostrar el &amp;tiempo</translation>
    </message>
    <message>
        <source>&amp;Smooth Motion</source>
        <translation>Movimiento &amp;suave</translation>
    </message>
    <message>
        <source>Te&amp;xt Size</source>
        <translation>Tamaño del te&amp;xto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
</context>
<context>
    <name>ViewNotes</name>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
</context>
<context>
    <name>game::ControlsDialog</name>
    <message>
        <source>Each action&apos;s key, other key and pad button. Enter or Space on a cell, or a click, waits for its new key.</source>
        <translation>La tecla, la otra tecla y el botón del mando de cada acción. Intro o Espacio en una casilla, o un clic, espera su nueva tecla.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Otra tecla</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Click a control, then press its key or pad button.</source>
        <translation>Haz clic en un control y pulsa su tecla o su botón del mando.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults</source>
        <translation>&amp;Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Press a button...</source>
        <translation>Pulsa un botón…</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Pulsa una tecla…</translation>
    </message>
    <message>
        <source>Press a pad button for %1 (Escape: keep it).</source>
        <translation>Pulsa un botón del mando para «%1» (Esc: dejarlo como está).</translation>
    </message>
    <message>
        <source>Press a key for %1 (Escape: keep it).</source>
        <translation>Pulsa una tecla para «%1» (Esc: dejarlo como está).</translation>
    </message>
    <message>
        <source>Kept as it was.</source>
        <translation>Se queda como estaba.</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>%1 is already used for %2.</source>
        <translation>%1 ya se usa para «%2».</translation>
    </message>
    <message>
        <source>Swap the two?</source>
        <translation>¿Intercambiarlos?</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>No ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 for %2 refused: %3.</source>
        <translation>%1 rechazado para «%2»: %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The default controls.</source>
        <translation>Los controles predeterminados.</translation>
    </message>
</context>
<context>
    <name>game::GameWindow</name>
    <message>
        <source>Infinite lives</source>
        <translation>Vidas infinitas</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Some files of this folder are not levels that can be played: they are left out.</source>
        <translation>Algunos archivos de esta carpeta no son niveles jugables: se omiten.</translation>
    </message>
    <message>
        <source>No level in this folder can be played.</source>
        <translation>Ningún nivel de esta carpeta se puede jugar.</translation>
    </message>
    <message>
        <source>The game cannot start where it was asked to.</source>
        <translation>La partida no puede empezar donde se pidió.</translation>
    </message>
    <message>
        <source>Best run</source>
        <translation>Mejor partida</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Cargar nivel</translation>
    </message>
    <message>
        <source>Play Level Folder</source>
        <translation>Jugar carpeta de niveles</translation>
    </message>
    <message>
        <source>C: continue at level %1</source>
        <translation>C: continuar en el nivel %1</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Guardar repetición</translation>
    </message>
    <message>
        <source>Nothing has been played yet.</source>
        <translation>Todavía no se ha jugado nada.</translation>
    </message>
    <message>
        <source>The replay could not be saved.</source>
        <translation>No se pudo guardar la repetición.</translation>
    </message>
    <message>
        <source>Watch Replay</source>
        <translation>Ver repetición</translation>
    </message>
    <message>
        <source>This file cannot be watched: it is not a replay this game can play back.</source>
        <translation>Este archivo no se puede ver: no es una repetición que este juego pueda reproducir.</translation>
    </message>
    <message>
        <source>Replay: an arrow key takes over</source>
        <translation>Repetición: una flecha toma el control</translation>
    </message>
    <message>
        <source>The level of this play link cannot be played.</source>
        <translation>El nivel de este enlace de juego no se puede jugar.</translation>
    </message>
    <message>
        <source>Open Play Link</source>
        <translation>Abrir enlace de juego</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>A life lost</source>
        <translation>Una vida perdida</translation>
    </message>
    <message>
        <source>A life lost. Lives left: %1</source>
        <translation>Una vida perdida. Vidas restantes: %1</translation>
    </message>
    <message>
        <source>Victory! %1</source>
        <translation>¡Victoria! %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>SplitsPanel</name>
    <message>
        <source>Splits</source>
        <translation>Tiempos parciales</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Sum of best: %1</source>
        <translation>Suma de los mejores tramos: %1</translation>
    </message>
</context>
<context>
    <name>Speedrun</name>
    <message>
        <source>Ti&amp;mer Server...</source>
        <translation>Cronómetro e&amp;xterno…</translation>
    </message>
    <message>
        <source>S&amp;plits</source>
        <translation>Tiempos par&amp;ciales</translation>
    </message>
    <message>
        <source>Input &amp;Display</source>
        <translation>Mostrar las teclas pulsa&amp;das</translation>
    </message>
</context>
<context>
    <name>TimerLink</name>
    <message>
        <source>No timer server at %1:%2</source>
        <translation>No hay servidor de cronómetro en %1:%2</translation>
    </message>
</context>
<context>
    <name>TimerServerDialog</name>
    <message>
        <source>Timer Server</source>
        <translation>Servidor de cronómetro</translation>
    </message>
    <message>
        <source>&amp;Send the run to a timer server</source>
        <translation>&amp;Enviar la partida a un servidor de cronómetro</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Equipo:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
</context>
</TS>
