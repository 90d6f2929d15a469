<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>%1 will follow the system&apos;s language from its next start.</source>
        <translation>%1 suivra la langue du système à partir du prochain démarrage.</translation>
    </message>
    <message>
        <source>%1 will be in %2 from its next start.</source>
        <translation>Langue de %1 à partir du prochain démarrage&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Langue du &amp;système</translation>
    </message>
</context>
<context>
    <name>LevelProblem</name>
    <message>
        <source>This file is not a level: it is far too short to hold one.</source>
        <translation>Ce fichier n&apos;est pas un niveau&#xa0;: il est bien trop court pour en contenir un.</translation>
    </message>
    <message>
        <source>This text is not a level: it is far too short to hold one.</source>
        <translation>Ce texte n&apos;est pas un niveau&#xa0;: il est bien trop court pour en contenir un.</translation>
    </message>
    <message>
        <source>This file is not a level: its size is missing.</source>
        <translation>Ce fichier n&apos;est pas un niveau&#xa0;: il manque sa taille.</translation>
    </message>
    <message>
        <source>This text is not a level: its size is missing.</source>
        <translation>Ce texte n&apos;est pas un niveau&#xa0;: il manque sa taille.</translation>
    </message>
    <message>
        <source>This level is cut short: the file ends in the middle of its map.</source>
        <translation>Ce niveau est incomplet&#xa0;: le fichier s&apos;arrête au milieu de la carte.</translation>
    </message>
    <message>
        <source>This level is cut short: the text ends in the middle of its map.</source>
        <translation>Ce niveau est incomplet&#xa0;: le texte s&apos;arrête au milieu de la carte.</translation>
    </message>
    <message>
        <source>This level is damaged: nothing separates its map from the list of things in it.</source>
        <translation>Ce niveau est endommagé&#xa0;: rien ne sépare sa carte de la liste des objets qu&apos;il contient.</translation>
    </message>
    <message>
        <source>This level has more than %L1 things in it, more than the game can hold.</source>
        <translation>Ce niveau contient plus de %L1 objets, plus que le jeu ne peut en gérer.</translation>
    </message>
    <message>
        <source>This level is too big to be written: a level has at most %L1 cells and at most %L2 on a side.</source>
        <translation>Ce niveau est trop grand pour être enregistré&#xa0;: un niveau compte au plus %L1 cases, et au plus %L2 par côté.</translation>
    </message>
    <message>
        <source>A level only one cell wide or one cell high cannot be written.</source>
        <translation>Un niveau d&apos;une seule case de large ou de haut ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>This is a folder, not a level file.</source>
        <translation>Ceci est un dossier, pas un fichier de niveau.</translation>
    </message>
    <message>
        <source>This is not an ordinary file (perhaps a pipe or a device), so it is not read.</source>
        <translation>Ceci n&apos;est pas un fichier ordinaire (peut-être un tube ou un périphérique)&#xa0;: il n&apos;est pas lu.</translation>
    </message>
    <message>
        <source>This file is far too large to be a level (more than %L1 MiB).</source>
        <translation>Ce fichier est bien trop volumineux pour être un niveau (plus de %L1 Mio).</translation>
    </message>
    <message>
        <source>This file cannot be opened: it may have been moved or deleted, or you may not be allowed to read it.</source>
        <translation>Impossible d&apos;ouvrir ce fichier&#xa0;: il a peut-être été déplacé ou supprimé, ou sa lecture n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>This file could not be read to the end.</source>
        <translation>Ce fichier n&apos;a pas pu être lu jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>This file does not hold a level that can be used.</source>
        <translation>Ce fichier ne contient pas de niveau utilisable.</translation>
    </message>
    <message>
        <source>This text does not hold a level that can be used.</source>
        <translation>Ce texte ne contient pas de niveau utilisable.</translation>
    </message>
</context>
</TS>
