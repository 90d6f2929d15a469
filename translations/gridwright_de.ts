<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CheckOverlay</name>
    <message>
        <source>Stuck for good here, %1 s of play from the start. Level &gt; Play to Here plays to it</source>
        <translation>Hier sitzt man endgültig fest, %1 s Spielzeit nach dem Start. Level &gt; Bis hier spielen spielt bis hierher</translation>
    </message>
    <message>
        <source>take away a sprite at %1, %2</source>
        <translation>die Figur bei %1, %2 entfernen</translation>
    </message>
    <message>
        <source>remove the tile at %1, %2</source>
        <translation>das Feld bei %1, %2 entfernen</translation>
    </message>
    <message>
        <source>add a step at %1, %2</source>
        <translation>eine Stufe bei %1, %2 setzen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The trap gets a way out.</source>
        <translation>Die Falle bekommt einen Ausweg.</translation>
    </message>
    <message>
        <source>The level becomes finishable.</source>
        <translation>Das Level wird schaffbar.</translation>
    </message>
    <message>
        <source>Repair %1: %2. %3 Level &gt; Apply Repair %1 makes the change.</source>
        <translation>Reparatur %1: %2. %3 Level &gt; Reparatur %1 anwenden nimmt die Änderung vor.</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>the search ran out of time</source>
        <translation>die Suche hatte nicht genug Zeit</translation>
    </message>
    <message>
        <source>the search ran out of room</source>
        <translation>die Suche hatte nicht genug Speicher</translation>
    </message>
    <message>
        <source>the search was stopped</source>
        <translation>die Suche wurde abgebrochen</translation>
    </message>
    <message>
        <source>Finishable: %1 s of play, no jumps</source>
        <translation>Schaffbar: %1 s Spielzeit, keine Sprünge</translation>
    </message>
    <message numerus="yes">
        <source>Finishable: %1 s of play, tightest jump %n frame(s)</source>
        <translation>
            <numerusform>Schaffbar: %1 s Spielzeit, knappster Sprung %n Frame</numerusform>
            <numerusform>Schaffbar: %1 s Spielzeit, knappster Sprung %n Frames</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking… %1 %: %2</source>
        <translation>Prüfe… %1 %: %2</translation>
    </message>
    <message>
        <source>exploring the level, %1 states</source>
        <translation>durchsuche das Level, %1 Zustände</translation>
    </message>
    <message>
        <source>playing the route</source>
        <translation>spiele den Weg</translation>
    </message>
    <message>
        <source>confirming the traps</source>
        <translation>bestätige die Fallen</translation>
    </message>
    <message>
        <source>finding the most forgiving route</source>
        <translation>suche den nachsichtigsten Weg</translation>
    </message>
    <message>
        <source>Undecided: the game does not advance</source>
        <translation>Offen: das Spiel kommt nicht voran</translation>
    </message>
    <message>
        <source>Not finishable: nothing reaches the right-hand end</source>
        <translation>Nicht schaffbar: nichts erreicht das rechte Ende</translation>
    </message>
    <message>
        <source>Undecided: %1</source>
        <translation>Offen: %1</translation>
    </message>
    <message>
        <source>; traps undecided: %1</source>
        <translation>; Fallen offen: %1</translation>
    </message>
    <message numerus="yes">
        <source>; %n place(s) where a player is stuck for good</source>
        <translation>
            <numerusform>; %n Stelle, an der man endgültig festsitzt</numerusform>
            <numerusform>; %n Stellen, an denen man endgültig festsitzt</numerusform>
        </translation>
    </message>
    <message>
        <source>looking for repairs</source>
        <translation>suche nach Reparaturen</translation>
    </message>
    <message>
        <source>; no repair of one or two cells found</source>
        <translation>; keine Reparatur mit einem oder zwei Feldern gefunden</translation>
    </message>
    <message numerus="yes">
        <source>; %n repair(s) offered in the Level menu</source>
        <translation>
            <numerusform>; %n Reparatur im Menü Level</numerusform>
            <numerusform>; %n Reparaturen im Menü Level</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>New Level</source>
        <translation>Neues Level</translation>
    </message>
    <message>
        <source>Level Size</source>
        <translation>Levelgröße</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Import String</source>
        <translation>Code importieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Erase Sprites</source>
        <translation>Sprites radieren</translation>
    </message>
    <message>
        <source>Place Sprites</source>
        <translation>Sprites setzen</translation>
    </message>
    <message>
        <source>Erase Tiles</source>
        <translation>Kacheln radieren</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Replace Tile</source>
        <translation>Kachel ersetzen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Apply Repair</source>
        <translation>Reparatur anwenden</translation>
    </message>
    <message>
        <source>Auto Grass</source>
        <translation>Automatisches Gras</translation>
    </message>
