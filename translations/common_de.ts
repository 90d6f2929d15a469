<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>%1 will follow the system&apos;s language from its next start.</source>
        <translation>%1 folgt ab dem nächsten Start der Sprache des Systems.</translation>
    </message>
    <message>
        <source>%1 will be in %2 from its next start.</source>
        <translation>Sprache von %1 ab dem nächsten Start: %2.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Systemstandard</translation>
    </message>
</context>
<context>
    <name>LevelProblem</name>
    <message>
        <source>This file is not a level: it is far too short to hold one.</source>
        <translation>Diese Datei ist kein Level: Sie ist viel zu kurz dafür.</translation>
    </message>
    <message>
        <source>This text is not a level: it is far too short to hold one.</source>
        <translation>Dieser Text ist kein Level: Er ist viel zu kurz dafür.</translation>
    </message>
    <message>
        <source>This file is not a level: its size is missing.</source>
        <translation>Diese Datei ist kein Level: Die Größenangabe fehlt.</translation>
    </message>
    <message>
        <source>This text is not a level: its size is missing.</source>
        <translation>Dieser Text ist kein Level: Die Größenangabe fehlt.</translation>
    </message>
    <message>
        <source>This level is cut short: the file ends in the middle of its map.</source>
        <translation>Dieser Level ist unvollständig: Die Datei endet mitten in der Karte.</translation>
    </message>
    <message>
        <source>This level is cut short: the text ends in the middle of its map.</source>
        <translation>Dieser Level ist unvollständig: Der Text endet mitten in der Karte.</translation>
    </message>
    <message>
        <source>This level is damaged: nothing separates its map from the list of things in it.</source>
        <translation>Dieser Level ist beschädigt: Zwischen der Karte und der Liste seiner Objekte fehlt die Trennung.</translation>
    </message>
    <message>
        <source>This level has more than %L1 things in it, more than the game can hold.</source>
        <translation>Dieser Level enthält mehr als %L1 Objekte – mehr, als das Spiel verkraftet.</translation>
    </message>
    <message>
        <source>This level is too big to be written: a level has at most %L1 cells and at most %L2 on a side.</source>
        <translation>Dieser Level ist zu groß zum Speichern: Ein Level hat höchstens %L1 Felder und höchstens %L2 pro Seite.</translation>
    </message>
    <message>
        <source>A level only one cell wide or one cell high cannot be written.</source>
        <translation>Ein Level, der nur ein Feld breit oder hoch ist, lässt sich nicht speichern.</translation>
    </message>
    <message>
        <source>This is a folder, not a level file.</source>
        <translation>Das ist ein Ordner, keine Level-Datei.</translation>
    </message>
    <message>
        <source>This is not an ordinary file (perhaps a pipe or a device), so it is not read.</source>
        <translation>Das ist keine gewöhnliche Datei (vielleicht eine Pipe oder ein Gerät) und wird deshalb nicht gelesen.</translation>
    </message>
    <message>
        <source>This file is far too large to be a level (more than %L1 MiB).</source>
        <translation>Diese Datei ist viel zu groß für einen Level (mehr als %L1 MiB).</translation>
    </message>
    <message>
        <source>This file cannot be opened: it may have been moved or deleted, or you may not be allowed to read it.</source>
        <translation>Diese Datei lässt sich nicht öffnen: Vielleicht wurde sie verschoben oder gelöscht, oder es fehlt die Leseberechtigung.</translation>
    </message>
    <message>
        <source>This file could not be read to the end.</source>
        <translation>Diese Datei konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>This file does not hold a level that can be used.</source>
        <translation>Diese Datei enthält keinen brauchbaren Level.</translation>
    </message>
    <message>
        <source>This text does not hold a level that can be used.</source>
        <translation>Dieser Text enthält keinen brauchbaren Level.</translation>
    </message>
</context>
</TS>
