<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AssistsDialog</name>
    <message>
        <source>Assists</source>
        <translation>Spielhilfen</translation>
    </message>
    <message>
        <source>&amp;No hurt: gremlins and drops cost no life</source>
        <translation>&amp;Unverwundbar: Gremlins und Tropfen kosten kein Leben</translation>
    </message>
    <message>
        <source>Game &amp;speed:</source>
        <translation>&amp;Spieltempo:</translation>
    </message>
    <message>
        <source>&amp;Jump forgiveness (frames):</source>
        <translation>Sprung&amp;nachsicht (Frames):</translation>
    </message>
    <message>
        <source>They take effect when a level starts. Times played with any assist are kept apart from the others.</source>
        <translation>Sie gelten ab dem nächsten Levelstart. Zeiten mit einer Spielhilfe werden getrennt von den anderen geführt.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Walk left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Restart level</source>
        <translation>Level neu starten</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Ton an/aus</translation>
    </message>
    <message>
        <source>leaving full screen</source>
        <translation>das Verlassen des Vollbilds</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Zeit anzeigen</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Level laden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left Stick</source>
        <translation>Linker Stick</translation>
    </message>
    <message>
        <source>Right Stick</source>
        <translation>Rechter Stick</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Steuerkreuz oben</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Steuerkreuz unten</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Steuerkreuz links</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>Walk right needs a key: without one the levels cannot be played</source>
        <translation>„Nach rechts“ braucht eine Taste: Ohne sie lassen sich die Level nicht spielen</translation>
    </message>
    <message>
        <source>Jump needs a key: without one the levels cannot be played</source>
        <translation>„Springen“ braucht eine Taste: Ohne sie lassen sich die Level nicht spielen</translation>
    </message>
    <message>
        <source>no such control</source>
        <translation>diese Steuerung gibt es nicht</translation>
    </message>
    <message>
        <source>no such controller button</source>
        <translation>diese Controller-Taste gibt es nicht</translation>
    </message>
    <message>
        <source>the key is kept for %1</source>
        <translation>die Taste ist für %1 reserviert</translation>
    </message>
    <message>
        <source>already used for %1</source>
        <translation>schon belegt mit %1</translation>
    </message>