</context>
<context>
    <name>Gestures</name>
    <message numerus="yes">
        <source>%n sprite(s) replaced</source>
        <translation>
            <numerusform>%n Sprite ersetzt</numerusform>
            <numerusform>%n Sprites ersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>the player&apos;s marker stays where it was</source>
        <translation>die Startmarke des Spielers bleibt, wo sie war</translation>
    </message>
    <message numerus="yes">
        <source>%n sprite(s) outside the level dropped</source>
        <translation>
            <numerusform>%n Sprite außerhalb des Levels verworfen</numerusform>
            <numerusform>%n Sprites außerhalb des Levels verworfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %1 × %2 cells, %n sprite(s)</source>
        <translation>
            <numerusform>%1 × %2 Zellen ausgeschnitten, %n Sprite</numerusform>
            <numerusform>%1 × %2 Zellen ausgeschnitten, %n Sprites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %1 × %2 cells, %n sprite(s)</source>
        <translation>
            <numerusform>%1 × %2 Zellen kopiert, %n Sprite</numerusform>
            <numerusform>%1 × %2 Zellen kopiert, %n Sprites</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing pasted: %1</source>
        <translation>Nichts eingefügt: %1</translation>
    </message>
    <message>
        <source>Click to place the piece, Escape to drop it</source>
        <translation>Klicken setzt das Stück ab, Escape verwirft es</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n Zelle</numerusform>
            <numerusform>%n Zellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
</context>
<context>
    <name>LevelFiles</name>
    <message>
        <source>The backup copy %1 could not be written: %2</source>
        <translation>Die Sicherungskopie %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>there is no level yet: make one with New or open one</source>
        <translation>es gibt noch kein Level: mit „Neu“ eins anlegen oder eins öffnen</translation>
    </message>
    <message>
        <source>This level cannot be written as a level string: %1</source>
        <translation>Dieses Level lässt sich nicht als Levelcode schreiben: %1</translation>
    </message>
    <message>
        <source>What %1 held could not be kept: %2</source>
        <translation>Der bisherige Inhalt von %1 konnte nicht gesichert werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>This level can be edited but not saved as it is: %1</source>
        <translation>Dieses Level lässt sich bearbeiten, aber so nicht speichern: %1</translation>
    </message>
</context>
<context>
    <name>LevelGuard</name>
    <message>
        <source>Level Files</source>
        <translation>Level-Dateien</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungskopien</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Load?</source>
        <translation>Laden?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Wirklich?</translation>
    </message>
    <message>
        <source>Close Level</source>
        <translation>Level schließen</translation>
    </message>
    <message>
        <source>This level has not been saved to a file.</source>
        <translation>Dieses Level wurde noch nicht in einer Datei gespeichert.</translation>
    </message>
    <message>
        <source>This level was not written to %1.</source>
        <translation>Dieses Level wurde nicht in %1 geschrieben.</translation>
    </message>
    <message>
        <source>Save it to a file before closing it?</source>
        <translation>Vor dem Schließen in einer Datei speichern?</translation>
    </message>
    <message>
        <source>Save it under another name before closing it?</source>
        <translation>Vor dem Schließen unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving</source>
        <translation>Schließen &amp;ohne Speichern</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Datei auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>%1 was changed by another program since this editor last read or wrote it.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit dieser Editor die Datei zuletzt gelesen oder geschrieben hat.</translation>
    </message>
    <message>
        <source>Replace it with the level being edited?</source>
        <translation>Durch das Level ersetzen, das gerade bearbeitet wird?</translation>
    </message>
    <message>
        <source>Restore Level?</source>
        <translation>Level wiederherstellen?</translation>
    </message>
    <message>
        <source>The level editor ended at %1 without saving a level (%2).</source>
        <translation>Der Level-Editor wurde am %1 beendet, ohne ein Level zu speichern (%2).</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Restore it as it was then? Kept for later, it is offered again at the next start.</source>
        <translation>So wiederherstellen, wie es damals war? Für später aufgehoben, wird es beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Keep for Later</source>
        <translation>Für &amp;später aufheben</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>LevelView</name>
    <message>
        <source>No level yet.
