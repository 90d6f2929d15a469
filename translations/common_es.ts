<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>%1 will follow the system&apos;s language from its next start.</source>
        <translation>%1 usará el idioma del sistema a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>%1 will be in %2 from its next start.</source>
        <translation>Idioma de %1 a partir del próximo inicio: %2.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Predeterminado del &amp;sistema</translation>
    </message>
</context>
<context>
    <name>LevelProblem</name>
    <message>
        <source>This file is not a level: it is far too short to hold one.</source>
        <translation>Este archivo no es un nivel: es demasiado corto para contener uno.</translation>
    </message>
    <message>
        <source>This text is not a level: it is far too short to hold one.</source>
        <translation>Este texto no es un nivel: es demasiado corto para contener uno.</translation>
    </message>
    <message>
        <source>This file is not a level: its size is missing.</source>
        <translation>Este archivo no es un nivel: le falta el tamaño.</translation>
    </message>
    <message>
        <source>This text is not a level: its size is missing.</source>
        <translation>Este texto no es un nivel: le falta el tamaño.</translation>
    </message>
    <message>
        <source>This level is cut short: the file ends in the middle of its map.</source>
        <translation>Este nivel está incompleto: el archivo termina a mitad del mapa.</translation>
    </message>
    <message>
        <source>This level is cut short: the text ends in the middle of its map.</source>
        <translation>Este nivel está incompleto: el texto termina a mitad del mapa.</translation>
    </message>
    <message>
        <source>This level is damaged: nothing separates its map from the list of things in it.</source>
        <translation>Este nivel está dañado: nada separa su mapa de la lista de objetos que contiene.</translation>
    </message>
    <message>
        <source>This level has more than %L1 things in it, more than the game can hold.</source>
        <translation>Este nivel tiene más de %L1 objetos, más de los que el juego puede manejar.</translation>
    </message>
    <message>
        <source>This level is too big to be written: a level has at most %L1 cells and at most %L2 on a side.</source>
        <translation>Este nivel es demasiado grande para guardarlo: un nivel tiene como máximo %L1 casillas y %L2 por lado.</translation>
    </message>
    <message>
        <source>A level only one cell wide or one cell high cannot be written.</source>
        <translation>Un nivel de una sola casilla de ancho o de alto no se puede guardar.</translation>
    </message>
    <message>
        <source>This is a folder, not a level file.</source>
        <translation>Esto es una carpeta, no un archivo de nivel.</translation>
    </message>
    <message>
        <source>This is not an ordinary file (perhaps a pipe or a device), so it is not read.</source>
        <translation>Esto no es un archivo normal (quizá una tubería o un dispositivo), así que no se lee.</translation>
    </message>
    <message>
        <source>This file is far too large to be a level (more than %L1 MiB).</source>
        <translation>Este archivo es demasiado grande para ser un nivel (más de %L1 MiB).</translation>
    </message>
    <message>
        <source>This file cannot be opened: it may have been moved or deleted, or you may not be allowed to read it.</source>
        <translation>No se puede abrir este archivo: quizá se ha movido o borrado, o no hay permiso para leerlo.</translation>
    </message>
    <message>
        <source>This file could not be read to the end.</source>
        <translation>No se pudo leer este archivo hasta el final.</translation>
    </message>
    <message>
        <source>This file does not hold a level that can be used.</source>
        <translation>Este archivo no contiene un nivel utilizable.</translation>
    </message>
    <message>
        <source>This text does not hold a level that can be used.</source>
        <translation>Este texto no contiene un nivel utilizable.</translation>
    </message>
</context>
</TS>
