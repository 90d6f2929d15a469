<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>PlayLink</name>
    <message numerus="yes">
        <source>Tightest jump %n frame(s)</source>
        <translation>
            <numerusform>Tightest jump %n frame</numerusform>
            <numerusform>Tightest jump %n frames</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>%1 · lives lost: %n · F2: play again</source>
        <translation>
            <numerusform>%1 · lives lost: %n · F2: play again</numerusform>
            <numerusform>%1 · lives lost: %n · F2: play again</numerusform>
        </translation>
    </message>
</context>
</TS>