File &gt; New (Ctrl+N) makes an empty level,
File &gt; Open (Ctrl+O) or dropping a .lxt file here opens one.</source>
        <translation>Noch kein Level.
Datei &gt; Neu (Strg+N) legt ein leeres Level an,
Datei &gt; Öffnen (Strg+O) oder eine hierher gezogene .lxt-Datei öffnet eins.</translation>
    </message>
</context>
<context>
    <name>PlayLink</name>
    <message>
        <source>Check Level has not finished with this level.</source>
        <translation>Die Levelprüfung ist mit diesem Level noch nicht fertig.</translation>
    </message>
    <message>
        <source>The level changed since Check Level finished.</source>
        <translation>Das Level wurde seit der Levelprüfung geändert.</translation>
    </message>
    <message>
        <source>Check Level found no way to finish it keeping every life.</source>
        <translation>Die Levelprüfung fand keinen Weg, es ohne Lebensverlust zu schaffen.</translation>
    </message>
    <message>
        <source>Check Level stopped before it could tell whether it can be finished.</source>
        <translation>Die Levelprüfung hat aufgehört, bevor sie sagen konnte, ob es schaffbar ist.</translation>
    </message>
</context>
<context>
    <name>PlayTest</name>
    <message>
        <source>There is no level to play yet.</source>
        <translation>Es gibt noch kein Level zum Spielen.</translation>
    </message>
    <message>
        <source>This level cannot be played: %1</source>
        <translation>Dieses Level ist nicht spielbar: %1</translation>
    </message>
    <message>
        <source>The game (%1) was not found beside the editor in %2.</source>
        <translation>Das Spiel (%1) liegt nicht neben dem Editor in %2.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The level could not be written for the game: %1</source>
        <translation>Das Level konnte nicht für das Spiel geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The game %1 did not start.</source>
        <translation>Das Spiel %1 ist nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>ReplaceTileDialog</name>
    <message>
        <source>Replace Tile</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetze</translation>
    </message>
    <message>
        <source>with</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>In the selection</source>
        <translation>In der Auswahl</translation>
    </message>
    <message>
        <source>In the whole level</source>
        <translation>Im ganzen Level</translation>
    </message>
