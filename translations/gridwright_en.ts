<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CheckText</name>
    <message numerus="yes">
        <source>Finishable: %1 s of play, tightest jump %n frame(s)</source>
        <translation>
            <numerusform>Finishable: %1 s of play, tightest jump %n frame</numerusform>
            <numerusform>Finishable: %1 s of play, tightest jump %n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n place(s) where a player is stuck for good</source>
        <translation>
            <numerusform>; %n place where a player is stuck for good</numerusform>
            <numerusform>; %n places where a player is stuck for good</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n repair(s) offered in the Level menu</source>
        <translation>
            <numerusform>; %n repair offered in the Level menu</numerusform>
            <numerusform>; %n repairs offered in the Level menu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gestures</name>
    <message numerus="yes">
        <source>%n sprite(s) replaced</source>
        <translation>
            <numerusform>%n sprite replaced</numerusform>
            <numerusform>%n sprites replaced</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sprite(s) outside the level dropped</source>
        <translation>
            <numerusform>%n sprite outside the level dropped</numerusform>
            <numerusform>%n sprites outside the level dropped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %1 × %2 cells, %n sprite(s)</source>
        <translation>
            <numerusform>Cut %1 × %2 cells, %n sprite</numerusform>
            <numerusform>Cut %1 × %2 cells, %n sprites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %1 × %2 cells, %n sprite(s)</source>
        <translation>
            <numerusform>Copied %1 × %2 cells, %n sprite</numerusform>
            <numerusform>Copied %1 × %2 cells, %n sprites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message numerus="yes">
        <source>%n sprite(s)</source>
        <translation>
            <numerusform>%n sprite</numerusform>
            <numerusform>%n sprites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetBadge</name>
    <message numerus="yes">
        <source>Finishable: %1 s, jump %n frame(s)</source>
        <translation>
            <numerusform>Finishable: %1 s, jump %n frame</numerusform>
            <numerusform>Finishable: %1 s, jump %n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Traps: %n place(s)</source>
        <translation>
            <numerusform>Traps: %n place</numerusform>
            <numerusform>Traps: %n places</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::SetPanel</name>
    <message numerus="yes">
        <source>Put the levels in this order by renaming %n file(s) with a number in front?</source>
        <translation>
            <numerusform>Put the levels in this order by renaming %n file with a number in front?</numerusform>
            <numerusform>Put the levels in this order by renaming %n files with a number in front?</numerusform>
        </translation>
    </message>
</context>
</TS>