</context>
<context>
    <name>FrameView</name>
    <message>
        <source>Game view</source>
        <translation>Spielansicht</translation>
    </message>
    <message>
        <source>The level being played. The game says here what happens: the level, a life lost, the pause, the finish and the end of the game.</source>
        <translation>Das gespielte Level. Das Spiel sagt hier, was geschieht: das Level, ein verlorenes Leben, die Pause, das Ziel und das Spielende.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Paused · %1 to go on</source>
        <translation>Pause · %1: weiter</translation>
    </message>
    <message>
        <source>%1: new game</source>
        <translation>%1: neues Spiel</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Infinite Lives...</source>
        <translation>Unendliche Leben...</translation>
    </message>
    <message>
        <source>L&amp;oad Level...</source>
        <translation>&amp;Level laden …</translation>
    </message>
    <message>
        <source>Play Level &amp;Folder...</source>
        <translation>Level-&amp;Ordner spielen …</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Restart Level</source>
        <translation>Level neu starten</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>Le&amp;velauswahl …</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause &amp;When Inactive</source>
        <translation>Pause bei &amp;Inaktivität</translation>
    </message>
    <message>
        <source>Con&amp;trols...</source>
        <translation>St&amp;euerung …</translation>
    </message>
    <message>
        <source>Assists...</source>
        <translation>Spielhilfen …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Infinite Lives</source>
        <translation>Unendliche Leben</translation>
    </message>
    <message>
        <source>Turn on infinite lives? They stay on until the game ends, and levels finished with them keep no best time or best run.</source>
        <translation>Unendliche Leben einschalten? Sie bleiben an, bis das Spiel endet, und mit ihnen beendete Level behalten keine Bestzeit und keinen besten Lauf.</translation>
    </message>
    <message>
        <source>Play Level Folder</source>
        <translation>Level-Ordner spielen</translation>
    </message>
    <message>
        <source>Level Files</source>
        <translation>Level-Dateien</translation>
    </message>
    <message>
        <source>Select File to Load</source>
        <translation>Datei zum Laden wählen</translation>
    </message>
    <message>
        <source>Open Play Lin&amp;k...</source>
        <translation>Spiel-Link ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open Play Link</source>
        <translation>Spiel-Link öffnen</translation>
    </message>
    <message>
        <source>A play link, or its part after #:</source>
        <translation>Ein Spiel-Link oder sein Teil nach #:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>walk left</source>
        <translation>nach links gehen</translation>
    </message>
    <message>
        <source>walk right</source>
        <translation>nach rechts gehen</translation>
    </message>
    <message>
        <source>jump</source>
        <translation>springen</translation>
    </message>
    <message>
        <source>pause and go on</source>
        <translation>Pause und weiter</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>restart the level (costs a life)</source>
        <translation>Level neu starten (kostet ein Leben)</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>sound on or off</source>
        <translation>Ton an oder aus</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Linker Stick</translation>
    </message>
    <message>
        <source>walk</source>
        <translation>gehen</translation>
    </message>
    <message>
        <source>continue at the furthest level reached</source>
        <translation>beim weitesten erreichten Level weiterspielen</translation>
    </message>
    <message>
        <source>show the level&apos;s time</source>
        <translation>die Zeit des Levels zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+O&lt;/b&gt;</source>
        <translation>&lt;b&gt;Strg+O&lt;/b&gt;</translation>
    </message>
    <message>
        <source>load a level file</source>
        <translation>eine Level-Datei laden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl++&lt;/b&gt;, &lt;b&gt;Ctrl+-&lt;/b&gt;</source>
        <translation>&lt;b&gt;Strg++&lt;/b&gt;, &lt;b&gt;Strg+-&lt;/b&gt;</translation>
    </message>
    <message>
        <source>zoom in and out</source>
        <translation>vergrößern und verkleinern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the menus</source>
        <translation>die Menüs</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Steuerung …</translation>
    </message>
    <message>
        <source>&amp;About Brindlemark...</source>
        <translation>Ü&amp;ber Brindlemark …</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>Controller %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Game &amp;gt; Controls... changes the keys and pad buttons.</source>
        <translation>Unter Spiel &amp;gt; Steuerung … lassen sich Tasten und Controller-Tasten ändern.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>About Brindlemark</source>
        <translation>Über Brindlemark</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brindlemark %1&lt;/b&gt;&lt;p&gt;A side-scrolling platform game.&lt;/p&gt;&lt;p&gt;Texts are drawn in the DejaVu Sans fonts, bundled under their own free licence (Show Details).&lt;/p&gt;</source>
        <translation>&lt;b&gt;Brindlemark %1&lt;/b&gt;&lt;p&gt;Ein seitlich scrollendes Jump’n’Run.&lt;/p&gt;&lt;p&gt;Die Texte erscheinen in den Schriften DejaVu Sans, die unter ihrer eigenen freien Lizenz beiliegen (Details einblenden).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LevelsDialog</name>
    <message>
        <source>The arrow keys choose a level, Enter plays it.</source>
        <translation>Die Pfeiltasten wählen ein Level, Enter spielt es.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Levelauswahl</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>The levels reached, with their best times:</source>
        <translation>Die erreichten Level mit ihren Bestzeiten:</translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Welcome to the 
Brindlemark v%1

Walk right to start
the game!</source>
        <translation>Willkommen im 
Brindlemark v%1

Geh nach rechts,
um zu beginnen!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Congratulations!
    You have completed 
    your quest, and saved 
    the Brindlemark 
    from the tyranny of 
    the Gremlins.
        Well Done!</source>
        <translation>Glückwunsch!
    Du hast deine Mission 
    erfüllt und das 
    Brindlemark von der 
    Herrschaft der 
    Gremlins befreit.
        Gut gemacht!</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Unendlich</translation>
    </message>