</context>
<context>
    <name>RevertDialog</name>
    <message>
        <source>Revert to a Backup</source>
        <translation>Auf eine Sicherung zurücksetzen</translation>
    </message>
    <message>
        <source>Backups of this level, newest first:</source>
        <translation>Sicherungen dieses Levels, die neueste zuerst:</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>This level has no file yet, so it has no backups.</source>
        <translation>Dieses Level hat noch keine Datei und daher keine Sicherungen.</translation>
    </message>
    <message>
        <source>There is no backup of %1.</source>
        <translation>Es gibt keine Sicherung von %1.</translation>
    </message>
    <message>
        <source>Level not reverted</source>
        <translation>Level nicht zurückgesetzt</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Sky</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Crate</source>
        <translation>Kiste</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Sprungfeder</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Hydrant</source>
        <translation>Hydrant</translation>
    </message>
    <message>
        <source>Smart gremlin</source>
        <translation>Schlauer Gremlin</translation>
    </message>
    <message>
        <source>Dumb gremlin</source>
        <translation>Dummer Gremlin</translation>
    </message>
    <message>
        <source>Extra life</source>
        <translation>Extraleben</translation>
    </message>
    <message numerus="yes">
        <source>%n sprite(s)</source>
        <translation>
            <numerusform>%n Sprite</numerusform>
            <numerusform>%n Sprites</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>Kachel %1</translation>
    </message>
    <message>
        <source>sprite %1</source>
        <translation>Sprite %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Erase sprites</source>
        <translation>Sprites radieren</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>%1 setzen</translation>
    </message>
    <message>
        <source>Fill with %1</source>
        <translation>Füllen mit %1</translation>
    </message>
    <message>
        <source>Erase tiles</source>
        <translation>Kacheln radieren</translation>
    </message>
    <message>
        <source>Paint %1</source>
        <translation>%1 malen</translation>
    </message>
    <message>
        <source>Selection %1 x %2</source>
        <translation>Auswahl %1 x %2</translation>
    </message>
    <message>
        <source>No level: File &gt; New or File &gt; Open to begin</source>
        <translation>Kein Level: Datei &gt; Neu oder Datei &gt; Öffnen, um anzufangen</translation>
    </message>
    <message>
        <source>Cell %1, %2: %3, %4</source>
        <translation>Zelle %1, %2: %3, %4</translation>
    </message>
    <message>
        <source>Level %1 x %2</source>
        <translation>Level %1 x %2</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Sprite T&amp;ypes</source>
        <translation>Sprite-&amp;Typen</translation>
    </message>
    <message>
        <source>%1 (key %2): the player passes through it</source>
        <translation>%1 (Taste %2): die Spielfigur geht hindurch</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (Taste %2)</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Erase tiles (X)</source>
        <translation>Kacheln radieren (X)</translation>
    </message>
    <message>
        <source>Sprites</source>
        <translation>Sprites</translation>
    </message>
    <message>
        <source>Erase sprites (X)</source>
        <translation>Sprites radieren (X)</translation>
    </message>
    <message>
        <source>Camera position:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>New Level</source>
        <translation>Neues Level</translation>
    </message>
    <message>
        <source>Export String</source>
        <translation>Code exportieren</translation>
    </message>
    <message>
        <source>Import String</source>
        <translation>Code importieren</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>The width New Level starts from</source>
        <translation>Die Breite, mit der „Neues Level“ beginnt</translation>
    </message>
    <message>
        <source>The height New Level starts from</source>
        <translation>Die Höhe, mit der „Neues Level“ beginnt</translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Select, move and copy a rectangle (S)</source>
        <translation>Ein Rechteck auswählen, verschieben und kopieren (S)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Neu…</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Re&amp;vert…</source>
        <translation>Zu&amp;rücksetzen…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Level &amp;Size…</source>
        <translation>Level&amp;größe…</translation>
    </message>
    <message>
        <source>&amp;Flood Fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>Til&amp;es</source>
        <translation>Ka&amp;cheln</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit Level</source>
        <translation>&amp;Ganzes Level</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Show &amp;Passable</source>
        <translation>&amp;Begehbares zeigen</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>Copy Play &amp;Link</source>
        <translation>Spiel-&amp;Link kopieren</translation>
    </message>
    <message>
        <source>Se&amp;lect Tool</source>
        <translation>&amp;Auswahlwerkzeug</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Auswahl aufhebe&amp;n</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Replace T&amp;ile…</source>
        <translation>Kachel &amp;ersetzen…</translation>
    </message>
    <message>
        <source>Auto &amp;Grass</source>
        <translation>Automatisches &amp;Gras</translation>
    </message>
    <message>
        <source>Apply Auto &amp;Grass</source>
        <translation>Auto&amp;matisches Gras anwenden</translation>
    </message>
    <message>
        <source>&amp;Minimap</source>
        <translation>&amp;Übersichtskarte</translation>
    </message>
    <message>
        <source>Add Selecti&amp;on to Pieces…</source>
        <translation>Auswahl zu den Stücken hin&amp;zufügen…</translation>
    </message>
</context>
<context>
    <name>editor::CheckPanel</name>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>Level &amp;prüfen</translation>
    </message>
    <message>
        <source>Check &amp;While Editing</source>
        <translation>Beim &amp;Bearbeiten prüfen</translation>
    </message>
    <message>
        <source>Play &amp;From Here</source>
        <translation>&amp;Ab hier spielen</translation>
    </message>
    <message>
        <source>Play to &amp;Here</source>
        <translation>Bis &amp;hier spielen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Check Overlay</source>
        <translation>&amp;Prüfergebnis einblenden</translation>
    </message>
    <message>
        <source>Play From Here: point at a cell of the level first</source>
        <translation>Ab hier spielen: zuerst mit der Maus auf eine Zelle des Levels zeigen</translation>
    </message>
    <message>
        <source>Apply Repair &amp;%1</source>
        <translation>Reparatur &amp;%1 anwenden</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Fastest Route</source>
        <translation>&amp;Schnellste Route</translation>
    </message>
</context>
<context>
    <name>editor::EditorWindow</name>
    <message>
        <source>This level cannot be written as a level string: %1</source>
        <translation>Dieses Level lässt sich nicht als Levelcode schreiben: %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Level not exported</source>
        <translation>Level nicht exportiert</translation>
    </message>
    <message>
        <source>Copy Play Link</source>
        <translation>Spiel-Link kopieren</translation>
    </message>
    <message>
        <source>The address of Brindlemark&apos;s web page (asked once):</source>
        <translation>Adresse der Brindlemark-Webseite (wird nur einmal gefragt):</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] - Level Editor</source>
        <translation>%1[*] - Level-Editor</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Level Size</source>
        <translation>Levelgröße</translation>
    </message>
    <message>
        <source>There is no level yet.</source>
        <translation>Es gibt noch kein Level.</translation>
    </message>
    <message>
        <source>Level not saved</source>
        <translation>Level nicht gespeichert</translation>
    </message>
    <message>
        <source>Backup not written</source>
        <translation>Sicherungskopie nicht geschrieben</translation>
    </message>
    <message>
        <source>Level not imported</source>
        <translation>Level nicht importiert</translation>
    </message>
    <message>
        <source>Level cannot be saved</source>
        <translation>Level kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Level not opened</source>
        <translation>Level nicht geöffnet</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off Recent Files.</source>
        <translation>%1 gibt es nicht mehr; die Datei wird aus „Zuletzt geöffnet“ entfernt.</translation>
    </message>
    <message>
        <source>Level not restored</source>
        <translation>Level nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>The link cannot be made: %1.</source>
        <translation>Der Link kann nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <source>This level is not proved finishable. %1

Copy a link without proof?</source>
        <translation>Für dieses Level ist nicht bewiesen, dass es schaffbar ist. %1

Einen Link ohne Beweis kopieren?</translation>
    </message>
    <message>
        <source>Play link copied with its proof: par %1 s</source>
        <translation>Spiel-Link mit Beweis kopiert: Richtzeit %1 s</translation>
    </message>
    <message>
        <source>Play link copied without proof</source>
        <translation>Spiel-Link ohne Beweis kopiert</translation>
    </message>
    <message>
        <source>Pi&amp;eces</source>
        <translation>Stück&amp;e</translation>
    </message>
    <message>
        <source>Nothing is selected</source>
        <translation>Nichts ist ausgewählt</translation>
    </message>
</context>
<context>
    <name>editor::LevelCheck</name>
    <message>
        <source>Cannot be checked: %1</source>
        <translation>Nicht prüfbar: %1</translation>
    </message>
    <message>
        <source>Changed since checked. %1</source>
        <translation>Seit der Prüfung geändert. %1</translation>
    </message>