</context>
<context>
    <name>PlayLink</name>
    <message>
        <source>This link&apos;s proof does not hold</source>
        <translation>Der Beweis dieses Links gilt nicht</translation>
    </message>
    <message>
        <source>Proved finishable · par %1 s</source>
        <translation>Bewiesen schaffbar · Par %1 s</translation>
    </message>
    <message>
        <source>Play link: Not proved</source>
        <translation>Spiel-Link: nicht bewiesen</translation>
    </message>
    <message numerus="yes">
        <source>Tightest jump %n frame(s)</source>
        <translation>
            <numerusform>Knappster Sprung %n Frame</numerusform>
            <numerusform>Knappster Sprung %n Frames</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 · assisted</source>
        <translation>%1 · mit Hilfen</translation>
    </message>
    <message>
        <source>%1 · assisted best %2</source>
        <translation>%1 · Bestzeit mit Hilfen %2</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Level %1: %2 (play-test: no best time)</source>
        <translation>Level %1: %2 (Spieltest: keine Bestzeit)</translation>
    </message>
    <message>
        <source>Level %1: %2 (infinite lives: no best time)</source>
        <translation>Level %1: %2 (keine Bestzeit: ∞ Leben)</translation>
    </message>
    <message>
        <source>Level %1: %2 (new best)</source>
        <translation>Level %1: %2 (neue Bestzeit)</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <source>Level %1: %2 (best %3)</source>
        <translation>Level %1: %2 (Bestzeit %3)</translation>
    </message>
    <message>
        <source>Level %1    best %2</source>
        <translation>Level %1    Bestzeit %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 · lives lost: %n · F2: play again</source>
        <translation>
            <numerusform>%1 · %n Leben verloren · F2: noch einmal</numerusform>
            <numerusform>%1 · %n Leben verloren · F2: noch einmal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplayMenu</name>
    <message>
        <source>S&amp;ave Replay...</source>
        <translation>Wiederholung spei&amp;chern …</translation>
    </message>
    <message>
        <source>Save W&amp;hole Run...</source>
        <translation>Ganzen &amp;Durchlauf speichern …</translation>
    </message>
    <message>
        <source>Watch R&amp;eplay...</source>
        <translation>Wiederholung &amp;ansehen …</translation>
    </message>
    <message>
        <source>Replay Spee&amp;d</source>
        <translation>Wiederholungs&amp;geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Show &amp;Best Run</source>
        <translation>Besten &amp;Lauf zeigen</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Wiederholung speichern</translation>
    </message>
    <message>
        <source>Watch Replay</source>
        <translation>Wiederholung ansehen</translation>
    </message>
</context>
<context>
    <name>SoundMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Lautstär&amp;ke</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Show &amp;Timer</source>
        <translation>&amp;Zeit anzeigen</translation>
    </message>
    <message>
        <source>&amp;Smooth Motion</source>
        <translation>&amp;Flüssige Bewegung</translation>
    </message>
    <message>
        <source>Te&amp;xt Size</source>
        <translation>&amp;Textgröße</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
<context>
    <name>ViewNotes</name>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>game::ControlsDialog</name>
    <message>
        <source>Each action&apos;s key, other key and pad button. Enter or Space on a cell, or a click, waits for its new key.</source>
        <translation>Taste, zweite Taste und Controller-Taste jeder Aktion. Enter oder Leertaste auf einer Zelle, oder ein Klick, wartet auf die neue Taste.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Zweite Taste</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Click a control, then press its key or pad button.</source>
        <translation>Klicke auf eine Steuerung und drücke dann ihre Taste oder Controller-Taste.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults</source>
        <translation>&amp;Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Press a button...</source>
        <translation>Taste drücken …</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Taste drücken …</translation>
    </message>
    <message>
        <source>Press a pad button for %1 (Escape: keep it).</source>
        <translation>Drücke eine Controller-Taste für „%1“ (Esc: beibehalten).</translation>
    </message>
    <message>
        <source>Press a key for %1 (Escape: keep it).</source>
        <translation>Drücke eine Taste für „%1“ (Esc: beibehalten).</translation>
    </message>
    <message>
        <source>Kept as it was.</source>
        <translation>Unverändert gelassen.</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>%1 is already used for %2.</source>
        <translation>%1 ist schon mit „%2“ belegt.</translation>
    </message>
    <message>
        <source>Swap the two?</source>
        <translation>Beide tauschen?</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nichts geändert.</translation>
    </message>
    <message>
        <source>%1 for %2 refused: %3.</source>
        <translation>%1 für „%2“ abgelehnt: %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The default controls.</source>
        <translation>Die Standardsteuerung.</translation>
    </message>