</context>
<context>
    <name>editor::LevelSizeDialog</name>
    <message>
        <source>Level is too small.</source>
        <translation>Das Level ist zu klein.</translation>
    </message>
    <message>
        <source>The width and height of the level must both be at least %1</source>
        <translation>Breite und Höhe des Levels müssen beide mindestens %1 sein</translation>
    </message>
    <message>
        <source>Level is too big.</source>
        <translation>Das Level ist zu groß.</translation>
    </message>
    <message>
        <source>The width and height of the level can be at most %1, or the level cannot be saved</source>
        <translation>Breite und Höhe des Levels dürfen höchstens %1 sein, sonst lässt es sich nicht speichern</translation>
    </message>
    <message>
        <source>A level of %1 x %2 = %3 tiles cannot be saved; a level holds at most %4 tiles</source>
        <translation>Ein Level mit %1 x %2 = %3 Kacheln lässt sich nicht speichern; ein Level fasst höchstens %4 Kacheln</translation>
    </message>
    <message>
        <source>Level Size</source>
        <translation>Levelgröße</translation>
    </message>
    <message>
        <source>How big (in tiles) should the level be?</source>
        <translation>Wie groß (in Kacheln) soll das Level sein?</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>gives %1 × %2 cells</source>
        <translation>ergibt %1 × %2 Zellen</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Level view</source>
        <translation>Levelansicht</translation>
    </message>
    <message>
        <source>The level being edited. 1 to 6 choose a tile, Ctrl+1 to Ctrl+5 a sprite, X the eraser; the arrow keys, Page Up, Page Down, Home and End scroll; Shift and the arrow keys move the cell cursor, and Space uses the tool on its cell.</source>
        <translation>Das bearbeitete Level. 1 bis 6 wählen eine Kachel, Strg+1 bis Strg+5 ein Sprite, X den Radierer; Pfeiltasten, Bild auf, Bild ab, Pos1 und Ende blättern. Umschalt und die Pfeiltasten bewegen den Zellcursor, die Leertaste wendet das Werkzeug auf seine Zelle an.</translation>
    </message>
    <message>
        <source>Scroll across</source>
        <translation>Waagrecht blättern</translation>
    </message>
    <message>
        <source>Moves the view along the level</source>
        <translation>Verschiebt die Ansicht entlang des Levels</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Senkrecht blättern</translation>
    </message>
    <message>
        <source>Moves the view up and down the level</source>
        <translation>Verschiebt die Ansicht im Level auf und ab</translation>
    </message>
    <message>
        <source>Erase tiles</source>
        <translation>Kacheln radieren</translation>
    </message>
    <message>
        <source>Erase sprites</source>
        <translation>Sprites radieren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>New Level</source>
        <translation>Neues Level</translation>
    </message>
    <message>
        <source>Makes a new level of the width and height given</source>
        <translation>Erstellt ein neues Level der angegebenen Breite und Höhe</translation>
    </message>
    <message>
        <source>Export String</source>
        <translation>Text exportieren</translation>
    </message>
    <message>
        <source>Writes the level as text into the level string box</source>
        <translation>Schreibt das Level als Text in das Textfeld</translation>
    </message>
    <message>
        <source>Import String</source>
        <translation>Text importieren</translation>
    </message>
    <message>
        <source>Reads the level from the level string box</source>
        <translation>Liest das Level aus dem Textfeld</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the level string to the clipboard</source>
        <translation>Kopiert den Leveltext in die Zwischenablage</translation>
    </message>
    <message>
        <source>Width of a new level</source>
        <translation>Breite eines neuen Levels</translation>
    </message>
    <message>
        <source>Height of a new level</source>
        <translation>Höhe eines neuen Levels</translation>
    </message>
    <message>
        <source>Level string</source>
        <translation>Leveltext</translation>
    </message>
    <message>
        <source>The level as text: Export String writes it here, Import String reads it</source>
        <translation>Das Level als Text: Text exportieren schreibt ihn hierher, Text importieren liest ihn</translation>
    </message>
</context>
<context>
    <name>PieceFolder</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>a link leading out of the library's folder</source>
        <translation>eine Verknüpfung, die aus dem Ordner der Bibliothek hinausführt</translation>
    </message>
    <message>
        <source>not a level string: %1</source>
        <translation>keine Levelzeichenkette: %1</translation>
    </message>
    <message>
        <source>A piece needs a name.</source>
        <translation>Ein Stück braucht einen Namen.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed.</source>
        <translation>%1 kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>%1 kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>editor::PiecesPanel</name>
    <message>
        <source>Pieces</source>
        <translation>Stücke</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>The library cannot be made: %1</source>
        <translation>Die Bibliothek kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>%1: %2 × %3 cells</source>
        <translation>%1: %2 × %3 Zellen</translation>
    </message>
    <message>
        <source>%1 (skipped: %2)</source>
        <translation>%1 (übersprungen: %2)</translation>
    </message>
    <message>
        <source>Add Selection to Pieces</source>
        <translation>Auswahl zu den Stücken hinzufügen</translation>
    </message>
    <message>
        <source>Name of the piece:</source>
        <translation>Name des Stücks:</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Stück</translation>
    </message>
    <message>
        <source>Piece not added</source>
        <translation>Stück nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Rename Piece</source>
        <translation>Stück umbenennen</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <translation>Neuer Name für %1:</translation>
    </message>
    <message>
        <source>Piece not renamed</source>
        <translation>Stück nicht umbenannt</translation>
    </message>
    <message>
        <source>Delete Piece</source>
        <translation>Stück löschen</translation>
    </message>
    <message>
        <source>Delete the piece %1 from the library?</source>
        <translation>Das Stück %1 aus der Bibliothek löschen?</translation>
    </message>
    <message>
        <source>Piece not deleted</source>
        <translation>Stück nicht gelöscht</translation>
    </message>
    <message>
        <source>Order not kept</source>
        <translation>Reihenfolge nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>SetBadge</name>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Finishable: %1 s, no jumps</source>
        <translation>Schaffbar: %1 s, keine Sprünge</translation>
    </message>
    <message numerus="yes">
        <source>Finishable: %1 s, jump %n frame(s)</source>
        <translation>
            <numerusform>Schaffbar: %1 s, Sprung %n Frame</numerusform>
            <numerusform>Schaffbar: %1 s, Sprung %n Frames</numerusform>
        </translation>
    </message>
    <message>
        <source>Not finishable</source>
        <translation>Nicht schaffbar</translation>
    </message>
    <message numerus="yes">
        <source>Traps: %n place(s)</source>
        <translation>
            <numerusform>Fallen: %n Stelle</numerusform>
            <numerusform>Fallen: %n Stellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Undecided</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>editor::SetPanel</name>
    <message>
        <source>Level Set</source>
        <translation>Level-Satz</translation>
    </message>
    <message>
        <source>Level Se&amp;t</source>
        <translation>Level-Sa&amp;tz</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>Open S&amp;et…</source>
        <translation>S&amp;atz öffnen…</translation>
    </message>
    <message>
        <source>New Level &amp;in Set…</source>
        <translation>Neues &amp;Level im Satz…</translation>
    </message>
    <message>
        <source>Play &amp;Set</source>
        <translation>Sa&amp;tz spielen</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Undo Reorder</source>
        <translation>Neuordnung rückgängig</translation>
    </message>
    <message>
        <source>Redo Reorder</source>
        <translation>Neuordnung wiederholen</translation>
    </message>
    <message>
        <source>Open Set</source>
        <translation>Satz öffnen</translation>
    </message>
    <message>
        <source>The folder cannot be opened as a set: %1</source>
        <translation>Der Ordner lässt sich nicht als Satz öffnen: %1</translation>
    </message>
    <message>
        <source>Reorder Set</source>
        <translation>Satz neu ordnen</translation>
    </message>
    <message numerus="yes">
        <source>Put the levels in this order by renaming %n file(s) with a number in front?</source>
        <translation>
            <numerusform>Die Level in diese Reihenfolge bringen, indem %n Datei mit einer Nummer davor umbenannt wird?</numerusform>
            <numerusform>Die Level in diese Reihenfolge bringen, indem %n Dateien mit einer Nummer davor umbenannt werden?</numerusform>
        </translation>
    </message>
    <message>
        <source>The set keeps its order: %1</source>
        <translation>Der Satz behält seine Reihenfolge: %1</translation>
    </message>
    <message>
        <source>New Level in Set</source>
        <translation>Neues Level im Satz</translation>
    </message>
    <message>
        <source>A set holds at most %1 levels.</source>
        <translation>Ein Satz fasst höchstens %1 Level.</translation>
    </message>
    <message>
        <source>Name of the new level:</source>
        <translation>Name des neuen Levels:</translation>
    </message>
    <message>
        <source>A level&apos;s name cannot hold a slash.</source>
        <translation>Der Name eines Levels darf keinen Schrägstrich enthalten.</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>%1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Play Set</source>
        <translation>Satz spielen</translation>
    </message>
    <message>
        <source>This level cannot be played: %1</source>
        <translation>Dieses Level ist nicht spielbar: %1</translation>
    </message>
</context>
<context>
    <name>editor::DifficultyLine</name>
    <message>
        <source>tightest jump (higher: narrower)</source>
        <translation>knappster Sprung (höher: enger)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
</context>
</TS>