</context>
<context>
    <name>game::GameWindow</name>
    <message>
        <source>Infinite lives</source>
        <translation>Unendliche Leben</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Some files of this folder are not levels that can be played: they are left out.</source>
        <translation>Einige Dateien dieses Ordners sind keine spielbaren Level und werden ausgelassen.</translation>
    </message>
    <message>
        <source>No level in this folder can be played.</source>
        <translation>Kein Level in diesem Ordner lässt sich spielen.</translation>
    </message>
    <message>
        <source>The game cannot start where it was asked to.</source>
        <translation>Das Spiel kann nicht an der gewünschten Stelle beginnen.</translation>
    </message>
    <message>
        <source>Best run</source>
        <translation>Bester Lauf</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Level laden</translation>
    </message>
    <message>
        <source>Play Level Folder</source>
        <translation>Level-Ordner spielen</translation>
    </message>
    <message>
        <source>C: continue at level %1</source>
        <translation>C: weiter bei Level %1</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Wiederholung speichern</translation>
    </message>
    <message>
        <source>Nothing has been played yet.</source>
        <translation>Es wurde noch nichts gespielt.</translation>
    </message>
    <message>
        <source>The replay could not be saved.</source>
        <translation>Die Wiederholung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Watch Replay</source>
        <translation>Wiederholung ansehen</translation>
    </message>
    <message>
        <source>This file cannot be watched: it is not a replay this game can play back.</source>
        <translation>Diese Datei lässt sich nicht ansehen: Sie ist keine Wiederholung, die dieses Spiel abspielen kann.</translation>
    </message>
    <message>
        <source>Replay: an arrow key takes over</source>
        <translation>Wiederholung: Pfeiltaste übernimmt</translation>
    </message>
    <message>
        <source>The level of this play link cannot be played.</source>
        <translation>Das Level dieses Spiel-Links kann nicht gespielt werden.</translation>
    </message>
    <message>
        <source>Open Play Link</source>
        <translation>Spiel-Link öffnen</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>A life lost</source>
        <translation>Ein Leben verloren</translation>
    </message>
    <message>
        <source>A life lost. Lives left: %1</source>
        <translation>Ein Leben verloren. Verbleibende Leben: %1</translation>
    </message>
    <message>
        <source>Victory! %1</source>
        <translation>Sieg! %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>SplitsPanel</name>
    <message>
        <source>Splits</source>
        <translation>Splits</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Sum of best: %1</source>
        <translation>Summe der Bestzeiten: %1</translation>
    </message>
</context>
<context>
    <name>Speedrun</name>
    <message>
        <source>Ti&amp;mer Server...</source>
        <translation>&amp;Zeitmesser-Server …</translation>
    </message>
    <message>
        <source>S&amp;plits</source>
        <translation>S&amp;plits</translation>
    </message>
    <message>
        <source>Input &amp;Display</source>
        <translation>&amp;Eingabeanzeige</translation>
    </message>
</context>
<context>
    <name>TimerLink</name>
    <message>
        <source>No timer server at %1:%2</source>
        <translation>Kein Zeitmesser-Server unter %1:%2</translation>
    </message>
</context>
<context>
    <name>TimerServerDialog</name>
    <message>
        <source>Timer Server</source>
        <translation>Zeitmesser-Server</translation>
    </message>
    <message>
        <source>&amp;Send the run to a timer server</source>
        <translation>Den Lauf an einen Zeitmesser-Server &amp;senden</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Rechner:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
</context>
</TS>
